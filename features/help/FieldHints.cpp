// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "features/help/FieldHints.h"

#include <string>

#include "evaluator/ReadingHint.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Texts.h"

namespace help {
namespace {

// The wordings of evaluator::HintWordings, for the translation catalogue.
constexpr std::string_view kHintWordings[] = {
    QT_TRANSLATE_NOOP("Help", "Empty: read as 0."),
    QT_TRANSLATE_NOOP("Help", "Read as %1: the decimal point is \".\"."),
    QT_TRANSLATE_NOOP("Help", "Read as %1: the reading stops at the blank."),
    QT_TRANSLATE_NOOP("Help", "Read as %1: the reading stops at \"%2\"."),
    QT_TRANSLATE_NOOP("Help", "Read as %1: the exponent has no digits."),
    QT_TRANSLATE_NOOP("Help", "Read as %1: there are no digits."),
    QT_TRANSLATE_NOOP("Help", "Empty: the formula reads as 1e-20, practically 0."),
    QT_TRANSLATE_NOOP("Help", "\"%1\" is not in the formula language: write %2."),
    QT_TRANSLATE_NOOP("Help", "\"%1\" is not in the formula language: the decimal point is \".\"."),
    QT_TRANSLATE_NOOP("Help", "\"%1\" is not in the formula language."),
    QT_TRANSLATE_NOOP("Help", "Write only the right-hand side: leave out \"%1\"."),
    QT_TRANSLATE_NOOP("Help", "%1 is not a letter of the formula language."),
    QT_TRANSLATE_NOOP("Help", "%1 is not read as a product: write %2."),
    QT_TRANSLATE_NOOP("Help", "%1 is not a variable here: it reads as 0."),
    QT_TRANSLATE_NOOP("Help", "%1 reads as pi."),
    QT_TRANSLATE_NOOP("Help", "%1 reads as %2; for the square of %3 write %4."),
    QT_TRANSLATE_NOOP("Help", "%1 reads as %2; for the power of %3 write %4."),
};

}  // namespace

// Controls that are not edit fields give null from the cast and are passed over. Each field's hint
// source keeps its own copy of wording, so the caller's object may go away once this returns.
void AttachNumberHints(platform::Form& panel, const evaluator::Wording& wording) {
  for (platform::Control* control : panel.Controls())
    if (auto* field = control->As<platform::EditField>())
      field->SetHintSource([wording](const std::string& typed) {
        // No hint is passed on as an empty string. A hint is put into words only when it is asked
        // for, through the wording given.
        const auto hint = evaluator::NumberHint(typed);
        return hint ? evaluator::HintText(*hint, wording) : std::string();
      });
}

// The fields must not be null, as they are used unchecked. The variables are copied into a
// std::string for each field, because the hint source outlives this call and a string_view could
// by then point to freed text.
void AttachFormulaHints(const std::vector<platform::EditField*>& fields, std::string_view variables,
                        const evaluator::Wording& wording) {
  for (platform::EditField* field : fields)
    field->SetHintSource([wording, variables = std::string(variables)](const std::string& typed) {
      // The variables are part of the question: the same typed letter can be a variable in an "xy"
      // field and not in an "rs" one.
      const auto hint = evaluator::FormulaHint(typed, variables);
      return hint ? evaluator::HintText(*hint, wording) : std::string();
    });
}

// These are the English sources, as QT_TRANSLATE_NOOP only marks a text and does not translate it.
// The views point to string literals and stay valid for the whole run.
std::vector<std::string_view> MarkedHintWordings() {
  return {std::begin(kHintWordings), std::end(kHintWordings)};
}

}  // namespace help
