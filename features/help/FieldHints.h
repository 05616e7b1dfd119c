// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The panels' fields say how they read what was typed: each field gets the
// reading hint of evaluator/ReadingHint, a number field's or, for the formula
// fields, a formula's in the program's variables, in the interface language.

#include <string_view>
#include <vector>

#include "evaluator/FormulaError.h"

namespace platform {
class Form;
class EditField;
}  // namespace platform

namespace help {

// Every edit field of the panel reads a number.
void AttachNumberHints(platform::Form& panel, const evaluator::Wording& wording);
// These fields read formulas in variables ("rs" or "xy").
void AttachFormulaHints(const std::vector<platform::EditField*>& fields, std::string_view variables,
                        const evaluator::Wording& wording);

// The hints' wordings as marked for translation (context "Help").
std::vector<std::string_view> MarkedHintWordings();

}  // namespace help
