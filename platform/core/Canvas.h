// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The image's canvas: pen (colour, width, mode copy or not-xor), brush and
// font colour, MoveTo/LineTo with the end pixel left out and clipped to the
// image, Rectangle, TextOut. Lines are drawn by our own integer routine so
// that the pixels are exact and testable; text goes through a renderer that
// the window layer installs (none in plain tests). With a drawing record
// attached, every line, fill and text is also written into the record; a
// caller that rounded exact points to pixels passes the exact points too.

#include <cstdint>
#include <functional>
#include <string_view>

#include "Bitmap.h"
#include "Dash.h"

namespace platform {

enum class PenMode : std::uint8_t { Copy, NotXor };
class DrawingRecord;
struct PointF;

// Draws text with its top-left corner at (x, y), opaque on the background.
using TextRenderer =
    std::function<void(Bitmap&, int x, int y, std::string_view text, Rgb font, Rgb background)>;

class Canvas {
 public:
  explicit Canvas(Bitmap& bitmap) : bitmap_(&bitmap) {}

  Rgb PenColor() const { return penColor_; }
  void SetPenColor(Rgb c) { penColor_ = c; }
  int PenWidth() const { return penWidth_; }
  void SetPenWidth(int w) { penWidth_ = w < 1 ? 1 : w; }
  PenMode Mode() const { return mode_; }
  void SetPenMode(PenMode m) { mode_ = m; }
  Rgb BrushColor() const { return brushColor_; }
  void SetBrushColor(Rgb c) { brushColor_ = c; }
  Rgb FontColor() const { return fontColor_; }
  void SetFontColor(Rgb c) { fontColor_ = c; }
  void SetTextRenderer(TextRenderer renderer) { textRenderer_ = std::move(renderer); }
  // Lines drawn from now on follow the pattern (kSolidLine: solid, as at the
  // start). Each MoveTo starts the pattern afresh; the lines that follow it
  // continue the phase, so a polyline is dashed evenly along its length.
  void SetDashPattern(DashPattern pattern) { dash_ = {pattern, 0}; }
  DashPattern GetDashPattern() const { return dash_.pattern; }
  // Where in the pattern the next line begins, in pixels.
  double DashPhase() const { return dash_.phase; }
  void SetDashPhase(double phase) {
    dash_.phase = 0;
    dash_.Advance(phase);
  }

  // The record that gets what is drawn from now on (none: nothing is recorded).
  void SetRecord(DrawingRecord* record) { record_ = record; }

  void MoveTo(int x, int y) { MoveTo(x, y, x, y); }
  // The pen at the pixel (x, y), which is the exact point (exactX, exactY) rounded.
  void MoveTo(int x, int y, double exactX, double exactY) {
    penX_ = x;
    penY_ = y;
    exactX_ = exactX;
    exactY_ = exactY;
    dash_.phase = 0;
  }
  // Line from the pen position to (x, y) without its end pixel; the pen moves
  // there. A dashed line sets the pixels whose place along the exact line
  // (the i-th of n steps lies at i/n of its length) falls on a dash.
  void LineTo(int x, int y) { LineTo(x, y, x, y); }
  void LineTo(int x, int y, double exactX, double exactY);
  // Fills (x1, y1)..(x2 - 1, y2 - 1) with the brush and outlines it with the pen.
  void Rectangle(int x1, int y1, int x2, int y2);
  void TextOut(int x, int y, std::string_view text);

 private:
  void Plot(long long x, long long y);

  Bitmap* bitmap_;
  Rgb penColor_{0, 0, 0};
  int penWidth_ = 1;
  PenMode mode_ = PenMode::Copy;
  Rgb brushColor_{255, 255, 255};
  Rgb fontColor_{0, 0, 0};
  int penX_ = 0;
  int penY_ = 0;
  double exactX_ = 0, exactY_ = 0;
  Dash dash_;
  DrawingRecord* record_ = nullptr;
  TextRenderer textRenderer_;
};

}  // namespace platform
