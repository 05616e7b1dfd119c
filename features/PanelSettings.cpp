// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "features/PanelSettings.h"

#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/VisibilityChoice.h"

namespace platform {
namespace {

// Moves a panel's state between its controls and a Settings value, keyed by control names, view
// option names and two constants for the visibility choices. Controls picks out the form's
// controls of one kind, and both capturing and applying are built on it. ApplySettings checks the
// settings against ControlsOf before it touches a control, then writes fields, then choices.
// PanelDefaults holds a captured state and puts it back through the same ApplyChoices, without the
// check, as its values came from a form. The std::get calls rely on this: each name must hold the
// type that capturing gives it, or they throw.
template <class Kind>
std::vector<Kind*> Controls(const Form& form) {
  std::vector<Kind*> found;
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
  // The cast checks no range itself; ControlsOf gives 0 to kVisibilityModes - 1 as the range for
  // this name.
  visibility->Set(choice == settings.choices.end()
                      ? VisibilityMode::AllLines
                      : static_cast<VisibilityMode>(std::get<int>(choice->second)));
  // A file without the contour's choice draws none.
  const auto contour = settings.choices.find(kContourChoiceName);
  visibility->SetContour(contour != settings.choices.end() && std::get<int>(contour->second) != 0);
}

// Missing names are treated in two ways: radio buttons, check boxes and track bars keep their
// present state, while the visibility choices and view options fall back to a fixed default.
void ApplyChoices(Form& form, const settings::Settings& settings) {
  for (RadioButton* radio : Controls<RadioButton>(form)) {
    const auto choice = settings.choices.find(form.NameOf(*radio));
    // A radio button saved as off is skipped, so the one saved as on is the only one written.
    if (choice != settings.choices.end() && std::get<bool>(choice->second)) radio->SetChecked(true);
  }
  for (CheckBox* box : Controls<CheckBox>(form)) {
    const auto choice = settings.choices.find(form.NameOf(*box));
    if (choice != settings.choices.end()) box->SetChecked(std::get<bool>(choice->second));
  }
  for (TrackBar* bar : Controls<TrackBar>(form)) {
    const auto choice = settings.choices.find(form.NameOf(*bar));
    if (choice != settings.choices.end()) bar->SetPosition(std::get<int>(choice->second));
  }
  ApplyVisibility(form, settings);
  // The View menu's check items: on where the file says so, else off.
  for (std::size_t k = 0; k < form.ViewOptions().size(); ++k) {
    const auto choice = settings.choices.find(form.ViewOptions()[k].name);
    form.SetViewOption(k, choice != settings.choices.end() && std::get<bool>(choice->second));
  }
}

}  // namespace

// Sorts the controls by the kind of value they take. Check boxes and view options join the radios
// because all three hold a bool; the visibility choices join the tracks because they hold a number
// in a range. A field counts as typed or computed by whether it is enabled at the time of the
// call.
settings::PanelControls ControlsOf(const Form& form) {
  settings::PanelControls controls;
  for (const EditField* field : Controls<EditField>(form))
    (field->Enabled() ? controls.fields : controls.computedFields).insert(form.NameOf(*field));
  for (const RadioButton* radio : Controls<RadioButton>(form))
    controls.radios.insert(form.NameOf(*radio));
  for (const CheckBox* box : Controls<CheckBox>(form)) controls.radios.insert(form.NameOf(*box));
  for (const TrackBar* bar : Controls<TrackBar>(form))
    controls.tracks[form.NameOf(*bar)] = {bar->Minimum(), bar->Maximum()};
  if (form.Visibility() != nullptr)
    controls.tracks[kVisibilityChoiceName] = {0, kVisibilityModes - 1};
  if (form.Visibility() != nullptr && form.Visibility()->OffersContour())
    controls.tracks[kContourChoiceName] = {0, 1};
  for (const Form::ViewOption& option : form.ViewOptions()) controls.radios.insert(option.name);
  return controls;
}

settings::Settings CaptureSettings(const Form& form, std::string_view program) {
  settings::Settings state;
  state.program = std::string(program);
  for (const EditField* field : Controls<EditField>(form))
    state.fields[form.NameOf(*field)] = field->TypedText();
  for (const RadioButton* radio : Controls<RadioButton>(form))
    state.choices[form.NameOf(*radio)] = radio->Checked();
  for (const CheckBox* box : Controls<CheckBox>(form))
    state.choices[form.NameOf(*box)] = box->Checked();
  for (const TrackBar* bar : Controls<TrackBar>(form)) state.choices[form.NameOf(*bar)] = bar->Position();
  if (const VisibilityChoice* visibility = form.Visibility()) {
    state.choices[kVisibilityChoiceName] = static_cast<int>(visibility->Mode());
    // Stored as the number 1 or 0, not as a bool, because ApplyVisibility reads it with
    // std::get<int>.
    if (visibility->OffersContour()) state.choices[kContourChoiceName] = visibility->Contour() ? 1 : 0;
  }
  // A check item only while it is on, so that files stay as they were.
  for (const Form::ViewOption& option : form.ViewOptions())
    if (option.on) state.choices[option.name] = true;
  return state;
}

settings::Message ApplySettings(Form& form, const settings::Settings& settings) {
  if (settings::Message error = settings::CheckAgainstPanel(settings, ControlsOf(form));
      !error.Empty())
    return error;
  const std::vector<EditField*> fields = Controls<EditField>(form);
  // Typed fields first, each left as a user leaves it; a derived field the
  // file holds then shows its saved text over what leaving derived.
  for (const bool typed : {true, false})
    for (EditField* field : fields) {
      // With EditX1 = "0" and EditY2 = "2", where EditY2 is disabled and derived, the first pass
      // sets and leaves EditX1, which rewrites EditY2; the second pass then puts "2" there. In a
      // single pass an EditY2 that comes first in the panel would lose its saved text.
      const auto text = settings.fields.find(form.NameOf(*field));
      if (field->Enabled() != typed || text == settings.fields.end()) continue;
      field->SetTypedText(text->second);
      // Leaving runs the field's exit handler, which may recompute derived fields, so the second
      // pass must not do it.
      if (typed) field->Leave();
    }
  ApplyChoices(form, settings);
  return {};
}

PanelDefaults::PanelDefaults(const Form& form) : state_(CaptureSettings(form, "")) {}

// Leaves no field, so derived fields get their captured texts back directly instead of being
// recomputed from the others.
void PanelDefaults::Restore(Form& form) const {
  for (EditField* field : Controls<EditField>(form)) {
    const auto text = state_.fields.find(form.NameOf(*field));
    if (text != state_.fields.end()) field->SetTypedText(text->second);
  }
  ApplyChoices(form, state_);
}

}  // namespace platform
