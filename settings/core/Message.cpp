// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/core/Message.h"

#include <utility>

namespace settings {

Message Say(const char* text, std::vector<Message> arguments) {
  return {text, "settings", std::move(arguments)};
}

Message Verbatim(std::string text) {
  return {std::move(text), nullptr, {}};
}

std::string English(const Message& message) {
  if (message.arguments.empty()) return message.text;
  // One pass, as the platform substitutes: an argument's own "%1" stays.
  std::string english;
  const std::string& text = message.text;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t n = i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '1') : 9;
    if (text[i] == '%' && n < message.arguments.size()) {
      english += English(message.arguments[n]);
      ++i;
    } else {
      english += text[i];
    }
  }
  return english;
}

}  // namespace settings
