// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Fit to window": the world window that holds the figure drawn, with a
// margin of 5 % of its size on each side, as the texts a user would type into
// the scale fields.

#include <string>

namespace view3d {

// A figure's extent in the image plane, in world units: left, right, bottom,
// top (Graph3d::StartExtent).
struct FigureExtent {
  double left = 0, right = 0, bottom = 0, top = 0;
};

// The scale fields' texts: x1, x2, y1, y2.
struct FittedWindow {
  std::string x1, x2, y1, y2;
};

// The window around the extent with its margin, keeping heightPerWidth (the
// window's world height per world width: the image's for a panel that
// derives the top edge, otherwise the current window's). Its edges are
// rounded outwards to a step of about a hundredth of the window, written
// with as few decimals as that step needs. Where a panel derives the top
// edge, y2 stays untyped: the top its rule derives from x1, x2 and y1 holds
// the figure with its margin too (the height has two steps to spare).
FittedWindow FitWindow(const FigureExtent& extent, double heightPerWidth);

}  // namespace view3d
