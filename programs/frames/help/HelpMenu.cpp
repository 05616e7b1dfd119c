// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/frames/help/HelpMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QMessageBox>

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/qt/FormWidget.h"
#include "programs/frames/help/About.h"
#include "programs/frames/help/FormulaHelpWindow.h"
#include "programs/frames/help/HelpText.h"
#include "programs/frames/help/Tooltips.h"

namespace help {
namespace {

// The texts of this file, translated in the context "Help".
struct Text {
  Q_DECLARE_TR_FUNCTIONS(Help)
};

// Gives empty text when the resource cannot be opened. AboutText passes the result straight to
// ProgramDescription and leaves the line out if no description comes back.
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

// The name comes from the application that owns the form. A widget that is not a FormWidget gives
// an empty string, and AboutText then begins with an empty line.
QString ProgramNameOf(const QWidget& panel) {
  const auto* form = dynamic_cast<const platform::FormWidget*>(&panel);
  return form != nullptr ? QString::fromStdString(form->Owner().App().ProgramName()) : QString();
}

// The translation is looked up when the returned function is called, so it follows the translators
// installed at that moment. The view is copied into a std::string because tr needs a terminated C
// string. A wording without a translation comes back in English.
evaluator::Wording FormulaErrorWording() {
  return
      [](std::string_view english) { return Text::tr(std::string(english).c_str()).toStdString(); };
}

QString AboutText(const QString& name, const QLocale& interfaceLocale) {
  const DescriptionLanguage language = interfaceLocale.language() == QLocale::Czech
                                           ? DescriptionLanguage::Czech
                                           : DescriptionLanguage::English;
  // The description is searched for by the unchanged program name, in the language chosen above.
  // The other lines go through tr instead, so they follow the installed translators and not
  // interfaceLocale.
  const std::optional<std::string> description =
      ProgramDescription(ProgramList(), name.toStdString(), language);
  QStringList lines;
  lines << name;
  if (description) lines << QString::fromStdString(*description);
  // DG_VERSION must be a string literal set by the build, since QStringLiteral accepts nothing
  // else.
  lines << Text::tr("Version %1").arg(QStringLiteral(DG_VERSION));
  lines << Text::tr("Licence: GNU GPL version 3 or later");
  lines << Text::tr("This program comes with absolutely no warranty.");
  return lines.join('\n');
}

// Call this once the panel's controls exist and have their object names, because the tooltips are
// assigned by name.
void AttachHelp(platform::Form& panel, HelpSetup setup) {
  SetPurposeTooltips(panel, setup.family);
  QWidget& window = panel.Widget();
  auto* menu = new QMenu(Text::tr("&Help"), &window);  // owned by the panel's widget
  menu->setObjectName(QStringLiteral("HelpMenu"));
  // Without a formula kind the menu holds "About" alone and F1 is not bound here.
  if (setup.formulas) {
    auto* language = new QAction(Text::tr("&Formula language"), menu);
    language->setObjectName(QStringLiteral("FormulaLanguageAction"));
    language->setShortcut(QKeySequence::HelpContents);  // F1
    language->setShortcutContext(Qt::WindowShortcut);
    // The window is the context object, so the connection ends with it and the captured reference
    // cannot outlive it. The kind and the fill function are copied, because setup is gone once
    // this method returns.
    QObject::connect(language, &QAction::triggered, &window,
                     [&window, kind = *setup.formulas, fill = setup.fill] {
                       ShowFormulaHelp(window, kind, fill);
                     });
    menu->addAction(language);
    // The same action sits in the menu and on the window. The menu stays its owner, and the
    // window's shortcut context gives F1 a widget to work from.
    window.addAction(language);  // F1 without opening the menu
  }
  auto* about = new QAction(Text::tr("&About"), menu);
  about->setObjectName(QStringLiteral("AboutAction"));
  QObject::connect(about, &QAction::triggered, &window, [&window] {
    // Read when "About" is chosen, and used for both the title and the first line of the text.
    const QString name = ProgramNameOf(window);
    QMessageBox::about(&window, Text::tr("About %1").arg(name),
                       AboutText(name, InterfaceLocaleOf(window)));
  });
  menu->addAction(about);
}

}  // namespace help
