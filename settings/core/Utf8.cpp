// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/core/Utf8.h"

#include <algorithm>

namespace settings {
namespace {

// The length of the sequence a lead byte starts, 0 for a byte that starts none.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only start overlong forms of characters below 0x80, so the range opens at
  // 0xC2. They return 0, as do continuation bytes and everything above 0xF4.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = SequenceLength(lead);
    // Since at < text.size() here, the subtraction cannot wrap. A sequence cut off by the end of
    // the text is refused before its missing bytes are read.
    if (length == 0 || text.size() - at < static_cast<std::size_t>(length)) return false;
    for (int k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80) return false;
    const auto second = static_cast<unsigned char>(length > 1 ? text[at + 1] : 0);
    // Some leads allow only part of the continuation range in the second byte: ED A0 80, for
    // example, has the right shape but would decode to U+D800.
    if ((lead == 0xE0 && second < 0xA0) ||   // overlong
        (lead == 0xED && second >= 0xA0) ||  // a surrogate
        (lead == 0xF0 && second < 0x90) ||   // overlong
        (lead == 0xF4 && second >= 0x90))    // beyond U+10FFFF
      return false;
    at += static_cast<std::size_t>(length);
  }
  return true;
}

char32_t DecodeUtf8(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const int length = SequenceLength(lead);
  // The shift leaves the payload bits of a longer lead: 0x1F for two bytes, 0x0F for three, 0x07
  // for four. ASCII needs its own case, as 0x7F >> 1 would drop bit 6 and turn 0x41 into 1.
  char32_t character = length == 1 ? lead : lead & (0x7F >> length);
  // The step is at least one byte and stops at the end of the text, so a caller's loop always
  // advances. It needs at < text.size() on entry.
  const std::size_t width = length > 0 ? std::min<std::size_t>(length, text.size() - at) : 1;
  for (std::size_t k = 1; k < width; ++k)
    character = (character << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
  at += width;
  return character;
}

void AppendUtf8(std::string& text, char32_t c) {
  const auto byte = [&text](char32_t b) { text += static_cast<char>(b); };
  if (c < 0x80) {
    byte(c);
  } else if (c < 0x800) {
    byte(0xC0 | (c >> 6));
    byte(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+20AC, for example, becomes E2 82 AC.
    byte(0xE0 | (c >> 12));
    byte(0x80 | ((c >> 6) & 0x3F));
    byte(0x80 | (c & 0x3F));
  } else {
    byte(0xF0 | (c >> 18));
    byte(0x80 | ((c >> 12) & 0x3F));
    byte(0x80 | ((c >> 6) & 0x3F));
    byte(0x80 | (c & 0x3F));
  }
}

std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (const char byte : text) {
    const auto b = static_cast<unsigned char>(byte);
    if ((b & 0xC0) != 0x80) ++units;  // every character
    if (b >= 0xF0) ++units;           // and the second unit of one beyond U+FFFF
  }
  return units;
}

std::string Utf16Left(std::string_view text, std::size_t units) {
  std::size_t at = 0;
  for (std::size_t taken = 0; at < text.size() && taken < units;) {
    std::size_t next = at;
    const char32_t character = DecodeUtf8(text, next);
    const std::size_t width = character > 0xFFFF ? 2 : 1;
    // With one unit left, a character beyond U+FFFF does not fit: its bytes are dropped whole and
    // "?" fills that unit.
    if (taken + width > units) return std::string(text.substr(0, at)) + '?';
    taken += width;
    at = next;
  }
  return std::string(text.substr(0, at));
}

}  // namespace settings
