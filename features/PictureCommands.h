// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The picture commands (features/PictureMenu.h) for a form that shows an
// image of its own rather than being a view form.

#include <functional>

namespace platform {

class Form;
class ImageView;

class PictureMenu;

// Gives the form the picture commands on its image; the form owns them.
// `applyZoom` sizes the window for the zoom; the image is zoomed already.
PictureMenu& AddPictureMenu(Form& form, ImageView& image, std::function<void(double)> applyZoom);

}  // namespace platform
