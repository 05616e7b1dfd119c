// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The snapshot actions on the view window's picture: save:FILE (PNG and PPM
// from the bitmap, SVG and PDF from the drawing record), icon:FILE.png (the
// picture scaled into the program's icon), zoom:K (the view window's zoom) and
// view:FILE.png (the picture as the view shows it, zoomed). Each is a Handler
// of the verb table.

#include <string>

#include "platform/Application.h"
#include "tools/snapshot/Action.h"

namespace snapshot {

bool SavePicture(platform::Application& app, const Action& action, std::string& error);
// The picture in the print style "Black lines" (a PNG at twice the size).
bool SaveBlackLines(platform::Application& app, const Action& action, std::string& error);
bool SaveIcon(platform::Application& app, const Action& action, std::string& error);
bool ZoomView(platform::Application& app, const Action& action, std::string& error);
bool SaveShownView(platform::Application& app, const Action& action, std::string& error);

}  // namespace snapshot
