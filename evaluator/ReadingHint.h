// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A short hint for a panel's field whose text is read otherwise than a person
// would likely mean it: a number that the number rule stops reading early, a
// formula with a letter that is no variable of the program, a function applied
// to a power, a character outside the formula language. The texts are read as
// the number rule and the evaluator read them; the hint only says what that
// reading is and changes nothing.
//
// A hint is worded in English with arguments (%1, %2, ...); the interface gives
// its own wording of the same text (the wordings are its translation keys).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FormulaError.h"

namespace evaluator {

struct ReadingHint {
  std::string_view wording;            // English, with %1.. for the arguments
  std::vector<std::string> arguments;  // UTF-8
  // The characters the hint is about, in UTF-16 code units of the typed
  // text (a field's selection); length 0 at the end of an empty text.
  int from = 0;
  int length = 0;
  // The evaluator refuses the formula, and from is the character it rejects.
  bool rejected = false;
  // What the hint claims, for checking it. A number field: the value read.
  double value = 0;
  // A formula field: the typed text with the characters the hint is about
  // written as they are read (same value as typed), and written as meant
  // (a formula the evaluator takes, or empty where there is none).
  std::string reading;
  std::string rewrite;
};

// The hint for a number field's text (UTF-8), if the number rule reads it
// otherwise than written: it stops before the end, the exponent has no digits,
// or the text is empty.
std::optional<ReadingHint> NumberHint(std::string_view typed);

// The hint for a formula field's text (UTF-8), in the program's variables
// ("rs" or "xy"): the first by position of a character outside the language, a
// letter outside it, a number followed by a variable, a variable of another
// program or a store letter no program sets (reads as 0), a P that reads as pi
// without being PI, a function applied to a power; or an empty formula.
std::optional<ReadingHint> FormulaHint(std::string_view typed, std::string_view variables);

// The hint's text: its wording in the interface language (English without
// one) with the arguments filled in.
std::string HintText(const ReadingHint& hint, const Wording& wording = {});

// Every wording a hint may have, for the interface's translation.
std::vector<std::string_view> HintWordings();

}  // namespace evaluator
