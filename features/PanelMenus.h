// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The menus of a program's forms, made in one place as each form's creation
// completes: a panel (a form with an Enter button) gets its menu bar, in the
// order File, View (where the panel offers the choice of visibility), Help
// (where its frame attached help); a form that shows a picture gets the
// picture commands. The tools reach each menu through the object that made it.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Application.h"
#include "platform/Form.h"

namespace help {
class PanelHelp;
}

namespace platform {

class PictureMenu;
class SettingsMenu;
class ViewMenu;

// A panel's menus, each owned by the panel's widget.
class PanelMenus {
 public:
  PanelMenus(Form& panel, const std::string& program);

  SettingsMenu& Settings() const { return *settings_; }
  ViewMenu* View() const { return view_; }
  help::PanelHelp* Help() const { return help_; }

 private:
  SettingsMenu* settings_;
  ViewMenu* view_ = nullptr;
  help::PanelHelp* help_ = nullptr;
};

// Gives every form of the application its menus while it lives; the
// application must outlive it.
class ProgramMenus {
 public:
  explicit ProgramMenus(Application& app);
  ~ProgramMenus();
  ProgramMenus(const ProgramMenus&) = delete;
  ProgramMenus& operator=(const ProgramMenus&) = delete;

  // The panel's menus, or nullptr (a form without an Enter button, or a
  // program without a name, has none).
  const PanelMenus* Of(const Form& panel) const;
  // The form's picture commands, or nullptr.
  PictureMenu* PicturesOf(const Form& form) const;

 private:
  void Give(Form& form);

  Application* app_;
  std::vector<std::pair<const Form*, std::unique_ptr<PanelMenus>>> panels_;
  std::vector<std::pair<const Form*, PictureMenu*>> pictures_;  // owned by the forms
};

}  // namespace platform
