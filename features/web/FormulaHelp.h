// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The formula language page in the browser: the desktop's window
// (features/help/FormulaHelpWindow) as a dialog of the program page, the
// same page for the panel's kind of formulas in the page's language, laid
// out by page.js from blocks of text (never as markup). Its worked examples
// come back as commands of the menu bar and fill the panel through the
// frame's HelpSetup::fill, from the module's event queue as every command.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "features/help/HelpText.h"

namespace platform {

// The page's markdown built into the module, English or Czech.
std::string_view FormulaLanguageSource(bool czech);

class FormulaHelp {
 public:
  FormulaHelp(help::FormulaKind kind, bool czech);

  // Opens the dialog, or brings it forward; its N-th example (from 0) sends
  // exampleCommand followed by N to the element (the menu bar).
  void Show(int elementId, std::string_view exampleCommand) const;
  // The N-th worked example, or nullptr.
  const help::WorkedExample* Example(std::size_t n) const;

 private:
  std::string page_;
  std::vector<help::WorkedExample> examples_;
};

}  // namespace platform
