// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/snapshot/HelpActions.h"

#include <QAction>
#include <QPushButton>
#include <charconv>
#include <iostream>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "programs/frames/help/FormulaHelpWindow.h"
#include "programs/frames/help/HelpMenu.h"

namespace snapshot {
namespace {

// One line per field, button, radio button and track bar: "tip NAME TEXT"
// (the tooltip's lines joined by " / ") or "untipped NAME".
void ListTooltips(const platform::Application& app) {
  for (const auto& form : app.Forms())
    for (const QWidget* widget : form->findChildren<QWidget*>()) {
      if (dynamic_cast<const platform::EditField*>(widget) == nullptr &&
          dynamic_cast<const platform::Button*>(widget) == nullptr &&
          dynamic_cast<const platform::RadioButton*>(widget) == nullptr &&
          dynamic_cast<const platform::TrackBar*>(widget) == nullptr)
        continue;
      const std::string name = widget->objectName().toStdString();
      if (widget->toolTip().isEmpty())
        std::cout << "untipped " << name << '\n';
      else
        std::cout << "tip " << name << ' ' << widget->toolTip().replace('\n', " / ").toStdString()
                  << '\n';
    }
  std::cout << std::flush;
}

help::FormulaHelpWindow* OpenHelp(const platform::Application& app) {
  for (const auto& form : app.Forms())
    if (auto* action = form->findChild<QAction*>("FormulaLanguageAction")) {
      action->trigger();
      return form->findChild<help::FormulaHelpWindow*>("FormulaHelp");
    }
  return nullptr;
}

}  // namespace

bool ApplyHelpAction(platform::Application& app, std::string_view verb, std::string_view arg,
                     std::string& error, bool& handled) {
  handled = true;
  if (verb == "tips") {
    ListTooltips(app);
    return true;
  }
  if (verb == "about") {
    std::cout << help::AboutText(QString::fromStdString(app.ProgramName()), app.InterfaceLocale())
                     .toStdString()
              << std::endl;
    return true;
  }
  if (verb == "help" || verb == "example") {
    help::FormulaHelpWindow* window = OpenHelp(app);
    if (window == nullptr) {
      error = "no formula language help in this program";
      return false;
    }
    app.ProcessMessages();
    if (verb == "help") {
      std::cout << "help " << window->windowTitle().toStdString() << ", "
                << (window->isVisible() ? "shown" : "hidden") << ", " << window->Examples().size()
                << " examples";
      const char* separator = ": ";
      for (const help::WorkedExample& example : window->Examples()) {
        std::cout << separator << example.name;
        separator = ", ";
      }
      std::cout << std::endl;
      return true;
    }
    auto* button = window->findChild<QPushButton*>(
        QStringLiteral("Example") +
        QString::fromUtf8(arg.data(), static_cast<qsizetype>(arg.size())));
    if (button == nullptr) {
      error = "no worked example " + std::string(arg);
      return false;
    }
    button->click();
    return true;
  }
  handled = false;
  return false;
}

}  // namespace snapshot
