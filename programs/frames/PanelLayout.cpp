// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/frames/PanelLayout.h"

#include "platform/Texts.h"
#include "platform/core/NumberText.h"

namespace frames {

void SetPanelFont(platform::Form& form) {
  form.SetFont({.pixels = 10});
}

platform::StaticText& Label(platform::Form& form, std::string_view name, std::string_view caption,
                            int x, int y) {
  auto& label = platform::StaticText::Create(form, name, caption);
  // The text sits 3 pixels below the given y while Field uses y exactly, so a label and its field
  // can share one row coordinate.
  label.Place(x, y + 3);
  label.FitToText();
  return label;
}

platform::EditField& Field(platform::Form& form, std::string_view name, std::string_view text,
                           int x, int y, int width) {
  auto& field = platform::EditField::Create(form, name, text);
  field.SetBounds(x, y, width, kFieldHeight);
  return field;
}

platform::Button& PushButton(platform::Form& form, std::string_view name, std::string_view caption,
                             int x, int y) {
  auto& button = platform::Button::Create(form, name, caption);
  button.SetBounds(x, y, kButtonWidth, kButtonHeight);
  return button;
}

void CreditLabel(platform::Form& form, int x, int y, CreditLines lines) {
  auto& first =
      Label(form, "CreditLabel1", QT_TRANSLATE_NOOP("Panel", "Descriptive geometry"), x, y);
  auto& second =
      Label(form, "CreditLabel2", QT_TRANSLATE_NOOP("Panel", "teaching programs"), x, y + 10);
  // Label fitted each text in the form's font, so the smaller font needs a second fit, or the
  // bounds would keep the old size.
  for (auto* label : {&first, &second}) {
    label->SetFont({.points = 6});
    label->FitToText();
  }
  // Has to follow the loop, since the first label's right edge is final only after its refit. The
  // top taken from the bounds already includes the 3 pixels added by Label, so Place is called
  // directly.
  if (lines == CreditLines::One) second.Place(first.GetBounds().Right() + 4, first.GetBounds().top);
}

namespace {

template <class Choice>
Choice& PlacedChoice(platform::Form& form, std::string_view name, std::string_view caption, int x,
                     int y, bool checked) {
  auto& choice = Choice::Create(form, name, caption, checked);
  choice.Place(x, y);
  choice.FitToText();
  return choice;
}

}  // namespace

platform::RadioButton& Radio(platform::Form& form, std::string_view name, std::string_view caption,
                             int x, int y, bool checked) {
  return PlacedChoice<platform::RadioButton>(form, name, caption, x, y, checked);
}

platform::CheckBox& Check(platform::Form& form, std::string_view name, std::string_view caption,
                          int x, int y, bool checked) {
  return PlacedChoice<platform::CheckBox>(form, name, caption, x, y, checked);
}

MongeChoices MongeChoices::Create(platform::Form& form, int x, int y, bool withOrdinals) {
  MongeChoices choices;
  //: Check box: also draws the side elevation (the third image) beside the elevation.
  choices.sideView =
      &Check(form, "CheckSideView", QT_TRANSLATE_NOOP("Panel", "Side elevation"), x, y, false);
  //: Check box: the right-handed axes (x runs to the left) instead of the left-handed ones.
  choices.rightHanded = &Check(form, "CheckRightHanded",
                               QT_TRANSLATE_NOOP("Panel", "Right-handed axes"), x, y + 20, false);
  if (withOrdinals)
    //: Check box: draws the ordinals, the thin lines joining a point's images.
    choices.ordinals =
        &Check(form, "CheckOrdinals", QT_TRANSLATE_NOOP("Panel", "Ordinals"), x, y + 40, true);
  return choices;
}

int MongeChoices::Bottom() const {
  return (ordinals != nullptr ? ordinals : rightHanded)->GetBounds().Bottom();
}

std::string EndlessRangeText(std::string_view variable) {
  //: %1 is the name of a parameter or variable of the surface, as r, s, x, y, fi or psi.
  static constexpr const char* kText = QT_TRANSLATE_NOOP(
      "Error",
      "Cannot sample the range of %1: the step is zero or too small to reach the upper limit.");
  // The context "Error" has to match the one in QT_TRANSLATE_NOOP above for the translation to be
  // found.
  return platform::TranslatedText("Error", kText, variable);
}

// Parses the current text at each call, so a caller that needs a steady value has to keep a copy.
double Number(const platform::EditField& field) {
  return platform::ReadNumber(field.Text());
}

}  // namespace frames
