// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A message for the user, kept in English with the texts that go into it:
// the platform translates it (features/SettingsFiles.h), a test reads it in
// English.

#include <string>
#include <vector>

// lupdate finds the texts by this marker; without Qt it leaves the text as it is.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace settings {

// `text` with the placeholders %1, %2 ... and one argument for each. A text
// with a context is translated in that context; one without is shown as it is.
struct Message {
  std::string text;  // UTF-8; empty: no message
  const char* context = nullptr;
  std::vector<Message> arguments;

  bool Empty() const { return text.empty(); }
};

// A text of the settings files, translated in the context "settings"; mark it
// with QT_TRANSLATE_NOOP("settings", ...) where it is written.
Message Say(const char* text, std::vector<Message> arguments = {});
// A text shown as it is: a name, a number.
Message Verbatim(std::string text);

// The message in English, each placeholder replaced by its argument.
std::string English(const Message& message);

}  // namespace settings
