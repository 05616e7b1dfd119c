// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Floating-point faults as errors. The drawing and evaluation code checks its
// divisions, square roots and conversions at the points where a fault can
// arise and throws platform::Fault; the platform's default error box shows
// its text and the program goes on.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace platform {

enum class FaultKind { DivisionByZero, InvalidOperation, Overflow, RangeCheck };

const char* FaultText(FaultKind kind);

class Fault : public std::runtime_error {
 public:
  explicit Fault(FaultKind kind) : std::runtime_error(FaultText(kind)), kind_(kind) {}
  FaultKind Kind() const { return kind_; }

 private:
  FaultKind kind_;
};

[[noreturn]] void RaiseFault(FaultKind kind);

// Rounds an extended-precision intermediate to the double it is stored as.
// A result too large for a double is an overflow, a NaN an invalid operation.
inline double Stored(long double value) {
  const double d = static_cast<double>(value);
  if (!std::isfinite(d)) [[unlikely]]
    RaiseFault(std::isnan(d) ? FaultKind::InvalidOperation : FaultKind::Overflow);
  return d;
}

// a / b in extended precision: b = 0 is a division by zero, 0 / 0 an invalid operation.
inline long double Divide(long double a, long double b) {
  if (b == 0.0L) [[unlikely]]
    RaiseFault(a == 0.0L || std::isnan(a) ? FaultKind::InvalidOperation
                                          : FaultKind::DivisionByZero);
  return a / b;
}

// Square root; a negative argument is an invalid operation.
inline long double SquareRoot(long double x) {
  if (x < 0.0L || std::isnan(x)) [[unlikely]]
    RaiseFault(FaultKind::InvalidOperation);
  return std::sqrt(x);
}

// Nearest 32-bit integer, a half to the even neighbour. NaN or a value
// outside the 32-bit range is an invalid operation.
inline std::int32_t RoundToInt32(long double x) {
  const long double r = std::rint(x);  // the current mode: to nearest, a half to even
  if (!(r >= -2147483648.0L && r <= 2147483647.0L)) [[unlikely]]
    RaiseFault(FaultKind::InvalidOperation);
  // A whole number of 32 bits is a double exactly, and a double converts to
  // an integer without the x87's change of rounding mode.
  return static_cast<std::int32_t>(static_cast<double>(r));
}

// Truncation toward zero to a 32-bit integer, with the same range rule.
inline std::int32_t TruncToInt32(long double x) {
  const long double r = std::trunc(x);
  if (!(r >= -2147483648.0L && r <= 2147483647.0L)) [[unlikely]]
    RaiseFault(FaultKind::InvalidOperation);
  return static_cast<std::int32_t>(static_cast<double>(r));
}

}  // namespace platform
