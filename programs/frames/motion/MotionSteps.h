// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The step sizes of the motion programs.

namespace frames {

// One turn of 3.6 degrees, 2 pi / 100 radians: a hundred steps make a full turn.
inline constexpr double kStepAngle = 0.06283185307179587;
// The length of one translation step: the double nearest to 0.06 pi.
inline constexpr double kStepShift = 0.1884955592153876;

}  // namespace frames
