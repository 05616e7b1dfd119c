// Reduction of one parenthesised group in place, operator class by operator
// class, and the arithmetic it needs. Intermediates are extended; every
// value is rounded to double when it is stored in a slot.

#include <cmath>
#include <cstdint>
#include <numbers>

#include "Messages.h"
#include "WorkingText.h"
#include "platform/core/Fault.h"

namespace evaluator {
namespace {

using platform::Stored;

constexpr double kHalfPi = 1.5707963267948966;
// Bounds held in extended precision; the double nearest to 1e-10 lies just
// above the first and passes.
constexpr long double kLogarithmBound = 1e-10L;
constexpr long double kDivisorBound = 1e-12L;

// arctan(x / sqrt(1 - x*x)) for abs(x) < 1.
long double ArcsineCore(double x) {
  const long double e = x;
  return std::atan(e / std::sqrt(1.0L - e * e));
}

// The function of code on x; a failed check leaves result alone.
Message ApplyFunction(unsigned char code, double x, double& result) {
  const long double e = x;
  switch (code) {
    case kSine:
      result = Stored(std::sin(e));
      break;
    case kCosine:
      result = Stored(std::cos(e));
      break;
    case kExponential:
      result = Stored(std::exp(e));
      break;
    case kLogarithm:
      if (e <= kLogarithmBound) return messages::kLogarithm;
      result = Stored(std::log(e));
      break;
    case kArctangent:
      result = Stored(std::atan(e));
      break;
    case kTangent: {
      const long double cosine = std::cos(e);
      if (cosine == 0.0L) return messages::kTangent;
      result = Stored(std::sin(e) / cosine);
      break;
    }
    case kSquare:
      result = Stored(e * e);
      break;
    case kSquareRoot:
      if (e < 0.0L) return messages::kSquareRoot;
      result = Stored(std::sqrt(e));
      break;
    case kAbsolute:
      result = std::fabs(x);
      break;
    case kArcsine:
      if (std::fabs(x) < 1.0)
        result = Stored(ArcsineCore(x));
      else if (x == -1.0)
        result = -kHalfPi;
      else if (x == 1.0)
        result = kHalfPi;
      else
        return messages::kArcsine;
      break;
    case kArccosine:
      if (std::fabs(x) < 1.0)
        result = Stored(kHalfPi - ArcsineCore(x));
      else if (x == -1.0)
        result = std::numbers::pi;
      else if (x == 1.0)
        result = 0.0;
      else
        return messages::kArccosine;
      break;
    case kFactorial:
      // The whole-number test truncates to 32 bits, which faults beyond them.
      if (!(x > 0.0) || x != platform::TruncToInt32(x)) return messages::kFactorial;
      result = FactorialValue(x);
      break;
    default:
      return messages::kMalformed;
  }
  return {};
}

// The marker run k-1, k, k+1 of a binary operator lies inside the group.
bool HasOperands(const WorkingText& text, int L, int R, int k) {
  return k - 1 > L && k + 1 < R && text.chars[k - 1] == kMarker && text.chars[k + 1] == kMarker;
}

}  // namespace

double PowerValue(double base, double exponent) {
  if (exponent == 0.0) return 1.0;
  const std::int32_t whole = platform::TruncToInt32(exponent);
  if (exponent == whole) {
    // Repeated multiplication (or division) by the base, rounding every step.
    // Each step's magnitude depends on the last magnitude only, so once a
    // step keeps it, every later step keeps it and only the sign can change.
    const bool divide = whole < 0;
    const std::int64_t steps = divide ? -std::int64_t{whole} : std::int64_t{whole};
    double result = 1.0;
    for (std::int64_t i = 1; i <= steps; ++i) {
      const double next = divide ? Stored(platform::Divide(result, base))
                                 : Stored(static_cast<long double>(result) * base);
      if (std::fabs(next) == std::fabs(result)) {
        const bool flip = std::signbit(base) && (steps - i) % 2 != 0;
        return flip ? -next : next;
      }
      result = next;
    }
    return result;
  }
  if (base > 0.0) return Stored(std::exp(exponent * std::log(static_cast<long double>(base))));
  return 1.0;
}

std::int32_t FactorialValue(double x) {
  const std::int32_t n = platform::TruncToInt32(x);
  // 13! no longer fits the 32-bit result.
  std::int64_t product = 1;
  for (std::int32_t k = 2; k <= n; ++k) {
    product *= k;
    if (product > INT32_MAX) platform::RaiseFault(platform::FaultKind::Overflow);
  }
  return static_cast<std::int32_t>(product);
}

Message ReduceGroup(WorkingText& text, int L, int R) {
  if (L + 1 < R) {
    // Which operator classes occur: a phase with nothing to do is skipped.
    bool powers = false, functions = false, products = false, sums = false;
    for (int k = L + 1; k < R; ++k) {
      const unsigned char c = text.chars[k];
      powers = powers || c == '^';
      functions = functions || IsFunctionCode(c);
      products = products || c == '*' || c == '/';
      sums = sums || c == '+' || c == '-';
    }
    // Powers, left to right.
    for (int k = L + 1; powers && k < R;) {
      if (text.chars[k] != '^') {
        ++k;
        continue;
      }
      if (!HasOperands(text, L, R, k)) return messages::kMalformed;
      text.Collapse(k - 1, k + 1, PowerValue(text.slots[k - 1], text.slots[k + 1]));
      R -= 2;
    }
    // Functions, each on the marker behind it.
    for (int k = L + 1; functions && k < R;) {
      const unsigned char code = text.chars[k];
      if (!IsFunctionCode(code)) {
        ++k;
        continue;
      }
      if (k + 1 >= R || text.chars[k + 1] != kMarker) return messages::kMalformed;
      double result = 0.0;
      if (const Message failed = ApplyFunction(code, text.slots[k + 1], result); !failed.empty())
        return failed;
      text.Collapse(k, k + 1, result);
      R -= 1;
    }
    // Multiplication and division, left to right.
    for (int k = L + 1; products && k < R;) {
      const unsigned char op = text.chars[k];
      if (op != '*' && op != '/') {
        ++k;
        continue;
      }
      if (!HasOperands(text, L, R, k)) return messages::kMalformed;
      const long double a = text.slots[k - 1];
      const double b = text.slots[k + 1];
      if (op == '/' && std::fabs(static_cast<long double>(b)) <= kDivisorBound)
        return messages::kDivisionByZero;
      text.Collapse(k - 1, k + 1, Stored(op == '*' ? a * b : a / b));
      R -= 2;
    }
    // The unary minus, only ever first in its group.
    if (text.chars[L + 1] == kUnaryMinus) {
      if (L + 2 >= R || text.chars[L + 2] != kMarker) return messages::kMalformed;
      text.Collapse(L + 1, L + 2, -text.slots[L + 2]);
      R -= 1;
    }
    // Addition and subtraction, left to right.
    for (int k = L + 1; sums && k < R;) {
      const unsigned char op = text.chars[k];
      if (op != '+' && op != '-') {
        ++k;
        continue;
      }
      if (!HasOperands(text, L, R, k)) return messages::kMalformed;
      const long double a = text.slots[k - 1];
      const double b = text.slots[k + 1];
      text.Collapse(k - 1, k + 1, Stored(op == '+' ? a + b : a - b));
      R -= 2;
    }
  }
  // Close: "(h)" becomes "h". An empty group only ever is the whole text.
  const bool single = R == L + 2 && text.chars[L + 1] == kMarker;
  const bool emptyText = R == L + 1 && R == text.length;
  if (!single && !emptyText) return messages::kMalformed;
  text.Collapse(L, L + 2, text.slots[L + 1]);
  return {};
}

}  // namespace evaluator
