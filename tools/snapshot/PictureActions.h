// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The snapshot actions on the view window's picture: save:FILE.svg and
// save:FILE.pdf (vector pictures of the drawing record), zoom:K (the view
// window's zoom) and view:FILE.png (the picture as the view shows it, zoomed).

#include <string>
#include <string_view>

#include "platform/Application.h"

namespace snapshot {

// True for a file name that save: writes as a vector picture.
bool IsVectorPictureName(std::string_view file);
// Each returns false with a message in error.
bool SaveVectorPicture(platform::Application& app, std::string_view file, std::string& error);
bool ZoomView(platform::Application& app, std::string_view factor, std::string& error);
bool SaveShownView(platform::Application& app, std::string_view file, std::string& error);

}  // namespace snapshot
