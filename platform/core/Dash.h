// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Dashed lines: a pattern of set and clear lengths along a line, in pixels of
// the picture at actual size, and the phase, how far into the pattern a line
// begins. The segments of one polyline continue the phase, so a curve of
// short segments is dashed as evenly as one long line. A reader that draws
// the picture at k times the size draws the pattern and the phase k times
// longer and gets the same dashes.

#include <cmath>

namespace platform {

struct DashPattern {
  int on = 0;   // pixels set
  int off = 0;  // pixels clear
  // Without a clear part (or a set part) there is nothing to dash: solid.
  bool Solid() const { return on <= 0 || off <= 0; }
  int Period() const { return on + off; }
  friend bool operator==(const DashPattern&, const DashPattern&) = default;
};

inline constexpr DashPattern kSolidLine{};
// Hidden lines: 6 pixels set, 4 clear.
inline constexpr DashPattern kHiddenLineDashes{6, 4};

// The dashing of a line: its pattern and the phase at its start (0 up to the
// period). The phase continues across the segments of a polyline through Advance.
struct Dash {
  DashPattern pattern;
  double phase = 0;

  bool Solid() const { return pattern.Solid(); }
  // Whether the point at `along` pixels from the line's start lies on a dash.
  bool SetAt(double along) const {
    return Solid() || std::fmod(phase + along, pattern.Period()) < pattern.on;
  }
  // The phase moves on by a line of `length` pixels (back for a negative one).
  void Advance(double length) {
    if (Solid()) return;
    phase = std::fmod(phase + length, pattern.Period());
    if (phase < 0) phase += pattern.Period();
  }
  friend bool operator==(const Dash&, const Dash&) = default;
};

}  // namespace platform
