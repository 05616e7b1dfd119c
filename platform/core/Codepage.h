// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The programs' 8-bit code page (Windows-1250): field texts are handed to the
// panels as these bytes, as the formula evaluator expects them.

#include <string>
#include <string_view>

namespace platform {

// UTF-8 to Windows-1250; a character without a byte there becomes '?'.
std::string Utf8ToCodepage(std::string_view utf8);
// Windows-1250 to UTF-8.
std::string CodepageToUtf8(std::string_view bytes);

}  // namespace platform
