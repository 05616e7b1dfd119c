// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Formulas outside the language are rejected with a message of their own
// before anything is computed, and no text makes the evaluator leave its
// working text and slots.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <string>

#include "Calcul.h"
#include "Messages.h"
#include "platform/core/Fault.h"

namespace evaluator {
namespace {

namespace msg = messages;

// Runs EvaluateFormula on malformed, longest, blank and random texts and checks both halves of the
// result, the message and the value. The tests go through Evaluate, which sets X to 2 and Y to 3,
// returns the message and leaves the value in its reference argument. A message must come with the
// value 1e20, an empty message with a computed one. The table fixes the exact message for chosen
// texts, while the random test accepts any of a set of messages and also a platform::Fault.
struct MalformedCase {
  std::string_view formula;
  std::string_view message;
};

// The form is new on each call, so no test depends on another's variables. A platform::Fault
// passes through to the caller; just the random test catches it.
std::string Evaluate(std::string_view formula, double& value) {
  TCalculForm form;
  form.X = 2;
  form.Y = 3;
  std::string errorText;
  EvaluateFormula(form, formula, value, errorText);
  return errorText;
}

TEST(Malformed, EachIsRejectedWithItsMessage) {
  using namespace std::string_view_literals;
  // In "(X))+(Y" the parentheses balance in number, two and two, but the depth runs 1, 0, -1 at
  // the second ")", so the left one is reported missing. The text with a NUL needs the sv suffix,
  // as a view made from a plain literal would end before the NUL and test a valid X. A hexadecimal
  // escape takes in each hex digit after it, so a letter from A to F behind one needs a split
  // literal.
  const MalformedCase cases[] = {
      {"(X", msg::kMissingRightParenthesis},
      {"((X)+Y", msg::kMissingRightParenthesis},
      {"X)", msg::kMissingLeftParenthesis},
      {"(X))+(Y", msg::kMissingLeftParenthesis},
      {"()", msg::kEmptyParentheses},
      {"X*()", msg::kEmptyParentheses},
      {"X+", msg::kMissingOperand},
      {"*X", msg::kMissingOperand},
      {"X**Y", msg::kMissingOperand},
      {"X+(^Y)", msg::kMissingOperand},
      {"(-)", msg::kMissingOperand},
      {"-", msg::kMissingOperand},
      {"XY", msg::kMissingOperator},
      {"X Y", msg::kMissingOperator},
      {"2(X)", msg::kMissingOperator},
      {"(X)(Y)", msg::kMissingOperator},
      {"(X)Y", msg::kMissingOperator},
      {"X SIN(Y)", msg::kMissingOperator},
      {"X2", msg::kMissingOperator},
      {"X*-Y", msg::kMisplacedUnaryMinus},
      {"X^-2", msg::kMisplacedUnaryMinus},
      {"--X", msg::kMisplacedUnaryMinus},
      {"X\xC7Y", msg::kMisplacedUnaryMinus},
      {"X+\xC7Y", msg::kMisplacedUnaryMinus},
      {"B", msg::kUnknownLetter},
      {"X+Z", msg::kUnknownLetter},
      {"h", msg::kUnknownLetter},  // upper-cased: not a marker
      {"I", msg::kUnknownLetter},
      {"LOG(X)", msg::kUnknownLetter},
      {"SINUS(X)", msg::kUnknownLetter},
      {"X,Y", msg::kUnknownCharacter},
      {"X=1", msg::kUnknownCharacter},
      {"X#", msg::kUnknownCharacter},
      {"X\n", msg::kUnknownCharacter},
      {"X+\xD4", msg::kUnknownCharacter},  // byte 212, beyond the codes
      {"X+\xC6", msg::kUnknownCharacter},  // byte 198, before them
      {"X\0"sv, msg::kUnknownCharacter},
      {"1.2.3", msg::kTwoPoints},
      {"X+..5", msg::kTwoPoints},
      {".", msg::kPointWithoutDigits},
      {"X*.", msg::kPointWithoutDigits},
      {"2X", msg::kLetterAfterNumber},
      {"2.5N", msg::kLetterAfterNumber},
      {"3PI", msg::kLetterAfterNumber},
      {"2E", msg::kLetterAfterNumber},
      {"1E5", msg::kLetterAfterNumber},
      {"4B", msg::kLetterAfterNumber},
      {"S*R", msg::kMissingArgument},
      {"S+N", msg::kMissingArgument},
      {"SIN", msg::kMissingArgument},
      {"SIN+X", msg::kMissingArgument},
      {"SINCOS(X)", msg::kMissingArgument},
      {"-SIN", msg::kMissingArgument},
      {"SIN^2", msg::kMissingArgument},
      {"SIN()", msg::kEmptyParentheses},
      {"X^SIN(Y)", msg::kFunctionAfterPower},
      {"F(5)", msg::kBrokenName},
      {"X+L", msg::kBrokenName},
      {"A(X)", msg::kBrokenName},
      {"SQRT", msg::kMissingArgument},
      {"ARCSIN(X)+ARCT(Y)", msg::kBrokenName},
      {"P", msg::kBrokenPi},
      {"2*P", msg::kBrokenPi},
      {"P+1", msg::kBrokenPi},
      {"(P)", msg::kBrokenPi},
      {"P(X)", msg::kBrokenPi},
      {"P5X", msg::kBrokenPi},
      {"P\xC8(X)", msg::kBrokenPi},
  };
  for (const auto& c : cases) {
    // Starts away from 1e20, so the check below shows that this call wrote the value.
    double value = 0;
    EXPECT_EQ(Evaluate(c.formula, value), c.message) << c.formula;
    EXPECT_EQ(value, 1e20) << c.formula;
  }
}

TEST(Malformed, LengthCountsTheFormulaWithoutBlanks) {
  // 11 + 126 ones: 254 characters, the longest formula.
  std::string longest = "11";
  for (int k = 0; k < 126; ++k) longest += "+1";
  // 2 + 126 * 2 = 254. It is an ASSERT because the checks below mean nothing at another length.
  ASSERT_EQ(longest.size(), 254u);
  double value = 0;
  EXPECT_EQ(Evaluate(longest, value), "");
  // 11 + 126 = 137, which shows that the text was summed to its end.
  EXPECT_EQ(value, 137);
  EXPECT_EQ(Evaluate(" " + longest + "   ", value), "");
  // The last "+1" becomes "+11", still well formed, so length alone is the reason to reject these
  // 255 characters.
  EXPECT_EQ(Evaluate(longest + "1", value), msg::kTooLong);
  EXPECT_EQ(value, 1e20);
  // These letters also lack operators between them, yet the length is what gets reported.
  EXPECT_EQ(Evaluate(std::string(100000, 'X'), value), msg::kTooLong);
  // Nesting as deep as the length allows.
  const std::string deep = std::string(126, '(') + "X" + std::string(126, ')');
  // 126 + 1 + 126 = 253 characters; one more pair would make 255 and break the limit. The value is
  // that of X.
  EXPECT_EQ(Evaluate(deep, value), "");
  EXPECT_EQ(value, 2);
}

// Blanks, the tab among them, are no error: the message is empty and the value is 1e-20, not the
// 1e20 of a failure.
TEST(Malformed, BlanksAloneAreTheEmptyFormula) {
  double value = 0;
  EXPECT_EQ(Evaluate("  \t ", value), "");
  EXPECT_EQ(value, 1e-20);
}

// Random texts from the language's pieces and some that are not: each gives
// a value or one of the messages, never the reduction's guard, and never
// leaves the working text (the sanitizer build checks that).
TEST(Malformed, RandomTextsEndInAValueOrAMessage) {
  // Each parenthesis is listed twice, so it is drawn twice as often as another piece and more
  // texts have nesting.
  const std::string_view pieces[] = {
      "X",   "Y",  "R",      "S",   "N",    "P",    "I",    "E",      "2",      "5",   ".",
      "(",   "(",  ")",      ")",   "^",    "*",    "/",    "+",      "-",      "SIN", "COS",
      "EXP", "LN", "ARCTAN", "TAN", "SQR",  "SQRT", "ABS",  "ARCSIN", "ARCCOS", "FA",  "F",
      "L",   "A",  "B",      " ",   "\xC7", "\xC8", "\xD3", ",",      "C",      "T",   "O"};
  // kMalformed is not in the set, so a text that got as far as the reduction's guard would fail
  // the test.
  const std::set<std::string_view> known = {msg::kDivisionByZero,
                                            msg::kLogarithm,
                                            msg::kTangent,
                                            msg::kSquareRoot,
                                            msg::kArcsine,
                                            msg::kArccosine,
                                            msg::kFactorial,
                                            msg::kTooLong,
                                            msg::kMissingRightParenthesis,
                                            msg::kMissingLeftParenthesis,
                                            msg::kEmptyParentheses,
                                            msg::kMissingOperand,
                                            msg::kMissingOperator,
                                            msg::kMisplacedUnaryMinus,
                                            msg::kUnknownLetter,
                                            msg::kUnknownCharacter,
                                            msg::kTwoPoints,
                                            msg::kPointWithoutDigits,
                                            msg::kLetterAfterNumber,
                                            msg::kMissingArgument,
                                            msg::kFunctionAfterPower,
                                            msg::kBrokenName,
                                            msg::kBrokenPi};
  // The fixed seed gives the same texts on each run, so a failure can be repeated. Adding or
  // reordering pieces changes the texts.
  std::mt19937 random(7);
  int values = 0;
  for (int round = 0; round < 30000; ++round) {
    std::string formula;
    // From 0 to 39 pieces; 0 gives the empty formula.
    const int count = static_cast<int>(random() % 40);
    for (int k = 0; k < count; ++k) formula += pieces[random() % std::size(pieces)];
    double value = 0;
    std::string errorText;
    try {
      errorText = Evaluate(formula, value);
    } catch (const platform::Fault&) {
      // A fault is an accepted end. It returns no message to compare, and the round does not count
      // as a value.
      continue;
    }
    if (errorText.empty()) {
      // About one round in 40 is empty, some 750 of the 30000, so the 1000 asked for below cannot
      // come from empty texts alone.
      ++values;
      // An infinity or NaN must end as a message or a fault, not pass as a value.
      EXPECT_TRUE(std::isfinite(value)) << formula;
    } else {
      EXPECT_TRUE(known.count(errorText)) << formula << ": " << errorText;
      EXPECT_EQ(value, 1e20) << formula;
    }
  }
  // The texts reach the reduction, not only the syntax check.
  EXPECT_GT(values, 1000);
}

}  // namespace
}  // namespace evaluator
