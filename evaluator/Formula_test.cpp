// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A formula read once evaluates as EvaluateFormula evaluates its text: for
// valid, malformed and faulting formulas and for many values of the
// variables, the same value to the bit, the same message, the same fault,
// and the same value left alone when it faults. Its operations, run, give
// what the reduction of its encoded text gives.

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
#include "OperationSequence.h"
#include "WorkingText.h"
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

// The operations of text against the reduction of its encoded text at every
// store, and the formula's evaluation against its reduction: every text
// that passes the checks has operations.
void ExpectOperationsAsReduction(std::string_view text, const std::vector<TCalculForm>& stores) {
  WorkingText prepared;
  VariableSlots variables;
  if (!PrepareText(prepared, text, TCalculForm{}, &variables).empty()) return;
  const std::optional<OperationSequence> operations =
      OperationSequence::Compile(prepared, variables);
  ASSERT_TRUE(operations.has_value()) << "'" << text << "' has no operations";
  const Formula formula(text);
  for (const TCalculForm& form : stores) {
    const Outcome reduced = Run([&](double& value, std::string& errorText) {
      WorkingText working = prepared;
      for (int i = 0; i < variables.count; ++i)
        working.slots[variables.positions[i]] = VariableValue(form, variables.letters[i]);
      errorText.assign(ReduceText(working, value));
    });
    const Outcome run = Run([&](double& value, std::string& errorText) {
      errorText.assign(operations->Run(form, value));
    });
    ASSERT_EQ(run, reduced) << "'" << text << "' at X=" << form.X << " Y=" << form.Y
                            << " N=" << form.N << ": operations " << Describe(run) << ", reduction "
                            << Describe(reduced);
    const Outcome byReduction = Run([&](double& value, std::string& errorText) {
      formula.EvaluateByReduction(form, value, errorText);
    });
    const Outcome evaluated = Run(
        [&](double& value, std::string& errorText) { formula.Evaluate(form, value, errorText); });
    ASSERT_EQ(evaluated, byReduction) << "'" << text << "' at X=" << form.X << " Y=" << form.Y;
  }
}

TEST(Formula, OperationsAsReduction) {
  const std::string_view formulas[] = {
      // Every operator and function, on variables and on constants (which
      // the operations compute once), left to right and by precedence.
      "X+Y",
      "X-Y",
      "X*Y",
      "X/Y",
      "X^Y",
      "-X",
      "-X-Y",
      "-X*Y-Y/X",
      "X-Y+X-Y",
      "X/Y/X*Y",
      "SIN(X)",
      "COS(X)",
      "EXP(X)",
      "LN(X)",
      "ARCTAN(X)",
      "TAN(X)",
      "SQR(X)",
      "SQRT(X)",
      "ABS(X)",
      "ARCSIN(X)",
      "ARCCOS(X)",
      "FA(X)",
      "FA(N)",
      "SIN(2)",
      "COS(2)",
      "EXP(2)",
      "LN(2)",
      "ARCTAN(2)",
      "TAN(2)",
      "SQR(2)",
      "SQRT(2)",
      "ABS(-2)",
      "ARCSIN(0.5)",
      "ARCCOS(0.5)",
      "FA(5)",
      "SIN(X)^2",
      "SIN(X^Y)",
      "EXP(-X^2-Y^2)",
      "-SIN(X)*COS(Y)",
      "sin(r)*(4+2*cos(s))",
      "2*PI*X",
      "X*2*PI",
      "0.1+0.2+X",
      "X+0.1+0.2",
      "1/3*X",
      "X*(1/3)",
      "(1/3)*3-X",
      "E^X",
      "2^0.5*X",
      "-2^2*3+X",
      "((((X))))",
      "(((-X)))",
      "-(-(-X))",
      // Powers: whole exponents taken once, the square as one product, and
      // exponents that are not constant or not whole.
      "X^0",
      "X^(1-1)",
      "X^(0*Y)",
      "X^(-0)",
      "X^1",
      "X^2",
      "X^2.0",
      "X^3",
      "X^(-1)",
      "X^(-2)",
      "X^(-3)",
      "X^0.5",
      "X^(-0.5)",
      "X^2.5",
      "X^2147483647",
      "X^(-2147483648)",
      "X^3000000000",
      "X^(-3000000000)",
      "X^2^3",
      "X^Y^2",
      "2^X^2",
      "(X^2)^0.5",
      "X^(1/2)",
      "X^N",
      "N^2",
      "0^X",
      "0^(-X)",
      "(-8)^(1/3)*X",
      // Faults and failed checks in the middle of the operations and of
      // their folding: where constants fault or fail, they do so at each
      // evaluation, after and before the same operations as in the reduction.
      "X+10^309",
      "10^309+LN(X)",
      "(LN(X))+10^309",
      "LN(X)+(10^309)",
      "SQRT(X)*EXP(1000)",
      "EXP(1000)*SQRT(X)",
      "(SQRT(X))*EXP(1000)",
      "X*1e300",
      "2^1023*2*X",
      "X*2^1023*2",
      "1/0+X",
      "X+1/0",
      "1/0+LN(X)",
      "LN(X)+1/0",
      "(1/X)+SQRT(Y)",
      "1/X+SQRT(Y)",
      "X^0.5+1/Y",
      "1/Y+X^0.5",
      "FA(X)+ARCSIN(Y)",
      "ARCSIN(1.5)+EXP(X)",
      "EXP(X)+ARCSIN(1.5)",
      "LN(0)*X",
      "X*LN(0)",
      "FA(13)+X",
      "X+FA(13)",
      "FA(3000000000)+X",
      "TAN(PI/2)*X",
      "0^(-1)+X",
      "X+0^(-1)",
      "0^(-0.5)*X",
      "(-2)^0.5+X",
      "X+(-2)^0.5",
      "X/(Y-Y)",
      "X/(1E-13)",
      "X/0.000000000001",
      "X/0.0000000000010000001",
      // Faults in one branch of a sum or product.
      "SIN(X)*(EXP(Y)+1)",
      "(X/Y)*(LN(X)+(-X)^0.5)",
      "(EXP(X)+1)*(EXP(Y)+1)",
      "(X*X*X)*(Y*Y*Y)+(1/X)",
      "ABS(X)^0.5*X/(1+Y^2)",
      "((X+Y)*(X-Y))/((X*Y)+1)",
      "SIN(COS(TAN(X)))",
      "EXP(LN(ABS(X)+1))",
      "ARCSIN(X)/Y*FA(13)",
      "FA(13)*ARCSIN(X)/Y",
      // The empty formula and groups that close at once.
      "",
      "(X)",
      "((X))*((Y))",
      "(2)",
      "((2))+((X))",
  };
  const auto stores = Stores();
  for (const std::string_view text : formulas) ExpectOperationsAsReduction(text, stores);
}

TEST(Formula, LongTextsOperationsAsReduction) {
  // Up to the longest text: long chains of each operator, deep nesting,
  // constants that fold between variables.
  std::vector<std::string> texts = {
      std::string(126, '(') + "X" + std::string(126, ')'),
      std::string(125, '(') + "-X" + std::string(125, ')'),
  };
  for (const char* link : {"+", "-", "*", "/", "^"}) {
    std::string chain = "X";
    while (chain.size() + 4 <= 254)
      chain += std::string(link) + (chain.size() % 4 == 1 ? "Y" : "1.5");
    texts.push_back(chain);
  }
  std::string functions = "X";
  for (const char* name : {"SIN(", "COS(", "EXP(", "ARCTAN(", "ABS(", "SQR(", "LN(", "SQRT("})
    while (functions.size() + 2 * std::string_view(name).size() <= 240)
      functions = name + functions + ")";
  texts.push_back(functions);
  std::string nested = "X";
  while (nested.size() + 8 <= 254) nested = "(" + nested + "*Y-0.5)/2";
  texts.push_back(nested);
  std::vector<TCalculForm> stores = Stores();
  for (const std::string& text : texts) {
    ASSERT_LE(text.size(), 254u);
    ExpectOperationsAsReduction(text, stores);
  }
}

TEST(Formula, OperationsOfUncheckedTextsAsReduction) {
  // Coded texts of any shape, most of which the syntax check rejects: where
  // a text has operations, they give what its reduction gives, so a shape
  // that the reduction refuses with its guard message has none.
  const unsigned char tokens[] = {
      kMarker, kMarker, kMarker,     '(',   ')',        ')',         '^',        '*',     '/',
      '+',     '-',     kUnaryMinus, kSine, kLogarithm, kSquareRoot, kFactorial, kArcsine};
  const double constants[] = {2.0, 0.5, -3.0, 0.0, 1e300, 13.0};
  std::vector<TCalculForm> stores = Stores();
  stores.resize(40);
  std::mt19937 random(7);
  int compiled = 0;
  for (int round = 0; round < 60000; ++round) {
    WorkingText text;
    VariableSlots variables;
    text.length = 1 + static_cast<int>(random() % 20);
    const bool wrapped = random() % 2 == 0;
    for (int i = 1; i <= text.length; ++i) {
      const bool edge = wrapped && (i == 1 || i == text.length);
      const unsigned char c = edge ? (i == 1 ? '(' : ')') : tokens[random() % std::size(tokens)];
      text.chars[i] = c;
      text.slots[i] = c == kMarker ? constants[random() % std::size(constants)] : kUnwrittenSlot;
      if (c == kMarker && random() % 2 == 0) {
        variables.positions[variables.count] = static_cast<std::uint16_t>(i);
        variables.letters[variables.count++] = random() % 2 == 0 ? 'X' : 'Y';
      }
    }
    const std::optional<OperationSequence> operations = OperationSequence::Compile(text, variables);
    if (!operations) continue;
    ++compiled;
    for (const TCalculForm& form : stores) {
      const Outcome reduced = evaluator::Run([&](double& value, std::string& errorText) {
        WorkingText working = text;
        for (int i = 0; i < variables.count; ++i)
          working.slots[variables.positions[i]] = VariableValue(form, variables.letters[i]);
        errorText.assign(ReduceText(working, value));
      });
      const Outcome run = evaluator::Run([&](double& value, std::string& errorText) {
        errorText.assign(operations->Run(form, value));
      });
      ASSERT_EQ(run, reduced) << "'" << text.View() << "' at X=" << form.X << " Y=" << form.Y
                              << ": operations " << Describe(run) << ", reduction "
                              << Describe(reduced);
    }
  }
  // Enough of them have operations for the comparison to say something.
  EXPECT_GT(compiled, 1000);
}

// A random formula of the language: sums of products of powers of
// functions of primaries, to depth.
std::string RandomFormula(std::mt19937& random, int depth) {
  const auto pick = [&](auto& list) { return list[random() % std::size(list)]; };
  static constexpr std::string_view kPrimaries[] = {"X",   "Y", "N",  "J",  "0", "1",   "2",
                                                    "0.5", "3", "13", "PI", "E", "1.5", "0.1"};
  static constexpr std::string_view kFunctions[] = {"",    "",   "",       "",      "SIN", "COS",
                                                    "EXP", "LN", "ARCTAN", "TAN",   "SQR", "SQRT",
                                                    "ABS", "FA", "ARCSIN", "ARCCOS"};
  static constexpr std::string_view kOperators[] = {"+", "-", "*", "/"};
  static constexpr std::string_view kExponents[] = {"2",    "3", "0.5", "1.5",  "(-1)",
                                                    "(-2)", "X", "Y",   "(-X)", "(1/2)"};
  const auto primary = [&]() -> std::string {
    if (depth > 0 && random() % 3 == 0)
      return "(" + std::string(random() % 4 == 0 ? "-" : "") + RandomFormula(random, depth - 1) +
             ")";
    return std::string(pick(kPrimaries));
  };
  std::string formula;
  const int terms = 1 + static_cast<int>(random() % 4);
  for (int t = 0; t < terms; ++t) {
    if (t > 0) formula += pick(kOperators);
    const std::string_view function = pick(kFunctions);
    std::string term = primary();
    if (!function.empty() && term.front() != '(') term = "(" + term + ")";
    term = std::string(function) + term;
    // Small exponents: a whole exponent of magnitude k costs k steps.
    for (int powers = static_cast<int>(random() % 3); powers == 2;
         powers = static_cast<int>(random() % 3))
      term += "^" + std::string(pick(kExponents));
    formula += term;
  }
  return formula;
}

TEST(Formula, RandomFormulasOperationsAsReduction) {
  std::vector<TCalculForm> stores = Stores();
  stores.resize(80);
  std::mt19937 random(42);
  for (int round = 0; round < 2000; ++round) {
    const std::string text = RandomFormula(random, 3);
    if (text.size() > 254) continue;
    ExpectOperationsAsReduction(text, stores);
  }
}

}  // namespace
}  // namespace evaluator
