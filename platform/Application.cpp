// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the application does the same on every platform: completing a form,
// the held forms, the panel, and the default error box around a handler.
// The toolkit's side is platform/qt/Application.cpp or platform/web/Application.cpp.

#include "platform/Application.h"

#include <exception>

#include "platform/Form.h"
#include "platform/Texts.h"

namespace platform {
namespace {

// The faults' texts (platform::FaultText), English in the plain core; the
// error box shows them in the interface language.
[[maybe_unused]] constexpr const char* kFaultTexts[] = {
    QT_TRANSLATE_NOOP("Error", "Floating point division by zero"),
    QT_TRANSLATE_NOOP("Error", "Invalid floating point operation"),
    QT_TRANSLATE_NOOP("Error", "Floating point overflow"),
    QT_TRANSLATE_NOOP("Error", "Range check error"),
};

}  // namespace

void Application::Complete(Form& form) {
  RunHandler([&form] { form.OnCreate(); });
  form.ArrangeTabOrder();  // the controls are all in place now
  if (onFormCreated_) onFormCreated_(form);
  if (!holdForms_) form.Show();  // every form is visible once created
  if (main_ == nullptr) main_ = &form;
}

void Application::ShowHeldForms() {
  holdForms_ = false;
  for (const auto& form : forms_) form->Show();
}

Form* Application::Panel() const {
  for (const auto& form : forms_)
    if (form->EnterButton() != nullptr) return form.get();
  return nullptr;
}

void Application::RunHandler(const std::function<void()>& handler) {
  if (!handler) return;
  try {
    handler();
  } catch (const std::exception& fault) {
    ShowError(fault.what());
  } catch (...) {
    ShowError(QT_TRANSLATE_NOOP("Error", "Unknown error"));
  }
}

}  // namespace platform
