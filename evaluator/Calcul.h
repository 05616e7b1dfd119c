// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The formula evaluator: a formula text in the variables below evaluates to
// one double, or to one of the evaluator's Czech messages.

#include <cstdint>
#include <string>
#include <string_view>

namespace evaluator {

// The variable store the callers write before each evaluation.
struct TCalculForm {
  double X = 0, Y = 0, T = 0, J = 0, R = 0, S = 0, C = 0;
  std::int32_t N = 0;
};

// text is the formula as typed, 8-bit (Windows-1250). On success errorText is
// empty and value holds the result; on failure errorText holds the message
// (UTF-8) and value is 1e20. Arithmetic faults that no check covers throw
// platform::Fault.
void EvaluateFormula(const TCalculForm& form, std::string_view text, double& value,
                     std::string& errorText);

}  // namespace evaluator
