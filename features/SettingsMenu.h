// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The File menu of a panel: open and save settings files, the examples
// shipped with the programs, the recent files, reset to defaults, quit; and a
// settings file dropped onto the panel opens too.

#include <QObject>
#include <QString>
#include <QStringList>
#include <map>
#include <string>

#include "features/PanelSettings.h"

class QMenu;

namespace platform {

class Form;

// The folder of a program's examples: beside the executable in the build
// tree, or in the installation's share folder. Empty when there is none.
QString ExamplesFolder(const std::string& program);

// Reads the file and applies it to the panel; returns why it could not.
QString OpenSettingsFile(Form& panel, const std::string& program, const QString& path);

class SettingsMenu : public QObject {
 public:
  SettingsMenu(Form& panel, std::string program);

  // Opens a file as the menu does: an error box when it cannot be used, a
  // recent file when it could.
  bool Open(const QString& path);
  bool Save(const QString& path);
  // "Reset to defaults": the panel as it was created.
  void Reset() { defaults_.Restore(*panel_); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OpenDialog();
  void SaveDialog();
  void FillExamples(QMenu& menu);
  void FillRecent();
  void Remember(const QString& path);
  QStringList RecentFiles() const;

  Form* panel_;
  std::string program_;
  PanelDefaults defaults_;
  QMenu* recent_ = nullptr;
  std::string title_, description_;  // of the file opened last, kept when saving
  std::map<std::string, std::string> translations_;  // its titles and descriptions in other languages
};

}  // namespace platform
