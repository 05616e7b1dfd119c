// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Paints a drawing record with QPainter onto any paint device at a scale:
// the zoomed view, SVG, PDF, the printer. Pixel (i, j) of the bitmap is the
// square from (i, j) to (i + 1, j + 1) of the picture at scale 1, so an exact
// point p is painted at (p + 0.5) * scale. Not-xor lines that stay after the
// record's cancellations are painted in their colour, as they show on white.
// A dashed line keeps its pattern and phase, scaled: on a device of pixels
// its dashes are cut out and painted solid, vector devices get a dashed pen.

#include <QImage>
#include <QPainter>
#include <cstddef>

#include "platform/core/DrawingRecord.h"

namespace platform {

// Paints the live items from index `first` on. Consecutive lines of the same
// style whose ends meet become one polyline (small SVG and PDF files).
void PaintRecord(QPainter& painter, const DrawingRecord& record, double scale,
                 std::size_t first = 0);

// The record painted into a new image of scale times its size, without
// antialiasing: thin lines about `scale` pixels wide, no blur.
QImage RenderRecord(const DrawingRecord& record, double scale);

// The font of the canvas texts at the scale (11 pixels at 1).
QFont CanvasFont(double scale);

}  // namespace platform
