// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A failing formula's error text: the evaluator's message, and the line about
// a name read by position in the wording the interface gives.

#include "FormulaError.h"

#include <gtest/gtest.h>

#include <string>

#include "Messages.h"

namespace evaluator {
namespace {

using messages::kMissingArgument;
using messages::kMissingRightParenthesis;

TEST(FormulaErrorText, TheMessageAndTheLineAboutTheReading) {
  struct Case {
    std::string_view formula, variables, expected;
  };
  const Case cases[] = {
      {"2*s*r", "rs",
       "Funkci chybí argument\nNames are read by position: \"s*r\" was read as the function SQR, "
       "which then has no argument. Write the product as \"r*s\"."},
      {"s+n", "rs",
       "Funkci chybí argument\nNames are read by position: \"s+n\" was read as the function SIN, "
       "which then has no argument. Write the sum as \"n+s\"."},
      {"s-r", "rs",
       "Funkci chybí argument\nNames are read by position: \"s-r\" was read as the function SQR, "
       "which then has no argument. Write the difference as \"(s)-r\"."},
      {"s/n", "rs",
       "Funkci chybí argument\nNames are read by position: \"s/n\" was read as the function SIN, "
       "which then has no argument. Write the quotient as \"(s)/n\"."},
      {"s^r", "rs",
       "Funkci chybí argument\nNames are read by position: \"s^r\" was read as the function SQR, "
       "which then has no argument. Write the power as \"(s)^r\"."},
      // Another program's letters, or no reading: the message alone.
      {"s*r", "xy", "Funkci chybí argument"},
      {"sin", "rs", "Funkci chybí argument"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.formula) + " in " + std::string(c.variables));
    EXPECT_EQ(FormulaErrorText(kMissingArgument, c.formula, c.variables), c.expected);
  }
}

// The interface's wording may put the arguments in another order, use one
// twice, and hold a per cent sign; what the arguments hold is not read again.
TEST(FormulaErrorText, TheInterfaceWordsTheLine) {
  std::string asked;
  const Wording wording = [&asked](std::string_view english) {
    asked = english;
    return std::string("%3 100 % %2 (%1, %1) %4");
  };
  EXPECT_EQ(FormulaErrorText(kMissingArgument, "s*r", "rs", wording),
            "Funkci chybí argument\nr*s 100 % SQR (s*r, s*r) %4");
  EXPECT_EQ(asked, ReadingLineWording('*'));
  asked.clear();
  EXPECT_EQ(FormulaErrorText(kMissingRightParenthesis, "(r", "rs", wording),
            kMissingRightParenthesis);
  EXPECT_TRUE(asked.empty());
}

}  // namespace
}  // namespace evaluator
