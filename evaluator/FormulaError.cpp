// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormulaError.h"

#include <array>

#include "NameReading.h"

namespace evaluator {

// Builds the error text from the message and, if FindPositionalReading finds a reading, a line
// chosen by its operation. That line goes through the caller's wording first and through Fill
// afterwards, so the wording is handed a fixed text with its markers still in place and may move
// or repeat them.
std::string_view ReadingLineWording(char operation) {
  switch (operation) {
    case '*':
      return "Names are read by position: \"%1\" was read as the function %2, which then has "
             "no argument. Write the product as \"%3\".";
    case '+':
      return "Names are read by position: \"%1\" was read as the function %2, which then has "
             "no argument. Write the sum as \"%3\".";
    case '-':
      return "Names are read by position: \"%1\" was read as the function %2, which then has "
             "no argument. Write the difference as \"%3\".";
    case '/':
      return "Names are read by position: \"%1\" was read as the function %2, which then has "
             "no argument. Write the quotient as \"%3\".";
    // Serves '^' and would also take any other character, so no input goes without a line.
    default:
      return "Names are read by position: \"%1\" was read as the function %2, which then has "
             "no argument. Write the power as \"%3\".";
  }
}

namespace {

// The wording with %1, %2 and %3 replaced by the arguments, in one pass.
std::string Fill(std::string_view wording, const std::array<std::string_view, 3>& arguments) {
  std::string text;
  for (std::size_t k = 0; k < wording.size(); ++k) {
    // The 0 stands for the end of the text: a closing "%" fails the digit test, as "%4" does, and
    // is copied as it is.
    const char next = k + 1 < wording.size() ? wording[k + 1] : 0;
    if (wording[k] == '%' && next >= '1' && next <= '3') {
      text += arguments[static_cast<std::size_t>(next - '1')];
      // Steps over the digit. Inserted text is not scanned, so a "%2" inside an argument would
      // stay.
      ++k;
    } else {
      text += wording[k];
    }
  }
  return text;
}

}  // namespace

std::string FormulaErrorText(std::string_view message, std::string_view formula,
                             std::string_view variables, const Wording& wording) {
  std::string text(message);
  if (const auto reading = FindPositionalReading(formula, variables)) {
    const std::string_view english = ReadingLineWording(reading->operation);
    // An empty std::function throws when called, hence the test.
    const std::string worded = wording ? wording(english) : std::string(english);
    text += '\n';
    text += Fill(worded, {reading->written, reading->function, reading->rewrite});
  }
  return text;
}

}  // namespace evaluator
