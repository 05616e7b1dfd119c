// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Evaluation: precedence, functions and their checks, powers, factorials and
// the faults no check covers. Expected values are the exact doubles of the
// extended-precision computation rounded to double.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>

#include "Calcul.h"
#include "Messages.h"
#include "WorkingText.h"
#include "platform/core/BitCast.h"
#include "platform/core/Fault.h"

namespace evaluator {
namespace {

namespace msg = messages;

// Holds the two variables that the case tables below set. An empty {} in a row leaves both at 0,
// so a row without variables still evaluates with X = Y = 0.
struct Vars {
  double x = 0, y = 0;
};

// Sets X and Y alone; the other fields stay as a default-constructed TCalculForm has them. A
// formula over R, S, T, J, C or N therefore needs a form filled by hand, as some tests below do.
TCalculForm Form(Vars v) {
  TCalculForm form;
  form.X = v.x;
  form.Y = v.y;
  return form;
}

// One row for ExpectCases. An empty message means the evaluation succeeds. The value is compared
// bit by bit, so a row expecting negative zero has to spell it -0.0.
struct Case {
  std::string_view formula;
  Vars vars;
  double value;              // expected value (1e20 on failure)
  std::string_view message;  // expected errorText
};

// Runs the rows from begin up to, but not including, end. It catches nothing, so a formula that
// raises a platform::Fault ends the calling test at that row; such formulas belong in the tables
// whose loops have a catch.
void ExpectCases(const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c) {
    // Both outputs start with values no row expects, so a call that left either one unwritten
    // would show, including a success that failed to empty errorText.
    double value = -1;
    std::string errorText = "left over";
    EvaluateFormula(Form(c->vars), c->formula, value, errorText);
    EXPECT_EQ(errorText, c->message) << c->formula;
    // Bit equality: 0 and -0 differ, as a drawing may show.
    EXPECT_EQ(platform::BitCast<std::uint64_t>(value), platform::BitCast<std::uint64_t>(c->value))
        << c->formula << " gave " << value << ", expected " << c->value;
  }
}

// Powers group from the left: 2^3^2 is (2^3)^2 = 64, not 2^9 = 512. The unary minus binds weaker
// than a power or product, so -X^2 at X = -3 is -(9). A power after a function's parenthesis
// applies to the argument, which makes SIN(X)^2 at 2 the sine of 4. The empty formula reads a slot
// that no operand has written, hence 1e-20.
TEST(EvaluateFormula, PrecedenceAndAssociativity) {
  const Case cases[] = {
      {"exp(-x^2-y^2)", {1, 0}, 0.36787944117144233, ""},
      {"X^2", {-3, 0}, 9, ""},
      {"-X^2", {-3, 0}, -9, ""},
      {"(-X)^2", {-3, 0}, 9, ""},
      {"2^3^2", {}, 64, ""},
      {"SIN(X)^2", {2, 0}, -0.7568024953079282, ""},  // sin 4
      {"(SIN(X))^2", {0.5, 0}, 0.22984884706593015, ""},
      {"8/2/2", {}, 2, ""},
      {"8/2*2", {}, 8, ""},
      {"-X*Y", {2, 3}, -6, ""},
      {"-X+Y", {2, 3}, 1, ""},
      {"1-2-3", {}, -4, ""},
      {"2+3*4", {}, 14, ""},
      {"2*3^2", {}, 18, ""},
      {"-2^2*3", {}, -12, ""},
      {"((((X))))", {7, 0}, 7, ""},
      {"", {}, 1e-20, ""},
  };
  ExpectCases(std::begin(cases), std::end(cases));
}

// The lower-case r and s reach form.R and form.S because the text is upper-cased first, and the s
// of sin and cos is not taken for the variable because function names are coded before operands.
// Roughly, 0.4794 * (4 + 2 * 0.9553) = 2.8337.
TEST(EvaluateFormula, SurfaceFormulas) {
  TCalculForm form;
  form.R = 0.5;
  form.S = 0.3;
  double value = 0;
  std::string errorText;
  EvaluateFormula(form, "sin(r)*(4+2*cos(s))", value, errorText);
  EXPECT_EQ(errorText, "");
  EXPECT_EQ(value, 2.8337275761113956);
  // Blanks are ignored wherever they stand.
  EvaluateFormula(form, " sin ( r ) *\t( 4 + 2 * c o s ( s ) ) ", value, errorText);
  EXPECT_EQ(errorText, "");
  EXPECT_EQ(value, 2.8337275761113956);
}

// For X+Y the exact sum is 1 + 2^-53 + 2^-64. A 64-bit significand has steps of 2^-63 here, so the
// tie rounds to even, 1 + 2^-53; that is again a tie between doubles and gives 1. Rounded once,
// the sum would be 1 + 2^-52.
TEST(EvaluateFormula, ExtendedIntermediatesAreRoundedOnceMore) {
  // The extended product and sum round to double a second time; a plain
  // double operation would give the neighbouring double.
  const Case cases[] = {
      {"X*Y", {1.3039513355464851, 1.45396199172831}, 1.8958956809479575, ""},
      {"X+Y", {1, 0x1.002p-53}, 1, ""},
      {"X-Y", {1, -0x1.002p-53}, 1, ""},
  };
  ExpectCases(std::begin(cases), std::end(cases));
}

// Covers the operands a Vars row cannot set. The first formula is 1.25 * -2 + 0.5 = -2, and N
// carries the largest 32-bit integer, which a double holds exactly.
TEST(EvaluateFormula, VariablesAndConstants) {
  TCalculForm form;
  form.T = 1.25;
  form.J = -2;
  form.C = 0.5;
  form.N = 2147483647;
  double value = 0;
  std::string errorText;
  EvaluateFormula(form, "t*j+c", value, errorText);
  EXPECT_EQ(value, -2.0);
  EvaluateFormula(form, "n", value, errorText);
  EXPECT_EQ(value, 2147483647.0);
  EvaluateFormula(form, "e", value, errorText);
  EXPECT_EQ(value, 2.718281828459045);
  EvaluateFormula(form, "pi", value, errorText);
  EXPECT_EQ(value, 3.141592653589793);
  // P with any one character but a parenthesis.
  for (const std::string_view pi : {"pz", "p5", "P.", "P\xC8", "P^"}) {
    EvaluateFormula(form, pi, value, errorText);
    EXPECT_EQ(errorText, "") << pi;
    EXPECT_EQ(value, 3.141592653589793) << pi;
  }
  // P takes the point with it, so the text reads as 2 * pi + pi. Left over, that point would be a
  // number without digits and end in a message.
  EvaluateFormula(form, "2*PI+P.", value, errorText);
  EXPECT_EQ(value, 9.42477796076938);
}

// A whole exponent is worked off in steps that are each rounded to double. 2^(-1074) is the
// smallest denormal; one more halving is a tie that rounds to even, so 2^(-1075) is a quiet 0 and
// not a fault. Cubing 1 + 2^-52 gives 1 + 3 * 2^-52 after rounding.
TEST(EvaluateFormula, Powers) {
  const Case cases[] = {
      {"0^0", {}, 1, ""},
      {"0^2", {}, 0, ""},
      {"2^(-2)", {}, 0.25, ""},
      {"X^3", {-2, 0}, -8, ""},
      {"X^(-3)", {2, 0}, 0.125, ""},
      {"2^0.5", {}, 1.4142135623730951, ""},
      {"3^40", {}, 1.2157665459056929e19, ""},
      {"X^3", {1.0000000000000002, 0}, 1.0000000000000007, ""},
      {"2^(-1074)", {}, 4.9406564584124654e-324, ""},
      {"2^(-1075)", {}, 0, ""},
  };
  ExpectCases(std::begin(cases), std::end(cases));
}

// Once the magnitude no longer changes, only the sign still depends on the exponent: an odd one
// leaves a negative base negative, even at zero. EXPECT_EQ takes 0 and -0 as equal, so the signbit
// checks are what tell them apart.
TEST(WholePower, LongWholeExponentsEndWhereTheMagnitudeSettles) {
  EXPECT_EQ(WholePower(1, 2147483647), 1.0);
  EXPECT_EQ(WholePower(-1, 2147483647), -1.0);
  EXPECT_EQ(WholePower(-1, -2147483648.0), 1.0);
  EXPECT_EQ(WholePower(0.5, 2147483647), 0.0);
  EXPECT_TRUE(std::signbit(WholePower(-0.5, 2147483647)));
  EXPECT_FALSE(std::signbit(WholePower(-0.5, 2147483646)));
  EXPECT_FALSE(std::signbit(WholePower(-2, -2147483648.0)));
  EXPECT_EQ(WholePower(-2, -2147483648.0), 0.0);
  // Denormals that a further multiplication rounds back to themselves.
  EXPECT_EQ(WholePower(0.75, 2147483647), 2 * 0x1p-1074);
  // In units of 2^-1074, 5 * 0.9 is 4.5 and a trace more, since the double 0.9 lies slightly above
  // nine tenths, so it rounds back to 5. With 0.75 the fixed point is 2, because 1.5 is a tie that
  // goes to the even 2.
  EXPECT_EQ(WholePower(0.9, 100000000), 5 * 0x1p-1074);
  EXPECT_EQ(WholePower(-0.9, 100000001), -5 * 0x1p-1074);
}

// Every step of the loop, without the early end.
double StepByStep(double base, std::int32_t whole) {
  // Negative exponents divide by the base at each step instead of inverting a finished power; the
  // two ways round differently, and the bit comparison below would notice. An exponent of 0 runs
  // no step and yields 1.
  double result = 1.0;
  if (whole > 0)
    for (std::int32_t i = 0; i < whole; ++i)
      result = platform::Stored(result * static_cast<long double>(base));
  else
    for (std::int32_t i = 0; i < -whole; ++i)
      result = platform::Stored(result / static_cast<long double>(base));
  return result;
}

// Takes StepByStep as the reference and demands the same bits, or a fault where the reference
// faults.
TEST(WholePower, EarlyEndGivesTheValueOfEveryStep) {
  const double bases[] = {0.5,   -0.5,  0.75, -0.75, 0.9,  -0.9,       1.0,        -1.0,
                          0.999, -1.01, 3.0,  -7.5,  1e-5, -0x1p-1074, 0x1.8p-1073};
  // The exponents around 1075 straddle the point where powers of 0.5 vanish: 0.5^1074 is the last
  // nonzero one. Neighbours such as 3001 and 3002 give both parities, and so both signs, long
  // after a magnitude has settled.
  const std::int32_t exponents[] = {1,    2,  3,  1074,  1075,  1076, 3001,
                                    3002, -1, -2, -1077, -3001, -3002};
  for (const double base : bases) {
    for (const std::int32_t n : exponents) {
      double expected = 0;
      // The reference runs first to learn whether the pair overflows, as 3^1074, about 1e512,
      // does. WholePower must then throw too; the kind of fault is not compared.
      try {
        expected = StepByStep(base, n);
      } catch (const platform::Fault&) {
        EXPECT_THROW(WholePower(base, n), platform::Fault) << base << "^" << n;
        continue;
      }
      const double got = WholePower(base, n);
      EXPECT_EQ(platform::BitCast<std::uint64_t>(got), platform::BitCast<std::uint64_t>(expected))
          << base << "^" << n << " gave " << got << ", expected " << expected;
    }
  }
}

// A fractional exponent of a zero base gives 0 or the division by zero, of a
// negative base the check's message, which ends the evaluation at that power;
// the neighbours keep their values.
struct PowerCase {
  std::string_view formula;
  Vars vars;
  double value;  // 1e20 for a message
  std::string_view message;
  // Without a value here the evaluation has to return, and value and message are checked. With one
  // it has to throw that kind, and the row's value and message are not looked at.
  std::optional<platform::FaultKind> fault = {};
};

// Because powers group from the left, 0^0.5^(-1) becomes 0^(-1) and divides by zero, while
// (-2)^2^0.5 becomes 4^0.5 = 2 and passes. In the last row the exponent 3e9 + 0.5 lies beyond the
// 32-bit range, and that fault comes ahead of the message for the negative base.
TEST(EvaluateFormula, FractionalPowersOfZeroAndNegativeBases) {
  using platform::FaultKind;
  const double failed = 1e20;
  const PowerCase cases[] = {
      {"0^0.5", {}, 0, ""},
      {"X^1.5", {-0.0, 0}, 0, ""},
      {"(X^2+Y^2)^0.5", {0, 0}, 0, ""},  // the apex of a cone
      {"SQRT(X^0.5)+1", {0, 0}, 1, ""},
      {"0^(-0.5)", {}, 0, "", FaultKind::DivisionByZero},
      {"X^(-1.5)", {-0.0, 0}, 0, "", FaultKind::DivisionByZero},
      {"X^0.5", {-4, 0}, failed, msg::kNegativePowerBase},
      {"X^1.5", {-1e-300, 0}, failed, msg::kNegativePowerBase},
      {"(-8)^(1/3)", {}, failed, msg::kNegativePowerBase},
      {"SIN(X^0.5)", {-1, 0}, failed, msg::kNegativePowerBase},
      {"(-2)^0.5^(-1)", {}, failed, msg::kNegativePowerBase},
      {"0^0.5^(-1)", {}, 0, "", FaultKind::DivisionByZero},
      // Powers come first in their group; the first failure ends it.
      {"LN(0)+X^0.5", {-1, 0}, failed, msg::kNegativePowerBase},
      {"X^0.5+0^(-1)", {-1, 0}, failed, msg::kNegativePowerBase},
      // Unchanged neighbours.
      {"2^0.5^2", {}, 2.0000000000000004, ""},
      {"(-2)^2^0.5", {}, 2, ""},
      {"4^0.5", {}, 2, ""},
      {"0^0", {}, 1, ""},
      {"X^0", {-4, 0}, 1, ""},
      {"0^2", {}, 0, ""},
      {"(-2)^3", {}, -8, ""},
      {"X^Y", {-2, 3e9 + 0.5}, 0, "", FaultKind::InvalidOperation},
  };
  for (const auto& c : cases) {
    double value = -1;
    std::string errorText = "left over";
    try {
      EvaluateFormula(Form(c.vars), c.formula, value, errorText);
      // Reached when nothing was thrown, so a row that names a fault fails here.
      EXPECT_FALSE(c.fault) << c.formula << " gave " << value;
      EXPECT_EQ(errorText, c.message) << c.formula;
      EXPECT_EQ(platform::BitCast<std::uint64_t>(value), platform::BitCast<std::uint64_t>(c.value))
          << c.formula << " gave " << value << ", expected " << c.value;
    } catch (const platform::Fault& fault) {
      // Comparing optionals also catches a fault in a row that expects none, since an empty
      // optional equals no kind.
      EXPECT_EQ(std::optional(fault.Kind()), c.fault) << c.formula << " faulted: " << fault.what();
    }
  }
}

// Several rows sit just inside a limit whose other side is in FailedChecks: LN accepts 1e-10 but
// not 5e-11, a division accepts 2e-12 but not 1e-12. TAN(PI/2) stays finite because the double for
// pi/2 falls about 6.1e-17 short of the true value, and the reciprocal of that is 1.633e16.
TEST(EvaluateFormula, Functions) {
  const double halfPi = 1.5707963267948966;
  const Case cases[] = {
      {"SIN(0)", {}, 0, ""},
      {"COS(0)", {}, 1, ""},
      {"EXP(0)", {}, 1, ""},
      {"LN(X)", {1e-10, 0}, -23.025850929940457, ""},
      {"ARCTAN(1)", {}, 0.7853981633974483, ""},
      {"TAN(PI/2)", {}, 1.633123935319537e16, ""},
      {"SQR(X)", {-3, 0}, 9, ""},
      {"SQRT(2)", {}, 1.4142135623730951, ""},
      {"SQRT(X)", {-0.0, 0}, -0.0, ""},
      {"ABS(-2.5)", {}, 2.5, ""},
      {"ARCSIN(1)", {}, halfPi, ""},
      {"ARCSIN(-1)", {}, -halfPi, ""},
      {"ARCSIN(0.5)", {}, 0.5235987755982989, ""},
      {"ARCCOS(-1)", {}, std::numbers::pi, ""},
      {"ARCCOS(1)", {}, 0, ""},
      {"ARCCOS(0.5)", {}, 1.0471975511965976, ""},
      {"FA(5)", {}, 120, ""},
      {"FA(1)", {}, 1, ""},
      {"FA(12)", {}, 479001600, ""},
      {"1/X", {2e-12, 0}, 5e11, ""},
      {"\xC8(0)+\xC9(0)", {}, 1, ""},  // typed code bytes: sine and cosine
  };
  ExpectCases(std::begin(cases), std::end(cases));
}

// A failed check returns 1e20 with its message and does not throw. The arcsine limit has no
// tolerance: the next double above 1 is already refused. FA(X) at -5e9 gives the message although
// the number exceeds 32 bits, whereas FA(3000000000) in the fault table throws.
TEST(EvaluateFormula, FailedChecks) {
  const double failed = 1e20;
  const Case cases[] = {
      {"LN(X)", {0, 0}, failed, msg::kLogarithm},
      {"LN(X)", {5e-11, 0}, failed, msg::kLogarithm},
      {"LN(X)", {-1, 0}, failed, msg::kLogarithm},
      {"1/X", {1e-12, 0}, failed, msg::kDivisionByZero},
      {"1/X", {-1e-12, 0}, failed, msg::kDivisionByZero},
      {"X/0", {5, 0}, failed, msg::kDivisionByZero},
      {"SQRT(X)", {-1e-300, 0}, failed, msg::kSquareRoot},
      {"ARCSIN(1.5)", {}, failed, msg::kArcsine},
      {"ARCSIN(-X)", {1.0000000000000002, 0}, failed, msg::kArcsine},
      {"ARCCOS(X)", {-1.5, 0}, failed, msg::kArccosine},
      {"FA(0)", {}, failed, msg::kFactorial},
      {"FA(-3)", {}, failed, msg::kFactorial},
      {"FA(2.5)", {}, failed, msg::kFactorial},
      {"FA(X)", {-5e9, 0}, failed, msg::kFactorial},
      // The first failing check ends the evaluation.
      {"SQRT(-1)+LN(0)", {}, failed, msg::kSquareRoot},
      {"LN(0)+SQRT(-1)", {}, failed, msg::kLogarithm},
  };
  ExpectCases(std::begin(cases), std::end(cases));
}

// The second call receives the 1e20 and the message of the first in its output variables and has
// to replace both.
TEST(EvaluateFormula, MessageAppliesToOneCallOnly) {
  double value = 0;
  std::string errorText;
  EvaluateFormula(TCalculForm{}, "LN(0)", value, errorText);
  EXPECT_EQ(value, 1e20);
  EXPECT_EQ(errorText, msg::kLogarithm);
  EvaluateFormula(TCalculForm{}, "2*3", value, errorText);
  EXPECT_EQ(value, 6);
  EXPECT_EQ(errorText, "");
}

struct FaultCase {
  std::string_view formula;
  Vars vars;
  platform::FaultKind kind;
};

// X*X at 1e200 is 1e400, which an extended number can hold but a double cannot, so the fault
// belongs to the rounding to double. A whole exponent outside the 32-bit range is an invalid
// operation, not an overflow, even at -2147483649, one below the range. FA(13) = 6227020800 no
// longer fits in 32 bits, while FA(12) does.
TEST(EvaluateFormula, FaultsNoCheckCovers) {
  using platform::FaultKind;
  const FaultCase cases[] = {
      {"0^(-1)", {}, FaultKind::DivisionByZero},
      {"X^(-2)", {-0.0, 0}, FaultKind::DivisionByZero},
      {"EXP(1000)", {}, FaultKind::Overflow},
      {"10^309", {}, FaultKind::Overflow},
      {"X^(-2)", {1e-200, 0}, FaultKind::Overflow},
      {"X^1.5", {1e300, 0}, FaultKind::Overflow},
      {"X*X", {1e200, 0}, FaultKind::Overflow},
      {"SQR(X)", {1e200, 0}, FaultKind::Overflow},
      {"X/Y", {1e300, 1e-10}, FaultKind::Overflow},
      {"X+X", {1.7e308, 0}, FaultKind::Overflow},
      {"-X-X", {1.7e308, 0}, FaultKind::Overflow},
      {"2^3000000000", {}, FaultKind::InvalidOperation},
      {"2^X", {-2147483649.0, 0}, FaultKind::InvalidOperation},
      {"2^X", {3e9 + 0.5, 0}, FaultKind::InvalidOperation},
      {"FA(3000000000)", {}, FaultKind::InvalidOperation},
      {"FA(13)", {}, FaultKind::Overflow},
  };
  for (const auto& c : cases) {
    double value = 0;
    std::string errorText;
    try {
      EvaluateFormula(Form(c.vars), c.formula, value, errorText);
      // The evaluation returned although the row demands a fault. ADD_FAILURE records that and
      // lets the remaining rows run.
      ADD_FAILURE() << c.formula << " gave " << value << " '" << errorText << "'";
    } catch (const platform::Fault& fault) {
      EXPECT_EQ(fault.Kind(), c.kind) << c.formula;
    }
  }
}

// The exponent 2147483647 is odd, so -1 keeps its sign; X^X is (-1)^(-1) = -1. The lowest
// exponent, -2147483648, halves 1 until it underflows to 0.
TEST(EvaluateFormula, WholeExponentAtTheEndOfThe32BitRange) {
  double value = 0;
  std::string errorText;
  EvaluateFormula(Form({-1, 0}), "X^2147483647", value, errorText);
  EXPECT_EQ(value, -1);
  EvaluateFormula(Form({-1, 0}), "X^X", value, errorText);
  EXPECT_EQ(value, -1);
  TCalculForm form;
  form.X = 2;
  // Written as a difference because the literal 2147483648 does not fit in a 32-bit int.
  form.N = -2147483647 - 1;
  EvaluateFormula(form, "X^N", value, errorText);
  EXPECT_EQ(value, 0);
}

}  // namespace
}  // namespace evaluator

namespace evaluator {
namespace {

// Inside one group the phases run powers, functions, products, the unary
// minus and sums, each over the whole group; the first failure in that order
// is reported, message or fault, wherever it stands in the text.
struct OrderCase {
  std::string_view formula;
  Vars vars;
  std::string_view message;  // empty: a fault of kind
  // Matters to rows with an empty message; the others leave it at the default.
  platform::FaultKind kind = platform::FaultKind::Overflow;
};

// Mirrored rows show the order within a phase. With X = 2 and Y = 0, ARCSIN(X)/Y*FA(13) reports
// the arcsine, which stands left of the factorial; with the two swapped, the overflow of FA(13)
// comes first. In neither does the division by zero get its turn, as products follow functions.
TEST(EvaluateFormula, FirstFailureInPhaseOrderWithinAGroup) {
  using platform::FaultKind;
  const OrderCase cases[] = {
      {"1/X+LN(X)", {0, 0}, msg::kLogarithm},            // function before quotient
      {"X*X+LN(0)", {1e300, 0}, msg::kLogarithm},        // before a product's overflow
      {"X+X-SQRT(-1)", {1.7e308, 0}, msg::kSquareRoot},  // before a sum's overflow
      {"LN(0)+EXP(1000)", {}, msg::kLogarithm},          // functions left to right
      {"EXP(1000)+LN(0)", {}, "", FaultKind::Overflow},
      {"LN(0)*2^3000000000", {}, "", FaultKind::InvalidOperation},  // powers first
      {"EXP(1000)*2^3000000000", {}, "", FaultKind::InvalidOperation},
      {"X*X-1/Y", {1e300, 0}, "", FaultKind::Overflow},  // products left to right
      {"1/Y-X*X", {1e300, 0}, msg::kDivisionByZero},
      {"X+X+1/Y", {1.7e308, 0}, msg::kDivisionByZero},  // quotient before the sum
      {"-X*X", {1e300, 0}, "", FaultKind::Overflow},
      {"ARCSIN(X)/Y*FA(13)", {2, 0}, msg::kArcsine},
      {"FA(13)*ARCSIN(X)/Y", {2, 0}, "", FaultKind::Overflow},
  };
  for (const auto& c : cases) {
    double value = 0;
    std::string errorText;
    try {
      EvaluateFormula(Form(c.vars), c.formula, value, errorText);
      EXPECT_EQ(errorText, c.message) << c.formula;
      // This also fails a fault row that returns normally: its empty errorText would match the
      // empty message, but an ordinary result is not kFailedValue.
      EXPECT_EQ(value, kFailedValue) << c.formula;
    } catch (const platform::Fault& fault) {
      EXPECT_TRUE(c.message.empty()) << c.formula << " faulted: " << fault.what();
      EXPECT_EQ(fault.Kind(), c.kind) << c.formula;
    }
  }
}

}  // namespace
}  // namespace evaluator
