// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The 3-D view window: a view form showing the Graph3d bitmap in its image.
// A panel creates it in its own creation handler, so it is the main window:
// closing it ends the program.

#include "platform/ViewForm.h"
#include "view3d/core/Graph3d.h"

namespace view3d {

class TDraw3D : public Graph3d, public platform::ViewForm {
 public:
  explicit TDraw3D(platform::Application& app);

  // Sizes the bitmap to w x h, gives the image that size and makes it visible.
  void SetImageSize(int w, int h);
};

}  // namespace view3d
