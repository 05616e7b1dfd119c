// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the formula targets evaluate: the sets of variables, and which texts
// they leave out.

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "evaluator/Calcul.h"
#include "platform/core/Fault.h"

namespace fuzz {

// Sets of variables chosen to reach the checks and the faults. A whole
// exponent of magnitude k costs k multiplications, about 10 ns each here, so
// N stays within a thousand; literals and S reach the exponents
// beyond the 32-bit range.
inline constexpr evaluator::TCalculForm kFaultVariables[] = {
    // Zeros: division, logarithms, 0^0 and 0 to a negative power.
    {.X = 0, .Y = 0, .T = 0, .J = 0, .R = 0, .S = 0, .C = 0, .N = 0},
    // Ordinary values, a divisor at the division's bound.
    {.X = 0.5, .Y = -2, .T = 1e-12, .J = -0.75, .R = 1.25, .S = 3, .C = 1, .N = 7},
    // Negative bases with whole and fractional exponents.
    {.X = -2, .Y = -0.5, .T = 2.5, .J = -3, .R = 0.5, .S = -1, .C = 1.5, .N = -3},
    // Huge values: overflows, exponentials, large sine arguments, 32-bit ends.
    {.X = 1e308, .Y = -1.7976931348623157e308, .T = 1e154, .J = -1e200, .R = 710,
     .S = 1e16, .C = 2147483647.5, .N = 1000},
    // Tiny values, subnormals, the logarithm's and the divisor's bounds, -0.
    {.X = 4.9406564584124654e-324, .Y = -2.2250738585072014e-308, .T = 1e-10, .J = 1e-12,
     .R = -1.0000000000000001e-12, .S = 1.0000000000000002e-10, .C = -0.0, .N = -1000},
    // The ends of the functions' domains: pi/2, +-1, factorials past the 32-bit range.
    {.X = 1.5707963267948966, .Y = 1, .T = -1, .J = 170, .R = 171, .S = 3.141592653589793,
     .C = 13, .N = 13},
};

// Whether a power's whole exponent may exceed a hundred thousand: one
// written with more than five digits, or a parenthesised one that does at
// one of the sets. Such a power of a base near 1 takes up to 2^31
// multiplications, seconds for one evaluation, by design; the targets leave
// these texts out, so that their time goes to other inputs. A text longer
// than the evaluator takes (254 characters besides blanks) it refuses at once.
inline bool MayRaiseToAHugePower(std::string_view text) {
  std::size_t characters = 0;
  for (const char c : text) characters += c != ' ' && c != '\t' ? 1 : 0;
  if (characters > 254) return false;
  for (std::size_t i = text.find('^'); i < text.size(); i = text.find('^', i + 1)) {
    std::size_t k = i + 1;
    while (k < text.size() && text[k] == ' ') ++k;
    if (k < text.size() && text[k] == '(') {
      std::size_t end = k;
      for (int depth = 0; end < text.size(); ++end) {
        depth += text[end] == '(' ? 1 : text[end] == ')' ? -1 : 0;
        if (depth == 0) break;
      }
      const std::string_view group = text.substr(k, end - k + 1);
      if (MayRaiseToAHugePower(group.substr(1))) return true;
      for (const evaluator::TCalculForm& form : kFaultVariables) {
        double value = 0;
        std::string message;
        try {
          evaluator::EvaluateFormula(form, group, value, message);
        } catch (const platform::Fault&) {
          continue;
        }
        if (message.empty() && std::fabs(value) > 1e5) return true;
      }
      i = end;  // the group's own powers are checked
      continue;
    }
    while (k < text.size() && (text[k] == '-' || text[k] == '0')) ++k;
    std::size_t digits = 0;
    for (; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k) ++digits;
    if (digits > 5) return true;
  }
  return false;
}

}  // namespace fuzz
