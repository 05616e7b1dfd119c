// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The JSON that settings files are read in: JSON as these programs have
// always accepted it, a little wider than the standard. A text may hold raw
// control characters, an unknown escape stands for its character ("\q" is
// "q") and a lone surrogate escape reads as "?"; a text written without
// escapes loses a leading U+FEFF; a number may be written ".5" or "1." but
// must not overflow, nor underflow to zero; the top is an object or an array;
// at most 1024 levels. The checks run in the first reader's order, and a
// fault is named in its words (Qt's; their translations are Qt's catalogue's,
// in the context "QJsonParseError") with the byte at which the reading
// stopped, so a file is refused as before.

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace settings {

struct JsonFault {
  const char* text;    // in English, e.g. "unterminated object"
  std::size_t offset;  // in bytes from the start of the document
};

// A name of an object's member as written.
struct JsonName {
  std::u16string text;  // may hold a lone surrogate
  bool escaped;         // written with a backslash escape
};

// The document as standard JSON with the same values, each name standing as
// its number in `names`, so that the JSON library keeps every member and the
// reader knows the names as written (settings/core/JsonObject.h).
struct StandardJson {
  std::string text;
  std::vector<JsonName> names;
};

// The document (valid UTF-8) for the JSON library to read, or its first fault.
std::variant<StandardJson, JsonFault> ToStandardJson(std::string_view document);

}  // namespace settings
