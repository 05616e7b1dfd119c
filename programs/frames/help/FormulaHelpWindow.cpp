// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/frames/help/FormulaHelpWindow.h"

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

// Set as the object name in the constructor and searched for by ShowFormulaHelp. The two must stay
// the same, or each call would open one more window.
constexpr const char* kWindowName = "FormulaHelp";

// The texts of this file, translated in the context "FormulaHelp".
struct Text {
  Q_DECLARE_TR_FUNCTIONS(FormulaHelp)
};

}  // namespace

std::string LanguageSource(const QLocale& interfaceLocale) {
  // The pages are linked into the help library as resources.
  QFile file(interfaceLocale.language() == QLocale::Czech
                 ? QStringLiteral(":/help/formula-language.cs.md")
                 : QStringLiteral(":/help/formula-language.md"));
  // A page that cannot be opened gives an empty source. The window is still built, from whatever
  // WorkedExamples and LanguagePage make of empty text.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

QLocale InterfaceLocaleOf(const QWidget& panel) {
  // The pointer form of the cast gives null for a plain widget instead of throwing.
  const auto* form = dynamic_cast<const platform::FormWidget*>(&panel);
  return form != nullptr ? platform::InterfaceLocale(form->Owner().App()) : QLocale();
}

FormulaHelpWindow::FormulaHelpWindow(QWidget& panel, FormulaKind kind, FillExample fill)
    : QWidget(&panel, Qt::Window), fill_(std::move(fill)) {
  setObjectName(kWindowName);
  setWindowTitle(Text::tr("Formula language"));
  const std::string source = LanguageSource(InterfaceLocaleOf(panel));
  // Filled before the buttons are made and left unchanged afterwards, because the click handlers
  // keep an index into this list.
  examples_ = WorkedExamples(source, kind);

  auto* layout = new QVBoxLayout(this);
  auto* text = new QTextBrowser(this);
  text->setObjectName("LanguageText");
  text->setMarkdown(QString::fromStdString(LanguagePage(source, kind)));
  layout->addWidget(text);

  auto* examples = new QHBoxLayout;
  examples->addWidget(new QLabel(Text::tr("Fill the panel with:"), this));
  for (std::size_t k = 0; k < examples_.size(); ++k) {
    auto* button = new QPushButton(QString::fromStdString(examples_[k].name), this);
    // Names count from 1 while the list counts from 0: examples_[0] belongs to Example1.
    button->setObjectName(QStringLiteral("Example%1").arg(k + 1));
    button->setToolTip(
        Text::tr("Puts this example's formulas and ranges into the panel; "
                 "\"Start\" draws it."));
    // An empty fill_ makes the click do nothing. The example is looked up at the click, not copied
    // into the handler.
    QObject::connect(button, &QPushButton::clicked, this, [this, k] {
      if (fill_) fill_(examples_[k]);
    });
    examples->addWidget(button);
  }
  examples->addStretch();
  layout->addLayout(examples);
  resize(560, 520);
}

FormulaHelpWindow& ShowFormulaHelp(QWidget& panel, FormulaKind kind, FillExample fill) {
  // Closing the window merely hides it by Qt's default, so it is found here again. For a window
  // found this way, kind and fill are ignored: the arguments of the first call stay in force.
  auto* window = panel.findChild<FormulaHelpWindow*>(kWindowName, Qt::FindDirectChildrenOnly);
  if (window == nullptr) window = new FormulaHelpWindow(panel, kind, std::move(fill));
  window->show();
  window->raise();
  window->activateWindow();
  return *window;
}

}  // namespace help
