// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The text of a failing formula's error box: the evaluator's message and,
// where a variable began a function name by position (s*r read as SQR), a
// second line that names the function and says how to write the operation
// instead. The line is worded in English; the interface gives its own
// wording of the same text (the texts are its translation keys).

#include <functional>
#include <string>
#include <string_view>

namespace evaluator {

// The second line for the operation inside the name ('*', '+', '-', '/' or
// '^'): %1 stands for the characters as typed, %2 for the function and %3
// for the operation written to be read as meant.
std::string_view ReadingLineWording(char operation);

// An English wording in the interface language.
using Wording = std::function<std::string(std::string_view english)>;

// The message for formula, in the variables (the program's letters, "rs" or
// "xy"), with the second line where it applies; without a wording the line
// stays English. UTF-8.
std::string FormulaErrorText(std::string_view message, std::string_view formula,
                             std::string_view variables, const Wording& wording = {});

}  // namespace evaluator
