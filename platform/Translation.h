// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The interface language. English is the source language; at start the
// platform installs the translation for the system's language (LANG, or
// LANGUAGE for the list of preferred languages) and Qt's own for its dialogs.
// Without one every text stays as written.

#include <QString>
#include <QTranslator>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Texts.h"

namespace platform {

// The translation context of every caption of the panels and view windows;
// tables mark their texts with QT_TRANSLATE_NOOP("Panel", "...").
inline constexpr char kCaptionContext[] = "Panel";
// The context of the error box's texts (the faults' English texts are keys).
inline constexpr char kErrorContext[] = "Error";

// A caption in the interface language; a text without a translation (a
// program's name, "x =") is shown as it stands.
QString TranslatedCaption(std::string_view utf8);
// An error text in the interface language, the same way.
QString TranslatedError(std::string_view utf8);

// The tooltip of a number field: its purpose, if any, then the line saying
// that numbers take a decimal point.
QString NumberFieldToolTip(const QString& purpose = {});

// Installs the program's own and Qt's translations for the system's language
// into the running application; they stay installed while the result lives.
std::vector<std::unique_ptr<QTranslator>> InstallTranslations();

}  // namespace platform
