// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A settings file: one panel state as a small UTF-8 JSON document. Field
// texts are kept exactly as typed; radio choices and track positions go under
// "choices". Reading refuses, with a message in plain words, every file that
// cannot be used, before anything is applied.

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace settings {

// The newest format this version reads and the one it writes.
inline constexpr int kFormat = 1;
// A larger file is refused before it is read whole.
inline constexpr long long kMaxFileBytes = 1024 * 1024;
// The longest text a field, title or description may hold.
inline constexpr int kMaxTextLength = 10000;

// A radio button's state (true: checked) or a track bar's position.
using Choice = std::variant<bool, int>;

struct Settings {
  std::string program;
  int format = kFormat;
  QString title;
  QString description;
  std::map<std::string, QString> fields;  // by control name, the text as typed
  std::map<std::string, Choice> choices;  // by control name
  bool operator==(const Settings&) const = default;
};

// A read settings file, or why it cannot be used.
struct ReadResult {
  std::optional<Settings> settings;
  QString error;
};

// The document in bytes, for `program`.
ReadResult ParseSettings(const QByteArray& bytes, std::string_view program);
// The file at `path`: a regular, readable file of at most kMaxFileBytes. A
// FIFO, a device or a folder is refused without waiting for data.
ReadResult ReadSettingsFile(const QString& path, std::string_view program);

QByteArray ToJson(const Settings& settings);
// Writes through a temporary file, so a failure leaves the old file as it was.
// Returns the error message, empty on success.
QString WriteSettingsFile(const QString& path, const Settings& settings);

// The controls of a panel that a file may set.
struct PanelControls {
  std::set<std::string> fields;          // edit fields a user can type into
  std::set<std::string> computedFields;  // disabled fields the panel derives (shown as saved)
  std::set<std::string> radios;
  std::map<std::string, std::pair<int, int>> tracks;  // minimum, maximum
};

// Why the settings do not fit the panel (unknown names, a wrong kind of
// choice, a position out of range); empty when they fit.
QString CheckAgainstPanel(const Settings& settings, const PanelControls& panel);

}  // namespace settings
