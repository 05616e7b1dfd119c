// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "features/ViewMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/VisibilityChoice.h"
#include "platform/qt/FormWidget.h"

namespace platform {
namespace {

// The texts of this file, translated in the context "ViewMenu".
struct ViewMenuText {
  Q_DECLARE_TR_FUNCTIONS(ViewMenu)
};

}  // namespace

ViewMenu::ViewMenu(Form& panel) : QObject(&panel.Widget()), panel_(&panel) {
  //: The menu of how the picture shows the lines hidden behind the body or surface.
  QMenu* menu = AddMenu(panel, ViewMenuText::tr("&View"));
  auto* group = new QActionGroup(menu);  // exclusive: one mode at a time
  const std::array<QString, kVisibilityModes> captions = {
      ViewMenuText::tr("All lines"), ViewMenuText::tr("Hidden lines dashed"), ViewMenuText::tr("Hidden lines removed")};
  for (int k = 0; k < kVisibilityModes && panel.Visibility() != nullptr; ++k) {
    QAction* entry = menu->addAction(captions[k]);
    entry->setCheckable(true);
    group->addAction(entry);
    const auto mode = static_cast<VisibilityMode>(k);
    connect(entry, &QAction::triggered, this, [this, mode] {
      panel_->App().RunHandler([this, mode] { panel_->Visibility()->Choose(mode); });
      ShowMode();
    });
    entries_[k] = entry;
  }
  if (panel.Visibility() != nullptr && panel.Visibility()->OffersContour()) {
    menu->addSeparator();
    //: The curve along which the lines of sight touch the surface, and its picture (the outline).
    contour_ = menu->addAction(ViewMenuText::tr("Contour"));
    contour_->setCheckable(true);
    connect(contour_, &QAction::triggered, this, [this](bool on) {
      panel_->App().RunHandler([this, on] { panel_->Visibility()->ChooseContour(on); });
      ShowMode();
    });
  }
  // The panel's check items and commands after the modes.
  if (panel.Visibility() != nullptr &&
      !(panel.ViewOptions().empty() && panel.ViewCommands().empty()))
    menu->addSeparator();
  for (std::size_t k = 0; k < panel.ViewOptions().size(); ++k) {
    QAction* entry = menu->addAction(
        QCoreApplication::translate("ViewMenu", panel.ViewOptions()[k].caption.c_str()));
    entry->setCheckable(true);
    connect(entry, &QAction::triggered, this, [this, k](bool on) {
      panel_->App().RunHandler([this, k, on] { panel_->ChooseViewOption(k, on); });
      ShowMode();
    });
    options_.push_back(entry);
  }
  for (const Form::ViewCommand& command : panel.ViewCommands()) {
    QAction* entry = menu->addAction(
        QCoreApplication::translate("ViewMenu", command.caption.c_str()));
    connect(entry, &QAction::triggered, this,
            [this, run = command.run] { panel_->App().RunHandler(run); });
    commands_.push_back(entry);
  }
  connect(menu, &QMenu::aboutToShow, this, [this] { ShowMode(); });
  ShowMode();
}

void ViewMenu::Run(std::size_t command) {
  commands_.at(command)->trigger();
}

void ViewMenu::Choose(VisibilityMode mode) {
  entries_[static_cast<int>(mode)]->trigger();
}

void ViewMenu::ChooseContour(bool on) {
  if (contour_ != nullptr && contour_->isChecked() != on) contour_->trigger();
}

void ViewMenu::Toggle(std::size_t option) {
  options_.at(option)->trigger();
}

void ViewMenu::ShowMode() {
  for (std::size_t k = 0; k < options_.size(); ++k)
    options_[k]->setChecked(panel_->ViewOptions()[k].on);
  if (panel_->Visibility() == nullptr) return;
  entries_[static_cast<int>(panel_->Visibility()->Mode())]->setChecked(true);
  if (contour_ != nullptr) contour_->setChecked(panel_->Visibility()->Contour());
}

}  // namespace platform
