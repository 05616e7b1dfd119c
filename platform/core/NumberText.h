// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one text-to-number rule of every panel field, and the two-decimal text
// of the derived top edge. Both are locale-independent.

#include <string>
#include <string_view>

namespace platform {

// Optional blanks and sign, digits, a point and digits, an exponent. At the
// first character that does not fit (or a sign or "E" without a digit), the
// value is the whole number made of all digits read so far, without point,
// exponent or sign. An empty text is 0. Never reports a malformed text; a
// value beyond the double range raises the overflow fault.
double ReadNumber(std::string_view text);

// Fixed-point text with two decimals, a half rounded away from zero, at least
// four characters wide, padded left with blanks: 2.5 -> "2.50", -0.5 -> "-0.50".
std::string FormatFixed2(double value);

}  // namespace platform
