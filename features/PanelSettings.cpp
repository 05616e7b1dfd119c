// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "features/PanelSettings.h"

#include "features/SettingsFiles.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/VisibilityChoice.h"
#include "platform/qt/ControlWidgets.h"

namespace platform {
namespace {

std::string NameOf(const Control* control) {
  return WidgetOf(*control).objectName().toStdString();
}

template <class Kind>
QList<Kind*> Controls(const Form& form) {
  QList<Kind*> found;
  for (Control* control : form.Controls())
    if (auto* kind = control->As<Kind>()) found.push_back(kind);
  return found;
}

// The View menu's choice is kept as a number; a file without it (one saved
// before the menu was there) shows all lines.
void ApplyVisibility(Form& form, const settings::Settings& settings) {
  VisibilityChoice* visibility = form.Visibility();
  if (visibility == nullptr) return;
  const auto choice = settings.choices.find(kVisibilityChoiceName);
  visibility->Set(choice == settings.choices.end()
                      ? VisibilityMode::AllLines
                      : static_cast<VisibilityMode>(std::get<int>(choice->second)));
}

void ApplyChoices(Form& form, const settings::Settings& settings) {
  for (RadioButton* radio : Controls<RadioButton>(form)) {
    const auto choice = settings.choices.find(NameOf(radio));
    if (choice != settings.choices.end() && std::get<bool>(choice->second)) radio->SetChecked(true);
  }
  for (TrackBar* bar : Controls<TrackBar>(form)) {
    const auto choice = settings.choices.find(NameOf(bar));
    if (choice != settings.choices.end()) bar->SetPosition(std::get<int>(choice->second));
  }
  ApplyVisibility(form, settings);
}

}  // namespace

settings::PanelControls ControlsOf(const Form& form) {
  settings::PanelControls controls;
  for (const EditField* field : Controls<EditField>(form))
    (field->Enabled() ? controls.fields : controls.computedFields).insert(NameOf(field));
  for (const RadioButton* radio : Controls<RadioButton>(form))
    controls.radios.insert(NameOf(radio));
  for (const TrackBar* bar : Controls<TrackBar>(form))
    controls.tracks[NameOf(bar)] = {bar->Widget().minimum(), bar->Widget().maximum()};
  if (form.Visibility() != nullptr)
    controls.tracks[kVisibilityChoiceName] = {0, kVisibilityModes - 1};
  return controls;
}

settings::Settings CaptureSettings(const Form& form, std::string_view program) {
  settings::Settings state;
  state.program = std::string(program);
  for (const EditField* field : Controls<EditField>(form))
    state.fields[NameOf(field)] = field->Widget().text().toStdString();
  for (const RadioButton* radio : Controls<RadioButton>(form))
    state.choices[NameOf(radio)] = radio->Checked();
  for (const TrackBar* bar : Controls<TrackBar>(form)) state.choices[NameOf(bar)] = bar->Position();
  if (const VisibilityChoice* visibility = form.Visibility())
    state.choices[kVisibilityChoiceName] = static_cast<int>(visibility->Mode());
  return state;
}

QString ApplySettings(Form& form, const settings::Settings& settings) {
  if (const settings::Message error = settings::CheckAgainstPanel(settings, ControlsOf(form));
      !error.Empty())
    return Translate(error);
  const QList<EditField*> fields = Controls<EditField>(form);
  // Typed fields first, each left as a user leaves it; a derived field the
  // file holds then shows its saved text over what leaving derived.
  for (const bool typed : {true, false})
    for (EditField* field : fields) {
      const auto text = settings.fields.find(NameOf(field));
      if (field->Enabled() != typed || text == settings.fields.end()) continue;
      field->Widget().setText(FromUtf8(text->second));
      if (typed) field->Leave();
    }
  ApplyChoices(form, settings);
  return {};
}

PanelDefaults::PanelDefaults(const Form& form) : state_(CaptureSettings(form, "")) {}

void PanelDefaults::Restore(Form& form) const {
  for (EditField* field : Controls<EditField>(form)) {
    const auto text = state_.fields.find(NameOf(field));
    if (text != state_.fields.end()) field->Widget().setText(FromUtf8(text->second));
  }
  ApplyChoices(form, state_);
}

}  // namespace platform
