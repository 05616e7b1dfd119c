// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/core/JsonObject.h"

#include <algorithm>
#include <charconv>

#include "settings/core/Utf8.h"

namespace settings {
namespace {

bool IsSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDFFF;
}

// The character at `at`, a lone surrogate as itself.
char32_t CodePoint(std::u16string_view text, std::size_t& at) {
  const char16_t unit = text[at++];
  // A pair moves `at` on by two units: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
  if (unit >= 0xD800 && unit <= 0xDBFF && at < text.size() && text[at] >= 0xDC00 &&
      text[at] <= 0xDFFF)
    return 0x10000 + ((unit - 0xD800) << 10) + (text[at++] - 0xDC00);
  return unit;
}

int CompareCodePoints(std::u16string_view a, std::u16string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const char32_t x = CodePoint(a, i), y = CodePoint(b, j);
    if (x != y) return x < y ? -1 : 1;
  }
  // One text begins with the other here, so the longer one comes later.
  return i < a.size() ? 1 : j < b.size() ? -1 : 0;
}

int Compare(const JsonName& a, const JsonName& b) {
  // The two orders differ above the surrogates: by units D83D DE00 comes before FFFD, by code
  // points after it.
  if (a.escaped && b.escaped) return a.text.compare(b.text);
  return CompareCodePoints(a.text, b.text);
}

std::string Shown(const JsonName& name) {
  std::u16string_view text = name.text;
  // Dropped only for showing; Compare and Find still see the U+FEFF.
  if (!name.escaped && !text.empty() && text.front() == 0xFEFF) text.remove_prefix(1);
  std::string shown;
  for (std::size_t at = 0; at < text.size();) {
    const char32_t c = CodePoint(text, at);
    if (c <= 0xFFFF && IsSurrogate(static_cast<char16_t>(c)))
      shown += '?';
    else
      AppendUtf8(shown, c);
  }
  return shown;
}

}  // namespace

// The keys of `object` are indexes into `names`. Both must outlive this object, which keeps
// pointers into them.
JsonObject::JsonObject(const nlohmann::json& object, const std::vector<JsonName>& names) {
  struct Entry {
    const JsonName* name;
    std::size_t number;  // in the document: of equal names the last one stays
    const nlohmann::json* value;
  };
  std::vector<Entry> entries;
  for (const auto& [key, value] : object.items()) {
    std::size_t number = 0;
    std::from_chars(key.data(), key.data() + key.size(), number);
    // at() throws if the key's number is beyond the list.
    entries.push_back({&names.at(number), number, &value});
  }
  // The library hands over its keys in string order, "10" before "2", so equal names are put in
  // document order by their number.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    const int order = Compare(*a.name, *b.name);
    return order != 0 ? order < 0 : a.number < b.number;
  });
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Equal names now stand together: of a name numbered 0 and 3, entry 0 is skipped and 3 stays.
    if (i + 1 < entries.size() && Compare(*entries[i].name, *entries[i + 1].name) == 0) continue;
    members_.push_back({Shown(*entries[i].name), entries[i].value});
    // Grows in step with members_, so that one index serves both in Find.
    written_.push_back(entries[i].name);
  }
}

const nlohmann::json* JsonObject::Find(std::u16string_view name) const {
  // Equal names were dropped on construction, so at most one member matches.
  for (std::size_t i = 0; i < written_.size(); ++i)
    if (written_[i]->text == name) return members_[i].value;
  return nullptr;
}

}  // namespace settings
