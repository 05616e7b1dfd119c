// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The View menu of a panel that offers the choice of visibility
// (Form::OfferVisibility): "All lines", "Hidden lines dashed", "Hidden lines
// removed", one of them checked. Choosing one draws the picture again in it.
// Under them, where the panel offers it, the check item "Contour"; the
// panel's check items (Form::OfferViewOption) and commands
// (Form::OfferViewCommand) follow.

#include <QObject>
#include <array>
#include <cstddef>
#include <vector>

#include "platform/core/VisibilityMode.h"

class QAction;

namespace platform {

class Form;

class ViewMenu : public QObject {
 public:
  // Appends the menu to the panel's menu bar; the panel's widget owns it.
  explicit ViewMenu(Form& panel);

  // What a click on the mode's entry does.
  void Choose(VisibilityMode mode);
  // What a click on "Contour" does when it would show the contour as given
  // (nothing where the panel does not offer it).
  void ChooseContour(bool on);
  // What a click on the panel's command of that number does.
  void Run(std::size_t command);
  // What a click on the panel's check item of that number does.
  void Toggle(std::size_t option);

 private:
  // Checks the entry of the mode in force (a settings file may have set it).
  void ShowMode();

  Form* panel_;
  std::array<QAction*, kVisibilityModes> entries_{};
  QAction* contour_ = nullptr;
  std::vector<QAction*> commands_;
  std::vector<QAction*> options_;
};

}  // namespace platform
