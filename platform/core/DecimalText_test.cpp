// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/DecimalText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace platform {
namespace {

// These tests pin down the text and number conversions at both ends. Tables of exact strings and
// values cover ties, range limits and signed zero, and a random round trip then sends doubles
// through ShortestText and ReadExtended and checks the width of FixedText. The expected results
// are the same whether the conversions use <charconv> or the C library, so one set of tests serves
// both builds.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(ShortestText, WritesTheFewestDigitsFixedOrScientificWhicheverIsShorter) {
  // Lengths decide the form: 1e16 takes 17 characters in fixed notation against 5 for "1e+16",
  // while 9007199254740992 takes 16 against 21 for its scientific form.
  const std::pair<double, const char*> cases[] = {
      {0.1, "0.1"},
      {100.0, "100"},
      {123456.0, "123456"},
      {2.5, "2.5"},
      {-7.25, "-7.25"},
      {0.001, "0.001"},  // a tie: fixed
      {1.5e-5, "1.5e-05"},
      {1e20, "1e+20"},
      {1e16, "1e+16"},
      {9007199254740992.0, "9007199254740992"},
      {1.0 / 3.0, "0.3333333333333333"},
      {0.30000000000000004, "0.30000000000000004"},
      {5e-324, "5e-324"},
      {2.2250738585072014e-308, "2.2250738585072014e-308"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {0x1p-1017, "7.120236347223045e-307"},  // the nearest 16 digits do not read back
      {0.0, "0"},
      {-0.0, "-0"},
      {kInfinity, "inf"},
      {-kInfinity, "-inf"},
  };
  // Comparing text rather than numbers is what tells "-0" from "0", since the two zeros compare
  // equal as doubles.
  for (const auto& [value, text] : cases) EXPECT_EQ(ShortestText(value), text) << text;
}

TEST(FixedText, WritesTheExactValueRoundedToNearestAHalfToEven) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  // Only values a double holds exactly can tie: 0.125 lies halfway between 12 and 13 hundredths
  // and goes to the even 12, 0.375 between 37 and 38 and goes to 38.
  const Case cases[] = {
      {0.125, 2, "0.12"},
      {0.375, 2, "0.38"},
      {2.5, 0, "2"},
      {3.5, 0, "4"},
      {2.675, 2, "2.67"},  // the double lies below 2.675
      {-0.5, 2, "-0.50"},
      {-0.0, 1, "-0.0"},
      {-1e-9, 6, "-0.000000"},
      {1.0 / 3.0, 6, "0.333333"},
      {123.456, 6, "123.456000"},
      {1e20, 2, "100000000000000000000.00"},
      {0.1, 20, "0.10000000000000000555"},
      {1e23, 0, "99999999999999991611392"},
  };
  for (const auto& c : cases) EXPECT_EQ(FixedText(c.value, c.decimals), c.text) << c.text;
}

TEST(FixedText, WritesTheLargestDoubleWhole) {
  const std::string text = FixedText(1.7976931348623157e308, 2);
  // 309 integer digits, then the point and two decimals: 312 characters.
  EXPECT_EQ(text.size(), 309u + 3u);
  EXPECT_EQ(text.substr(0, 17), "17976931348623157");
  EXPECT_EQ(text.substr(text.size() - 3), ".00");
}

TEST(ReadExtended, ReadsTheNearestValueWithA64BitSignificand) {
  struct Case {
    const char* text;
    long double value;
  };
  // From 2^64 up, 64-bit significands are 2 apart. So ...617 ties between ...616 and ...618,
  // ...619 ties and goes up to ...620, and ...620.999 stays below the midpoint ...621.
  const Case cases[] = {
      {"0", 0.0L},
      {"1.5", 1.5L},
      {"0.5", 0.5L},
      {"5.", 5.0L},
      {"2e1", 20.0L},
      {"25E-2", 0.25L},
      {"25e-1", 2.5L},
      {"0.000", 0.0L},
      {"1e+2", 100.0L},
      {"18446744073709551615", 18446744073709551615.0L},  // 64 bits
      {"18446744073709551617", 18446744073709551616.0L},  // 65: a half to even
      {"18446744073709551619", 18446744073709551620.0L},
      {"18446744073709551620.999", 18446744073709551620.0L},
  };
  for (const auto& c : cases) {
    const ExtendedReading reading = ReadExtended(c.text);
    // The range is checked as well because an out-of-range reading also carries the value 0, which
    // the zero cases alone could not tell apart.
    EXPECT_EQ(reading.range, DecimalRange::Within) << c.text;
    EXPECT_EQ(reading.value, c.value) << c.text;
  }
}

TEST(ReadExtended, RoundsAsX87ExtendedPrecisionWhereLongDoubleIsWider) {
  // Just above the midpoint of 1 and the next double, nearer to it than half
  // an extended unit: extended precision reads the midpoint itself, whose
  // double is 1 (a half to even), though the nearest double lies above.
  const ExtendedReading reading = ReadExtended("1.000000000000000111023149495462908");
  // The text exceeds 1 + 2^-53 by about 2^-70, well under half the extended unit at 1, which is
  // 2^-64.
  EXPECT_EQ(reading.value, 1.0L + 0x1p-53L);
  EXPECT_EQ(static_cast<double>(reading.value), 1.0);
}

TEST(ReadExtended, SaysWhichWayANumberLeftTheRange) {
  // Neither the exponent nor the digits settle the direction alone: 5000 nines overflow with no
  // exponent at all, and 0.000001e-4990 is really 1e-4996. 1e-320 is subnormal as a double but
  // well inside the extended range.
  const std::pair<std::string, DecimalRange> cases[] = {
      {"1e5000", DecimalRange::TooLarge},
      {"123456789e4940", DecimalRange::TooLarge},
      {std::string(5000, '9'), DecimalRange::TooLarge},
      {"1e-5000", DecimalRange::TooSmall},
      {"0.000001e-4990", DecimalRange::TooSmall},
      {"1e308", DecimalRange::Within},
      {"1e-320", DecimalRange::Within},
  };
  for (const auto& [text, range] : cases) {
    const ExtendedReading reading = ReadExtended(text);
    EXPECT_EQ(reading.range, range) << text.substr(0, 20);
    if (range != DecimalRange::Within) {
      EXPECT_EQ(reading.value, 0.0L) << text.substr(0, 20);
    }
  }
}

// Random doubles of every magnitude.
double RandomDouble(std::mt19937_64& random) {
  for (;;) {
    // Uniform bits give uniform exponents, so tiny and huge values come up as often as ordinary
    // ones; the loop redraws infinities and NaNs.
    const std::uint64_t bits = random();
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value)) return value;
  }
}

TEST(DecimalText, ShortestTextReadsBackAndFixedTextKeepsItsDecimals) {
  std::mt19937_64 random(20261217);
  for (int k = 0; k < 5000; ++k) {
    const double value = RandomDouble(random);
    const std::string shortest = ShortestText(value);
    const bool negative = shortest.front() == '-';
    // ReadExtended takes no sign, so the minus is cut off here and put back on the result.
    const ExtendedReading reading = ReadExtended(shortest.substr(negative ? 1 : 0));
    // Through extended precision a text can read as the neighbour in a tie.
    const double read = static_cast<double>(negative ? -reading.value : reading.value);
    // The tolerance is one step toward zero, the smaller of the two gaps when the value is a power
    // of two.
    EXPECT_LE(std::fabs(read - value), std::fabs(std::nextafter(value, 0.0) - value)) << shortest;
    // Scales the magnitude to between 2^-20 and 2^20, stepping through the binades with k: k = 0
    // gives [2^-20, 2^-19), k = 39 gives [2^19, 2^20).
    const double small = std::ldexp(value, -std::ilogb(value) + (k % 40) - 20);
    const std::string fixed = FixedText(small, 6);
    // The point and six decimals make 7 characters.
    EXPECT_EQ(fixed.size() - fixed.find('.'), 7u) << fixed;
#ifdef __cpp_lib_to_chars
    // Where the library converts itself, the C library's way agrees with it.
    char buffer[400];
    EXPECT_EQ(shortest, std::string(buffer, std::to_chars(buffer, buffer + 400, value).ptr));
    EXPECT_EQ(
        fixed,
        std::string(buffer,
                    std::to_chars(buffer, buffer + 400, small, std::chars_format::fixed, 6).ptr));
#endif
  }
}

}  // namespace
}  // namespace platform
