// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "DrawingRecord.h"

namespace platform {

void Canvas::Plot(long long x, long long y) {
  const int half = (penWidth_ - 1) / 2;
  for (long long py = y - half; py < y - half + penWidth_; ++py) {
    for (long long px = x - half; px < x - half + penWidth_; ++px) {
      if (!bitmap_->Contains(px, py)) continue;
      std::uint8_t* p = bitmap_->ScanLine(static_cast<int>(py)) + 3 * px;
      const std::uint8_t pen[3] = {penColor_.b, penColor_.g, penColor_.r};
      for (int k = 0; k < 3; ++k)
        p[k] = mode_ == PenMode::Copy ? pen[k] : static_cast<std::uint8_t>(~(pen[k] ^ p[k]));
    }
  }
}

// The pixels are i = 0 .. n - 1 along the major axis (n = the longer of |dx|
// and |dy|); the minor coordinate is the start plus the nearest whole step,
// a half rounded away from the start. Only the part of the major range that
// meets the image is walked, so a line of any length costs at most the
// image's size.
void Canvas::LineTo(int x, int y, double exactX, double exactY) {
  const long long x0 = penX_, y0 = penY_;
  if (record_ != nullptr && (x != x0 || y != y0))
    record_->Line({exactX_, exactY_}, {exactX, exactY}, {penX_, penY_}, {x, y}, penColor_,
                  penWidth_, mode_, false, dash_);
  const Dash dash = dash_;
  const double length = dash.Solid() ? 0 : std::hypot(exactX - exactX_, exactY - exactY_);
  MoveTo(x, y, exactX, exactY);
  dash_ = dash;
  dash_.Advance(length);
  const long long dx = static_cast<long long>(x) - x0;
  const long long dy = static_cast<long long>(y) - y0;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const long long n = xMajor ? std::llabs(dx) : std::llabs(dy);
  if (n == 0) return;
  const long long m = xMajor ? std::llabs(dy) : std::llabs(dx);
  const long long majorStart = xMajor ? x0 : y0;
  const long long minorStart = xMajor ? y0 : x0;
  const long long majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const long long minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const long long limit = xMajor ? bitmap_->Width() : bitmap_->Height();
  const int half = (penWidth_ - 1) / 2;
  // i such that majorStart + majorSign * i lies within [-half - 1, limit + half].
  long long lo = 0, hi = n - 1;
  if (majorSign > 0) {
    lo = std::max(lo, -half - 1 - majorStart);
    hi = std::min(hi, limit + half - majorStart);
  } else {
    lo = std::max(lo, majorStart - (limit + half));
    hi = std::min(hi, majorStart + half + 1);
  }
  for (long long i = lo; i <= hi; ++i) {
    if (!dash.Solid() && !dash.SetAt(length * static_cast<double>(i) / static_cast<double>(n)))
      continue;
    const __int128 num = static_cast<__int128>(2) * i * m + n;
    const long long step = static_cast<long long>(num / (2 * static_cast<__int128>(n)));
    const long long major = majorStart + majorSign * i;
    const long long minor = minorStart + minorSign * step;
    if (xMajor)
      Plot(major, minor);
    else
      Plot(minor, major);
  }
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  const int left = std::max(std::min(x1, x2), 0);
  const int right = std::min(std::max(x1, x2), bitmap_->Width());
  const int top = std::max(std::min(y1, y2), 0);
  const int bottom = std::min(std::max(y1, y2), bitmap_->Height());
  if (record_ != nullptr) record_->Fill(x1, y1, x2, y2, brushColor_);
  for (int row = top; row < bottom; ++row)
    for (int column = left; column < right; ++column) bitmap_->SetPixel(column, row, brushColor_);
  const int savedX = penX_, savedY = penY_;
  const double savedExactX = exactX_, savedExactY = exactY_;
  const double savedPhase = dash_.phase;
  const int ax = std::min(x1, x2), bx = std::max(x1, x2) - 1;
  const int ay = std::min(y1, y2), by = std::max(y1, y2) - 1;
  if (bx >= ax && by >= ay) {
    MoveTo(ax, ay);
    LineTo(bx, ay);
    LineTo(bx, by);
    LineTo(ax, by);
    LineTo(ax, ay);
  }
  MoveTo(savedX, savedY, savedExactX, savedExactY);
  dash_.phase = savedPhase;
}

void Canvas::TextOut(int x, int y, std::string_view text) {
  if (record_ != nullptr && !text.empty()) record_->Text(x, y, text, fontColor_, brushColor_);
  if (textRenderer_) textRenderer_(*bitmap_, x, y, text, fontColor_, brushColor_);
}

}  // namespace platform
