// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "features/help/PanelHelp.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>

#include "features/help/About.h"
#include "features/help/FormulaHelpWindow.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/qt/Application.h"
#include "platform/qt/FormWidget.h"

namespace help {
namespace {

// The texts of this file, translated in the context "Help".
struct PanelHelpText {
  // Adds a static tr() to a plain struct, so the texts need neither a QObject nor moc.
  Q_DECLARE_TR_FUNCTIONS(Help)
};

}  // namespace

PanelHelp::PanelHelp(platform::Form& panel, HelpSetup setup)
    : QObject(&panel.Widget()), panel_(&panel), setup_(std::move(setup)) {
  QWidget& window = panel.Widget();
  menu_ = new QMenu(PanelHelpText::tr("&Help"), &window);
  // Reads setup_, because the parameter has already been moved from. Without formulas the menu
  // holds only "About" and F1 stays unbound.
  if (setup_.formulas) {
    auto* language = new QAction(PanelHelpText::tr("&Formula language"), menu_);
    language->setShortcut(QKeySequence::HelpContents);  // F1
    language->setShortcutContext(Qt::WindowShortcut);
    connect(language, &QAction::triggered, this, [this] { ShowFormulaLanguage(); });
    menu_->addAction(language);
    window.addAction(language);  // F1 without opening the menu
  }
  auto* about = new QAction(PanelHelpText::tr("&About"), menu_);
  // With this object as context, the connection ends when the object does; the captured widget is
  // its parent.
  connect(about, &QAction::triggered, this, [this, &window] {
    const platform::Application& app = panel_->App();
    const QString name = QString::fromStdString(app.ProgramName());
    QMessageBox::about(&window, PanelHelpText::tr("About %1").arg(name),
                       AboutText(name, platform::InterfaceLocale(app)));
  });
  menu_->addAction(about);
}

FormulaHelpWindow* PanelHelp::ShowFormulaLanguage() {
  // The menu entry is missing without formulas, but a direct call can still arrive here.
  if (!setup_.formulas) return nullptr;
  if (window_ == nullptr) window_ = new FormulaHelpWindow(*panel_, *setup_.formulas, setup_.fill);
  // show() alone would leave a window that is already open behind the others, so it is also raised
  // and given the focus.
  window_->show();
  window_->raise();
  window_->activateWindow();
  return window_;
}

}  // namespace help
