// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "features/help/FormulaHelpWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/qt/Application.h"
#include "platform/qt/FormWidget.h"

namespace help {
namespace {

// The texts of this file, translated in the context "FormulaHelp".
struct Text {
  Q_DECLARE_TR_FUNCTIONS(FormulaHelp)
};

}  // namespace

// The text is read anew on each call. When the resource cannot be opened the result is empty,
// which gives the window a blank page and no example buttons.
std::string LanguageSource(const QLocale& interfaceLocale) {
  // The pages are linked into the help library as resources.
  QFile file(interfaceLocale.language() == QLocale::Czech
                 ? QStringLiteral(":/help/formula-language.cs.md")
                 : QStringLiteral(":/help/formula-language.md"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

FormulaHelpWindow::FormulaHelpWindow(platform::Form& panel, FormulaKind kind, FillExample fill)
    : QWidget(&panel.Widget(), Qt::Window), fill_(std::move(fill)) {
  setWindowTitle(Text::tr("Formula language"));
  const std::string source = LanguageSource(platform::InterfaceLocale(panel.App()));
  // Filled once, before the buttons are made, and not changed afterwards: a button's index k must
  // go on naming the same example for as long as the window lives.
  examples_ = WorkedExamples(source, kind);

  auto* layout = new QVBoxLayout(this);
  auto* text = new QTextBrowser(this);
  text->setMarkdown(QString::fromStdString(LanguagePage(source, kind)));
  layout->addWidget(text);

  auto* examples = new QHBoxLayout;
  examples->addWidget(new QLabel(Text::tr("Fill the panel with:"), this));
  for (std::size_t k = 0; k < examples_.size(); ++k) {
    auto* button = new QPushButton(QString::fromStdString(examples_[k].name), this);
    button->setToolTip(
        Text::tr("Puts this example's formulas and ranges into the panel; "
                 "\"Start\" draws it."));
    // The index is captured, not the example, so the click reads the window's own copy. An empty
    // fill_ must be tested for, because calling an empty std::function throws.
    QObject::connect(button, &QPushButton::clicked, this, [this, k] {
      if (fill_) fill_(examples_[k]);
    });
    examples->addWidget(button);
    buttons_.push_back(button);
  }
  examples->addStretch();
  layout->addLayout(examples);
  resize(560, 520);
}

bool FormulaHelpWindow::ClickExample(std::size_t n) const {
  // Zero is refused first because n - 1 is unsigned and would wrap round. With three buttons, n =
  // 3 clicks buttons_[2] and n = 4 returns false.
  if (n < 1 || n > buttons_.size()) return false;
  buttons_[n - 1]->click();
  return true;
}

}  // namespace help
