// The syntax check between preprocessing and reduction. The reduction
// assumes that every operator has a marker on each side, that a function is
// followed by its argument and that the parentheses balance; this check
// accepts exactly such texts and names what is wrong with any other.

#include "Messages.h"
#include "WorkingText.h"

namespace evaluator {
namespace {

bool IsBinaryOperator(unsigned char c) {
  return c == '^' || c == '*' || c == '/' || c == '+' || c == '-';
}

bool IsToken(unsigned char c) {
  return c == kMarker || c == '(' || c == ')' || IsBinaryOperator(c) || c == kUnaryMinus ||
         IsFunctionCode(c);
}

}  // namespace

Message CheckSyntax(const WorkingText& text) {
  // The empty formula: its value is the unwritten slot.
  if (text.length == 2 && text.chars[1] == '(' && text.chars[2] == ')') return {};

  int depth = 0;
  bool expectOperand = true;
  unsigned char previous = 0;
  for (int i = 1; i <= text.length; ++i) {
    const unsigned char c = text.chars[i];
    if (c >= 'A' && c <= 'Z') return messages::kUnknownLetter;
    if (!IsToken(c)) return messages::kUnknownCharacter;
    if (expectOperand) {
      // Here previous is "(", an operator, the unary minus or a function.
      if (IsFunctionCode(previous) && c != kMarker && c != '(') return messages::kMissingArgument;
      switch (c) {
        case kMarker:
          expectOperand = false;
          break;
        case '(':
          ++depth;
          break;
        case ')':
          return previous == '(' ? messages::kEmptyParentheses : messages::kMissingOperand;
        case kUnaryMinus:
          if (previous != '(') return messages::kMisplacedUnaryMinus;
          break;
        case '-':  // a minus sign after "(" was coded as the unary minus
          return messages::kMisplacedUnaryMinus;
        case '^':
        case '*':
        case '/':
        case '+':
          return messages::kMissingOperand;
        default:  // a function code
          if (previous == '^') return messages::kFunctionAfterPower;
          break;
      }
    } else {
      // Here previous is a marker or ")".
      if (IsBinaryOperator(c)) {
        expectOperand = true;
      } else if (c == ')') {
        if (--depth == 0 && i != text.length) return messages::kMissingLeftParenthesis;
      } else if (c == kUnaryMinus) {
        return messages::kMisplacedUnaryMinus;
      } else {  // a marker, "(" or a function code
        return messages::kMissingOperator;
      }
    }
    previous = c;
  }
  if (depth != 0) return messages::kMissingRightParenthesis;
  return {};
}

}  // namespace evaluator
