// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Preprocessing: upper-casing, coding of function names and the unary minus,
// and replacement of numbers, variables and constants by markers.

#include <algorithm>
#include <array>
#include <cstdint>
#include <numbers>

#include "Messages.h"
#include "WorkingText.h"
#include "platform/core/DecimalText.h"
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

// The scans below rewrite the text onto itself from left to right: the
// characters before the write position w are the rewritten part, those from
// the read position r on are still unread, and together they form the
// current text, whose position w holds the character at r. A deletion just
// advances r, so nothing behind it has to move.
struct Scan {
  WorkingText& text;
  const int end;  // the last unread position
  int r = 1, w = 1;

  explicit Scan(WorkingText& t) : text(t), end(t.length) {}
  // The character j places behind the current one, 0 beyond the end.
  unsigned char Ahead(int j) const { return r + j <= end ? text.chars[r + j] : 0; }
  // The current character is kept (it may have been changed).
  void Keep(unsigned char c) { text.chars[w++] = c; }
  void Finish() { text.length = w - 1; }
};

// The unary minus stands first in the text or right after "(".
Name RecogniseName(const Scan& scan, unsigned char c) {
  if (c == '-')
    return scan.w == 1 || scan.text.chars[scan.w - 1] == '(' ? Name{kUnaryMinus, 1} : Name{};
  const auto* first = reinterpret_cast<const char*>(scan.text.chars.data() + scan.r);
  return RecogniseLetterName({first, static_cast<std::size_t>(scan.end - scan.r + 1)});
}

// A name that would swallow a parenthesis or run past the end of the text
// breaks the formula's structure.
bool SwallowsStructure(const Scan& scan, int width) {
  if (scan.r + width - 1 > scan.end) return true;
  for (int j = 1; j < width; ++j) {
    const unsigned char c = scan.text.chars[scan.r + j];
    if (c == '(' || c == ')') return true;
  }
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

// Names are recognised by the letters at fixed positions behind the first
// one only; the other characters of a name are not examined.
Name RecogniseLetterName(std::string_view rest) {
  auto ahead = [rest](std::size_t j) -> unsigned char {
    return j < rest.size() ? static_cast<unsigned char>(rest[j]) : 0;
  };
  switch (ahead(0)) {
    case 'S':
      if (ahead(2) == 'N') return {kSine, 3};
      if (ahead(2) == 'R') return ahead(3) == 'T' ? Name{kSquareRoot, 4} : Name{kSquare, 3};
      break;
    case 'C':
      if (ahead(1) == 'O') return {kCosine, 3};
      break;
    case 'E':
      if (ahead(1) == 'X') return {kExponential, 3};
      break;
    case 'L':
      return {kLogarithm, 2};
    case 'A':
      switch (ahead(3)) {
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
      if (ahead(1) == 'A') return {kTangent, 3};
      break;
    case 'F':
      return {kFactorial, 2};
    default:
      break;
  }
  return {};
}

void UpcaseText(WorkingText& text) {
  for (int i = 1; i <= text.length; ++i)
    if (text.chars[i] >= 'a' && text.chars[i] <= 'z') text.chars[i] -= 'a' - 'A';
}

Message EncodeFunctions(WorkingText& text) {
  UpcaseText(text);
  return EncodeNames(text);
}

Message EncodeNames(WorkingText& text) {
  bool replaced = false;
  do {
    // The flag reflects the last minus sign or letter of this scan only; a
    // scan that examines none of them ends the preprocessing.
    replaced = false;
    Scan scan(text);
    for (; scan.r <= scan.end; ++scan.r) {
      const unsigned char c = text.chars[scan.r];
      if (c == '-' || IsLetter(c)) {
        replaced = false;
        const Name name = RecogniseName(scan, c);
        if (name.code != 0) {
          if (SwallowsStructure(scan, name.width)) return messages::kBrokenName;
          scan.Keep(name.code);
          scan.r += name.width - 1;
          replaced = true;
          continue;
        }
      }
      scan.Keep(c);
    }
    scan.Finish();
  } while (replaced);
  return {};
}

Message EncodeOperands(WorkingText& text, const TCalculForm& form, VariableSlots* variables) {
  Scan scan(text);
  // The last character, the wrapping ")", is not examined. A slot that no
  // operand writes reads 1e-20.
  for (; scan.r < scan.end; ++scan.r) {
    const unsigned char c = text.chars[scan.r];
    double value = 0.0;
    switch (c) {
      case 'X':
      case 'Y':
      case 'T':
      case 'J':
      case 'R':
      case 'S':
      case 'C':
      case 'N':
        value = VariableValue(form, c);
        if (variables != nullptr) {
          variables->positions[variables->count] = static_cast<std::uint16_t>(scan.w);
          variables->letters[variables->count++] = c;
        }
        break;
      case 'E':
        value = std::numbers::e;
        break;
      case 'P': {
        // The character after P is dropped unseen. A parenthesis there breaks
        // the formula's structure; any other character than a letter is
        // remembered, to name P if the rest then is malformed.
        const unsigned char dropped = text.chars[scan.r + 1];
        if (dropped == '(' || dropped == ')') return messages::kBrokenPi;
        text.piDroppedSymbol = text.piDroppedSymbol || !IsLetter(dropped);
        value = std::numbers::pi;
        ++scan.r;
        break;
      }
      default: {
        if (!IsDigit(c) && c != '.') {
          text.slots[scan.w] = kUnwrittenSlot;
          scan.Keep(c);
          continue;
        }
        int end = scan.r;
        int points = 0;
        bool digit = false;
        bool letter = false;
        while (end < scan.end && InNumberSet(text.chars[end])) {
          points += text.chars[end] == '.';
          digit = digit || IsDigit(text.chars[end]);
          letter = letter || IsLetter(text.chars[end]);
          ++end;
        }
        if (letter || IsLetter(text.chars[end])) return messages::kLetterAfterNumber;
        if (points > 1) return messages::kTwoPoints;
        if (!digit) return messages::kPointWithoutDigits;
        const std::string_view token(reinterpret_cast<const char*>(text.chars.data() + scan.r),
                                     static_cast<std::size_t>(end - scan.r));
        value = NumberTokenValue(token);
        scan.r = end - 1;
        break;
      }
    }
    text.slots[scan.w] = value;
    scan.Keep(kMarker);
  }
  if (scan.r == scan.end) {
    text.slots[scan.w] = kUnwrittenSlot;
    scan.Keep(text.chars[scan.r]);
  }
  scan.Finish();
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
  if (decimals == 0) return static_cast<double>(static_cast<long double>(mantissa));
  if (decimals >= kExactPowers) return platform::ReadNumber(token);
  return platform::Stored(
      platform::ExtendedSignificand(static_cast<long double>(mantissa) / kPowersOfTen[decimals]));
}

}  // namespace evaluator
