// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A formula read once evaluates as EvaluateFormula evaluates its text: for
// valid, malformed and faulting formulas and for many values of the
// variables, the same value to the bit, the same message, the same fault,
// and the same value left alone when it faults.

#include "Formula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Calcul.h"
#include "platform/core/BitCast.h"
#include "platform/core/Fault.h"

namespace evaluator {
namespace {

// What one evaluation gave.
struct Outcome {
  std::uint64_t valueBits = 0;
  std::string errorText;
  std::optional<platform::FaultKind> fault;
  std::string faultText;

  bool operator==(const Outcome&) const = default;
};

// value starts at a mark, so that a value left alone by a fault is compared
// too; errorText starts with a left-over message.
template <typename Evaluation>
Outcome Run(Evaluation evaluate) {
  Outcome outcome;
  double value = -12345.678;
  std::string errorText = "left over";
  try {
    evaluate(value, errorText);
  } catch (const platform::Fault& fault) {
    outcome.fault = fault.Kind();
    outcome.faultText = fault.what();
  }
  outcome.valueBits = platform::BitCast<std::uint64_t>(value);
  outcome.errorText = errorText;
  return outcome;
}

std::string Describe(const Outcome& o) {
  return "value bits " + std::to_string(o.valueBits) + ", message '" + o.errorText + "', fault '" +
         o.faultText + "'";
}

// Stores of variable values: every variable set, from ordinary values to
// the edges where checks fail and arithmetic faults (zero of either sign,
// tiny divisors, overflow, beyond the 32-bit range, infinities, NaN).
std::vector<TCalculForm> Stores() {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kHalfPi = 1.5707963267948966;
  const double values[] = {0.0,  -0.0, 1.0,     -1.0,          2.0,      0.5,     -2.5,
                           13.0, 3.0,  1e-13,   1e-200,        1e300,    1.7e308, -8.0,
                           kInf, kNaN, kHalfPi, -2147483649.0, 3e9 + 0.5};
  const std::int32_t whole[] = {0, 3, -2, 13, -2147483647 - 1};
  std::vector<TCalculForm> stores;
  const std::size_t n = std::size(values);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) {
      TCalculForm form;
      form.X = values[i];
      form.Y = values[j];
      form.R = values[j];
      form.S = values[i];
      form.T = values[(i + j) % n];
      form.J = values[(i + 2 * j) % n];
      form.C = values[(2 * i + j) % n];
      form.N = whole[(i + j) % std::size(whole)];
      stores.push_back(form);
    }
  return stores;
}

// Compares the two for text at every store; the formula is read once.
void ExpectSame(std::string_view text, const std::vector<TCalculForm>& stores) {
  const Formula formula(text);
  for (const TCalculForm& form : stores) {
    const Outcome each = Run([&](double& value, std::string& errorText) {
      EvaluateFormula(form, text, value, errorText);
    });
    const Outcome once = Run(
        [&](double& value, std::string& errorText) { formula.Evaluate(form, value, errorText); });
    ASSERT_EQ(once, each) << "'" << text << "' at X=" << form.X << " Y=" << form.Y
                          << " N=" << form.N << ": read once " << Describe(once) << ", each time "
                          << Describe(each);
  }
}

TEST(Formula, EvaluatesAsEvaluateFormula) {
  // The evaluator's tables: values, precedence, functions and their checks,
  // powers, faults, malformed texts, names read by position.
  const std::string_view formulas[] = {
      "",
      " ",
      "h",
      "X",
      "((((X))))",
      "(P)",
      "(-2)^0.5^(-1)",
      "(-2)^2^0.5",
      "(-2)^3",
      "(-8)^(1/3)",
      "(-X)^2",
      "(SIN(X))^2",
      "(X^2+Y^2)^0.5",
      "-X*X",
      "-X*Y",
      "-X+Y",
      "-X-(-Y)",
      "-X-X",
      "-X^2",
      "-s*r",
      "-s+r",
      "--X",
      "-2^2*3",
      "0",
      "0^(-0.5)",
      "0^(-1)",
      "0^0",
      "0^0.5",
      "0^0.5^(-1)",
      "0^2",
      "1-2-3",
      "1/X",
      "1/X+LN(X)",
      "1/Y-X*X",
      "10^309",
      "2*3^2",
      "2*s*r",
      "2+3*4",
      "2+s*r-1",
      "2/s*r",
      "2^(-1074)",
      "2^(-1075)",
      "2^(-2)",
      "2^0.5",
      "2^0.5^2",
      "2^3000000000",
      "2^3^2",
      "2^X",
      "3^40",
      "4^0.5",
      "8/2*2",
      "8/2/2",
      "ABS(-2.5)",
      "ABS(X)",
      "ARCCOS(-1)",
      "ARCCOS(0.5)",
      "ARCCOS(1)",
      "ARCCOS(X)",
      "ARCSIN(-1)",
      "ARCSIN(-X)",
      "ARCSIN(0.5)",
      "ARCSIN(1)",
      "ARCSIN(1.5)",
      "ARCSIN(X)",
      "ARCSIN(X)+ARCT(Y)",
      "ARCSIN(X)/Y*FA(13)",
      "ARCTAN(1)",
      "ARCTAN(X)",
      "COS(0)",
      "COS(X)",
      "EXP(0)",
      "EXP(1000)",
      "EXP(1000)*2^3000000000",
      "EXP(1000)+LN(0)",
      "EXP(X)",
      "FA(-3)",
      "FA(0)",
      "FA(1)",
      "FA(12)",
      "FA(13)",
      "FA(13)*ARCSIN(X)/Y",
      "FA(2.5)",
      "FA(3000000000)",
      "FA(5)",
      "FA(X)",
      "FA(N)",
      "LN(0)*2^3000000000",
      "LN(0)+EXP(1000)",
      "LN(0)+SQRT(-1)",
      "LN(0)+X^0.5",
      "LN(X)",
      "R*S",
      "S+C+T+E+B",
      "SIN(0)",
      "SIN(R)",
      "SIN(X)^2",
      "SIN(X^0.5)",
      "SQR(X)",
      "SQRT(-1)+LN(0)",
      "SQRT(2)",
      "SQRT(X)",
      "SQRT(X^0.5)+1",
      "SqRt(x)",
      "TAN(PI/2)",
      "TAN(X)",
      "X*X",
      "X*X+LN(0)",
      "X*X-1/Y",
      "X*Y",
      "X+X",
      "X+X+1/Y",
      "X+X-SQRT(-1)",
      "X+Y",
      "X-Y",
      "X/0",
      "X/Y",
      "X^(-1.5)",
      "X^(-2)",
      "X^(-3)",
      "X^0",
      "X^0.5",
      "X^0.5+0^(-1)",
      "X^1.5",
      "X^2",
      "X^3",
      "X^Y",
      "X^N",
      "X^X",
      "X^2147483647",
      "\xC8(0)+\xC9(0)",
      "exp(-x^2-y^2)",
      "r*s",
      "s*r^2",
      "s+r*2",
      "s-r",
      "s/n",
      "s^r",
      "sin(r)",
      "sin(r)*(4+2*cos(s))",
      "cos(r)*(4+2*cos(s))",
      "2*sin(s)",
      " sin ( r ) *\t( 4 + 2 * c o s ( s ) ) ",
      "sin(s*r)",
      "x-s+r",
      "x-s+r*s",
      "t*j+c",
      "n",
      "e",
      "pi",
      "PX",
      "P5",
      "2*PI+P.",
      "0.1+0.2",
      "1.5*X",
      "X*.5",
      "123456789012345678901234567890*X",
      "0.0000000000000000000000000000001+X",
      "ABS(X)^0.5*X/(1+Y^2)",
      "((X+Y)*(X-Y))/((X*Y)+1)",
      "SIN(COS(TAN(X)))",
      "EXP(LN(ABS(X)+1))",
      // Malformed texts, one of each message and some near misses.
      "(X",
      "((X)+Y",
      "X)",
      "(X))+(Y",
      "()",
      "X*()",
      "X+",
      "*X",
      "X**Y",
      "X+(^Y)",
      "(-)",
      "-",
      "XY",
      "X Y",
      "2(X)",
      "(X)(Y)",
      "(X)Y",
      "X SIN(Y)",
      "X2",
      "X*-Y",
      "x*-y",
      "X^-2",
      "Z",
      "X+Z",
      "LOG(X)",
      "X,Y",
      "X=1",
      "X#",
      "1.2.3",
      "X*.",
      ".",
      "X+..5",
      "2X",
      "1E5",
      "2E",
      "2.5N",
      "3PI",
      "4B",
      "S*R",
      "S * R",
      "S+N",
      "s+n",
      "SIN",
      "-SIN",
      "SIN()",
      "SIN+X",
      "SINCOS(X)",
      "sincos(r)",
      "SIN^2",
      "SINUS(X)",
      "SXN(X)",
      "SQRT",
      "X^SIN(Y)",
      "F(5)",
      "F!(X)",
      "A(X)",
      "P",
      "2*P",
      "P+1",
      "P(X)",
      "P5X",
      "P\xC8(X)",
      "pz",
      "LX",
      "X+L",
      "B",
      "I",
      "X+\xC6",
      "X+\xC7Y",
      "X\xC7Y",
      "X+\xD4",
      "s*r(r)",
      "(r",
      "r*",
      "X\n",
      std::string_view("X\0", 2),
  };
  const auto stores = Stores();
  for (const std::string_view text : formulas) ExpectSame(text, stores);
}

TEST(Formula, LengthLimitAsEvaluateFormula) {
  // 254 characters pass, 255 do not; blanks do not count.
  const std::string longest = "1" + std::string(126, ' ') + std::string(126, '+') + "1";
  const auto stores = Stores();
  for (const std::string& text :
       {std::string(254, '1'), std::string(255, '1'), "X" + std::string(252, ' ') + "+Y",
        std::string(127, '(') + "X" + std::string(126, ')'),
        std::string(126, '(') + "X" + std::string(126, ')'), longest})
    ExpectSame(text, stores);
}

TEST(Formula, RandomTextsAsEvaluateFormula) {
  // Pieces of the language and outside it, joined at random.
  const std::string_view pieces[] = {
      "X", "Y", "R",       "S",       "T",       "J",   "C",     "N",    "E",    "PI",   "P",
      "0", "1", "2",       "0.5",     "13",      ".",   "+",     "-",    "*",    "/",    "^",
      "(", ")", "SIN",     "COS(",    "EXP(",    "LN(", "SQRT(", "SQR(", "ABS(", "TAN(", "FA(",
      "L", "A", "ARCSIN(", "ARCCOS(", "ARCTAN(", " ",   "\xC7",  "\xC8", ","};
  std::vector<TCalculForm> stores = Stores();
  stores.resize(60);
  std::mt19937 random(11);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const int count = static_cast<int>(random() % 24);
    for (int k = 0; k < count; ++k) text += pieces[random() % std::size(pieces)];
    ExpectSame(text, stores);
  }
}

}  // namespace
}  // namespace evaluator
