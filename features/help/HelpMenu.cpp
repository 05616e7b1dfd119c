// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "features/help/HelpMenu.h"

#include <QCoreApplication>
#include <QFile>

#include "features/help/About.h"
#include "features/help/FieldHints.h"
#include "features/help/HelpText.h"
#include "features/help/Tooltips.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/qt/FormWidget.h"

namespace help {
namespace {

// The texts of this file, translated in the context "Help".
struct HelpMenuText {
  Q_DECLARE_TR_FUNCTIONS(Help)
};

// The list is read from the Qt resources built into the program. If it cannot be opened the result
// is empty, the same as an empty list.
std::string ProgramList() {
  QFile file(QStringLiteral(":/help/programs.txt"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

// The wordings of evaluator::ReadingLineWording, for the translation catalogue.
[[maybe_unused]] constexpr const char* kReadingLines[] = {
    QT_TRANSLATE_NOOP("Help",
                      "Names are read by position: \"%1\" was read as the function %2, which then "
                      "has no argument. Write the product as \"%3\"."),
    QT_TRANSLATE_NOOP("Help",
                      "Names are read by position: \"%1\" was read as the function %2, which then "
                      "has no argument. Write the sum as \"%3\"."),
    QT_TRANSLATE_NOOP("Help",
                      "Names are read by position: \"%1\" was read as the function %2, which then "
                      "has no argument. Write the difference as \"%3\"."),
    QT_TRANSLATE_NOOP("Help",
                      "Names are read by position: \"%1\" was read as the function %2, which then "
                      "has no argument. Write the quotient as \"%3\"."),
    QT_TRANSLATE_NOOP("Help",
                      "Names are read by position: \"%1\" was read as the function %2, which then "
                      "has no argument. Write the power as \"%3\"."),
};

}  // namespace

// The text is looked up at each call, not when the wording is made, and stays English where no
// translation is found. The view is copied into a std::string first, because tr needs a terminated
// string and a string_view does not promise one.
evaluator::Wording FormulaErrorWording() {
  return
      [](std::string_view english) { return HelpMenuText::tr(std::string(english).c_str()).toStdString(); };
}

QString AboutText(const QString& name, const QLocale& interfaceLocale) {
  // The locale passed in decides only the description's language. The lines made with tr follow
  // the translators installed in the application.
  const DescriptionLanguage language = interfaceLocale.language() == QLocale::Czech
                                           ? DescriptionLanguage::Czech
                                           : DescriptionLanguage::English;
  const std::optional<std::string> description =
      ProgramDescription(ProgramList(), name.toStdString(), language);
  QStringList lines;
  lines << name;
  // A program without a description loses just this line: the text then has four lines instead of
  // five.
  if (description) lines << QString::fromStdString(*description);
  lines << HelpMenuText::tr("Version %1").arg(QStringLiteral(DG_VERSION));
  lines << HelpMenuText::tr("Licence: GNU GPL version 3 or later");
  lines << HelpMenuText::tr("This program comes with absolutely no warranty.");
  return lines.join('\n');
}

// The setup is taken by value, so the caller can hand it over. An empty list of formula fields
// attaches no formula hints.
void AttachHelp(platform::Form& panel, HelpSetup setup) {
  SetPurposeTooltips(panel, setup.family);
  // A graph's formulas are read in x and y; every other kind of formula gets r and s.
  AttachFormulaHints(setup.formulaFields, setup.formulas == FormulaKind::Graph ? "xy" : "rs",
                     FormulaErrorWording());
  // This has to stay last: the move gives the setup away, while the calls above still read its
  // family, fields and kind.
  panel.SetHelp(std::move(setup));  // the panel's menus make the Help menu from it
}

}  // namespace help
