// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The 2-D view window: a view form showing the Graph2d bitmap in its image.
// A panel creates it in its own creation handler, so it is the main window:
// closing it ends the program.

#include "platform/ViewForm.h"
#include "view2d/core/Graph2d.h"

namespace view2d {

class TDraw2D : public Graph2d, public platform::ViewForm {
 public:
  explicit TDraw2D(platform::Application& app);

  // Sizes the bitmap and the image to w x h and shows the form.
  void SetImageSize(int w, int h);
};

}  // namespace view2d
