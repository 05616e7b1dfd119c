// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Help at hand on a panel: the purpose tooltips, the Help menu ("Formula
// language" on the surface panels, "About") and F1 for the formula language.
// What the frames see of it; the windows and menus are the help layer's own.

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "evaluator/FormulaError.h"
#include "features/help/HelpText.h"
#include "features/help/PurposeTable.h"

namespace platform {
class Form;
class EditField;
}  // namespace platform

namespace help {

// How a worked example fills a surface panel's fields.
using FillExample = std::function<void(const WorkedExample&)>;

struct HelpSetup {
  PanelFamily family = PanelFamily::Box;
  // Surface panels: the kind of their formulas and how an example fills
  // the panel's fields.
  std::optional<FormulaKind> formulas;
  FillExample fill;
  // The fields that read formulas (every other field reads a number).
  std::vector<platform::EditField*> formulaFields;
};

// Sets the panel's tooltips and keeps the setup in the panel, from which its
// menus (features/PanelMenus.h) make the Help menu (F1 works from any control
// of the panel); it follows the File and View menus in its menu bar.
void AttachHelp(platform::Form& panel, HelpSetup setup);
// A panel without formulas: tooltips and "About".
inline void AttachHelp(platform::Form& panel, PanelFamily family) {
  HelpSetup setup;
  setup.family = family;
  AttachHelp(panel, std::move(setup));
}

// Sets the purpose of every control of the panel that the family's table
// names, as the first line of its tooltip, and gives every edit field the
// hint of how it reads a number (features/help/FieldHints.h).
void SetPurposeTooltips(platform::Form& panel, PanelFamily family);

// The evaluator's English wordings (the line of a formula's error box about
// a name read by position) in the interface language.
evaluator::Wording FormulaErrorWording();

}  // namespace help
