// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NameReading.h"

#include <array>
#include <cctype>
#include <string>

#include "Calcul.h"
#include "Messages.h"
#include "WorkingText.h"
#include "platform/core/Fault.h"

namespace evaluator {
namespace {

constexpr std::array<std::string_view, 12> kFunctionNames = {
    "SIN", "COS", "EXP", "LN", "ARCTAN", "TAN", "SQR", "SQRT", "ABS", "ARCSIN", "ARCCOS", "F"};

char Upper(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool IsOperator(char c) {
  return c == '+' || c == '-' || c == '*' || c == '/' || c == '^';
}

bool FailsForMissingArgument(std::string_view formula) {
  double value = 0;
  std::string errorText;
  try {
    EvaluateFormula(TCalculForm{}, formula, value, errorText);
  } catch (const platform::Fault&) {
    return false;  // the formula is well formed
  }
  return errorText == messages::kMissingArgument;
}

// Whether writing the two operands the other way round keeps the formula's
// meaning where they stand: a product or sum whose neighbours bind no
// tighter than it does. before and after are the characters around the
// three read as a name (0 for the formula's ends); unaryBefore tells a
// leading minus, which binds tighter than "+" and looser than "*".
bool SwapKeepsMeaning(char operation, char before, bool unaryBefore, char after) {
  if (operation == '*')
    return (before == 0 || before == '(' || before == '+' || before == '-' || before == '*') &&
           after != '^';
  if (operation == '+')
    return (before == 0 || before == '(' || before == '+' || (before == '-' && !unaryBefore)) &&
           (after == 0 || after == ')' || after == '+' || after == '-');
  return false;
}

}  // namespace

std::optional<PositionalReading> FindPositionalReading(std::string_view formula,
                                                       std::string_view variables) {
  if (!FailsForMissingArgument(formula)) return std::nullopt;
  std::string typed;  // without blanks, as the evaluator reads it
  for (const char c : formula)
    if (c != ' ' && c != '\t') typed += c;
  std::string upper;
  for (const char c : typed) upper += Upper(c);

  auto isVariable = [&](char c) {
    for (const char v : variables)
      if (Upper(v) == Upper(c)) return true;
    return false;
  };
  for (std::size_t i = 0; i < upper.size();) {
    const Name name = RecogniseLetterName(std::string_view(upper).substr(i));
    if (name.code == 0) {
      ++i;
      continue;
    }
    const auto width = static_cast<std::size_t>(name.width);
    // A variable, an operator and one more letter, read as one name that is
    // then followed by no argument.
    const std::size_t end = i + width;
    const char next = end < upper.size() ? upper[end] : 0;
    if (width == 3 && end <= upper.size() && isVariable(upper[i]) && IsOperator(upper[i + 1]) &&
        std::isalpha(static_cast<unsigned char>(upper[i + 2])) &&
        (next == 0 || next == ')' || IsOperator(next))) {
      PositionalReading reading;
      reading.written = typed.substr(i, 3);
      reading.function = kFunctionNames[name.code - kSine];
      reading.operation = upper[i + 1];
      const char before = i > 0 ? upper[i - 1] : 0;
      const bool unaryBefore = before == '-' && (i == 1 || upper[i - 2] == '(');
      const std::string first(1, typed[i]), second(1, typed[i + 2]);
      reading.rewrite = SwapKeepsMeaning(reading.operation, before, unaryBefore, next)
                            ? second + reading.operation + first
                            : "(" + first + ")" + reading.operation + second;
      return reading;
    }
    i += width;
  }
  return std::nullopt;
}

}  // namespace evaluator
