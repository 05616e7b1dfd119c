// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/snapshot/ViewActions.h"

#include <array>
#include <string_view>
#include <utility>

#include "features/ViewMenu.h"
#include "platform/Form.h"
#include "platform/VisibilityChoice.h"

namespace snapshot {
namespace {

// Carries out actions on the View menu of the program's panel. Each handler gets the menu from
// MenuOf, matches the argument or a fixed caption against what can be chosen, and passes the
// choice to the menu as a mode, a flag or an index. When nothing matches, the menu is not called
// and the handler returns false with a message in error.
constexpr std::array<std::pair<std::string_view, platform::VisibilityMode>, 3> kModes{{
    {"all", platform::VisibilityMode::AllLines},
    {"dashed", platform::VisibilityMode::HiddenDashed},
    {"hidden", platform::VisibilityMode::HiddenRemoved},
}};

// Returns nullptr if the program has no panel, the panel no menus or the menus no View menu. A
// menu that is not null therefore also proves that app.Panel() is not null.
platform::ViewMenu* MenuOf(const platform::Application& app, const Action& action) {
  const platform::Form* panel = app.Panel();
  const platform::PanelMenus* menus = panel == nullptr ? nullptr : action.menus.Of(*panel);
  return menus == nullptr ? nullptr : menus->View();
}

}  // namespace

bool ChooseVisibility(platform::Application& app, const Action& action, std::string& error) {
  platform::ViewMenu* menu = MenuOf(app, action);
  if (menu == nullptr) {
    error = "no View menu: " + std::string(action.text);
    return false;
  }
  // The name must match exactly, in lower case.
  for (const auto& [name, mode] : kModes)
    if (name == action.arg) {
      menu->Choose(mode);
      return true;
    }
  return Unknown(action, "visibility", error);
}

bool ChooseContour(platform::Application& app, const Action& action, std::string& error) {
  platform::ViewMenu* menu = MenuOf(app, action);
  const platform::Form* panel = app.Panel();
  // The order matters: panel is used only once menu is known to exist, which implies a panel.
  if (menu == nullptr || !panel->Visibility()->OffersContour()) {
    error = "no contour in a View menu: " + std::string(action.text);
    return false;
  }
  // Other words are refused here, so below a value that is not "on" can only be "off".
  if (action.arg != "on" && action.arg != "off") return Unknown(action, "contour", error);
  menu->ChooseContour(action.arg == "on");
  return true;
}

bool FitToWindow(platform::Application& app, const Action& action, std::string& error) {
  platform::ViewMenu* menu = MenuOf(app, action);
  // An empty list stands in when there is no panel. The conditional yields a temporary vector,
  // which the const reference keeps alive until the function returns.
  const auto& commands = app.Panel() == nullptr ? std::vector<platform::Form::ViewCommand>()
                                                : app.Panel()->ViewCommands();
  // The menu takes a command by its position in the panel's list. Without a menu the loop does not
  // start, and control falls through to the error.
  for (std::size_t k = 0; menu != nullptr && k < commands.size(); ++k)
    if (commands[k].caption == "Fit to window") {
      menu->Run(k);
      return true;
    }
  error = "no \"Fit to window\" in a View menu: " + std::string(action.text);
  return false;
}

bool ToggleOption(platform::Application& app, const Action& action, std::string& error) {
  platform::ViewMenu* menu = MenuOf(app, action);
  const auto& options = app.Panel() == nullptr ? std::vector<platform::Form::ViewOption>()
                                               : app.Panel()->ViewOptions();
  // As in FitToWindow, the index found in the panel's list is what the menu is given, so the two
  // must keep the same order. The action names only the item and not the state it should have.
  for (std::size_t k = 0; menu != nullptr && k < options.size(); ++k)
    if (options[k].name == action.arg) {
      menu->Toggle(k);
      return true;
    }
  return Unknown(action, "View menu item", error);
}

}  // namespace snapshot
