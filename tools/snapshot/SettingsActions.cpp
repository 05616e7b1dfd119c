// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/snapshot/SettingsActions.h"

#include <QString>

#include "features/PanelSettings.h"
#include "features/SettingsFiles.h"
#include "features/SettingsMenu.h"
#include "platform/Form.h"

namespace snapshot {
namespace {

// Loads, writes and resets the settings of the application's panel. The handlers pass their
// argument to helpers that report trouble through ShowError, never through the error parameter,
// and then return true, so a bad file does not stop the run. File names are decoded from the local
// 8-bit encoding.
QString Path(std::string_view file) {
  return QString::fromLocal8Bit(file.data(), static_cast<qsizetype>(file.size()));
}

void Open(platform::Application& app, std::string_view file) {
  platform::Form* panel = app.Panel();
  if (panel == nullptr) return app.ShowError("no panel");
  const QString error = platform::OpenSettingsFile(*panel, app.ProgramName(), Path(file));
  // An empty text from the platform call means success, so only a real message reaches the user.
  if (!error.isEmpty()) app.ShowError(error.toStdString());
}

void Save(platform::Application& app, std::string_view file) {
  platform::Form* panel = app.Panel();
  if (panel == nullptr) return app.ShowError("no panel");
  const QString error =
      platform::WriteSettingsFile(Path(file), platform::CaptureSettings(*panel, app.ProgramName()));
  if (!error.isEmpty()) app.ShowError(error.toStdString());
}

// A missing panel and a panel without menus both fall through to the same message; a successful
// reset returns before it.
void Reset(platform::Application& app, const platform::ProgramMenus& menus) {
  const platform::Form* panel = app.Panel();
  if (const platform::PanelMenus* panelMenus = panel == nullptr ? nullptr : menus.Of(*panel))
    return panelMenus->Settings().Reset();
  app.ShowError("no settings menu");
}

}  // namespace

bool OpenSettings(platform::Application& app, const Action& action, std::string&) {
  Open(app, action.arg);
  return true;
}

bool SaveSettings(platform::Application& app, const Action& action, std::string&) {
  Save(app, action.arg);
  return true;
}

bool ResetSettings(platform::Application& app, const Action& action, std::string&) {
  Reset(app, action.menus);
  return true;
}

}  // namespace snapshot
