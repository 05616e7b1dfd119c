#include "Calcul.h"

#include "Messages.h"
#include "WorkingText.h"

namespace evaluator {
namespace {

// Blanks are not part of the language; users type them anyway.
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Wraps the formula without its blanks; false if it is too long.
bool WrapWithoutBlanks(WorkingText& text, std::string_view formula) {
  int length = 1;
  text.chars[1] = '(';
  for (const char c : formula) {
    if (IsBlank(c)) continue;
    if (length > kMaxFormulaLength) return false;
    text.chars[++length] = static_cast<unsigned char>(c);
  }
  text.chars[++length] = ')';
  text.length = length;
  return true;
}

Message Evaluate(const TCalculForm& form, std::string_view formula, double& value) {
  WorkingText text;
  if (!WrapWithoutBlanks(text, formula)) return messages::kTooLong;
  if (const Message m = EncodeFunctions(text); !m.empty()) return m;
  if (const Message m = EncodeOperands(text, form); !m.empty()) return m;
  if (const Message m = CheckSyntax(text); !m.empty())
    return text.piDroppedSymbol ? messages::kBrokenPi : m;
  // Innermost group first: the first ")" and the nearest "(" before it.
  // Reducing a group leaves the text before its "(" unchanged, so the search
  // for the next ")" can start there.
  int start = 1;
  while (text.length > 1) {
    int R = start;
    while (R <= text.length && text.chars[R] != ')') ++R;
    int L = R - 1;
    while (L >= 1 && text.chars[L] != '(') --L;
    if (R > text.length || L < 1) return messages::kMalformed;
    if (const Message m = ReduceGroup(text, L, R); !m.empty()) return m;
    start = L;
  }
  value = text.slots[1];
  return {};
}

}  // namespace

void EvaluateFormula(const TCalculForm& form, std::string_view text, double& value,
                     std::string& errorText) {
  errorText.clear();
  if (const Message m = Evaluate(form, text, value); !m.empty()) {
    errorText.assign(m);
    value = kFailedValue;
  }
}

}  // namespace evaluator
