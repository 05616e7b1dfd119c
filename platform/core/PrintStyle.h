// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The print style "Black lines" for pictures that leave the window: a
// worksheet's picture, every line black and wide enough to print well.

#include "DrawingRecord.h"

namespace platform {

// The record with every line black (dashes kept) and at least `width` pixels
// wide, its texts black; fills, and lines in the background's colour (a
// picture's erasures), stay as they were.
DrawingRecord InBlackLines(const DrawingRecord& record, int width);

// The pen width in pixels that prints at about 0.35 mm when a picture of
// width x height pixels fills the printable area of an A4 page (180 x 267
// mm, the PDF's margins), at least 1.
int PrintLineWidth(int width, int height);

}  // namespace platform
