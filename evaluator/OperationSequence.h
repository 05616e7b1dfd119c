// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A prepared working text turned, once, into the operations that its
// reduction performs: the same operations in the same order on the same
// values, with the same roundings, checks and faults, so that running them
// gives what ReduceText gives for the same variables, with no text work.
// Each operand of the text has a register; an operation overwrites the
// register of its first operand with its result, as the reduction writes a
// run's value into the slot of the run's first position.

#include <cstdint>
#include <optional>
#include <vector>

#include "Calcul.h"
#include "WorkingText.h"

namespace evaluator {

class OperationSequence {
 public:
  // The operations of text (prepared by PrepareText; variables as PrepareText
  // recorded them). Operations on constants alone that neither fail a check
  // nor fault are done here. Nothing for a text of a shape that the
  // reduction refuses with its guard message, which no checked text has.
  static std::optional<OperationSequence> Compile(const WorkingText& text,
                                                  const VariableSlots& variables);

  // ReduceText of the text for these variables: the same value or message,
  // or the same fault thrown; value is written only on success.
  Message Run(const TCalculForm& form, double& value) const;

  enum class Kind : std::uint8_t {
    kPower,       // register a to the power of register b (PowerValue)
    kWholePower,  // register a to a constant whole power (WholePower)
    kFunction,    // a function of register a (ApplyFunction)
    kMultiply,
    kDivide,
    kNegate,
    kAdd,
    kSubtract,
  };
  struct Operation {
    Kind kind;
    unsigned char function;  // kFunction: the function's code
    std::uint16_t a, b;      // registers: a takes the result
    std::int32_t whole;      // kWholePower: the exponent
  };

 private:
  // The registers' values before the first operation: the constants, and
  // the results of operations done while compiling.
  std::vector<double> initial_;
  // The variables' registers and letters.
  std::vector<std::pair<std::uint16_t, unsigned char>> variables_;
  std::vector<Operation> operations_;
  std::uint16_t result_ = 0;

  friend class SequenceCompiler;
};

}  // namespace evaluator
