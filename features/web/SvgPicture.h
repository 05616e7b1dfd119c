// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The drawing record as an SVG picture of the bitmap's size: fills as
// rectangles, lines as polylines in their colour and pen width (dashes as
// a dash pattern), texts on their background.

#include <string>
#include <string_view>

#include "platform/core/DrawingRecord.h"

namespace platform {

std::string SvgPicture(const DrawingRecord& record, std::string_view title);

}  // namespace platform
