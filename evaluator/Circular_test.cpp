// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Sine and cosine through the quick reduction and through the library, and
// through pairs of doubles as the web build computes them: at quadrant edges,
// near multiples of pi/2, at both ends of the reduction's range and beyond
// it, the stored result is the double nearest to the true value; and over
// many arguments the extended results stay within an ulp or two of the
// library's.

#include "Circular.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "Calcul.h"
#include "platform/core/BitCast.h"

namespace evaluator {
namespace {

struct CircularCase {
  double x, sine, cosine;  // the doubles nearest to sin x and cos x
};

// None of these values lies within 0.002 ulp of a midpoint between doubles.
constexpr CircularCase kCases[] = {
    {0.5, 0.479425538604203, 0.8775825618903728},
    {0.7853981633974484, 0.7071067811865476, 0.7071067811865475},  // just above pi/4
    {-0.7853981633974484, -0.7071067811865476, 0.7071067811865475},
    {1.5707963267948966, 1.0, 6.123233995736766e-17},  // pi/2
    {-1.5707963267948966, -1.0, 6.123233995736766e-17},
    {2.356194490192345, 0.7071067811865476, -0.7071067811865475},  // 3pi/4, a quadrant edge
    {3.141592653589793, 1.2246467991473532e-16, -1.0},             // pi
    {-3.141592653589793, -1.2246467991473532e-16, -1.0},
    {4.71238898038469, -1.0, -1.8369701987210297e-16},  // 3pi/2
    {6.283185307179586, -2.4492935982947064e-16, 1.0},  // 2pi
    {6.28, -0.0031853017931379904, 0.9999949269133752},
    {-2.5, -0.5984721441039565, -0.8011436155469337},
    {10.0, -0.5440211108893698, -0.8390715290764524},
    {-100.0, 0.5063656411097588, 0.8623188722876839},
    {355.0, -3.014435335948845e-05, -0.999999999545659},  // close to 113 pi
    {1000000.0, -0.34999350217129294, 0.9367521275331447},
    {1048575.75, 0.08671697522837724, 0.9962329879135909},  // the reduction's last range
    {1048576.0, 0.3304931400217347, 0.943808393901312},     // the library's from here
    {-1048577.5, -0.9648223011268932, -0.2629028855836442},
    {10000000.0, 0.4205477931907825, -0.9072703861817396},
    {1e22, -0.8522008497671888, 0.523214785395139},
    {1e300, -0.8178819121159085, -0.5753861119575491},
    {1e-300, 1e-300, 1.0},
};

std::uint64_t Bits(double d) {
  return platform::BitCast<std::uint64_t>(d);
}

TEST(Circular, StoredResultsAreTheNearestDoubles) {
  for (const CircularCase& c : kCases) {
    EXPECT_EQ(Bits(static_cast<double>(Sine(c.x))), Bits(c.sine)) << "sin " << c.x;
    EXPECT_EQ(Bits(static_cast<double>(Cosine(c.x))), Bits(c.cosine)) << "cos " << c.x;
    const SineAndCosine both = SineCosine(c.x);
    EXPECT_EQ(both.sine, Sine(c.x)) << c.x;
    EXPECT_EQ(both.cosine, Cosine(c.x)) << c.x;
    const SineAndCosine pairs = SineCosineInPairs(c.x);
    EXPECT_EQ(Bits(static_cast<double>(pairs.sine)), Bits(c.sine)) << "pairs' sin " << c.x;
    EXPECT_EQ(Bits(static_cast<double>(pairs.cosine)), Bits(c.cosine)) << "pairs' cos " << c.x;
  }
}

TEST(Circular, FormulasUseIt) {
  for (const CircularCase& c : kCases) {
    TCalculForm form;
    form.X = c.x;
    double value = 0;
    std::string errorText;
    EvaluateFormula(form, "SIN(X)", value, errorText);
    EXPECT_EQ(Bits(value), Bits(c.sine)) << "sin " << c.x;
    EvaluateFormula(form, "COS(X)", value, errorText);
    EXPECT_EQ(Bits(value), Bits(c.cosine)) << "cos " << c.x;
  }
}

TEST(Circular, SignedZeroKeepsItsSign) {
  EXPECT_TRUE(std::signbit(static_cast<double>(Sine(-0.0))));
  EXPECT_FALSE(std::signbit(static_cast<double>(Sine(0.0))));
  EXPECT_EQ(Cosine(-0.0), 1.0L);
  EXPECT_TRUE(std::signbit(static_cast<double>(SineCosineInPairs(-0.0).sine)));
  EXPECT_FALSE(std::signbit(static_cast<double>(SineCosineInPairs(0.0).sine)));
  EXPECT_EQ(SineCosineInPairs(-0.0).cosine, 1.0L);
}

// Within two units of the last extended place of the library's value.
bool Close(long double ours, long double library) {
  const long double ulp = std::nextafter(std::fabs(library), INFINITY) - std::fabs(library);
  return std::fabs(ours - library) <= 2 * ulp;
}

TEST(Circular, AgreesWithTheLibraryOverManyArguments) {
  std::mt19937_64 random(20261215);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int round = 0; round < 200000; ++round) {
    // Magnitudes from 1e-3 to 2^21, both signs; every fourth one next to a
    // multiple of pi/2, a few ulps off.
    double x = std::exp(std::log(1e-3) + unit(random) * (std::log(0x1p21) - std::log(1e-3)));
    if (round % 4 == 0) {
      const long double quarter = 1.5707963267948966192313216916397514L;
      x = static_cast<double>(std::nearbyint(x / 1.5707963267948966) * quarter);
      for (int step = static_cast<int>(random() % 9); step > 0; --step) x = std::nextafter(x, 0.0);
    }
    if (random() % 2) x = -x;
    const long double e = x;
    ASSERT_TRUE(Close(Sine(x), std::sin(e))) << "sin " << x;
    ASSERT_TRUE(Close(Cosine(x), std::cos(e))) << "cos " << x;
    const SineAndCosine pairs = SineCosineInPairs(x);
    ASSERT_TRUE(Close(pairs.sine, std::sin(e))) << "pairs' sin " << x;
    ASSERT_TRUE(Close(pairs.cosine, std::cos(e))) << "pairs' cos " << x;
  }
}

}  // namespace
}  // namespace evaluator
