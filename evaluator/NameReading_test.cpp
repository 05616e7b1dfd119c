// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The second line of the error box: which function a variable's positional
// reading made and how to write the operation instead; nothing for every
// other formula.

#include "NameReading.h"

#include <gtest/gtest.h>

#include <string>

#include "Calcul.h"

namespace evaluator {
namespace {

struct NameCase {
  std::string_view formula;
  std::string_view variables;
  std::string_view written, function, rewrite;  // empty: no reading reported
};

TEST(PositionalReading, NamesTheFunctionAndTheRewrite) {
  const NameCase cases[] = {
      {"s*r", "rs", "s*r", "SQR", "r*s"},
      {"s+n", "rs", "s+n", "SIN", "n+s"},
      {"s+r", "rs", "s+r", "SQR", "r+s"},
      {"S * R", "rs", "S*R", "SQR", "R*S"},  // blanks are not part of the language
      {"sin(s*r)", "rs", "s*r", "SQR", "r*s"},
      {"2+s*r-1", "rs", "s*r", "SQR", "r*s"},
      {"-s*r", "rs", "s*r", "SQR", "r*s"},
      // Where swapping the operands would change the result, the variable
      // is put in parentheses.
      {"s*r^2", "rs", "s*r", "SQR", "(s)*r"},
      {"2/s*r", "rs", "s*r", "SQR", "(s)*r"},
      {"s+r*2", "rs", "s+r", "SQR", "(s)+r"},
      {"-s+r", "rs", "s+r", "SQR", "(s)+r"},
      {"x-s+r", "rs", "s+r", "SQR", "r+s"},
      {"s-r", "rs", "s-r", "SQR", "(s)-r"},
      {"s/n", "rs", "s/n", "SIN", "(s)/n"},
      {"s^r", "rs", "s^r", "SQR", "(s)^r"},
      // No reading to report: well-formed formulas (s*r(x) is the square of
      // x), other malformed ones, other programs' variables.
      {"r*s", "rs", "", "", ""},
      {"s*r(r)", "rs", "", "", ""},
      {"sin", "rs", "", "", ""},
      {"sincos(r)", "rs", "", "", ""},
      {"r*", "rs", "", "", ""},
      {"(r", "rs", "", "", ""},
      {"x*-y", "xy", "", "", ""},
      {"s*r", "xy", "", "", ""},
      {"", "rs", "", "", ""},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(std::string(c.formula) + " in " + std::string(c.variables));
    const auto reading = FindPositionalReading(c.formula, c.variables);
    ASSERT_EQ(reading.has_value(), !c.written.empty());
    if (!reading) continue;
    EXPECT_EQ(reading->written, c.written);
    EXPECT_EQ(reading->function, c.function);
    EXPECT_EQ(reading->rewrite, c.rewrite);
  }
}

// Each rewrite, put in place of what was read, gives a formula the evaluator
// accepts, with the value the operation means.
TEST(PositionalReading, RewriteEvaluatesToTheMeantOperation) {
  const struct {
    std::string_view formula, meant;
  } cases[] = {
      {"s*r", "3*2"},     {"s+r", "3+2"},         {"s*r^2", "3*2^2"}, {"2/s*r", "2/3*2"},
      {"s+r*2", "3+2*2"}, {"-s+r", "(-3)+2"},     {"s-r", "3-2"},     {"s^r", "3^2"},
      {"s/n", "3/1"},     {"x-s+r*s", "1-3+2*3"},
  };
  TCalculForm form;
  form.R = 2;
  form.S = 3;
  form.X = 1;
  form.N = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    const auto reading = FindPositionalReading(c.formula, "rs");
    ASSERT_TRUE(reading.has_value());
    std::string fixed(c.formula);
    fixed.replace(fixed.find(reading->written), reading->written.size(), reading->rewrite);
    double value = 0, meant = 0;
    std::string errorText;
    EvaluateFormula(form, fixed, value, errorText);
    EXPECT_EQ(errorText, "") << fixed;
    EvaluateFormula(form, c.meant, meant, errorText);
    EXPECT_DOUBLE_EQ(value, meant) << fixed;
  }
}

}  // namespace
}  // namespace evaluator
