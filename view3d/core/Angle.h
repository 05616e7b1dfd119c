// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Degrees to radians as (pi * degrees) * (1/180), with pi and 1/180 held in
// extended precision; the result stays extended until it is stored.

namespace view3d {

inline constexpr long double kPi = 3.141592653589793238462643383279502884L;
inline constexpr long double kOneOver180 = 1.0L / 180.0L;

inline long double Radians(double degrees) {
  return (kPi * degrees) * kOneOver180;
}

}  // namespace view3d
