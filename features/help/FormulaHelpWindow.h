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
#include <cstddef>
#include <functional>
#include <vector>

#include "features/help/HelpMenu.h"
#include "features/help/HelpText.h"

class QPushButton;

namespace help {

class FormulaHelpWindow : public QWidget {
 public:
  FormulaHelpWindow(platform::Form& panel, FormulaKind kind, FillExample fill);
  // The worked examples shown, in the order of their buttons.
  const std::vector<WorkedExample>& Examples() const { return examples_; }
  // Clicks the button of the n-th example (from 1); false when there is none.
  bool ClickExample(std::size_t n) const;

 private:
  std::vector<WorkedExample> examples_;
  std::vector<QPushButton*> buttons_;  // owned by the window
  FillExample fill_;
};

// The embedded text of the formula language (the Markdown source) in the
// interface language: Czech or else English.
std::string LanguageSource(const QLocale& interfaceLocale);

}  // namespace help
