// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main program of a program page: the page names the program; its
// forms are made, the test hook is installed and the message loop runs.

#include "features/CommandLine.h"

#include <optional>

#include "features/PanelSettings.h"
#include "features/web/PictureCommands.h"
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
  if (const Form* panel = application.Panel()) defaults.emplace(*panel);
  application.Native().runActions = [&application, &defaults](std::string_view actions) {
    return RunTestActions(application, defaults ? &*defaults : nullptr, actions);
  };
  return application.Run();
}

}  // namespace platform
