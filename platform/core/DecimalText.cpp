// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DecimalText.h"

#include <cfloat>
#include <cmath>
#include <string>

// The standard library's floating-point <charconv> where it has it (it
// announces it with __cpp_lib_to_chars); the C library in the C locale
// otherwise, as the web build's library lacks it. strtod and printf follow the
// thread's locale (a Czech one writes a decimal comma), so they run with the C
// locale's numbers set for the thread. The web build's library knows only the
// C locale; DG_DECIMAL_TEXT_C_LIBRARY takes this way on the desktop too, for
// its test.
#include <charconv>
#if defined(__cpp_lib_to_chars) && !defined(DG_DECIMAL_TEXT_C_LIBRARY)
#define DG_DECIMAL_TEXT_CHARCONV 1
#include <system_error>
#else
#define DG_DECIMAL_TEXT_CHARCONV 0
#include <locale.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#endif

namespace platform {
namespace {

// A significand rounded up past the largest long double is out of range too.
ExtendedReading WithinRange(ExtendedReading reading) {
  if (std::isinf(reading.value)) return {0.0L, DecimalRange::TooLarge};
  return reading;
}

#if DG_DECIMAL_TEXT_CHARCONV

// The power of ten of the leading nonzero digit of a decimal text, clamped.
long long DecimalExponent(std::string_view text) {
  const auto e = text.find_first_of("eE");
  const std::string_view mantissa = text.substr(0, e);
  long long exponent = 0;
  if (e != std::string_view::npos) {
    std::size_t k = e + 1;
    const bool negative = k < text.size() && text[k] == '-';
    if (k < text.size() && (text[k] == '-' || text[k] == '+')) ++k;
    for (; k < text.size(); ++k) {
      exponent = exponent * 10 + (text[k] - '0');
      if (exponent > 100000000) break;
    }
    if (negative) exponent = -exponent;
  }
  const auto point = mantissa.find('.');
  const std::size_t integerDigits = point == std::string_view::npos ? mantissa.size() : point;
  const auto firstNonZero = mantissa.find_first_not_of("0.");
  if (firstNonZero == std::string_view::npos) return -1;
  const long long lead = firstNonZero < integerDigits
                             ? static_cast<long long>(integerDigits - firstNonZero) - 1
                             : -static_cast<long long>(firstNonZero - integerDigits);
  return lead + exponent;
}

#else

// The C locale's numbers for this thread while it lives.
class CNumericLocale {
 public:
  CNumericLocale() : c_(::newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0))) {
    if (c_ != static_cast<locale_t>(0)) previous_ = ::uselocale(c_);
  }
  ~CNumericLocale() {
    if (c_ == static_cast<locale_t>(0)) return;
    ::uselocale(previous_);
    ::freelocale(c_);
  }
  CNumericLocale(const CNumericLocale&) = delete;
  CNumericLocale& operator=(const CNumericLocale&) = delete;

 private:
  locale_t c_;
  locale_t previous_ = static_cast<locale_t>(0);
};

// Significant digits without trailing zeros and the power of ten of the first.
struct Digits {
  std::string digits;
  int exponent = 0;
};

// m * 10^scale if it reads back as `magnitude`.
bool ReadsBack(std::uint64_t m, int scale, double magnitude, Digits& found) {
  if (m == 0) return false;
  const std::string digits = std::to_string(m);
  const std::string text = digits + 'e' + std::to_string(scale);
  if (std::strtod(text.c_str(), nullptr) != magnitude) return false;
  found.digits = digits.substr(0, digits.find_last_not_of('0') + 1);
  found.exponent = scale + static_cast<int>(digits.size()) - 1;
  return true;
}

// The fewest digits that read back as `magnitude` (finite, positive): for each
// count, the nearest decimal of that many digits, or its neighbours, which the
// uneven gaps at a power of two can let through instead.
Digits ShortestDigits(double magnitude) {
  Digits found;
  for (int count = 1; count <= 17; ++count) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", count - 1, magnitude);
    std::uint64_t m = 0;
    const char* c = text;
    for (; *c != 'e'; ++c)
      if (*c != '.') m = m * 10 + static_cast<std::uint64_t>(*c - '0');
    const int scale = std::atoi(c + 1) - (count - 1);
    if (ReadsBack(m, scale, magnitude, found) || ReadsBack(m + 1, scale, magnitude, found) ||
        ReadsBack(m - 1, scale, magnitude, found))
      return found;
  }
  return found;  // 17 digits always read back
}

// As <charconv> lays out the shortest digits of `magnitude`: fixed or
// scientific, whichever is shorter, fixed on a tie; a whole number in fixed
// notation with all its exact digits, the exponent with a sign and at least
// two digits.
std::string LaidOut(const Digits& d, double magnitude, bool negative) {
  const int n = static_cast<int>(d.digits.size());
  std::string fixed;
  if (d.exponent < 0) {
    fixed = "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
  } else if (d.exponent + 1 >= n) {
    char whole[400];  // the largest double has 309 digits
    const int length = std::snprintf(whole, sizeof whole, "%.0f", magnitude);
    fixed.assign(whole, length > 0 ? static_cast<std::size_t>(length) : 0);
  } else {
    fixed = d.digits.substr(0, static_cast<std::size_t>(d.exponent + 1)) + '.' +
            d.digits.substr(static_cast<std::size_t>(d.exponent + 1));
  }
  std::string scientific = d.digits.substr(0, 1);
  if (n > 1) scientific += '.' + d.digits.substr(1);
  const int e = d.exponent < 0 ? -d.exponent : d.exponent;
  scientific += d.exponent < 0 ? "e-" : "e+";
  if (e < 10) scientific += '0';
  scientific += std::to_string(e);
  const std::string& shorter = fixed.size() <= scientific.size() ? fixed : scientific;
  return (negative ? "-" : "") + shorter;
}

#endif

}  // namespace

long double ExtendedSignificand(long double value) {
  if constexpr (LDBL_MANT_DIG > 64) {
    if (value == 0.0L || !std::isfinite(value)) return value;
    int exponent = 0;
    const long double fraction = std::frexp(value, &exponent);  // in [0.5, 1)
    return std::ldexp(std::nearbyint(std::ldexp(fraction, 64)), exponent - 64);
  }
  return value;
}

#if DG_DECIMAL_TEXT_CHARCONV

std::string ShortestText(double value) {
  char buffer[64];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string FixedText(double value, int decimals) {
  char buffer[400];  // the largest double has 309 integer digits
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr;
  return std::string(buffer, end);
}

ExtendedReading ReadExtended(std::string_view text) {
  ExtendedReading reading;
  long double value = 0.0L;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // from_chars does not say which way the value left the range.
    reading.range = DecimalExponent(text) < 0 ? DecimalRange::TooSmall : DecimalRange::TooLarge;
    return reading;
  }
  if (result.ec == std::errc()) reading.value = ExtendedSignificand(value);
  return WithinRange(reading);
}

#else

std::string ShortestText(double value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0.0) return std::signbit(value) ? "-0" : "0";
  const CNumericLocale c;
  return LaidOut(ShortestDigits(std::fabs(value)), std::fabs(value), value < 0);
}

std::string FixedText(double value, int decimals) {
  const CNumericLocale c;
  char buffer[400];  // the largest double has 309 integer digits
  const int length = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return std::string(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
}

ExtendedReading ReadExtended(std::string_view text) {
  ExtendedReading reading;
  if (text.empty() || text.front() < '0' || text.front() > '9') return reading;
  const std::string terminated(text);
  const CNumericLocale c;
  errno = 0;
  const long double value = std::strtold(terminated.c_str(), nullptr);
  if (errno == ERANGE && (std::isinf(value) || value == 0.0L)) {
    reading.range = value == 0.0L ? DecimalRange::TooSmall : DecimalRange::TooLarge;
    return reading;
  }
  reading.value = ExtendedSignificand(value);
  return WithinRange(reading);
}

#endif

}  // namespace platform
