// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Settings files at the Qt layer: paths as QString, the messages of
// settings/core in the interface language, saving through QSaveFile.

#include <QString>
#include <optional>
#include <string_view>

#include "settings/core/Settings.h"

namespace platform {

// A text of settings (UTF-8) whole: unlike QString::fromUtf8, a leading
// U+FEFF stays.
QString FromUtf8(std::string_view text);

// The message translated in its context ("settings"; the words of a JSON
// fault in Qt's own context), the arguments translated and put in.
QString Translate(const settings::Message& message);

struct SettingsRead {
  std::optional<settings::Settings> settings;
  QString error;  // empty when the file was read
};

// settings::ReadSettingsFile for a path as Qt names it.
SettingsRead ReadSettingsFile(const QString& path, std::string_view program);

// Writes through a temporary file, so a failure leaves the old file as it was.
// Returns the error message, empty on success.
QString WriteSettingsFile(const QString& path, const settings::Settings& settings);

}  // namespace platform
