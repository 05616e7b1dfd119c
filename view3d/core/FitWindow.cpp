// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view3d/core/FitWindow.h"

#include <algorithm>
#include <cmath>

#include "platform/core/DecimalText.h"

namespace view3d {
namespace {

constexpr double kFitMargin = 0.05;

// A value rounded down (or up) to a whole number of steps, as fixed text.
std::string Rounded(double value, double step, int decimals, bool up) {
  const double steps = up ? std::ceil(value / step) : std::floor(value / step);
  if (steps == 0) return "0";  // never "-0"
  std::string text = platform::FixedText(steps * step, decimals);
  // As typed: no zeros at the end of the decimals.
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

}  // namespace

FittedWindow FitWindow(const FigureExtent& extent, double heightPerWidth) {
  const double width = extent.right - extent.left, height = extent.top - extent.bottom;
  // The larger of the two needs, each with its margins; a point or a line
  // along an axis still gets a window of its own.
  double span = std::max(width, height / heightPerWidth) * (1 + 2 * kFitMargin);
  if (!(span > 0)) span = std::max({std::fabs(extent.left), std::fabs(extent.bottom), 1.0});
  // About a hundredth of the window, a power of ten; the rounding widens
  // each edge by less than a step, and the height gets two steps more so
  // that the top derived from the rounded width still holds the margin.
  const int exponent = static_cast<int>(std::floor(std::log10(span / 100)));
  const double step = std::pow(10.0, exponent);
  const int decimals = std::max(0, -exponent);
  span += 2 * step;
  const double cx = (extent.left + extent.right) / 2, cy = (extent.bottom + extent.top) / 2;
  const double half = span / 2, halfHeight = span * heightPerWidth / 2;
  return {Rounded(cx - half, step, decimals, false), Rounded(cx + half, step, decimals, true),
          Rounded(cy - halfHeight, step, decimals, false),
          Rounded(cy + halfHeight, step, decimals, true)};
}

}  // namespace view3d
