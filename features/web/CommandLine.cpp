// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main program of a program page: the page names the program; its
// forms are made, the panel gets its File menu, a link's settings fill it
// (and may press "Start"), the test hook is installed and the message loop
// runs.

#include "features/CommandLine.h"

#include <optional>

#include "features/PanelSettings.h"
#include "features/web/PictureCommands.h"
#include "features/web/Menus.h"
#include "features/web/TestHook.h"
#include "platform/Form.h"
#include "platform/web/Application.h"

namespace platform {

int RunProgram(int argc, char** argv, CreateProgramFunction createProgram,
               std::string_view programName) {
  Application application(argc, argv);
  application.SetProgramName(std::string(programName));
  createProgram(application);
  for (const auto& form : application.Forms()) AddPictureCommands(*form);
  std::optional<PanelDefaults> defaults;
  FileMenu* menu = nullptr;
  if (Form* panel = application.Panel()) {
    defaults.emplace(*panel);
    menu = &FileMenu::Attach(*panel, std::string(programName));
  }
  // Before the panel is usable: the page is ready once the link is applied
  // (or refused) and its drawing has ended.
  if (menu != nullptr) menu->OpenLink(PageFragment());
  application.Native().runActions = [&application, &defaults](std::string_view actions) {
    return RunTestActions(application, defaults ? &*defaults : nullptr, actions);
  };
  return application.Run();
}

}  // namespace platform
