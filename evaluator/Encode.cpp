// Preprocessing: upper-casing, coding of function names and the unary minus,
// and replacement of numbers, variables and constants by markers.

#include <algorithm>
#include <array>
#include <cstdint>
#include <numbers>

#include "Messages.h"
#include "WorkingText.h"
#include "platform/core/Fault.h"
#include "platform/core/NumberText.h"

namespace evaluator {
namespace {

bool IsLetter(unsigned char c) {
  return c >= 'A' && c <= 'Z';
}
bool IsDigit(unsigned char c) {
  return c >= '0' && c <= '9';
}

// Digits, the decimal point and the letters a number token swallows.
bool InNumberSet(unsigned char c) {
  switch (c) {
    case '.':
    case 'C':
    case 'J':
    case 'N':
    case 'P':
    case 'R':
    case 'S':
    case 'T':
    case 'X':
    case 'Y':
      return true;
    default:
      return IsDigit(c);
  }
}

struct Name {
  unsigned char code = 0;  // 0: no name starts here
  int width = 0;           // characters the code replaces
};

// Names are recognised by the letters at fixed positions behind the first
// one only; the other characters of a name are not examined.
Name RecogniseName(const WorkingText& text, int i) {
  switch (text.chars[i]) {
    case '-':
      if (i == 1 || text.At(i - 1) == '(') return {kUnaryMinus, 1};
      break;
    case 'S':
      if (text.At(i + 2) == 'N') return {kSine, 3};
      if (text.At(i + 2) == 'R')
        return text.At(i + 3) == 'T' ? Name{kSquareRoot, 4} : Name{kSquare, 3};
      break;
    case 'C':
      if (text.At(i + 1) == 'O') return {kCosine, 3};
      break;
    case 'E':
      if (text.At(i + 1) == 'X') return {kExponential, 3};
      break;
    case 'L':
      return {kLogarithm, 2};
    case 'A':
      switch (text.At(i + 3)) {
        case 'T':
          return {kArctangent, 6};
        case 'S':
          return {kArcsine, 6};
        case 'C':
          return {kArccosine, 6};
        default:
          return {kAbsolute, 3};
      }
    case 'T':
      if (text.At(i + 1) == 'A') return {kTangent, 3};
      break;
    case 'F':
      return {kFactorial, 2};
    default:
      break;
  }
  return {};
}

// A name that would swallow a parenthesis or run past the end of the text
// breaks the formula's structure.
bool SwallowsStructure(const WorkingText& text, int i, int width) {
  if (i + width - 1 > text.length) return true;
  for (int j = i + 1; j < i + width; ++j)
    if (text.chars[j] == '(' || text.chars[j] == ')') return true;
  return false;
}

// Powers of ten held exactly in extended precision (5^27 < 2^64).
constexpr int kExactPowers = 28;
constexpr std::array<long double, kExactPowers> kPowersOfTen = [] {
  std::array<long double, kExactPowers> powers{};
  long double p = 1.0L;
  for (auto& power : powers) {
    power = p;
    p *= 10.0L;
  }
  return powers;
}();

}  // namespace

void UpcaseText(WorkingText& text) {
  for (int i = 1; i <= text.length; ++i)
    if (text.chars[i] >= 'a' && text.chars[i] <= 'z') text.chars[i] -= 'a' - 'A';
}

Message EncodeFunctions(WorkingText& text) {
  UpcaseText(text);
  bool replaced = false;
  do {
    // The flag reflects the last minus sign or letter of this scan only; a
    // scan that examines none of them ends the preprocessing.
    replaced = false;
    for (int i = 1; i <= text.length; ++i) {
      const unsigned char c = text.chars[i];
      if (c != '-' && !IsLetter(c)) continue;
      replaced = false;
      const Name name = RecogniseName(text, i);
      if (name.code == 0) continue;
      if (SwallowsStructure(text, i, name.width)) return messages::kBrokenName;
      text.chars[i] = name.code;
      text.EraseChars(i + 1, name.width - 1);
      replaced = true;
    }
  } while (replaced);
  return {};
}

Message EncodeOperands(WorkingText& text, const TCalculForm& form) {
  // Only slots of positions in the text are ever read.
  std::fill(text.slots.begin() + 1, text.slots.begin() + text.length + 1, kUnwrittenSlot);
  // The last character, the wrapping ")", is not examined.
  for (int i = 1; i < text.length; ++i) {
    const unsigned char c = text.chars[i];
    double value = 0.0;
    switch (c) {
      case 'X':
        value = form.X;
        break;
      case 'Y':
        value = form.Y;
        break;
      case 'T':
        value = form.T;
        break;
      case 'J':
        value = form.J;
        break;
      case 'R':
        value = form.R;
        break;
      case 'S':
        value = form.S;
        break;
      case 'C':
        value = form.C;
        break;
      case 'N':
        value = static_cast<double>(form.N);
        break;
      case 'E':
        value = std::numbers::e;
        break;
      case 'P': {
        // The character after P is dropped unseen. A parenthesis there breaks
        // the formula's structure; any other character than a letter is
        // remembered, to name P if the rest then is malformed.
        const unsigned char dropped = text.chars[i + 1];
        if (dropped == '(' || dropped == ')') return messages::kBrokenPi;
        text.piDroppedSymbol = text.piDroppedSymbol || !IsLetter(dropped);
        value = std::numbers::pi;
        text.Erase(i + 1, 1);
        break;
      }
      default: {
        if (!IsDigit(c) && c != '.') continue;
        int end = i;
        int points = 0;
        bool digit = false;
        bool letter = false;
        while (end < text.length && InNumberSet(text.chars[end])) {
          points += text.chars[end] == '.';
          digit = digit || IsDigit(text.chars[end]);
          letter = letter || IsLetter(text.chars[end]);
          ++end;
        }
        if (letter || IsLetter(text.chars[end])) return messages::kLetterAfterNumber;
        if (points > 1) return messages::kTwoPoints;
        if (!digit) return messages::kPointWithoutDigits;
        const std::string_view token(reinterpret_cast<const char*>(text.chars.data() + i),
                                     static_cast<std::size_t>(end - i));
        value = NumberTokenValue(token);
        text.Erase(i + 1, end - i - 1);
        break;
      }
    }
    text.slots[i] = value;
    text.chars[i] = kMarker;
  }
  return {};
}

double NumberTokenValue(std::string_view token) {
  // Up to 19 significant digits and 27 decimals the value is one division of
  // two exact extended numbers, rounded as the number rule's own extended
  // reading rounds it; anything longer goes through the rule itself.
  std::uint64_t mantissa = 0;
  int significant = 0;
  int decimals = 0;
  bool afterPoint = false;
  for (const char c : token) {
    if (c == '.') {
      afterPoint = true;
      continue;
    }
    decimals += afterPoint;
    if (significant == 0 && c == '0') continue;
    if (++significant > 19) return platform::ReadNumber(token);
    mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (decimals >= kExactPowers) return platform::ReadNumber(token);
  return platform::Stored(static_cast<long double>(mantissa) / kPowersOfTen[decimals]);
}

}  // namespace evaluator
