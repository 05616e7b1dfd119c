// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Formula.h"

#include <algorithm>

#include "WorkingText.h"

namespace evaluator {

// A failed reading returns before anything is compiled or stored; Finish then reports the stored
// fault or message and never reaches the empty vectors.
Formula::Formula(std::string_view text) {
  // The variables' values go into slots that each evaluation overwrites, so
  // any store serves for the reading.
  WorkingText working;
  VariableSlots variables;
  try {
    failure_ = PrepareText(working, text, TCalculForm{}, &variables);
  } catch (const platform::Fault& fault) {
    fault_ = fault;
    return;
  }
  if (!failure_.empty()) return;
  operations_ = OperationSequence::Compile(working, variables);
  const auto length = static_cast<std::size_t>(working.length);
  // Index 0 here is position 1 of the working text, while variables_ keeps the 1-based positions:
  // "X+1" is wrapped as "(X+1)", so X has position 2 but sits at chars_[1].
  chars_.assign(working.chars.begin() + 1, working.chars.begin() + 1 + length);
  slots_.assign(working.slots.begin() + 1, working.slots.begin() + 1 + length);
  variables_.reserve(static_cast<std::size_t>(variables.count));
  for (int i = 0; i < variables.count; ++i)
    variables_.emplace_back(variables.positions[i], variables.letters[i]);
}

Message Formula::Reduce(const TCalculForm& form, double& value) const {
  // ReduceText overwrites characters and slots in place, so each call works on its own copy and
  // the stored text stays reusable.
  WorkingText working;
  working.length = static_cast<int>(chars_.size());
  std::copy(chars_.begin(), chars_.end(), working.chars.begin() + 1);
  std::copy(slots_.begin(), slots_.end(), working.slots.begin() + 1);
  // Must follow the copy of slots_, which would otherwise put back the zeros read from the default
  // store.
  for (const auto& [position, letter] : variables_)
    working.slots[position] = VariableValue(form, letter);
  return ReduceText(working, value);
}

// Reports as EvaluateFormula does: the reading's fault or message, or else
// what evaluation gives.
template <typename Evaluation>
void Formula::Finish(Evaluation evaluation, double& value, std::string& errorText) const {
  errorText.clear();
  // Thrown after errorText is cleared and before value is written, so the caller's value stays as
  // it was.
  if (fault_) throw *fault_;
  Message m = failure_;
  if (m.empty()) m = evaluation();
  if (!m.empty()) {
    errorText.assign(m);
    value = kFailedValue;
  }
}

void Formula::Evaluate(const TCalculForm& form, double& value, std::string& errorText) const {
  // Without operations the encoded text is reduced instead.
  Finish([&] { return operations_ ? operations_->Run(form, value) : Reduce(form, value); }, value,
         errorText);
}

void Formula::EvaluateByReduction(const TCalculForm& form, double& value,
                                  std::string& errorText) const {
  Finish([&] { return Reduce(form, value); }, value, errorText);
}

}  // namespace evaluator
