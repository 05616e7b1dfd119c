// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: any byte string as a formula, evaluated in two ways that
// must agree at every set of variables below: the value to the bit, the
// message and the fault. The first way of each pair is the reference. Each
// candidate reads the text once and is evaluated at every set, then at the
// first again, so that no evaluation may depend on the one before.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "evaluator/Calcul.h"
#include "evaluator/Formula.h"
#include "fuzz/FormulaInputs.h"
#include "platform/core/Fault.h"

namespace {

using evaluator::TCalculForm;

// What one evaluation gives.
struct Outcome {
  std::uint64_t valueBits = 0;
  std::string message;
  std::optional<platform::FaultKind> fault;
  bool operator==(const Outcome&) const = default;
};

// A formula read once, evaluated at one set of variables.
using Evaluation = std::function<Outcome(const TCalculForm&)>;
// A way of evaluating: what it makes of a text.
using Way = Evaluation (*)(std::string_view text);

template <class Evaluate>
Outcome OutcomeOf(Evaluate evaluate) {
  Outcome outcome;
  double value = -1;
  try {
    evaluate(value, outcome.message);
  } catch (const platform::Fault& fault) {
    outcome.fault = fault.Kind();
    return outcome;  // the value and message of a fault are not part of the contract
  }
  outcome.valueBits = std::bit_cast<std::uint64_t>(value);
  return outcome;
}

// A function called as EvaluateFormula is, the text read again at each
// evaluation.
template <auto evaluate>
Evaluation EachTime(std::string_view text) {
  return [text = std::string(text)](const TCalculForm& form) {
    return OutcomeOf([&](double& value, std::string& message) {
      evaluate(form, text, value, message);
    });
  };
}

// A class read from the text once, evaluated as Formula is.
template <class Read>
Evaluation ReadOnce(std::string_view text) {
  const auto formula = std::make_shared<const Read>(text);
  return [formula](const TCalculForm& form) {
    return OutcomeOf([&](double& value, std::string& message) {
      formula->Evaluate(form, value, message);
    });
  };
}

// Formula read once, its encoded text reduced at each evaluation: the
// reference that its operations are compared against.
Evaluation FormulaByReduction(std::string_view text) {
  const auto formula = std::make_shared<const evaluator::Formula>(text);
  return [formula](const TCalculForm& form) {
    return OutcomeOf([&](double& value, std::string& message) {
      formula->EvaluateByReduction(form, value, message);
    });
  };
}

struct Pair {
  const char* reference;
  Way referenceWay;
  const char* candidate;
  Way candidateWay;
};
// Each pair is one line: a function called as EvaluateFormula is goes in
// EachTime<>, a class read once as Formula is in ReadOnce<>.
const Pair kPairs[] = {
    {"EvaluateFormula", EachTime<evaluator::EvaluateFormula>, "Formula",
     ReadOnce<evaluator::Formula>},
    {"Formula::EvaluateByReduction", FormulaByReduction, "Formula", ReadOnce<evaluator::Formula>},
};

void Describe(const char* way, const Outcome& outcome) {
  std::fprintf(stderr, "  %s: value bits %016llx, message \"%s\", fault %d\n", way,
               static_cast<unsigned long long>(outcome.valueBits), outcome.message.c_str(),
               outcome.fault ? static_cast<int>(*outcome.fault) : -1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (fuzz::MayRaiseToAHugePower(text)) return -1;  // not kept in the corpus
  for (const Pair& pair : kPairs) {
    const Evaluation reference = pair.referenceWay(text);
    const Evaluation candidate = pair.candidateWay(text);
    constexpr std::size_t kCount = std::size(fuzz::kFaultVariables);
    for (std::size_t i = 0; i <= kCount; ++i) {
      const TCalculForm& form = fuzz::kFaultVariables[i % kCount];
      const Outcome expected = reference(form);
      const Outcome got = candidate(form);
      if (got == expected) continue;
      std::fprintf(stderr, "%s and %s differ at the variables of set %zu:\n", pair.reference,
                   pair.candidate, i % kCount);
      Describe(pair.reference, expected);
      Describe(pair.candidate, got);
      std::abort();
    }
  }
  return 0;
}
