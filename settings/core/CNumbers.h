// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Numbers read and written as in the C locale, whatever locale the program
// runs in (a Czech one writes a decimal comma), with the C library's
// conversions, which every platform has.

#include <cstddef>
#include <string>
#include <string_view>

namespace settings {

// The nearest double to the decimal number that `text` begins with (as
// strtod reads it); `used` is how many characters it took, 0 for none.
double ReadDecimal(std::string_view text, std::size_t& used);
// As printf's "%.15g" writes the number.
std::string Significant15(double number);

}  // namespace settings
