// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Names are recognised by position: in "s*r" the S starts the square SQR,
// whose name the "*" and the R complete, and the square is then left
// without its argument ("Funkci chybí argument"). PositionalReading finds
// such a reading of a formula's variable so that the message can say what
// was read and how to write the operation instead.

#include <optional>
#include <string>
#include <string_view>

namespace evaluator {

struct PositionalReading {
  std::string written;   // the characters read as one name, as typed: "s*r"
  std::string function;  // the name they were read as: "SQR"
  char operation = 0;    // the operator inside them: '*'
  std::string rewrite;   // the same operation written to be read as meant: "r*s"
};

// The reading that leaves a function without its argument in formula, if
// the formula fails with "Funkci chybí argument" because one of variables
// (the program's variable letters, e.g. "rs") began a function name by
// position. Blanks are ignored, as the evaluator ignores them.
std::optional<PositionalReading> FindPositionalReading(std::string_view formula,
                                                       std::string_view variables);

}  // namespace evaluator
