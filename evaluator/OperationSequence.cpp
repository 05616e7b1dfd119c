// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OperationSequence.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "Messages.h"
#include "platform/core/Fault.h"

namespace evaluator {
namespace {

using Kind = OperationSequence::Kind;
using Operation = OperationSequence::Operation;

// Operands and results never outnumber the positions of a working text.
constexpr std::size_t kMaxRegisters = kMaxWorkingLength + 2;

// One operation on the registers, computed as the reduction's phase computes
// it on the slots; a failed check leaves the registers alone.
inline Message Perform(const Operation& op, double* registers) {
  double& a = registers[op.a];
  switch (op.kind) {
    case Kind::kPower:
      return PowerValue(a, registers[op.b], a);
    case Kind::kWholePower:
      a = WholePower(a, op.whole);
      return {};
    case Kind::kFunction:
      return ApplyFunction(op.function, a, a);
    case Kind::kMultiply:
      a = platform::Stored(static_cast<long double>(a) * registers[op.b]);
      return {};
    case Kind::kDivide: {
      const double b = registers[op.b];
      if (std::fabs(static_cast<long double>(b)) <= kDivisorBound) return messages::kDivisionByZero;
      a = platform::Stored(static_cast<long double>(a) / b);
      return {};
    }
    case Kind::kNegate:
      a = -a;
      return {};
    case Kind::kAdd:
      a = platform::Stored(static_cast<long double>(a) + registers[op.b]);
      return {};
    case Kind::kSubtract:
      a = platform::Stored(static_cast<long double>(a) - registers[op.b]);
      return {};
  }
  return messages::kMalformed;
}

bool HasSecondOperand(Kind kind) {
  return kind != Kind::kWholePower && kind != Kind::kFunction && kind != Kind::kNegate;
}

}  // namespace

// Follows ReduceText and ReduceGroup over the text's structure: the groups in
// the order of their ")", in each group the phases in their order, each
// phase left to right, with a register in place of each marker's slot.
class SequenceCompiler {
 public:
  SequenceCompiler(const WorkingText& text, const VariableSlots& variables) : text_(text) {
    letters_.fill(0);
    for (int i = 0; i < variables.count; ++i)
      letters_[variables.positions[i]] = variables.letters[i];
  }

  std::optional<OperationSequence> Compile() {
    Items items;
    std::vector<std::size_t> opened;  // where in items the unclosed "(" stand
    for (int r = 1; r <= text_.length; ++r) {
      const unsigned char c = text_.chars[r];
      if (c == kMarker) {
        if (!MarkerRegister(r)) return std::nullopt;
        items.push_back({kMarker, last_});
      } else if (c == '(') {
        opened.push_back(items.size());
        items.push_back({c, 0});
      } else if (c == ')') {
        if (opened.empty()) return std::nullopt;
        const std::size_t open = opened.back();
        opened.pop_back();
        Items group(items.begin() + static_cast<std::ptrdiff_t>(open) + 1, items.end());
        // An empty group takes the slot of its ")".
        if (group.empty() ? !NewRegister(text_.slots[r], true) : !Group(group)) return std::nullopt;
        items.resize(open);
        items.push_back({kMarker, last_});
      } else {
        items.push_back({c, 0});
      }
    }
    if (!opened.empty() || items.size() != 1 || items[0].c != kMarker) return std::nullopt;
    sequence_.result_ = items[0].reg;
    return std::move(sequence_);
  }

 private:
  struct Item {
    unsigned char c;
    std::uint16_t reg;  // a marker's register
  };
  using Items = std::vector<Item>;

  // A new register, in last_; false beyond the registers' capacity.
  bool NewRegister(double value, bool known) {
    if (sequence_.initial_.size() >= kMaxRegisters) return false;
    last_ = static_cast<std::uint16_t>(sequence_.initial_.size());
    sequence_.initial_.push_back(value);
    known_.push_back(known);
    return true;
  }

  // The register of the marker at position r: a variable's or a constant's.
  bool MarkerRegister(int r) {
    const unsigned char letter = letters_[static_cast<std::size_t>(r)];
    if (!NewRegister(text_.slots[r], letter == 0)) return false;
    if (letter != 0) sequence_.variables_.emplace_back(last_, letter);
    return true;
  }

  // Appends op, or does it now if its operands are constants and it neither
  // fails nor faults; one that does is kept to fail where the reduction does.
  void Emit(Operation op) {
    auto& values = sequence_.initial_;
    // A constant exponent decides the power's path: a whole one needs no
    // test at each evaluation.
    if (op.kind == Kind::kPower && known_[op.b] && values[op.b] != 0.0) {
      try {
        const std::int32_t whole = platform::TruncToInt32(values[op.b]);
        // Squaring by repeated multiplication is one rounded product: the
        // first step keeps the base (or faults as the product then does).
        if (values[op.b] == whole)
          op = whole == 2 ? Operation{Kind::kMultiply, 0, op.a, op.a, 0}
                          : Operation{Kind::kWholePower, 0, op.a, 0, whole};
      } catch (const platform::Fault&) {
        // Beyond the 32-bit range: the power faults at each evaluation.
      }
    }
    if (known_[op.a] && (!HasSecondOperand(op.kind) || known_[op.b])) {
      try {
        if (Perform(op, values.data()).empty()) return;
      } catch (const platform::Fault&) {
        // Kept, to fault at each evaluation.
      }
    }
    known_[op.a] = false;
    sequence_.operations_.push_back(op);
  }

  // One phase of ReduceGroup over group: reduce(out, group, r) handles the
  // phase's operator at r, out being the part already rewritten; false for a
  // shape that the reduction refuses.
  template <typename IsOperator, typename Reduce>
  static bool Phase(Items& group, IsOperator isOperator, Reduce reduce) {
    Items out;
    out.reserve(group.size());
    for (std::size_t r = 0; r < group.size(); ++r) {
      if (!isOperator(group[r].c)) {
        out.push_back(group[r]);
      } else if (!reduce(out, group, r)) {
        return false;
      }
    }
    group = std::move(out);
    return true;
  }

  // A binary operator at r between the marker before it and the one after.
  bool Binary(Items& out, const Items& group, std::size_t& r, Kind kind) {
    if (out.empty() || out.back().c != kMarker || r + 1 >= group.size() ||
        group[r + 1].c != kMarker)
      return false;
    Emit({kind, 0, out.back().reg, group[r + 1].reg, 0});
    ++r;
    return true;
  }

  // The group's inside, reduced to one marker (its register in last_).
  bool Group(Items& group) {
    const bool powers = Phase(
        group, [](unsigned char c) { return c == '^'; },
        [&](Items& out, const Items& g, std::size_t& r) {
          return Binary(out, g, r, Kind::kPower);
        });
    if (!powers) return false;
    const bool functions =
        Phase(group, IsFunctionCode, [&](Items& out, const Items& g, std::size_t& r) {
          if (r + 1 >= g.size() || g[r + 1].c != kMarker) return false;
          Emit({Kind::kFunction, g[r].c, g[r + 1].reg, 0, 0});
          out.push_back(g[++r]);
          return true;
        });
    if (!functions) return false;
    const bool products = Phase(
        group, [](unsigned char c) { return c == '*' || c == '/'; },
        [&](Items& out, const Items& g, std::size_t& r) {
          return Binary(out, g, r, g[r].c == '*' ? Kind::kMultiply : Kind::kDivide);
        });
    if (!products) return false;
    if (!group.empty() && group[0].c == kUnaryMinus) {
      if (group.size() < 2 || group[1].c != kMarker) return false;
      Emit({Kind::kNegate, 0, group[1].reg, 0, 0});
      group.erase(group.begin());
    }
    const bool sums = Phase(
        group, [](unsigned char c) { return c == '+' || c == '-'; },
        [&](Items& out, const Items& g, std::size_t& r) {
          return Binary(out, g, r, g[r].c == '+' ? Kind::kAdd : Kind::kSubtract);
        });
    if (!sums || group.size() != 1 || group[0].c != kMarker) return false;
    last_ = group[0].reg;
    return true;
  }

  const WorkingText& text_;
  // The letter of the variable whose marker stands at each position, or 0.
  std::array<unsigned char, kMaxWorkingLength + 2> letters_;
  OperationSequence sequence_;
  std::vector<bool> known_;  // whether a register's value is known already
  std::uint16_t last_ = 0;
};

std::optional<OperationSequence> OperationSequence::Compile(const WorkingText& text,
                                                            const VariableSlots& variables) {
  return SequenceCompiler(text, variables).Compile();
}

Message OperationSequence::Run(const TCalculForm& form, double& value) const {
  std::array<double, kMaxRegisters> registers;
  std::copy(initial_.begin(), initial_.end(), registers.begin());
  for (const auto& [reg, letter] : variables_) registers[reg] = VariableValue(form, letter);
  for (const Operation& op : operations_)
    if (const Message m = Perform(op, registers.data()); !m.empty()) return m;
  value = registers[result_];
  return {};
}

}  // namespace evaluator
