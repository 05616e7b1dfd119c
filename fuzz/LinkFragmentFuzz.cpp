// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: a link's fragment as the page hands it to the module (the
// text after "#"), read as the page reads it: base64url decoded, the size
// limit applied, the settings reader given the bytes. The first byte chooses
// what the rest is:
//   0 to 127    the fragment itself;
//   128 to 254  a settings file, which the target puts into a fragment as
//               "Copy link" does ("&draw" after it when bit 0 is set, an
//               unknown part before it when bit 1 is);
//   255         a settings file padded with blanks to one to four bytes more
//               than the largest the reader takes (by the next byte), put
//               into a fragment alone, which must be refused unread. Such a
//               fragment costs as much as a thousand others; that a file of
//               the largest size is read is left to the unit tests.
// A file in a fragment must be read as the reader reads the file itself, one
// larger than the largest file refused; what a fragment gives must come back
// the same through the link that the page makes of it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/SettingsCheck.h"
#include "settings/core/LinkFragment.h"
#include "settings/core/Settings.h"

namespace {

using fuzz::Broken;
using fuzz::kProgram;

bool SameRead(const settings::ReadResult& a, const settings::ReadResult& b) {
  return a.settings == b.settings && settings::English(a.error) == settings::English(b.error);
}

void CheckFile(std::string_view file, const settings::LinkRead& link) {
  const bool tooLarge = file.size() > static_cast<std::size_t>(settings::kMaxFileBytes);
  if (tooLarge ? link.read.settings.has_value() || link.read.error.Empty()
               : !SameRead(link.read, settings::ParseSettings(file, kProgram)))
    Broken("the link reads the file otherwise than the reader");
}

void CheckFragment(std::string_view fragment) {
  const settings::LinkRead link = settings::ReadLinkFragment(fragment, kProgram);
  if (link.read.settings && !link.read.error.Empty()) Broken("read with a message");
  if (!link.read.settings) return;
  const std::string again = settings::LinkFragment(*link.read.settings, link.draw);
  const settings::LinkRead reread = settings::ReadLinkFragment(again, kProgram);
  if (!SameRead(reread.read, link.read) || reread.draw != link.draw)
    Broken("the page's own link reads otherwise");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const unsigned mode = data[0];
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (mode < 128) {
    CheckFragment(rest);
    std::string bytes;
    if (settings::DecodeBase64Url(rest, bytes)) {
      std::string again;
      if (!settings::DecodeBase64Url(settings::EncodeBase64Url(bytes), again) || again != bytes)
        Broken("base64url does not come back");
    }
    return 0;
  }
  std::string file(rest);
  std::string fragment;
  bool draw = false;
  if (mode < 255) {
    draw = (mode & 1) != 0;
    if ((mode & 2) != 0) fragment = "lang=cs&";
  } else {
    const std::size_t over = 1 + (file.empty() ? 0 : static_cast<unsigned char>(file[0]) % 4);
    const auto target = static_cast<std::size_t>(settings::kMaxFileBytes) + over;
    if (file.size() < target) file.resize(target, ' ');
  }
  const std::string encoded = settings::EncodeBase64Url(file);
  if (mode < 255) {
    std::string decoded;
    if (!settings::DecodeBase64Url(encoded, decoded) || decoded != file)
      Broken("base64url does not come back");
  }
  fragment += "settings=" + encoded;
  if (draw) fragment += "&draw";
  const settings::LinkRead link = settings::ReadLinkFragment(fragment, kProgram);
  if (link.draw != draw) Broken("the link's \"draw\" is lost");
  CheckFile(file, link);
  if (mode < 255) CheckFragment(fragment);
  return 0;
}
