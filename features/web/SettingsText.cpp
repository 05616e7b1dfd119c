// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "features/web/SettingsText.h"

#include "platform/web/Translation.h"

namespace platform {

// Translates a message by copying its text and putting each argument, itself translated by the
// same function, in place of its mark; a message without a context is taken literally.
std::string Translate(const settings::Message& message) {
  const std::string text =
      message.context == nullptr ? message.text : Translated(message.context, message.text);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "%2" gives index 1, the second argument. "%0" wraps round to a huge index, so like a mark
    // without an argument it stays as text.
    const std::size_t n = i + 1 < text.size() && text[i] == '%' ? text[i + 1] - '1' : 99;
    if (n < message.arguments.size()) {
      out += Translate(message.arguments[n]);
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace platform
