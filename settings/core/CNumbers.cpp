// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/core/CNumbers.h"

#include <locale.h>

#include <cstdio>
#include <cstdlib>

namespace settings {
namespace {

// The C locale's numbers for this thread while it lives.
class CNumericLocale {
 public:
  CNumericLocale() : c_(::newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0))) {
    // Switches this thread alone; if newlocale failed, the thread keeps its current locale.
    if (c_ != static_cast<locale_t>(0)) previous_ = ::uselocale(c_);
  }
  ~CNumericLocale() {
    // The previous locale goes back first, as a locale must not be freed while in use.
    if (c_ == static_cast<locale_t>(0)) return;
    ::uselocale(previous_);
    ::freelocale(c_);
  }
  // A copy would free the same locale twice.
  CNumericLocale(const CNumericLocale&) = delete;
  CNumericLocale& operator=(const CNumericLocale&) = delete;

 private:
  locale_t c_;
  locale_t previous_ = static_cast<locale_t>(0);
};

}  // namespace

double ReadDecimal(std::string_view text, std::size_t& used) {
  // strtod needs a terminating zero, which a string_view need not have.
  const std::string terminated(text);
  const CNumericLocale c;
  char* end = nullptr;
  const double value = std::strtod(terminated.c_str(), &end);
  // With no number at the start, strtod leaves end at the beginning and this gives 0; "1.5e" gives
  // 3.
  used = static_cast<std::size_t>(end - terminated.c_str());
  return value;
}

std::string Significant15(double number) {
  const CNumericLocale c;
  // The longest finite result, such as "-1.23456789012345e-308", takes 22 characters and the zero.
  char text[32];
  const int length = std::snprintf(text, sizeof text, "%.15g", number);
  return std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0);
}

}  // namespace settings
