// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Formula language": a small window beside the panel with the language on
// one page and a button per worked example that fills the panel's fields.
// It is a child window of the panel (the panel owns it) and does not block
// the panel.

#include <QLocale>
#include <QWidget>
#include <functional>

#include "programs/frames/help/HelpMenu.h"
#include "programs/frames/help/HelpText.h"

namespace help {

class FormulaHelpWindow : public QWidget {
 public:
  FormulaHelpWindow(QWidget& panel, FormulaKind kind, FillExample fill);
  // The worked examples shown, in the order of their buttons Example1, ...
  const std::vector<WorkedExample>& Examples() const { return examples_; }

 private:
  std::vector<WorkedExample> examples_;
  FillExample fill_;
};

// The embedded text of the formula language (the Markdown source) in the
// interface language: Czech or else English.
std::string LanguageSource(const QLocale& interfaceLocale);
// The interface language of the panel's program (the system's where the
// panel is not a program's form).
QLocale InterfaceLocaleOf(const QWidget& panel);

// Shows the panel's help window, creating it on first use, and brings it to
// the front.
FormulaHelpWindow& ShowFormulaHelp(QWidget& panel, FormulaKind kind, FillExample fill);

}  // namespace help
