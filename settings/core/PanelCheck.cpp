// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCoreApplication>
#include <QStringList>

#include "settings/core/Settings.h"

namespace settings {
namespace {

// The texts of this file, translated in the context "settings".
struct Text {
  Q_DECLARE_TR_FUNCTIONS(settings)
};

QString Names(const QStringList& names) {
  constexpr int kShown = 5;  // a hostile file may name thousands
  QStringList shown;
  for (const QString& name : names.mid(0, kShown)) shown << QLatin1Char('"') + name.left(60) + '"';
  QString text = shown.join(QStringLiteral(", "));
  if (names.size() > kShown) text += Text::tr(" and %1 more").arg(names.size() - kShown);
  return text;
}

}  // namespace

QString CheckAgainstPanel(const Settings& settings, const PanelControls& panel) {
  QStringList unknown;
  for (const auto& [name, text] : settings.fields)
    if (!panel.fields.contains(name) && !panel.computedFields.contains(name))
      unknown << QString::fromStdString(name);
  if (!unknown.isEmpty())
    return Text::tr("The file names fields that this panel does not have: %1.").arg(Names(unknown));
  QStringList unknownChoices;
  for (const auto& [name, choice] : settings.choices) {
    const QString shown = QString::fromStdString(name);
    if (panel.radios.contains(name)) {
      if (!std::holds_alternative<bool>(choice))
        return Text::tr("The choice \"%1\" has to be true or false.").arg(shown);
    } else if (const auto track = panel.tracks.find(name); track != panel.tracks.end()) {
      const auto [minimum, maximum] = track->second;
      const int* position = std::get_if<int>(&choice);
      if (position == nullptr || *position < minimum || *position > maximum)
        return Text::tr("The choice \"%1\" has to be a whole number from %2 to %3.")
            .arg(shown)
            .arg(minimum)
            .arg(maximum);
    } else {
      unknownChoices << shown;
    }
  }
  if (!unknownChoices.isEmpty())
    return Text::tr("The file names choices that this panel does not have: %1.")
        .arg(Names(unknownChoices));
  return {};
}

}  // namespace settings
