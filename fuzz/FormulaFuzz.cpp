// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: any byte string as a formula, evaluated at each set of
// variables. Besides crashes and the sanitizers' findings it stops on a
// result that breaks the evaluator's contract: a value that is not finite, a
// failure without 1e20 as its value, an exception other than a fault, and
// the reduction's guard, which no formula passing the syntax check may reach.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "evaluator/Calcul.h"
#include "evaluator/Messages.h"
#include "fuzz/FormulaInputs.h"
#include "platform/core/Fault.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (fuzz::MayRaiseToAHugePower(text)) return -1;  // not kept in the corpus
  for (const evaluator::TCalculForm& form : fuzz::kFaultVariables) {
    double value = 0;
    std::string errorText = "left over";
    try {
      evaluator::EvaluateFormula(form, text, value, errorText);
    } catch (const platform::Fault&) {
      continue;
    }
    const bool broken = errorText.empty() ? !std::isfinite(value)
                                          : value != 1e20 || errorText == evaluator::messages::kMalformed;
    if (broken) {
      std::fprintf(stderr, "broken contract at X = %g: value %.17g, message \"%s\"\n", form.X,
                   value, errorText.c_str());
      std::abort();
    }
  }
  return 0;
}
