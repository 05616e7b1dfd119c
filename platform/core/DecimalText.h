// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Doubles as decimal text and decimal text as extended precision, the same on
// every platform and in every locale. Where the standard library converts
// floating-point numbers itself (<charconv>) it does; elsewhere the C library
// does, in the C locale.

#include <string>
#include <string_view>

namespace platform {

// The shortest text that reads back as the same double, fixed or scientific,
// whichever is shorter (fixed on a tie): 0.1 -> "0.1", 1e20 -> "1e+20",
// 1.5e-5 -> "1.5e-05", -0.0 -> "-0"; "inf", "-inf", "nan".
std::string ShortestText(double value);

// Fixed-point text with `decimals` decimals (0 to 50) of the exact value of the
// double, rounded to nearest, a half to even: (0.125, 2) -> "0.12",
// (2.5, 0) -> "2"; no grouping, a minus sign for negative values and -0.0.
std::string FixedText(double value, int decimals);

enum class DecimalRange { Within, TooLarge, TooSmall };

struct ExtendedReading {
  long double value = 0.0L;  // 0 when the number is out of range
  DecimalRange range = DecimalRange::Within;
};

// The nearest value with a 64-bit significand, the extended precision of the
// panels' numbers: `value` itself where long double has 64 bits, rounded to
// nearest, a half to even, where it is wider (binary128 on the web build).
long double ExtendedSignificand(long double value);

// Reads a decimal number without sign or blanks: digits, an optional point
// and digits, an optional exponent ("e" or "E", a sign, digits); it begins
// with a digit. The value is the nearest one with a 64-bit significand, the
// extended precision of the panels' numbers, also where long double is wider.
// A number beyond the extended range is TooLarge, one that reads as zero
// though it is not (1e-5000) TooSmall.
ExtendedReading ReadExtended(std::string_view text);

}  // namespace platform
