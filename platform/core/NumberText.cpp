// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NumberText.h"

#include <cmath>
#include <cstdint>

#include "DecimalText.h"
#include "Fault.h"

namespace platform {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Converts a decimal text (digits, optional fraction, optional exponent) to a
// double through extended precision.
double DecimalToDouble(const std::string& text, bool negative) {
  const ExtendedReading reading = ReadExtended(text);
  // A tiny value reads as zero, a huge one overflows.
  if (reading.range == DecimalRange::TooSmall) return negative ? -0.0 : 0.0;
  if (reading.range == DecimalRange::TooLarge) RaiseFault(FaultKind::Overflow);
  return Stored(negative ? -reading.value : reading.value);
}

}  // namespace

double ReadNumber(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  std::string digitsOnly;  // every digit read, for the failure value
  std::string decimal;     // the well-formed number read so far
  auto fail = [&]() -> double {
    if (digitsOnly.empty()) return 0.0;
    return DecimalToDouble(digitsOnly, false);
  };
  while (i < n && text[i] == ' ') ++i;
  if (i == n) return 0.0;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') {
    negative = text[i] == '-';
    ++i;
  }
  bool mantissaDigit = false;
  while (i < n && IsDigit(text[i])) {
    decimal += text[i];
    digitsOnly += text[i];
    mantissaDigit = true;
    ++i;
  }
  if (i < n && text[i] == '.') {
    decimal += '.';
    ++i;
    while (i < n && IsDigit(text[i])) {
      decimal += text[i];
      digitsOnly += text[i];
      mantissaDigit = true;
      ++i;
    }
  }
  if (!mantissaDigit) return fail();
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    decimal += 'e';
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      decimal += text[i];
      ++i;
    }
    bool exponentDigit = false;
    while (i < n && IsDigit(text[i])) {
      decimal += text[i];
      digitsOnly += text[i];
      exponentDigit = true;
      ++i;
    }
    if (!exponentDigit) return fail();
  }
  if (i != n) return fail();
  if (decimal.front() == '.') decimal.insert(decimal.begin(), '0');
  return DecimalToDouble(decimal, negative);
}

std::string FormatFixed2(double value) {
  // value * 100 is exact in extended precision (53 + 7 bits), so roundl
  // rounds the exact product, a half away from zero.
  const long double hundredths = std::round(static_cast<long double>(value) * 100.0L);
  std::string text;
  if (std::fabs(hundredths) < 9.0e18L) {
    const std::int64_t q = static_cast<std::int64_t>(hundredths);
    const std::uint64_t a = q < 0 ? static_cast<std::uint64_t>(-q) : static_cast<std::uint64_t>(q);
    std::string digits = std::to_string(a / 100);
    const unsigned cents = static_cast<unsigned>(a % 100);
    text = (q < 0 ? "-" : "") + digits + '.' + char('0' + cents / 10) + char('0' + cents % 10);
  } else {
    // Such a double is a whole number: its exact fixed text has no rounding to do.
    text = FixedText(value, 2);
  }
  if (text.size() < 4) text.insert(0, 4 - text.size(), ' ');
  return text;
}

}  // namespace platform
