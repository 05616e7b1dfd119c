// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A formula read once and evaluated for many values of its variables, as a
// drawing evaluates each of its formulas thousands of times. Every evaluation
// gives what EvaluateFormula gives for the same text and variables: the same
// value to the bit, the same message, the same fault.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Calcul.h"
#include "OperationSequence.h"
#include "platform/core/Fault.h"

namespace evaluator {

class Formula {
 public:
  // Reads, encodes and checks text (as EvaluateFormula takes it) and turns
  // it into the operations of its reduction; only the variables' values are
  // left for each evaluation.
  explicit Formula(std::string_view text);

  // EvaluateFormula(form, text, value, errorText) for the text read, by
  // running the operations.
  void Evaluate(const TCalculForm& form, double& value, std::string& errorText) const;

  // The same by reducing the encoded text at each call, as EvaluateFormula
  // does after its reading: the reference that the operations are compared
  // against.
  void EvaluateByReduction(const TCalculForm& form, double& value, std::string& errorText) const;

 private:
  template <typename Evaluation>
  void Finish(Evaluation evaluation, double& value, std::string& errorText) const;
  Message Reduce(const TCalculForm& form, double& value) const;

  // What the text alone decides: a message of a malformed text, or a fault
  // raised while reading it; neither depends on the variables.
  std::string_view failure_;
  std::optional<platform::Fault> fault_;
  // The encoded text from position 1 on and its slots, the variables'
  // slots aside: their positions and letters.
  std::vector<unsigned char> chars_;
  std::vector<double> slots_;
  std::vector<std::pair<std::uint16_t, unsigned char>> variables_;
  // The operations of its reduction; none for a text whose shape the
  // reduction refuses (no text that passes the checks), which is reduced.
  std::optional<OperationSequence> operations_;
};

}  // namespace evaluator
