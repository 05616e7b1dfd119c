// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The help that the frames attach to their panels, in the browser: each
// control's purpose from the table the desktop uses, in the page's language,
// as the first line of its tooltip (a number field's decimal-point line
// follows); the panel keeps the setup for its Help menu; the formula
// errors' wording is the interface language's.

#include <string>

#include "features/help/HelpMenu.h"
#include "features/help/FieldHints.h"
#include "platform/Form.h"
#include "platform/web/ControlWidgets.h"
#include "platform/web/Translation.h"

namespace help {

void SetPurposeTooltips(platform::Form& panel, PanelFamily family) {
  for (platform::Control* control : panel.Controls())
    if (const char* purpose = PurposeText(family, panel.NameOf(*control)))
      platform::WidgetOf(*control).SetToolTipPurpose(
          platform::Translated(kTooltipContext, purpose));
  AttachNumberHints(panel, FormulaErrorWording());
}

void AttachHelp(platform::Form& panel, HelpSetup setup) {
  SetPurposeTooltips(panel, setup.family);
  AttachFormulaHints(setup.formulaFields, setup.formulas == FormulaKind::Graph ? "xy" : "rs",
                     FormulaErrorWording());
  panel.SetHelp(std::move(setup));
}

evaluator::Wording FormulaErrorWording() {
  return [](std::string_view english) { return platform::Translated("Help", english); };
}

}  // namespace help
