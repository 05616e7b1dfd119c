// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view2d/Draw2D.h"

namespace view2d {

TDraw2D::TDraw2D(platform::Application& app)
    : platform::ViewForm(app, "2D - Curves", 220, 59, Bitmap(), Canvas(),
                         Record()) {}

void TDraw2D::SetImageSize(int w, int h) {
  Graph2d::SetImageSize(w, h);
  FitImage();
  Show();
}

}  // namespace view2d
