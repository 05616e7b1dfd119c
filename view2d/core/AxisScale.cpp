// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AxisScale.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Fault.h"

namespace view2d {

namespace {

using L = long double;

// Indices up to 2^62 are exact in the extended mantissa, and the tick loop
// can add its few thousand steps without overflow.
constexpr L kIndexLimit = 4611686018427387904.0L;

L TickAt(std::int64_t k, double h) {
  return static_cast<L>(k) * h;
}

}  // namespace

AxisUnit AxisUnitOf(double from, double to) {
  const L range = L{to} - from;
  AxisUnit unit{1e30, 30};
  while (platform::Divide(range, unit.h) < 3) {
    unit.h = platform::Stored(unit.h * 0.1L);
    --unit.e;
  }
  return unit;
}

// Counting k up from 1 (or down from -1) one by one passes k exactly when
// k h <= from (k h >= from), since k h grows with k; so the count may start at
// any such k near from / h.
std::optional<std::int64_t> FirstTickIndex(double from, double h) {
  const L q = L{from} / h;
  if (!(std::fabs(q) < kIndexLimit)) return std::nullopt;
  if (from >= 0) {
    std::int64_t k = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::floor(q)) - 2);
    while (k > 1 && TickAt(k, h) > from) --k;
    while (TickAt(k + 1, h) <= from) ++k;
    return k;
  }
  std::int64_t k = std::min<std::int64_t>(-1, static_cast<std::int64_t>(std::ceil(q)) + 2);
  while (k < -1 && TickAt(k, h) < from) ++k;
  while (TickAt(k - 1, h) >= from) --k;
  return k;
}

bool TickContinues(std::int64_t k, double h, double to) {
  return TickAt(k + 1, h) <= to;
}

}  // namespace view2d
