// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The scale of a coordinate axis: the unit h (a power of ten counted down
// from 1e30) and the tick indices k, the ticks lying at k h.

#include <cstdint>
#include <optional>

namespace view2d {

struct AxisUnit {
  double h = 0;  // slightly above the power of ten: repeated products round up
  int e = 0;     // its exponent
};

// h = 1e30, e = 30; while (to - from) / h < 3: h = h * 0.1 (rounded to
// double), e = e - 1. For to <= from h underflows to 0 after some 350 steps
// and the next division faults (division by zero, or 0 / 0 for to = from).
AxisUnit AxisUnitOf(double from, double to);

// The first tick index for an axis starting at from: for from >= 0 the least
// k >= 1 with (k + 1) h > from, otherwise the greatest k <= -1 with
// (k - 1) h < from. Found from the quotient from / h and a few exact steps,
// so a far edge costs no more than a near one. Empty when the index does not
// fit 62 bits (only an axis beyond about 1e48 with h = 1e30, where ticks
// cannot be told apart anyway).
std::optional<std::int64_t> FirstTickIndex(double from, double h);

// Whether the tick loop goes on to index k: (k + 1) h <= to.
bool TickContinues(std::int64_t k, double h, double to);

}  // namespace view2d
