// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/snapshot/HelpActions.h"

#include <charconv>
#include <iostream>
#include <string>

#include "features/help/About.h"
#include "features/help/FormulaHelpWindow.h"
#include "features/help/PanelHelp.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/qt/Application.h"
#include "platform/qt/FormWidget.h"
#include "platform/qt/Widgets.h"

namespace snapshot {
namespace {

// The formula language window opened from the Help menu, or nullptr with
// error set.
help::FormulaHelpWindow* OpenHelp(platform::Application& app, const Action& action,
                                  std::string& error) {
  // Every form is asked in turn, since the action does not say which one carries the Help menu. A
  // form without menus or without a Help menu is passed over, and the first one that yields a
  // window ends the search. If none does, window is still nullptr after the loop, which is the
  // error case.
  help::FormulaHelpWindow* window = nullptr;
  for (const auto& form : app.Forms()) {
    const platform::PanelMenus* menus = action.menus.Of(*form);
    if (help::PanelHelp* help = menus == nullptr ? nullptr : menus->Help())
      if ((window = help->ShowFormulaLanguage()) != nullptr) break;
  }
  if (window == nullptr) {
    error = "no formula language help in this program";
    return nullptr;
  }
  // Events queued by opening the window are handled here, before the callers read its title and
  // visibility or click in it.
  app.ProcessMessages();
  return window;
}

}  // namespace

// One line per field, button, radio button, check box and track bar: "tip NAME TEXT"
// (the tooltip's lines joined by " / ") or "untipped NAME".
bool ListTooltips(platform::Application& app, const Action&, std::string&) {
  for (const auto& form : app.Forms())
    for (const QWidget* widget : form->Widget().findChildren<QWidget*>()) {
      const platform::Control* control = platform::ControlOf(*widget);
      using enum platform::ControlKind;
      // Other widgets print neither line. A label without a tooltip, for instance, is not reported
      // as untipped.
      if (control == nullptr || (control->Kind() != EditField && control->Kind() != Button &&
                                 control->Kind() != RadioButton && control->Kind() != CheckBox &&
                                 control->Kind() != TrackBar))
        continue;
      const std::string name = widget->objectName().toStdString();
      if (widget->toolTip().isEmpty())
        std::cout << "untipped " << name << '\n';
      else
        std::cout << "tip " << name << ' ' << widget->toolTip().replace('\n', " / ").toStdString()
                  << '\n';
    }
  std::cout << std::flush;
  return true;
}

// Prints one line such as "help TITLE, shown, 2 examples: A, B". With no examples it ends after "0
// examples", without a colon.
bool ShowHelp(platform::Application& app, const Action& action, std::string& error) {
  const help::FormulaHelpWindow* window = OpenHelp(app, action, error);
  if (window == nullptr) return false;
  std::cout << "help " << window->windowTitle().toStdString() << ", "
            << (window->isVisible() ? "shown" : "hidden") << ", " << window->Examples().size()
            << " examples";
  // The first example follows a colon, and the later ones follow a comma.
  const char* separator = ": ";
  for (const help::WorkedExample& example : window->Examples()) {
    std::cout << separator << example.name;
    separator = ", ";
  }
  std::cout << std::endl;
  return true;
}

// Opens the window itself through OpenHelp, so a help: action need not come first.
bool ClickExample(platform::Application& app, const Action& action, std::string& error) {
  const help::FormulaHelpWindow* window = OpenHelp(app, action, error);
  if (window == nullptr) return false;
  const std::string_view arg = action.arg;
  std::size_t n = 0;
  // from_chars stops at the first character that is not a digit, so three checks are needed. "2x"
  // parses as 2 but leaves the "x" unread, "02" parses as 2 but differs from to_string's "2", and
  // an empty argument or "-1" sets ec. The window is asked last, with the number as written, and
  // its refusal gives the same message.
  const auto parsed = std::from_chars(arg.data(), arg.data() + arg.size(), n);
  // The examples are numbered 1, 2, ... as written, without leading zeros.
  if (parsed.ec != std::errc() || parsed.ptr != arg.data() + arg.size() ||
      std::to_string(n) != arg || !window->ClickExample(n)) {
    error = "no worked example " + std::string(arg);
    return false;
  }
  return true;
}

// Depends on the program name already set in the application and on its interface language.
bool PrintAbout(platform::Application& app, const Action&, std::string&) {
  std::cout << help::AboutText(QString::fromStdString(app.ProgramName()),
                               platform::InterfaceLocale(app))
                   .toStdString()
            << std::endl;
  return true;
}

}  // namespace snapshot
