// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The state of one evaluation: the working text, rewritten in place into
// one-character tokens, and the value slots parallel to it. Positions count
// from 1, as slot and marker positions must stay aligned.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "Calcul.h"

namespace evaluator {

// The working text holds the formula and one pair of wrapping parentheses.
inline constexpr int kMaxFormulaLength = 254;
inline constexpr int kMaxWorkingLength = kMaxFormulaLength + 2;

// Code bytes of the rewritten text (Windows-1250 accented capitals).
inline constexpr unsigned char kUnaryMinus = 199;
inline constexpr unsigned char kSine = 200;
inline constexpr unsigned char kCosine = 201;
inline constexpr unsigned char kExponential = 202;
inline constexpr unsigned char kLogarithm = 203;
inline constexpr unsigned char kArctangent = 204;
inline constexpr unsigned char kTangent = 205;
inline constexpr unsigned char kSquare = 206;
inline constexpr unsigned char kSquareRoot = 207;
inline constexpr unsigned char kAbsolute = 208;
inline constexpr unsigned char kArcsine = 209;
inline constexpr unsigned char kArccosine = 210;
inline constexpr unsigned char kFactorial = 211;
inline constexpr unsigned char kMarker = 'h';

inline constexpr bool IsFunctionCode(unsigned char c) {
  return c >= kSine && c <= kFactorial;
}

inline constexpr double kUnwrittenSlot = 1e-20;
inline constexpr double kFailedValue = 1e20;

struct WorkingText {
  // chars[i] and slots[i] for positions 1..length; index 0 and the tail are
  // spare, so a look one place past the end stays inside the arrays.
  std::array<unsigned char, kMaxWorkingLength + 2> chars;
  std::array<double, kMaxWorkingLength + 2> slots;
  int length = 0;
  // A P dropped a character other than a letter (P5, P+1).
  bool piDroppedSymbol = false;

  // The character at position i, or 0 for a position beyond the end (0 is
  // never a name letter, so it matches nothing).
  unsigned char At(int i) const { return i <= length ? chars[i] : 0; }

  // Sets the text to "(" + formula + ")"; formula.size() <= kMaxFormulaLength.
  void Wrap(std::string_view formula) {
    length = static_cast<int>(formula.size()) + 2;
    chars[1] = '(';
    std::copy(formula.begin(), formula.end(), chars.begin() + 2);
    chars[length] = ')';
  }

  // Deletes count characters from position from on (clamped to the end); the
  // rest of the text moves left, and with Erase its slots too.
  void EraseChars(int from, int count) {
    count = std::min(count, length - from + 1);
    if (count <= 0) return;
    for (int i = from; i + count <= length; ++i) chars[i] = chars[i + count];
    length -= count;
  }
  void Erase(int from, int count) {
    count = std::min(count, length - from + 1);
    if (count <= 0) return;
    for (int i = from; i + count <= length; ++i) slots[i] = slots[i + count];
    EraseChars(from, count);
  }

  // Replaces the run a..b by one marker at a holding value; b may lie past
  // the end, which then ends the run.
  void Collapse(int a, int b, double value) {
    chars[a] = kMarker;
    slots[a] = value;
    Erase(a + 1, b - a);
  }

  std::string_view View() const {
    return {reinterpret_cast<const char*>(chars.data() + 1), static_cast<std::size_t>(length)};
  }
};

// An empty message means success; every other message ends the evaluation.
using Message = std::string_view;

// A function name or the unary minus: the code that replaces it and how many
// characters it replaces; code 0 where no name starts.
struct Name {
  unsigned char code = 0;
  int width = 0;
};
// The function name that the capital letter rest[0] starts, rest being the
// upper-cased text from that letter on.
Name RecogniseLetterName(std::string_view rest);

// Where the variables' values went: the position of each variable's marker
// and its letter, in text order. The rest of an encoded text depends on the
// formula alone.
struct VariableSlots {
  std::array<std::uint16_t, kMaxWorkingLength + 2> positions;
  std::array<unsigned char, kMaxWorkingLength + 2> letters;
  int count = 0;
};

// The value of the variable of letter (X, Y, T, J, R, S, C or N).
inline double VariableValue(const TCalculForm& form, unsigned char letter) {
  switch (letter) {
    case 'X':
      return form.X;
    case 'Y':
      return form.Y;
    case 'T':
      return form.T;
    case 'J':
      return form.J;
    case 'R':
      return form.R;
    case 'S':
      return form.S;
    case 'C':
      return form.C;
    default:
      return static_cast<double>(form.N);
  }
}

// Preprocessing, in this order; each returns the message of a malformed text.
void UpcaseText(WorkingText& text);
Message EncodeFunctions(WorkingText& text);
// EncodeFunctions on a text already upper-cased.
Message EncodeNames(WorkingText& text);
// With variables, also records where each variable's value went.
Message EncodeOperands(WorkingText& text, const TCalculForm& form,
                       VariableSlots* variables = nullptr);
// Accepts exactly the token strings that the reduction evaluates soundly.
Message CheckSyntax(const WorkingText& text);

// Sets the text to the formula without its blanks (spaces and tabs),
// upper-cased and wrapped in parentheses; false if it is too long.
bool WrapWithoutBlanks(WorkingText& text, std::string_view formula);

// The whole preparation of a formula as typed, checks in their order: the
// text without blanks wrapped and upper-cased, names and operands encoded,
// the syntax checked. An empty message leaves the text ready for ReduceText.
Message PrepareText(WorkingText& text, std::string_view formula, const TCalculForm& form,
                    VariableSlots* variables = nullptr);
// Reduces a prepared text to its value, innermost group first.
Message ReduceText(WorkingText& text, double& value);

// The function of code on x; a failed check leaves result alone.
Message ApplyFunction(unsigned char code, double x, double& result);
// A divisor at most this in magnitude (held in extended precision) fails
// the division's check.
inline constexpr long double kDivisorBound = 1e-12L;

// Reduction of the group with "(" at L and ")" at R.
Message ReduceGroup(WorkingText& text, int L, int R);
// base^exponent; a failed check leaves result alone.
Message PowerValue(double base, double exponent, double& result);
// base^whole by repeated multiplication or division.
double WholePower(double base, std::int32_t whole);
std::int32_t FactorialValue(double x);

// The value of a number token (digits with at most one point), read with the
// panels' number rule.
double NumberTokenValue(std::string_view token);

}  // namespace evaluator
