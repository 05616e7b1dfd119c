// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small helpers that place the controls of a panel and read its fields.

#include <string>
#include <string_view>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace frames {

inline constexpr int kFieldHeight = 21;
inline constexpr int kRowStep = 24;
inline constexpr int kButtonWidth = 60;
inline constexpr int kButtonHeight = 25;

// The small panel font, 10 pixels high, for every control made after it.
void SetPanelFont(platform::Form& form);
// A static text at (x, y) sized to its caption.
platform::StaticText& Label(platform::Form& form, std::string_view name, std::string_view caption,
                            int x, int y);
// An edit field at (x, y) of the given width.
platform::EditField& Field(platform::Form& form, std::string_view name, std::string_view text,
                           int x, int y, int width);
platform::Button& PushButton(platform::Form& form, std::string_view name, std::string_view caption,
                             int x, int y);
// The two small static texts of the credit label at (x, y): one above the
// other, or side by side in a low panel.
enum class CreditLines { Two, One };
void CreditLabel(platform::Form& form, int x, int y, CreditLines lines = CreditLines::Two);

// A radio button or a check box at (x, y) sized to its caption.
platform::RadioButton& Radio(platform::Form& form, std::string_view name, std::string_view caption,
                             int x, int y, bool checked);
platform::CheckBox& Check(platform::Form& form, std::string_view name, std::string_view caption,
                          int x, int y, bool checked);

// The choices of a Monge projection's panel, one check box a row from
// (x, y): the side view (off), right-handed axes (off) and, for a figure of
// points, the ordinals (on).
struct MongeChoices {
  platform::CheckBox* sideView = nullptr;     // CheckSideView
  platform::CheckBox* rightHanded = nullptr;  // CheckRightHanded
  platform::CheckBox* ordinals = nullptr;     // CheckOrdinals, if any
  static MongeChoices Create(platform::Form& form, int x, int y, bool withOrdinals);
  // The bottom edge of the lowest check box.
  int Bottom() const;
};

// The error text shown instead of a drawing whose sampling of the named
// variable's range would never end, in the interface language.
std::string EndlessRangeText(std::string_view variable);

// The field's number by the one text-to-number rule of every panel.
double Number(const platform::EditField& field);

}  // namespace frames
