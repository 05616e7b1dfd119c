// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/core/Settings.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QUtf8StringView>
#include <cmath>

namespace settings {
namespace {

// The texts of this file, translated in the context "settings".
struct Text {
  Q_DECLARE_TR_FUNCTIONS(settings)
};

ReadResult Refuse(const QString& error) {
  return {std::nullopt, error};
}

QString TooLong(const QString& name) {
  return Text::tr("The text of \"%1\" is longer than 10,000 characters.").arg(name.left(100));
}

// An optional text entry: title or description.
bool ReadText(const QJsonObject& root, const QString& key, QString& text, QString& error) {
  if (!root.contains(key)) return true;
  const QJsonValue value = root.value(key);
  if (!value.isString()) {
    error = Text::tr("The entry \"%1\" has to be a text.").arg(key);
    return false;
  }
  text = value.toString();
  if (text.size() > kMaxTextLength) {
    error = TooLong(key);
    return false;
  }
  return true;
}

bool ReadFields(const QJsonValue& value, Settings& settings, QString& error) {
  if (!value.isObject()) {
    error = Text::tr("The entry \"fields\" has to be a list of names with their texts.");
    return false;
  }
  const QJsonObject fields = value.toObject();
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    if (!it.value().isString()) {
      error = Text::tr("The field \"%1\" has to hold a text in quotes.").arg(it.key());
      return false;
    }
    const QString text = it.value().toString();
    if (text.size() > kMaxTextLength) {
      error = TooLong(it.key());
      return false;
    }
    settings.fields[it.key().toStdString()] = text;
  }
  return true;
}

bool ReadChoices(const QJsonValue& value, Settings& settings, QString& error) {
  if (!value.isObject()) {
    error = Text::tr("The entry \"choices\" has to be a list of names with their choices.");
    return false;
  }
  const QJsonObject choices = value.toObject();
  for (auto it = choices.begin(); it != choices.end(); ++it) {
    const QJsonValue choice = it.value();
    const double number = choice.toDouble();
    if (choice.isBool()) {
      settings.choices[it.key().toStdString()] = choice.toBool();
    } else if (choice.isDouble() && std::trunc(number) == number && std::abs(number) <= 1e6) {
      settings.choices[it.key().toStdString()] = static_cast<int>(number);
    } else {
      error = Text::tr("The choice \"%1\" has to be true, false or a whole number.").arg(it.key());
      return false;
    }
  }
  return true;
}

}  // namespace

ReadResult ParseSettings(const QByteArray& bytes, std::string_view program) {
  if (bytes.trimmed().isEmpty()) return Refuse(Text::tr("The file is empty."));
  if (!QUtf8StringView(bytes).isValidUtf8())
    return Refuse(Text::tr("The file is not a settings file: it is not UTF-8 text."));
  QJsonParseError parseError;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
  if (parseError.error != QJsonParseError::NoError)
    return Refuse(
        Text::tr("The file is not a settings file: it is not valid JSON (%1 at character %2).")
            .arg(parseError.errorString())
            .arg(parseError.offset));
  if (!document.isObject())
    return Refuse(Text::tr("The file is not a settings file: it holds no settings object."));
  const QJsonObject root = document.object();

  const QString wanted = QString::fromUtf8(program.data(), static_cast<qsizetype>(program.size()));
  const QJsonValue programValue = root.value(QStringLiteral("program"));
  if (!programValue.isString() || programValue.toString().isEmpty())
    return Refuse(Text::tr("The file does not say which program it belongs to."));
  if (programValue.toString() != wanted)
    return Refuse(Text::tr("The file belongs to the program %1, not to %2.")
                      .arg(programValue.toString().left(100), wanted));

  const QJsonValue formatValue = root.value(QStringLiteral("format"));
  const double format = formatValue.toDouble();
  if (!formatValue.isDouble() || std::trunc(format) != format || format < 1)
    return Refuse(Text::tr("The file has no valid format number."));
  if (format > kFormat)
    return Refuse(Text::tr("The file was written by a newer version of the programs (format %1); "
                           "this version reads format %2.")
                      .arg(QString::number(format, 'g', 15))
                      .arg(kFormat));

  Settings settings;
  settings.program = wanted.toStdString();
  settings.format = static_cast<int>(format);
  QString error;
  for (auto it = root.begin(); it != root.end(); ++it) {
    const QString key = it.key();
    if (key == QLatin1String("program") || key == QLatin1String("format")) continue;
    bool ok = true;
    if (key == QLatin1String("title"))
      ok = ReadText(root, key, settings.title, error);
    else if (key == QLatin1String("description"))
      ok = ReadText(root, key, settings.description, error);
    else if (key == QLatin1String("fields"))
      ok = ReadFields(it.value(), settings, error);
    else if (key == QLatin1String("choices"))
      ok = ReadChoices(it.value(), settings, error);
    else
      return Refuse(Text::tr("The file holds the entry \"%1\", which settings files do not have.")
                        .arg(key.left(100)));
    if (!ok) return Refuse(error);
  }
  return {std::move(settings), {}};
}

QByteArray ToJson(const Settings& settings) {
  QJsonObject root;
  root.insert(QStringLiteral("program"), QString::fromStdString(settings.program));
  root.insert(QStringLiteral("format"), settings.format);
  if (!settings.title.isEmpty()) root.insert(QStringLiteral("title"), settings.title);
  if (!settings.description.isEmpty())
    root.insert(QStringLiteral("description"), settings.description);
  QJsonObject fields;
  for (const auto& [name, text] : settings.fields)
    fields.insert(QString::fromStdString(name), text);
  root.insert(QStringLiteral("fields"), fields);
  QJsonObject choices;
  for (const auto& [name, choice] : settings.choices) {
    const QString key = QString::fromStdString(name);
    if (const bool* checked = std::get_if<bool>(&choice))
      choices.insert(key, *checked);
    else
      choices.insert(key, std::get<int>(choice));
  }
  if (!choices.isEmpty()) root.insert(QStringLiteral("choices"), choices);
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

}  // namespace settings
