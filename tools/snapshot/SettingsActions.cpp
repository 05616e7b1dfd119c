#include "tools/snapshot/SettingsActions.h"

#include <QString>

#include "platform/Form.h"
#include "platform/PanelSettings.h"
#include "platform/SettingsFiles.h"
#include "platform/SettingsMenu.h"

namespace snapshot {
namespace {

QString Path(std::string_view file) {
  return QString::fromLocal8Bit(file.data(), static_cast<qsizetype>(file.size()));
}

}  // namespace

void OpenSettings(platform::Application& app, std::string_view file) {
  platform::Form* panel = app.Panel();
  if (panel == nullptr) return app.ShowError("no panel");
  const QString error = platform::OpenSettingsFile(*panel, app.ProgramName(), Path(file));
  if (!error.isEmpty()) app.ShowError(error.toStdString());
}

void SaveSettings(platform::Application& app, std::string_view file) {
  platform::Form* panel = app.Panel();
  if (panel == nullptr) return app.ShowError("no panel");
  const QString error =
      platform::WriteSettingsFile(Path(file), platform::CaptureSettings(*panel, app.ProgramName()));
  if (!error.isEmpty()) app.ShowError(error.toStdString());
}

void ResetSettings(platform::Application& app) {
  platform::Form* panel = app.Panel();
  for (QObject* child : panel == nullptr ? QObjectList() : panel->children())
    if (auto* menu = dynamic_cast<platform::SettingsMenu*>(child)) return menu->Reset();
  app.ShowError("no settings menu");
}

}  // namespace snapshot
