// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Test helper: a canvas text renderer that records every text with its
// place and colours instead of drawing it.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Canvas.h"

namespace view2d::test {

struct Text {
  int x = 0, y = 0;
  std::string text;
  friend bool operator==(const Text&, const Text&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Text& t) {
  return out << '"' << t.text << "\" at (" << t.x << ", " << t.y << ')';
}

struct TextRecorder {
  std::vector<Text> texts;
  std::vector<platform::Rgb> fonts, backgrounds;

  void Install(platform::Canvas& canvas) {
    canvas.SetTextRenderer([this](platform::Bitmap&, int x, int y, std::string_view text,
                                  platform::Rgb font, platform::Rgb background) {
      texts.push_back({x, y, std::string(text)});
      fonts.push_back(font);
      backgrounds.push_back(background);
    });
  }
};

}  // namespace view2d::test
