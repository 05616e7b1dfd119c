// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A panel's state as settings: its fields' texts, its radio buttons and track
// bars, read from and applied to the form's controls by their names, and the
// View menu's choice of visibility ("Visibility", a number like a track bar's).

#include <string_view>

#include "settings/core/Settings.h"

namespace platform {

class Form;

settings::PanelControls ControlsOf(const Form& form);
// The texts of every field, enabled or not, every radio button and track bar.
settings::Settings CaptureSettings(const Form& form, std::string_view program);
// Checks the settings against the form's controls first and changes nothing
// when they do not fit (returns why). Otherwise sets the text of each field a
// user can type into and leaves it as a user would, in the panel's order, so
// that derived fields follow; then each derived (disabled) field the settings
// hold gets its text as saved; then the radio buttons and track bars. A panel
// saved and opened again so shows the same texts, and a file holding only
// some fields changes what typing and leaving them changes. Plain C++ over
// the platform's controls, the same on every platform.
settings::Message ApplySettings(Form& form, const settings::Settings& settings);

// The panel as it was created, to return to.
class PanelDefaults {
 public:
  explicit PanelDefaults(const Form& form);
  // Puts back every text, choice and position exactly as created.
  void Restore(Form& form) const;

 private:
  settings::Settings state_;
};

}  // namespace platform
