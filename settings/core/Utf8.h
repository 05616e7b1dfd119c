// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// UTF-8 texts measured as the interface measures them, in UTF-16 units: a
// character beyond U+FFFF counts two.

#include <cstddef>
#include <string>
#include <string_view>

namespace settings {

// Well-formed UTF-8: no overlong form, no surrogate, nothing beyond U+10FFFF.
bool IsValidUtf8(std::string_view text);
// The character at `at` of valid UTF-8, and the byte after it.
char32_t DecodeUtf8(std::string_view text, std::size_t& at);
void AppendUtf8(std::string& text, char32_t character);

// Of valid UTF-8:
std::size_t Utf16Length(std::string_view text);
// The first `units` UTF-16 units; a character cut in half leaves "?", as the
// interface writes half a character in UTF-8.
std::string Utf16Left(std::string_view text, std::size_t units);

}  // namespace settings
