// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/ExactDecimal.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace fuzz {
namespace {

// A whole number >= 0 in 32-bit limbs, the lowest first, no high zero limbs.
class Whole {
 public:
  // Zero adds no limb at all, which keeps the rule about high zero limbs from the start.
  explicit Whole(std::uint64_t n = 0) {
    for (; n != 0; n >>= 32) limbs_.push_back(static_cast<std::uint32_t>(n));
  }
  bool Zero() const { return limbs_.empty(); }
  // The position of the highest set bit plus one: 5 has 3 bits, 0 has none. Rounded estimates a
  // logarithm from it.
  int Bits() const {
    return limbs_.empty() ? 0
                          : static_cast<int>(32 * limbs_.size()) - std::countl_zero(limbs_.back());
  }
  bool Bit(int i) const {
    const auto limb = static_cast<std::size_t>(i / 32);
    return limb < limbs_.size() && ((limbs_[limb] >> (i % 32)) & 1) != 0;
  }
  // *this * factor + addend.
  void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
      carry += static_cast<std::uint64_t>(limb) * factor;
      limb = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  }
  Whole Shifted(int bits) const {  // times 2^bits, bits >= 0
    Whole out;
    out.limbs_.assign(static_cast<std::size_t>(bits / 32), 0);
    std::uint32_t carry = 0;
    const int shift = bits % 32;
    for (const std::uint32_t limb : limbs_) {
      // A shift by whole limbs is treated apart, because moving a 32-bit value by 32 bits is
      // undefined. Whole(1) shifted by 33 becomes the limbs 0 and 2.
      out.limbs_.push_back(shift == 0 ? limb : (limb << shift) | carry);
      carry = shift == 0 ? 0 : limb >> (32 - shift);
    }
    if (carry != 0) out.limbs_.push_back(carry);
    // Needed for zero, which would otherwise keep the low zero limbs put in above.
    out.Trim();
    return out;
  }
  friend int Compare(const Whole& a, const Whole& b) {
    // More limbs mean a larger number, which holds just because high zero limbs are trimmed away.
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;)
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    return 0;
  }
  void Subtract(const Whole& b) {  // b <= *this
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      std::int64_t d = static_cast<std::int64_t>(limbs_[i]) - borrow -
                       (i < b.limbs_.size() ? static_cast<std::int64_t>(b.limbs_[i]) : 0);
      // A negative difference borrows 2^32 from the next limb. With b no larger than this number,
      // no borrow is left at the end.
      borrow = d < 0 ? 1 : 0;
      limbs_[i] = static_cast<std::uint32_t>(d + (borrow << 32));
    }
    Trim();
  }
  // Divides by divisor in place, returns the remainder.
  std::uint32_t Divide(std::uint32_t divisor) {
    std::uint64_t rest = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
      // The remainder stays below the divisor, so each partial quotient fits into one limb. The
      // divisor must not be 0.
      rest = (rest << 32) | limbs_[i];
      limbs_[i] = static_cast<std::uint32_t>(rest / divisor);
      rest %= divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(rest);
  }
  std::string Decimal() const {
    if (Zero()) return "0";
    Whole n = *this;
    std::string reversed;
    while (!n.Zero()) {
      // Takes nine digits at a time from the low end, zeros included: 1234567890 gives the group
      // 234567890 and then 000000001. The extra zeros end up at the back of the reversed text and
      // are dropped below.
      std::uint32_t group = n.Divide(1000000000);
      for (int i = 0; i < 9; ++i, group /= 10) reversed += static_cast<char>('0' + group % 10);
    }
    while (reversed.size() > 1 && reversed.back() == '0') reversed.pop_back();
    return {reversed.rbegin(), reversed.rend()};
  }

 private:
  // Has to follow each step that can clear the top limb: Zero, Bits and Compare all read the size
  // of the number from the count of limbs.
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }
  std::vector<std::uint32_t> limbs_;
};

// Goes in steps of nine because 10^9 is the largest power of ten that fits the 32-bit factor. An
// exponent of 0 or less returns n unchanged.
Whole TimesPowerOfTen(Whole n, int exponent) {
  for (; exponent >= 9; exponent -= 9) n.MultiplyAdd(1000000000, 0);
  for (; exponent > 0; --exponent) n.MultiplyAdd(10, 0);
  return n;
}

// a / b rounded to a whole number, a half to even; the quotient is below 2^120.
unsigned __int128 RoundedQuotient(Whole a, const Whole& b) {
  unsigned __int128 q = 0;
  // Long division in binary. The quotient is below 2^(i + 1) for the first i, so no higher bit can
  // be set. For 7 / 2 the bits 1 and 0 are both taken, giving 3 with a remainder of 1.
  for (int i = std::max(a.Bits() - b.Bits(), 0); i >= 0; --i) {
    const Whole part = b.Shifted(i);
    if (Compare(a, part) >= 0) {
      a.Subtract(part);
      q |= static_cast<unsigned __int128>(1) << i;
    }
  }
  // Compares twice the remainder with b and so finds the half exactly: for 7 / 2 they are equal,
  // and the odd 3 goes up to 4.
  const int half = Compare(a.Shifted(1), b);
  return q + (half > 0 || (half == 0 && (q & 1) != 0) ? 1 : 0);
}

int BitLength(unsigned __int128 n) {
  int bits = 0;
  for (; n != 0; n >>= 1) ++bits;
  return bits;
}

// n / 2^shift rounded to a whole number, a half to even.
unsigned __int128 RoundedShift(unsigned __int128 n, int shift) {
  if (shift <= 0) return n;
  // Callers pass a value of about 64 bits, which is far below half a unit at such a shift.
  if (shift > 120) return 0;
  const unsigned __int128 q = n >> shift;
  const unsigned __int128 rest = n - (q << shift);
  const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
  return q + (rest > half || (rest == half && (q & 1) != 0) ? 1 : 0);
}

// The double nearest to the extended value nearest to a / b (a, b > 0), or
// nothing when it is beyond the double range.
std::optional<double> Rounded(const Whole& a, const Whole& b) {
  // floor(log2(a / b)).
  int log2 = a.Bits() - b.Bits();
  // The difference in bits is either the right logarithm or one too high. For 4 / 7 both have 3
  // bits, but 4 < 7, so 0 becomes -1.
  if (log2 >= 0 ? Compare(a, b.Shifted(log2)) < 0 : Compare(a.Shifted(-log2), b) < 0) --log2;
  // The extended grid: 64 significant bits, subnormals from 2^-16445.
  const int extendedStep = std::max(log2 - 63, -16445);
  // Scales one side so that the quotient has 64 bits before rounding. The rounding here comes
  // before the one to 53 bits on purpose: the result can differ from rounding once.
  const unsigned __int128 extended = extendedStep >= 0
                                         ? RoundedQuotient(a, b.Shifted(extendedStep))
                                         : RoundedQuotient(a.Shifted(-extendedStep), b);
  // The double grid: 53 significant bits, subnormals from 2^-1074.
  const int top = BitLength(extended) - 1 + extendedStep;
  const int doubleStep = std::max(top - 52, -1074);
  const unsigned __int128 n = RoundedShift(extended, doubleStep - extendedStep);
  const int step = std::max(doubleStep, extendedStep);
  // Checked after rounding, which can itself carry a value just below 2^1024 up to it.
  if (n != 0 && BitLength(n) - 1 + step >= 1024) return std::nullopt;
  return std::ldexp(static_cast<double>(n), step);
}

// The number's grammar: blanks, a sign, digits with a point among or after
// them (or a point and digits), an exponent with a sign and digits.
enum State { kBlanks, kSign, kWhole, kWholePoint, kPoint, kFraction, kE, kESign, kEDigits, kNone };

// Gives the state after one more character, or kNone when no number can go on that way. Blanks are
// accepted at the front alone, and a point without digits before it needs one after it.
State Next(State state, char c) {
  const bool digit = c >= '0' && c <= '9';
  const bool sign = c == '+' || c == '-';
  const bool e = c == 'e' || c == 'E';
  switch (state) {
    case kBlanks: return c == ' ' ? kBlanks : sign ? kSign : digit ? kWhole : c == '.' ? kPoint : kNone;
    case kSign: return digit ? kWhole : c == '.' ? kPoint : kNone;
    case kWhole: return digit ? kWhole : c == '.' ? kWholePoint : e ? kE : kNone;
    case kWholePoint:
    case kFraction: return digit ? kFraction : e ? kE : kNone;
    case kPoint: return digit ? kFraction : kNone;
    case kE: return sign ? kESign : digit ? kEDigits : kNone;
    case kESign:
    case kEDigits: return digit ? kEDigits : kNone;
    case kNone: return kNone;
  }
  return kNone;
}

// digits * 10^exponent, exactly rounded.
std::optional<double> DecimalValue(const std::string& digits, long long exponent, bool negative) {
  const std::size_t first = digits.find_first_not_of('0');
  // Covers an empty text as well as zeros; the sign of zero is kept.
  if (first == std::string::npos) return negative ? -0.0 : 0.0;
  const auto count = static_cast<long long>(digits.size() - first);
  // These two checks bound the size of the numbers and let the exponent be cast to int. A value of
  // 10^401 or more is beyond any double, and one below 10^-400 is far under half the smallest one.
  if (count - 1 + exponent > 400) return std::nullopt;
  if (count + exponent < -400) return negative ? -0.0 : 0.0;
  Whole n;
  for (std::size_t i = first; i < digits.size(); ++i)
    n.MultiplyAdd(10, static_cast<std::uint32_t>(digits[i] - '0'));
  const std::optional<double> value =
      exponent >= 0 ? Rounded(TimesPowerOfTen(n, static_cast<int>(exponent)), Whole(1))
                    : Rounded(n, TimesPowerOfTen(Whole(1), static_cast<int>(-exponent)));
  if (value && negative) return -*value;
  return value;
}

}  // namespace

std::optional<double> ReadNumberExactly(std::string_view text) {
  // Walks through the grammar as far as the text fits it. The text counts as a number if it is
  // used up in a state where a number may end, so "5." does and "1e" does not.
  State state = kBlanks;
  std::size_t fitting = 0;  // the longest beginning that a number may begin with
  while (fitting < text.size() && Next(state, text[fitting]) != kNone)
    state = Next(state, text[fitting++]);
  const bool whole = fitting == text.size() &&
                     (state == kWhole || state == kWholePoint || state == kFraction ||
                      state == kEDigits);
  std::string digits;
  for (std::size_t i = 0; i < fitting; ++i)
    if (text[i] >= '0' && text[i] <= '9') digits += text[i];
  // For other texts just the digits of the fitting beginning count, without sign or point: "-1.5x"
  // gives 15, and no digits give 0.
  if (!whole) return DecimalValue(digits, 0, false);
  // Split the number into its mantissa's digits, its decimals and its exponent.
  const std::size_t e = text.find_first_of("eE");
  const std::string_view mantissa = text.substr(0, e);
  const std::size_t point = mantissa.find('.');
  long long exponent = 0;
  std::string mantissaDigits;
  for (std::size_t i = 0; i < mantissa.size(); ++i) {
    if (mantissa[i] < '0' || mantissa[i] > '9') continue;
    mantissaDigits += mantissa[i];
    // Each digit after the point lowers the exponent by one: "12.5e-3" becomes the digits 125 with
    // -1, and with the written -3 the exponent is -4, which is 0.0125.
    if (point != std::string_view::npos && i > point) --exponent;
  }
  if (e != std::string_view::npos) {
    long long written = 0;
    for (const char c : text.substr(e + 1))
      if (c >= '0' && c <= '9') written = std::min(written * 10 + (c - '0'), 1000000000LL);
    // A character is sure to follow the e, since a complete number with an exponent ends in its
    // digits.
    exponent += text[e + 1] == '-' ? -written : written;
  }
  return DecimalValue(mantissaDigits, exponent, mantissa.find('-') != std::string_view::npos);
}

std::string FormatFixed2Exactly(double value) {
  // |value| = significand * 2^exponent exactly.
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);
  // frexp gives a fraction from 0.5 up to 1 for values other than zero, so 53 more binary places
  // make it a whole number without rounding. A hundred times that still fits into 64 bits.
  const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  exponent -= 53;
  const Whole hundred(100 * significand);
  Whole hundredths;
  if (exponent >= 0) {
    hundredths = hundred.Shifted(exponent);
  } else if (exponent > -120) {
    // A half away from zero: the magnitude's half rounds up.
    const unsigned __int128 n = static_cast<unsigned __int128>(100) * significand;
    const unsigned __int128 q = n >> -exponent;
    // The highest bit shifted out tells whether the rest is at least a half. 0.125 is 12.5
    // hundredths: q is 12, the bit is set, and the text becomes 0.13.
    const bool up = ((n >> (-exponent - 1)) & 1) != 0;
    const unsigned __int128 rounded = q + (up ? 1 : 0);
    hundredths = Whole(static_cast<std::uint64_t>(rounded));
  }
  std::string digits = hundredths.Decimal();
  // Three digits leave one in front of the point: 13 hundredths become "013" and then "0.13".
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  // The sign depends on the rounded amount, so -0.001 is written "0.00" without a minus.
  std::string text = (value < 0 && !hundredths.Zero() ? "-" : "") +
                     digits.substr(0, digits.size() - 2) + "." + digits.substr(digits.size() - 2);
  if (text.size() < 4) text.insert(0, 4 - text.size(), ' ');
  return text;
}

}  // namespace fuzz
