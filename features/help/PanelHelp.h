// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A panel's Help menu, made from the help its frame attached
// (help::AttachHelp): "Formula language" (F1) on the surface panels, then
// "About". It keeps the formula language window once opened.

#include <QObject>

#include "features/help/HelpMenu.h"

class QMenu;

namespace help {

class FormulaHelpWindow;

class PanelHelp : public QObject {
 public:
  // The panel's widget owns the object and its menu.
  PanelHelp(platform::Form& panel, HelpSetup setup);

  QMenu& Menu() const { return *menu_; }
  // Shows the formula language window, creating it on first use, and brings
  // it to the front; nullptr on a panel without formulas.
  FormulaHelpWindow* ShowFormulaLanguage();

 private:
  platform::Form* panel_;
  HelpSetup setup_;
  QMenu* menu_;                          // owned by the panel's widget
  FormulaHelpWindow* window_ = nullptr;  // owned by the panel's widget
};

}  // namespace help
