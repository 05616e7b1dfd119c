// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Help at hand on a panel: the purpose tooltips, the Help menu ("Formula
// language" on the surface panels, "About") and F1 for the formula language.

#include <QLocale>
#include <QMenu>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "evaluator/FormulaError.h"
#include "programs/frames/help/FormulaHelpWindow.h"
#include "programs/frames/help/Tooltips.h"

namespace help {

struct HelpSetup {
  PanelFamily family = PanelFamily::Box;
  // Surface panels: the kind of their formulas and how an example fills
  // the panel's fields.
  std::optional<FormulaKind> formulas;
  FillExample fill;
};

// Sets the panel's tooltips and gives it the Help menu's actions (F1 works
// from any control of the panel). The menu is returned for the panel's
// menu bar; the panel owns it.
QMenu& AttachHelp(QWidget& panel, HelpSetup setup);
// A panel without formulas: tooltips and "About".
inline QMenu& AttachHelp(QWidget& panel, PanelFamily family) {
  HelpSetup setup;
  setup.family = family;
  return AttachHelp(panel, std::move(setup));
}

// The evaluator's English wordings (the line of a formula's error box about
// a name read by position) in the interface language.
evaluator::Wording FormulaErrorWording();

// The About text of the running program: its name, what it shows (in Czech
// under a Czech interface, in English otherwise), the version and the licence.
QString AboutText(const QString& programName, const QLocale& interfaceLocale);
// The name the panel's program runs under (empty in tests without one).
QString ProgramNameOf(const QWidget& panel);

}  // namespace help
