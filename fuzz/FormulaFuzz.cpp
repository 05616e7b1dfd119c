// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: any byte string as a formula. Besides crashes and the
// sanitizers' findings it stops on a result that breaks the evaluator's
// contract and on the reduction's guard, which no formula passing the
// syntax check may reach.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "evaluator/Calcul.h"
#include "evaluator/Messages.h"
#include "platform/core/Fault.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  evaluator::TCalculForm form;
  form.X = 0.5;
  form.Y = -2;
  form.T = 1e-12;
  form.J = -0.75;
  form.R = 1.25;
  form.S = 3;
  form.C = 1;
  form.N = 7;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  double value = 0;
  std::string errorText = "left over";
  try {
    evaluator::EvaluateFormula(form, text, value, errorText);
  } catch (const platform::Fault&) {
    return 0;
  }
  if (errorText.empty()) {
    if (!std::isfinite(value)) __builtin_trap();
  } else {
    if (value != 1e20) __builtin_trap();
    if (errorText == evaluator::messages::kMalformed) __builtin_trap();
  }
  return 0;
}
