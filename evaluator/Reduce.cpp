// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reduction of one parenthesised group in place, operator class by operator
// class, and the arithmetic it needs. Intermediates are extended; every
// value is rounded to double when it is stored in a slot.

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "Circular.h"
#include "Messages.h"
#include "WorkingText.h"
#include "platform/core/ExtendedMath.h"
#include "platform/core/Fault.h"

namespace evaluator {
namespace {

using platform::Stored;

constexpr double kHalfPi = 1.5707963267948966;
// The logarithm's bound, held in extended precision; the double nearest to
// 1e-10 lies just above it and passes.
constexpr long double kLogarithmBound = 1e-10L;

// arctan(x / sqrt(1 - x*x)) for abs(x) < 1.
long double ArcsineCore(double x) {
  const long double e = x;
  return std::atan(e / std::sqrt(1.0L - e * e));
}

}  // namespace

Message ApplyFunction(unsigned char code, double x, double& result) {
  const long double e = x;
  switch (code) {
    case kSine:
      result = Stored(Sine(x));
      break;
    case kCosine:
      result = Stored(Cosine(x));
      break;
    case kExponential:
      result = Stored(platform::ExpL(e));
      break;
    case kLogarithm:
      if (e <= kLogarithmBound) return messages::kLogarithm;
      result = Stored(platform::LogL(e));
      break;
    case kArctangent:
      result = Stored(std::atan(e));
      break;
    case kTangent: {
      const SineAndCosine sc = SineCosine(x);
      if (sc.cosine == 0.0L) return messages::kTangent;
      result = Stored(sc.sine / sc.cosine);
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

namespace {

// Operator classes as bits, to learn in one look which phases have work.
enum : unsigned char { kPowerBit = 1, kFunctionBit = 2, kProductBit = 4, kSumBit = 8 };
constexpr std::array<unsigned char, 256> kOperatorClassOf = [] {
  std::array<unsigned char, 256> classes{};
  classes['^'] = kPowerBit;
  for (int c = kSine; c <= kFactorial; ++c) classes[c] = kFunctionBit;
  classes['*'] = classes['/'] = kProductBit;
  classes['+'] = classes['-'] = kSumBit;
  return classes;
}();

// One phase over the inside of the group (L, R), left to right. The group is
// rewritten onto itself: before the write position w stands the rewritten
// part, from the read position r on the unread part, so a reduction only
// steps r past its run and nothing behind it moves. reduce(c, w, r) handles
// an operator c of the phase at r: it writes the run's value into the slot
// of the run's first position (w - 1 for a binary operator; a function
// writes its marker at w and advances w) and moves r to the run's last
// character. At the end the rest of the text, from R on, moves left onto w,
// and R with it.
template <typename Reduce>
Message Phase(WorkingText& text, int L, int& R, unsigned char bit, Reduce reduce) {
  auto& chars = text.chars;
  auto& slots = text.slots;
  int w = L + 1;
  for (int r = L + 1; r < R; ++r) {
    const unsigned char c = chars[r];
    if (kOperatorClassOf[c] & bit) {
      if (const Message m = reduce(c, w, r); !m.empty()) return m;
      continue;
    }
    chars[w] = c;
    slots[w] = slots[r];
    ++w;
  }
  text.Erase(w, R - w);
  R = w;
  return {};
}

// Whether a binary operator at r (rewritten position w) has a marker on
// each side inside the group.
bool HasOperands(const WorkingText& text, int L, int R, int w, int r) {
  return w - 1 > L && r + 1 < R && text.chars[w - 1] == kMarker && text.chars[r + 1] == kMarker;
}

// A result that Stored would turn into a fault, or the check of division.
bool Storable(long double value, double& stored) {
  stored = static_cast<double>(value);
  return std::isfinite(stored);
}

// The inside of a group without powers, [unary minus] term (op term)...,
// each term a marker or a function code and its marker, evaluated in one
// pass from left to right: the functions, products and quotients, the unary
// minus and the sums give the same values as the phases one after another.
// As soon as a check would fail, a result would fault or the text is not of
// that shape, it gives up (false) with the text untouched, and the phases
// then run as written, finding the first failure in their own order. A
// function that faults here faults there too: every function before it has
// been applied the same way, and nothing else here faults.
bool QuickGroup(const WorkingText& text, int L, int R, double& value) {
  const auto& chars = text.chars;
  const auto& slots = text.slots;
  int k = L + 1;
  // Reads the term at k and moves k past it.
  auto term = [&](double& t) {
    const unsigned char c = chars[k];
    if (c == kMarker && k < R) {
      t = slots[k++];
      return true;
    }
    if (!IsFunctionCode(c) || k + 1 >= R || chars[k + 1] != kMarker) return false;
    if (!ApplyFunction(c, slots[k + 1], t).empty()) return false;
    k += 2;
    return true;
  };
  const bool negate = chars[k] == kUnaryMinus;
  k += negate;
  double sum = 0.0;
  unsigned char sumOperator = 0;  // 0 for the first run of products
  for (;;) {
    double product = 0.0;
    if (!term(product)) return false;
    while (chars[k] == '*' || chars[k] == '/') {
      const unsigned char op = chars[k++];
      double factor = 0.0;
      if (!term(factor)) return false;
      const long double a = product;
      if (op == '/' && std::fabs(static_cast<long double>(factor)) <= kDivisorBound) return false;
      if (!Storable(op == '*' ? a * factor : a / factor, product)) return false;
    }
    if (sumOperator == 0) {
      sum = negate ? -product : product;
    } else {
      const long double a = sum;
      if (!Storable(sumOperator == '+' ? a + product : a - product, sum)) return false;
    }
    if (k == R) break;
    sumOperator = chars[k++];
    if (sumOperator != '+' && sumOperator != '-') return false;
  }
  value = sum;
  return true;
}

}  // namespace

double WholePower(double base, std::int32_t whole) {
  // Repeated multiplication (or division) by the base, rounding every step.
  // Each step's magnitude depends on the last magnitude only, so once a step
  // keeps it, every later step keeps it and only the sign can change.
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

Message PowerValue(double base, double exponent, double& result) {
  if (exponent == 0.0) {
    result = 1.0;
    return {};
  }
  const std::int32_t whole = platform::TruncToInt32(exponent);
  if (exponent == whole) {
    result = WholePower(base, whole);
    return {};
  }
  // A fractional exponent has no real power of a negative base; a zero base
  // gives what a whole exponent of the same sign gives: 0, or for a negative
  // exponent the division by zero.
  if (base < 0.0) return messages::kNegativePowerBase;
  if (base == 0.0) {
    if (exponent < 0.0) platform::RaiseFault(platform::FaultKind::DivisionByZero);
    result = 0.0;
    return {};
  }
  result = Stored(platform::ExpL(exponent * platform::LogL(static_cast<long double>(base))));
  return {};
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
  auto& chars = text.chars;
  auto& slots = text.slots;
  if (L + 1 < R) {
    // Which operator classes occur: a phase with nothing to do is skipped.
    unsigned char present = 0;
    for (int k = L + 1; k < R; ++k) present |= kOperatorClassOf[chars[k]];
    Message failed;
    // Powers, left to right.
    if (present & kPowerBit)
      failed = Phase(text, L, R, kPowerBit, [&](unsigned char, int w, int& r) -> Message {
        if (!HasOperands(text, L, R, w, r)) return messages::kMalformed;
        if (const Message m = PowerValue(slots[w - 1], slots[r + 1], slots[w - 1]); !m.empty())
          return m;
        ++r;
        return {};
      });
    if (!failed.empty()) return failed;
    if (double value = 0.0; QuickGroup(text, L, R, value)) {
      text.Collapse(L, R, value);
      return {};
    }
    // Functions, each on the marker behind it.
    if (present & kFunctionBit)
      failed = Phase(text, L, R, kFunctionBit, [&](unsigned char code, int& w, int& r) -> Message {
        if (r + 1 >= R || chars[r + 1] != kMarker) return messages::kMalformed;
        double result = 0.0;
        if (const Message m = ApplyFunction(code, slots[r + 1], result); !m.empty()) return m;
        chars[w] = kMarker;
        slots[w] = result;
        ++w;
        ++r;
        return {};
      });
    if (!failed.empty()) return failed;
    // Multiplication and division, left to right.
    if (present & kProductBit)
      failed = Phase(text, L, R, kProductBit, [&](unsigned char op, int w, int& r) -> Message {
        if (!HasOperands(text, L, R, w, r)) return messages::kMalformed;
        const long double a = slots[w - 1];
        const double b = slots[r + 1];
        if (op == '/' && std::fabs(static_cast<long double>(b)) <= kDivisorBound)
          return messages::kDivisionByZero;
        slots[w - 1] = Stored(op == '*' ? a * b : a / b);
        ++r;
        return {};
      });
    if (!failed.empty()) return failed;
    // The unary minus, only ever first in its group.
    if (chars[L + 1] == kUnaryMinus) {
      if (L + 2 >= R || chars[L + 2] != kMarker) return messages::kMalformed;
      text.Collapse(L + 1, L + 2, -slots[L + 2]);
      R -= 1;
    }
    // Addition and subtraction, left to right.
    if (present & kSumBit)
      failed = Phase(text, L, R, kSumBit, [&](unsigned char op, int w, int& r) -> Message {
        if (!HasOperands(text, L, R, w, r)) return messages::kMalformed;
        const long double a = slots[w - 1];
        const double b = slots[r + 1];
        slots[w - 1] = Stored(op == '+' ? a + b : a - b);
        ++r;
        return {};
      });
    if (!failed.empty()) return failed;
  }
  // Close: "(h)" becomes "h". An empty group only ever is the whole text.
  const bool single = R == L + 2 && chars[L + 1] == kMarker;
  const bool emptyText = R == L + 1 && R == text.length;
  if (!single && !emptyText) return messages::kMalformed;
  text.Collapse(L, L + 2, slots[L + 1]);
  return {};
}

}  // namespace evaluator
