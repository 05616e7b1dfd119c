// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The menus of a program page's panel: File, View (where the panel offers
// the choice of hidden lines) and Help ("Formula language" with F1 on a
// panel that takes formulas, and "About"), and the page's language switch.
// The File menu, as the desktop's (SettingsMenu): open a settings file
// chosen in the browser's file picker or dropped onto the panel, save the
// panel's settings as a download, the site's examples, reset to defaults,
// quit back to the list of programs; and "Copy link", the page's address
// with the settings in its fragment. The page draws the menu bar (page.js);
// every command comes back through the module's event queue and runs in
// Application::RunHandler, so menus work during a drawing.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/PanelSettings.h"
#include "features/web/FormulaHelp.h"

namespace platform {

class Form;
class MenuBarElement;

class FileMenu {
 public:
  // Gives the panel its menu bar; the menu lives as long as the panel.
  static FileMenu& Attach(Form& panel, std::string program);

  // The settings of a link's fragment, applied as a file is, before the
  // panel is usable; "Start" pressed when the link says so.
  void OpenLink(std::string_view fragment);

  FileMenu(Form& panel, std::string program);

 private:
  struct Example {
    std::string file, title, description;
  };
  void Command(std::string_view command);
  void Run(std::string_view command);
  // The View menu's check mark on the panel's mode of hidden lines.
  void ShowMode() const;
  // A file's bytes read by the page (or why it could not read them).
  void OpenRead(std::string_view event);
  bool Apply(const settings::ReadResult& read);
  void Save() const;
  void CopyLink() const;
  bool PictureShown() const;
  // Reloads the page in the language ("en", "cs"), keeping the settings.
  void SwitchLanguage(std::string_view language) const;
  // The formula language's N-th worked example into the panel's fields.
  void FillExample(std::size_t n) const;
  settings::Settings State() const;

  Form* panel_;
  std::string program_;
  PanelDefaults defaults_;
  std::vector<Example> examples_;
  MenuBarElement* bar_;                  // owned by the panel's widget
  std::optional<FormulaHelp> formulas_;  // on a panel that takes formulas
  std::string title_, description_;      // of the file opened last, kept when saving
  std::map<std::string, std::string> translations_;  // its titles and descriptions in other languages
};

// The fragment of the page's address, without '#'.
std::string PageFragment();

}  // namespace platform
