// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "features/PanelMenus.h"

#include <QMenuBar>
#include <any>

#include "features/PictureCommands.h"
#include "features/SettingsMenu.h"
#include "features/ViewMenu.h"
#include "features/help/PanelHelp.h"
#include "platform/qt/FormWidget.h"

namespace platform {

PanelMenus::PanelMenus(Form& panel, const std::string& program)
    : settings_(new SettingsMenu(panel, program)) {  // owned by the panel's widget
  // The View menu on the panels whose pictures can show their hidden lines
  // or that offer check items or commands there.
  if (panel.Visibility() != nullptr || !panel.ViewCommands().empty() ||
      !panel.ViewOptions().empty())
    view_ = new ViewMenu(panel);
  if (const auto* setup = std::any_cast<help::HelpSetup>(&panel.Help())) {
    help_ = new help::PanelHelp(panel, *setup);
    MenuBar(panel)->addMenu(&help_->Menu());
  }
}

// The callback holds this object's address, which is why the class cannot be copied.
ProgramMenus::ProgramMenus(Application& app) : app_(&app) {
  app.SetOnFormCreated([this](Form& form) { Give(form); });
}

// Without this, a form created later would call Give on a destroyed object.
ProgramMenus::~ProgramMenus() {
  app_->SetOnFormCreated(nullptr);
}

void ProgramMenus::Give(Form& form) {
  if (ImageView* image = form.PictureImage())
    pictures_.emplace_back(&form,
                           &AddPictureMenu(form, *image, [&form](double k) { form.ApplyZoom(k); }));
  // The program's name is read as each form is created, so it must be set before the forms are
  // made. The unique_ptr keeps each PanelMenus at its address while the vector grows, so pointers
  // handed out by Of stay good.
  if (!app_->ProgramName().empty() && form.EnterButton() != nullptr)
    panels_.emplace_back(&form, std::make_unique<PanelMenus>(form, app_->ProgramName()));
}

const PanelMenus* ProgramMenus::Of(const Form& panel) const {
  for (const auto& [form, menus] : panels_)
    if (form == &panel) return menus.get();
  return nullptr;
}

PictureMenu* ProgramMenus::PicturesOf(const Form& form) const {
  for (const auto& [shown, menu] : pictures_)
    if (shown == &form) return menu;
  return nullptr;
}

}  // namespace platform
