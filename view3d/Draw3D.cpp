// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view3d/Draw3D.h"

namespace view3d {

TDraw3D::TDraw3D(platform::Application& app)
    : platform::ViewForm(app, "3-D View Window ", 311, 91, Bitmap(), Canvas(),
                         Record()) {}

void TDraw3D::SetImageSize(int w, int h) {
  Graph3d::SetImageSize(w, h);
  FitImage();
}

}  // namespace view3d
