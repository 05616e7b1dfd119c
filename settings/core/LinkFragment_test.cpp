// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/core/LinkFragment.h"

#include <gtest/gtest.h>

#include <string>

namespace settings {
namespace {

// Checks the round trip through LinkFragment and ReadLinkFragment, the base64url decoder alone,
// and the refusals, whose English messages are compared word for word.
constexpr std::string_view kLinkProgram = "PerspectiveSheet";

const std::string kSmallFile = R"({"program": "PerspectiveSheet", "format": 1})";

TEST(LinkFragment, ComesBackAsTheSettingsAndDrawItHolds) {
  Settings settings;
  settings.program = std::string(kLinkProgram);
  // The accented letters are bytes above 127 in UTF-8, so the encoder and decoder are also tried
  // beyond ASCII.
  settings.title = "Möbiův pás";
  settings.fields = {{"EditRovX", "(4+s*cos(r/2))*cos(r)"}};
  settings.choices = {{"TrackBar1", 3}};
  for (const bool draw : {false, true}) {
    // The foreign part in front must be skipped without disturbing the settings or the draw flag.
    const LinkRead link = ReadLinkFragment("lang=cs&" + LinkFragment(settings, draw), kLinkProgram);
    ASSERT_TRUE(link.read.settings) << English(link.read.error);
    EXPECT_EQ(*link.read.settings, settings);
    EXPECT_EQ(link.draw, draw);
  }
}

TEST(LinkFragment, Base64UrlAcceptsPaddingAndRefusesOtherCharacters) {
  struct Case {
    const char* text;
    bool read;
    const char* bytes;
  };
  // "-_8" has the values 62, 63 and 60, whose first 16 bits are FB FF, so it covers both
  // characters special to the URL alphabet. "+" belongs to ordinary base64 only, a lone "e"
  // carries 6 bits and so no whole byte, and "%3D" is not turned back into "=".
  const Case cases[] = {{"e30", true, "{}"},  {"e30=", true, "{}"}, {"-_8", true, "\xFB\xFF"},
                        {"e3+", false, ""},   {"e", false, ""},     {"e30%3D", false, ""}};
  for (const Case& c : cases) {
    std::string bytes;
    EXPECT_EQ(DecodeBase64Url(c.text, bytes), c.read) << c.text;
    if (c.read) {
      EXPECT_EQ(bytes, c.bytes) << c.text;
    }
  }
}

TEST(LinkFragment, RefusesDamagedSettingsAndIgnoresAFragmentWithout) {
  EXPECT_EQ(English(ReadLinkFragment("settings=e3%", kLinkProgram).read.error),
            "The settings in the link are damaged.");
  // Here `draw` stands without settings: the result has neither settings nor an error.
  const LinkRead none = ReadLinkFragment("lang=cs&draw", kLinkProgram);
  EXPECT_FALSE(none.read.settings);
  EXPECT_TRUE(none.read.error.Empty());
}

// A file padded with blanks to the largest size a settings file may have,
// and to one byte more: the fragment's room for its other parts let the
// larger one through, which the file itself would not be.
TEST(LinkFragment, HoldsNoLargerFileThanTheReaderTakes) {
  for (const long long size : {kMaxFileBytes, kMaxFileBytes + 1}) {
    std::string file = kSmallFile;
    // Blanks after the closing brace leave the JSON valid, so only the size can decide the
    // outcome.
    file.resize(static_cast<std::size_t>(size), ' ');
    const LinkRead link = ReadLinkFragment("settings=" + EncodeBase64Url(file), kLinkProgram);
    if (size <= kMaxFileBytes) {
      EXPECT_TRUE(link.read.settings) << English(link.read.error);
    } else {
      EXPECT_FALSE(link.read.settings);
      EXPECT_EQ(English(link.read.error),
                "The link is too long: it holds more than the largest settings file (1 MiB).");
    }
  }
  const std::string longest(2 * kMaxFileBytes, 'A');  // refused before decoding
  EXPECT_EQ(English(ReadLinkFragment("settings=" + longest, kLinkProgram).read.error),
            "The link is too long: it holds more than the largest settings file (1 MiB).");
}

}  // namespace
}  // namespace settings
