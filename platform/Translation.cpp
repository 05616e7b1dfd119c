// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <string>

namespace platform {
namespace {

QString Translated(const char* context, std::string_view utf8) {
  const std::string source(utf8);  // translate() takes a terminated string
  return QCoreApplication::translate(context, source.c_str());
}

// Loads and installs FILE_<language>.qm from the directory (FILE_cs.qm also
// serves cs_CZ); false when there is none.
bool Install(std::vector<std::unique_ptr<QTranslator>>& installed, const QString& file,
             const QString& language, const QString& directory) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(file + QLatin1Char('_') + language, directory) ||
      !QCoreApplication::installTranslator(translator.get()))
    return false;
  installed.push_back(std::move(translator));
  return true;
}

}  // namespace

QString TranslatedCaption(std::string_view utf8) {
  return Translated(kCaptionContext, utf8);
}

QString TranslatedError(std::string_view utf8) {
  return Translated(kErrorContext, utf8);
}

std::string TranslatedText(const char* context, std::string_view utf8, std::string_view arg) {
  return Translated(context, utf8)
      .arg(QString::fromUtf8(arg.data(), static_cast<qsizetype>(arg.size())))
      .toStdString();
}

QString NumberFieldToolTip(const QString& purpose) {
  //: Tooltip of every number field: numbers take a decimal point, never a comma.
  const QString hint = QCoreApplication::translate("Panel", "decimal point: 2.5");
  return purpose.isEmpty() ? hint : purpose + QLatin1Char('\n') + hint;
}

std::vector<std::unique_ptr<QTranslator>> InstallTranslations() {
  std::vector<std::unique_ptr<QTranslator>> installed;
  // The first preferred language that has a translation wins; English, the
  // source language, or the C locale ends the search.
  for (const QString& preferred : QLocale::system().uiLanguages()) {
    const QLocale locale(preferred);
    if (locale.language() == QLocale::English || locale.language() == QLocale::C) break;
    if (!Install(installed, QStringLiteral("descriptive-geometry"), locale.name(),
                 QStringLiteral(":/i18n")))
      continue;
    Install(installed, QStringLiteral("qtbase"), locale.name(),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    break;
  }
  return installed;
}

}  // namespace platform
