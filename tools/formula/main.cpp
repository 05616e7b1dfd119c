// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// formula 'TEXT' [NAME=VALUE ...]: evaluates a formula as the surface
// programs' panels do, for trying it before typing it into a panel.
// NAME is one of x y t j r s c n (any case); values are read with the
// panels' number rule, n must be a whole number.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "evaluator/Calcul.h"
#include "platform/core/Codepage.h"
#include "platform/core/Fault.h"
#include "platform/core/NumberText.h"

namespace {

constexpr int kUsageError = 2;

int Usage(std::string_view problem) {
  std::cerr << "formula: " << problem << "\n"
            << "usage: formula 'TEXT' [NAME=VALUE ...]   NAME: x y t j r s c n\n";
  return kUsageError;
}

// Stores one NAME=VALUE argument in the form; an empty result means success.
std::optional<std::string> Assign(evaluator::TCalculForm& form, std::string_view argument) {
  const auto equals = argument.find('=');
  if (equals != 1) return "expected NAME=VALUE: " + std::string(argument);
  const char name = static_cast<char>(argument[0] | 0x20);  // ASCII lower case
  const std::string_view text = argument.substr(2);
  double value = 0;
  try {
    value = platform::ReadNumber(text);
  } catch (const platform::Fault&) {
    return "value out of range: " + std::string(argument);
  }
  switch (name) {
    case 'x':
      form.X = value;
      break;
    case 'y':
      form.Y = value;
      break;
    case 't':
      form.T = value;
      break;
    case 'j':
      form.J = value;
      break;
    case 'r':
      form.R = value;
      break;
    case 's':
      form.S = value;
      break;
    case 'c':
      form.C = value;
      break;
    case 'n':
      if (value != std::trunc(value) || value < -2147483648.0 || value > 2147483647.0)
        return "n takes a whole 32-bit number: " + std::string(argument);
      form.N = static_cast<std::int32_t>(value);
      break;
    default:
      return "unknown variable: " + std::string(argument);
  }
  return std::nullopt;
}

std::string Digits17(double value) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
  return std::string(buffer, result.ptr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage("missing formula");
  evaluator::TCalculForm form;
  for (int k = 2; k < argc; ++k)
    if (const auto problem = Assign(form, argv[k])) return Usage(*problem);

  const std::string text = platform::Utf8ToCodepage(argv[1]);
  double value = 0;
  std::string errorText;
  try {
    evaluator::EvaluateFormula(form, text, value, errorText);
  } catch (const platform::Fault& fault) {
    std::cout << "fault: " << fault.what() << "\n";
    return 1;
  }
  if (!errorText.empty()) {
    std::cout << "error: " << errorText << "\n";
    return 1;
  }
  std::cout << Digits17(value) << "\n";
  return 0;
}
