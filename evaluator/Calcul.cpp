// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Calcul.h"

#include <array>

#include "Messages.h"
#include "WorkingText.h"

namespace evaluator {
namespace {

// Blanks are not part of the language; users type them anyway.
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

bool WrapWithoutBlanks(WorkingText& text, std::string_view formula) {
  int length = 1;
  text.chars[1] = '(';
  for (const char c : formula) {
    if (IsBlank(c)) continue;
    if (length > kMaxFormulaLength) return false;
    const auto b = static_cast<unsigned char>(c);
    text.chars[++length] = b >= 'a' && b <= 'z' ? b - ('a' - 'A') : b;
  }
  text.chars[++length] = ')';
  text.length = length;
  return true;
}

Message PrepareText(WorkingText& text, std::string_view formula, const TCalculForm& form,
                    VariableSlots* variables) {
  if (!WrapWithoutBlanks(text, formula)) return messages::kTooLong;
  if (const Message m = EncodeNames(text); !m.empty()) return m;
  if (const Message m = EncodeOperands(text, form, variables); !m.empty()) return m;
  if (const Message m = CheckSyntax(text); !m.empty())
    return text.piDroppedSymbol ? messages::kBrokenPi : m;
  return {};
}

Message ReduceText(WorkingText& text, double& value) {
  // Innermost group first: the first ")" and the nearest "(" before it. The
  // text is copied onto itself from left to right (the write position never
  // passes the read position) and a group is reduced as soon as its ")" is
  // copied: it is then the first ")" of the working text, which is the copied
  // part followed by the uncopied rest, and it ends the copied part, so its
  // collapse moves nothing behind it.
  const int end = text.length;
  std::array<int, kMaxWorkingLength + 1> opened;  // positions of the unclosed "("
  int depth = 0;
  int w = 0;
  for (int r = 1; r <= end; ++r) {
    const unsigned char c = text.chars[r];
    ++w;
    text.chars[w] = c;
    text.slots[w] = text.slots[r];
    if (c == '(') {
      opened[depth++] = w;
    } else if (c == ')') {
      if (depth == 0) return messages::kMalformed;
      const int L = opened[--depth];
      if (w == L + 2 && text.chars[L + 1] == kMarker) {
        // "(h)", the commonest group, closes at once.
        text.chars[L] = kMarker;
        text.slots[L] = text.slots[L + 1];
        w = L;
        continue;
      }
      text.length = w;
      if (const Message m = ReduceGroup(text, L, w); !m.empty()) return m;
      w = text.length;
    }
  }
  if (depth != 0 || w != 1) return messages::kMalformed;
  value = text.slots[1];
  return {};
}

void EvaluateFormula(const TCalculForm& form, std::string_view text, double& value,
                     std::string& errorText) {
  errorText.clear();
  WorkingText working;
  Message m = PrepareText(working, text, form);
  if (m.empty()) m = ReduceText(working, value);
  if (!m.empty()) {
    errorText.assign(m);
    value = kFailedValue;
  }
}

}  // namespace evaluator
