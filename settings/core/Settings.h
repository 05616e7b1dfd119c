// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A settings file: one panel state as a small UTF-8 JSON document. Field
// texts are kept exactly as typed; radio choices and track positions go under
// "choices". Reading refuses, with a message in plain words, every file that
// cannot be used, before anything is applied. Plain C++: texts are UTF-8, and
// the messages are translated by the platform (settings/core/Message.h).

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "settings/core/Message.h"

namespace settings {

// The newest format this version reads and the one it writes.
inline constexpr int kFormat = 1;
// A larger file is refused before it is read whole.
inline constexpr long long kMaxFileBytes = 1024 * 1024;
// The longest text a field, title or description may hold, in UTF-16 units
// as the interface counts characters.
inline constexpr int kMaxTextLength = 10000;

// A radio button's state (true: checked) or a track bar's position.
using Choice = std::variant<bool, int>;

struct Settings {
  std::string program;
  int format = kFormat;
  std::string title;
  std::string description;
  // The title and description in other languages, by their entries' names:
  // "title_" or "description_" and the language's code ("title_cs").
  std::map<std::string, std::string> translations;
  std::map<std::string, std::string> fields;  // by control name, the text as typed
  std::map<std::string, Choice> choices;      // by control name
  bool operator==(const Settings&) const = default;
};

// A read settings file, or why it cannot be used.
struct ReadResult {
  std::optional<Settings> settings;
  Message error;
};

// The title or description in the language (its code, "cs"), else the file's own.
const std::string& TitleIn(const Settings& settings, std::string_view language);
const std::string& DescriptionIn(const Settings& settings, std::string_view language);

// The document in bytes, for `program`.
ReadResult ParseSettings(std::string_view bytes, std::string_view program);
// The file at `path` (the file system's bytes): a regular, readable file of at
// most kMaxFileBytes. A FIFO, a device or a folder is refused without waiting
// for data.
ReadResult ReadSettingsFile(const std::string& path, std::string_view program);

// The document, laid out for people to read: four blanks a level, the names
// in order.
std::string ToJson(const Settings& settings);

// The controls of a panel that a file may set.
struct PanelControls {
  std::set<std::string> fields;          // edit fields a user can type into
  std::set<std::string> computedFields;  // disabled fields the panel derives (shown as saved)
  std::set<std::string> radios;
  // Track bars and other numbered choices (the View menu's "Visibility"): minimum, maximum.
  std::map<std::string, std::pair<int, int>> tracks;
};

// Why the settings do not fit the panel (unknown names, a wrong kind of
// choice, a position out of range); empty when they fit.
Message CheckAgainstPanel(const Settings& settings, const PanelControls& panel);

}  // namespace settings
