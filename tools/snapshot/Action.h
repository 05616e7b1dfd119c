// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One action of the snapshot tool and the shape of the functions that apply
// one (the handlers of the verb table in Verbs.cpp).

#include <string>
#include <string_view>

#include "features/PanelMenus.h"
#include "platform/Application.h"

namespace snapshot {

// An action as typed on the command line: "press:Start_Button", "EditX1=2".
struct Action {
  std::string_view text;  // the whole action, for messages
  std::string_view arg;   // what follows "VERB:"; the whole text for FIELD=TEXT
  // The menus the program's forms were given, for the verbs that use them.
  const platform::ProgramMenus& menus;
};

// Applies an action to the running program. Returns false with a message in
// error when it cannot; the tool then stops.
using Handler = bool (*)(platform::Application& app, const Action& action, std::string& error);

// "unknown WHAT: ACTION" for an action that names what the program lacks;
// returns false for the handler to return.
inline bool Unknown(const Action& action, std::string_view what, std::string& error) {
  error = "unknown " + std::string(what) + ": " + std::string(action.text);
  return false;
}

}  // namespace snapshot
