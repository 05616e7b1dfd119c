// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The help that the frames attach to their panels, as far as the browser's
// pages show it: the panel keeps its setup; the formula errors' wording is
// the interface language's.

#include <string>

#include "features/help/HelpMenu.h"
#include "platform/Form.h"
#include "platform/web/Translation.h"

namespace help {

void SetPurposeTooltips(platform::Form&, PanelFamily) {}

void AttachHelp(platform::Form& panel, HelpSetup setup) {
  SetPurposeTooltips(panel, setup.family);
  panel.SetHelp(std::move(setup));
}

evaluator::Wording FormulaErrorWording() {
  return [](std::string_view english) { return platform::Translated("Help", english); };
}

}  // namespace help
