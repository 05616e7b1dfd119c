// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The syntax check between preprocessing and reduction. The reduction
// assumes that every operator has a marker on each side, that a function is
// followed by its argument and that the parentheses balance; this check
// accepts exactly such texts and names what is wrong with any other.

#include <array>

#include "Messages.h"
#include "WorkingText.h"

namespace evaluator {
namespace {

// Character classes of the coded text.
enum Class : unsigned char {
  kMarkerClass,
  kOpenClass,
  kCloseClass,
  kPowerClass,     // ^
  kOperatorClass,  // * / +
  kMinusClass,     // binary -
  kUnaryClass,     // the unary minus code
  kFunctionClass,  // a function code
  kLetterClass,
  kOtherClass,
  kClassCount
};

constexpr std::array<Class, 256> kClasses = [] {
  std::array<Class, 256> classes{};
  classes.fill(kOtherClass);
  classes[kMarker] = kMarkerClass;
  classes['('] = kOpenClass;
  classes[')'] = kCloseClass;
  classes['^'] = kPowerClass;
  classes['*'] = classes['/'] = classes['+'] = kOperatorClass;
  classes['-'] = kMinusClass;
  classes[kUnaryMinus] = kUnaryClass;
  for (int c = kSine; c <= kFactorial; ++c) classes[c] = kFunctionClass;
  for (int c = 'A'; c <= 'Z'; ++c) classes[c] = kLetterClass;
  return classes;
}();

// States: an operand is expected after "(", after "^", after a function, or
// after another operator (or at the start); or an operator is expected after
// a marker or ")". The transitions below name the first thing wrong.
enum State : unsigned char {
  kAfterOpen,
  kAfterPower,
  kAfterFunction,
  kAfterOperator,
  kAfterOperand,
  kStateCount
};

enum Outcome : unsigned char {
  kToAfterOpen = kAfterOpen,
  kToAfterPower = kAfterPower,
  kToAfterFunction = kAfterFunction,
  kToAfterOperator = kAfterOperator,
  kToAfterOperand = kAfterOperand,
  kUnknownLetter = kStateCount,
  kUnknownCharacter,
  kMissingArgument,
  kEmptyParentheses,
  kMissingOperand,
  kMisplacedUnaryMinus,
  kFunctionAfterPower,
  kMissingOperator,
};

constexpr Message kOutcomeMessages[] = {
    messages::kUnknownLetter,      messages::kUnknownCharacter, messages::kMissingArgument,
    messages::kEmptyParentheses,   messages::kMissingOperand,   messages::kMisplacedUnaryMinus,
    messages::kFunctionAfterPower, messages::kMissingOperator,
};

// Where an operand is expected (the state tells what came before it).
constexpr Outcome ExpectingOperand(State state, Class c) {
  if (state == kAfterFunction && c != kMarkerClass && c != kOpenClass) return kMissingArgument;
  switch (c) {
    case kMarkerClass:
      return kToAfterOperand;
    case kOpenClass:
      return kToAfterOpen;
    case kCloseClass:
      return state == kAfterOpen ? kEmptyParentheses : kMissingOperand;
    case kUnaryClass:
      return state == kAfterOpen ? kToAfterOperator : kMisplacedUnaryMinus;
    case kMinusClass:  // a minus sign after "(" was coded as the unary minus
      return kMisplacedUnaryMinus;
    case kPowerClass:
    case kOperatorClass:
      return kMissingOperand;
    default:  // a function code
      return state == kAfterPower ? kFunctionAfterPower : kToAfterFunction;
  }
}

// Where an operator is expected.
constexpr Outcome ExpectingOperator(Class c) {
  switch (c) {
    case kPowerClass:
      return kToAfterPower;
    case kOperatorClass:
    case kMinusClass:
      return kToAfterOperator;
    case kCloseClass:
      return kToAfterOperand;
    case kUnaryClass:
      return kMisplacedUnaryMinus;
    default:  // a marker, "(" or a function code
      return kMissingOperator;
  }
}

constexpr std::array<std::array<Outcome, kClassCount>, kStateCount> kTransitions = [] {
  std::array<std::array<Outcome, kClassCount>, kStateCount> table{};
  for (int s = 0; s < kStateCount; ++s)
    for (int c = 0; c < kClassCount; ++c) {
      const auto state = static_cast<State>(s);
      const auto cls = static_cast<Class>(c);
      table[s][c] = cls == kLetterClass      ? kUnknownLetter
                    : cls == kOtherClass     ? kUnknownCharacter
                    : state == kAfterOperand ? ExpectingOperator(cls)
                                             : ExpectingOperand(state, cls);
    }
  return table;
}();

// The state after an accepted character of each class.
constexpr std::array<State, kClassCount> kStateAfter = [] {
  std::array<State, kClassCount> states{};
  states.fill(kAfterOperator);  // * / + - and the unary minus
  states[kMarkerClass] = states[kCloseClass] = kAfterOperand;
  states[kOpenClass] = kAfterOpen;
  states[kPowerClass] = kAfterPower;
  states[kFunctionClass] = kAfterFunction;
  return states;
}();

}  // namespace

Message CheckSyntax(const WorkingText& text) {
  // The empty formula: its value is the unwritten slot.
  if (text.length == 2 && text.chars[1] == '(' && text.chars[2] == ')') return {};

  int depth = 0;
  // The state after an accepted character depends on that character alone,
  // so it is read from a table rather than carried from step to step.
  Class previous = kOperatorClass;
  for (int i = 1; i <= text.length; ++i) {
    const Class c = kClasses[text.chars[i]];
    const Outcome next = kTransitions[kStateAfter[previous]][c];
    if (next >= kUnknownLetter) return kOutcomeMessages[next - kUnknownLetter];
    if (c == kOpenClass) {
      ++depth;
    } else if (c == kCloseClass) {
      if (--depth == 0 && i != text.length) return messages::kMissingLeftParenthesis;
    }
    previous = c;
  }
  if (depth != 0) return messages::kMissingRightParenthesis;
  return {};
}

}  // namespace evaluator
