// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A second, plain computation of the panels' number rules for the number
// target: the text's grammar as a table of states, and its exact decimal
// value rounded with whole-number arithmetic, never through the library's
// conversions.

#include <optional>
#include <string>
#include <string_view>

namespace fuzz {

// What ReadNumber gives for text: the double, or nothing for the overflow
// fault. The exact value is rounded to a 64-bit significand (the extended
// range's subnormals below 2^-16382 included), then to the nearest double.
std::optional<double> ReadNumberExactly(std::string_view text);

// What FormatFixed2 gives for a finite value: the exact value times 100
// rounded to a whole number, a half away from zero.
std::string FormatFixed2Exactly(double value);

}  // namespace fuzz
