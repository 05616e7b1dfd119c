// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Codepage.h"

#include <array>
#include <cstdint>

namespace platform {
namespace {

// Unicode of the bytes 128 to 255 (0xFFFD: no character).
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021, 0xFFFD, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The number of bytes follows from the size of the code point, with six bits in each byte after
// the first. For example 0x010C becomes C4 8C, and 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char ToByte(char32_t c) {
  if (c < 0x80) return static_cast<char>(c);
  // The position in the table gives the byte: 0x010C stands at index 72, so it becomes 128 + 72 =
  // 200. Empty slots are skipped, or an 0xFFFD in the input would match the first of them.
  for (std::size_t i = 0; i < kUpperHalf.size(); ++i)
    if (kUpperHalf[i] != 0xFFFD && kUpperHalf[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

std::string Utf8ToCodepage(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto b = static_cast<std::uint8_t>(utf8[i]);
    // The high bits of the lead byte tell how many bytes follow; -1 means that no character can
    // start here, as with a stray continuation byte.
    int extra = b < 0x80           ? 0
                : (b >> 5) == 0x6  ? 1
                : (b >> 4) == 0xE  ? 2
                : (b >> 3) == 0x1E ? 3
                                   : -1;
    // This check has to come before the loop below, which reads up to utf8[i + extra]. A sequence
    // cut off by the end of the text gives a question mark for its lead byte.
    if (extra < 0 || i + extra >= utf8.size()) {
      out += '?';
      ++i;
      continue;
    }
    // The mask keeps the payload of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
    // further bytes. C4 8C gives 4, then 4 * 64 + 12 = 0x010C.
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      const auto cont = static_cast<std::uint8_t>(utf8[i + k]);
      if ((cont & 0xC0) != 0x80) valid = false;
      c = (c << 6) | (cont & 0x3F);
    }
    if (!valid) {
      out += '?';
      // Only the lead byte is skipped, so the bytes after it are read anew and a good character
      // among them survives: C4 41 becomes "?A".
      ++i;
      continue;
    }
    out += ToByte(c);
    i += extra + 1;
  }
  return out;
}

std::string CodepageToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char ch : bytes) {
    // char may be signed, so without the cast bytes from 128 up could compare as negative and miss
    // the table. A byte with no character there comes out as a question mark and cannot be
    // recovered by converting back.
    const auto b = static_cast<std::uint8_t>(ch);
    if (b < 0x80)
      out += ch;
    else
      AppendUtf8(out, kUpperHalf[b - 0x80] == 0xFFFD ? U'?' : kUpperHalf[b - 0x80]);
  }
  return out;
}

}  // namespace platform
