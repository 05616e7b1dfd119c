// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/core/LinkFragment.h"

#include <array>

namespace settings {
namespace {

// Packs settings into a link's fragment and unpacks them again. On the way out, the JSON text from
// ToJson is encoded and placed after the settings prefix. On the way in, the fragment is measured,
// split at each "&", decoded, measured again as bytes and handed to ParseSettings, so each check
// runs before the costlier step that follows it.
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::string_view kSettingsPart = "settings=";
constexpr std::string_view kDrawPart = "draw";

// The characters of n bytes in base64url without padding.
constexpr long long EncodedLength(long long n) {
  // Rounds 4n/3 up: 1, 2 and 3 bytes take 2, 3 and 4 characters.
  return (n * 4 + 2) / 3;
}
// The longest fragment: the largest file's encoding and the other parts.
constexpr std::size_t kMaxFragment =
    static_cast<std::size_t>(EncodedLength(kMaxFileBytes)) + kSettingsPart.size() + 1 +
    kDrawPart.size();

}  // namespace

std::string EncodeBase64Url(std::string_view bytes) {
  std::string out;
  out.reserve(static_cast<std::size_t>(EncodedLength(static_cast<long long>(bytes.size()))));
  unsigned bits = 0;
  int count = 0;
  for (const char c : bytes) {
    bits = (bits << 8) | static_cast<unsigned char>(c);
    count += 8;
    // Fewer than 6 bits wait between bytes; older ones stay higher up in `bits`, where the mask
    // drops them.
    while (count >= 6) {
      count -= 6;
      out += kAlphabet[(bits >> count) & 63];
    }
  }
  // The 2 or 4 bits left over are padded with zeros on the right: "{}" is 16 bits, so two full
  // characters and 4 bits give "e30".
  if (count > 0) out += kAlphabet[(bits << (6 - count)) & 63];
  return out;
}

bool DecodeBase64Url(std::string_view text, std::string& bytes) {
  while (!text.empty() && text.back() == '=') text.remove_suffix(1);
  std::array<int, 256> value{};
  value.fill(-1);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i)
    value[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
  bytes.clear();
  bytes.reserve(text.size() * 3 / 4);
  unsigned bits = 0;
  int count = 0;
  for (const char c : text) {
    // The cast keeps a byte above 127 from becoming a negative index.
    const int v = value[static_cast<unsigned char>(c)];
    if (v < 0) return false;
    bits = (bits << 6) | static_cast<unsigned>(v);
    count += 6;
    if (count >= 8) {
      count -= 8;
      bytes += static_cast<char>((bits >> count) & 255);
    }
  }
  return count < 6;  // a single character left over holds no byte
}

std::string LinkFragment(const Settings& settings, bool draw) {
  std::string fragment = std::string(kSettingsPart) + EncodeBase64Url(ToJson(settings));
  if (draw) fragment += '&' + std::string(kDrawPart);
  return fragment;
}

LinkRead ReadLinkFragment(std::string_view fragment, std::string_view program) {
  LinkRead link;
  const Message tooLong = Say(QT_TRANSLATE_NOOP(
      "settings", "The link is too long: it holds more than the largest settings file (1 MiB)."));
  if (fragment.size() > kMaxFragment) {
    link.read.error = tooLong;
    return link;
  }
  std::string_view encoded;
  bool found = false;
  while (!fragment.empty()) {
    const std::size_t end = fragment.find('&');
    const std::string_view part = fragment.substr(0, end);
    fragment = end == std::string_view::npos ? std::string_view() : fragment.substr(end + 1);
    if (part == kDrawPart) link.draw = true;
    // With several settings parts the last one counts.
    if (part.substr(0, kSettingsPart.size()) == kSettingsPart) {
      encoded = part.substr(kSettingsPart.size());
      found = true;
    }
  }
  // No settings is not an error, and `draw` may still be set.
  if (!found) return link;
  std::string bytes;
  if (!DecodeBase64Url(encoded, bytes)) {
    link.read.error =
        Say(QT_TRANSLATE_NOOP("settings", "The settings in the link are damaged."));
    return link;
  }
  // The fragment's other parts leave room for a few bytes more than the
  // largest file, which a file of its own would not be allowed.
  if (bytes.size() > static_cast<std::size_t>(kMaxFileBytes)) {
    link.read.error = tooLong;
    return link;
  }
  link.read = ParseSettings(bytes, program);
  return link;
}

}  // namespace settings
