// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "features/SettingsFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <vector>

namespace platform {
namespace {

// The texts of this file, translated in the context "settings" as those of
// settings/core.
struct SettingsFilesText {
  Q_DECLARE_TR_FUNCTIONS(settings)
};

}  // namespace

// The length is passed along, so the text needs no terminating zero. Each call has its own
// decoder, and no state carries over from one text to the next.
QString FromUtf8(std::string_view text) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
  return decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

// Works from the inside out: each argument is translated by the same function before it is put in.
// A message without a context is not looked up, but its arguments are still filled in.
QString Translate(const settings::Message& message) {
  const QString text = message.context == nullptr
                           ? FromUtf8(message.text)
                           : QCoreApplication::translate(message.context, message.text.c_str());
  std::vector<QString> arguments;
  for (const settings::Message& argument : message.arguments)
    arguments.push_back(Translate(argument));
  // All at once, so that an argument's own "%1" stays.
  switch (arguments.size()) {
    // Text without arguments is returned untouched, so "100%1" keeps its "%1".
    case 0:
      return text;
    case 1:
      return text.arg(arguments[0]);
    case 2:
      return text.arg(arguments[0], arguments[1]);
    case 3:
      return text.arg(arguments[0], arguments[1], arguments[2]);
    default: {  // no message has more
      QString all = text;
      for (const QString& argument : arguments) all = all.arg(argument);
      return all;
    }
  }
}

SettingsRead ReadSettingsFile(const QString& path, std::string_view program) {
  // The core reader takes a byte string, so the path is first encoded the way Qt encodes file
  // names for the system.
  settings::ReadResult read =
      settings::ReadSettingsFile(QFile::encodeName(path).toStdString(), program);
  return {std::move(read.settings), Translate(read.error)};
}

QString WriteSettingsFile(const QString& path, const settings::Settings& settings) {
  QSaveFile file(path);
  const QByteArray json = QByteArray::fromStdString(settings::ToJson(settings));
  // The order matters: commit puts the new file in place of the old one and is reached only after
  // a complete write. A short write counts as a failure, and QSaveFile then discards its temporary
  // file.
  if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.commit())
    return SettingsFilesText::tr("The settings cannot be saved to %1: %2.")
        .arg(QFileInfo(path).fileName(), file.errorString());
  return {};
}

}  // namespace platform
