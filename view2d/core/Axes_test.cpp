// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The coordinate axes: the unit h and exponent e, the first tick, the loop
// that stops one tick early, the labels and their places, the factor "*10",
// and windows that are backwards or extreme.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Fault.h"
#include "tests/support/Faults.h"
#include "tests/support/TextRecorder.h"
#include "view2d/core/AxisScale.h"
#include "view2d/core/Graph2d.h"

namespace view2d {
namespace {

using platform::FaultKind;
using platform::Rgb;
using test::Text;
using test_support::FaultOf;

constexpr Rgb kRed{255, 0, 0};

TEST(AxisUnit, CountsDownFrom1e30ToThePowerOfTenTheRangeHoldsThreeTimes) {
  struct Case {
    double from, to;
    int e;
  };
  for (const Case& c : std::vector<Case>{{-1, 6, 0},
                                         {0.5, 40, 1},
                                         {-5, 6, 0},
                                         {2, 20, 0},
                                         {0, 3.0000001, 0},
                                         {0, 3, -1},  // h above 1 fits fewer than three times
                                         {0, 30, 0},
                                         {0, 4e30, 30},
                                         {0, 2e30, 29},
                                         {-1e308, 1e308, 30},
                                         {1, 1.0000001, -8}}) {
    EXPECT_EQ(AxisUnitOf(c.from, c.to).e, c.e) << c.from << " .. " << c.to;
  }
}

TEST(AxisUnit, RepeatedProductsLeaveTheUnitAFewUnitsInTheLastPlaceAbove) {
  const double one = AxisUnitOf(-1, 6).h;
  const double ulpOfOne = std::nextafter(1.0, 2.0) - 1.0;
  EXPECT_GT(one, 1.0);
  EXPECT_LE(one, 1.0 + 4 * ulpOfOne);
  const double ten = AxisUnitOf(0.5, 40).h;
  const double ulpOfTen = std::nextafter(10.0, 11.0) - 10.0;
  EXPECT_GT(ten, 10.0);
  EXPECT_LE(ten, 10.0 + 4 * ulpOfTen);
}

TEST(AxisUnit, ABackwardsOrEmptyRangeUnderflowsTheUnitAndFaults) {
  EXPECT_EQ(FaultOf([] { AxisUnitOf(6, -1); }), FaultKind::DivisionByZero);
  EXPECT_EQ(FaultOf([] { AxisUnitOf(2, 2); }), FaultKind::InvalidOperation);
  EXPECT_EQ(FaultOf([] { AxisUnitOf(1e308, -1e308); }), FaultKind::DivisionByZero);
}

// The one-by-one count of the first tick, as the scale rule states it.
std::int64_t CountFirstTick(double from, double h) {
  std::int64_t k;
  if (from >= 0) {
    k = 1;
    while (static_cast<long double>(k + 1) * h <= from) ++k;
  } else {
    k = -1;
    while (static_cast<long double>(k - 1) * h >= from) --k;
  }
  return k;
}

TEST(FirstTick, AgreesWithCountingOneByOne) {
  for (double from : {-37.3, -10.0, -5.0, -1.0, -0.999, -1e-3, -0.0, 0.0, 1e-3, 0.5, 1.0, 1.5, 2.0,
                      9.99999, 10.0, 123.456, 100000.5, -100000.0}) {
    for (double range : {0.7, 3.0, 7.0, 7.5, 11.0, 39.5, 100.0, 2500.0}) {
      const double h = AxisUnitOf(from, from + range).h;
      EXPECT_EQ(FirstTickIndex(from, h), CountFirstTick(from, h)) << from << " + " << range;
    }
  }
}

TEST(FirstTick, ExactEdgesCountAsPassedAndNearZeroTheTickIsAtMinusH) {
  const double one = AxisUnitOf(0, 7).h;
  EXPECT_EQ(FirstTickIndex(-1, one), -1);
  EXPECT_EQ(FirstTickIndex(-5, one), -4);
  EXPECT_EQ(FirstTickIndex(2, one), 1);  // 2 h lies above 2
  EXPECT_EQ(FirstTickIndex(1.5, one), 1);
  EXPECT_EQ(FirstTickIndex(-0.5, one), -1);
  EXPECT_EQ(FirstTickIndex(0, one), 1);
  EXPECT_EQ(FirstTickIndex(1e15, one), 999999999999999);
  EXPECT_EQ(FirstTickIndex(-1e15, one), -999999999999999);
  EXPECT_EQ(FirstTickIndex(-1e308, 1e30), std::nullopt);
}

// An axis drawn on a 500 x 500 image with a recording text renderer.
class AxisTest : public ::testing::Test {
 protected:
  AxisTest() {
    view.SetImageSize(500, 500);
    view.FillBackground(255, 255, 255);
    recorder.Install(view.Canvas());
  }
  std::vector<Text> Labels() const { return recorder.texts; }
  // The tick mark at column px: rows py - 3 to py + 2 (the end pixel is left out).
  void ExpectTickX(int px, int py) const {
    for (int row = py - 3; row <= py + 2; ++row)
      EXPECT_EQ(view.Bitmap().Pixel(px, row), kRed) << px << ", " << row;
    EXPECT_EQ(view.Bitmap().Pixel(px, py + 3), platform::kWhite) << px;
  }
  Graph2d view;
  test::TextRecorder recorder;
};

struct XCase {
  double x1, x2;
  std::vector<std::pair<std::string, int>> ticks;  // label, pixel column
  std::string e;
};

TEST_F(AxisTest, XAxisTicksLabelsAndFactor) {
  const std::vector<XCase> cases{
      {-1, 6, {{"-1", 0}, {"0", 71}, {"1", 143}, {"2", 214}, {"3", 286}, {"4", 357}}, "0"},
      // 30 gets no tick: 4 h lies beyond 40.
      {0.5, 40, {{"1", 120}, {"2", 247}}, "1"},
      {-5,
       6,
       {{"-4", 45},
        {"-3", 91},
        {"-2", 136},
        {"-1", 182},
        {"0", 227},
        {"1", 273},
        {"2", 318},
        {"3", 364},
        {"4", 409}},
       "0"},
      // The first tick, at 1, lies left of the window.
      {1.5,
       9,
       {{"1", -33}, {"2", 33}, {"3", 100}, {"4", 167}, {"5", 233}, {"6", 300}, {"7", 367}},
       "0"},
  };
  for (const XCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.x1) + " .. " + std::to_string(c.x2));
    recorder.texts.clear();
    view.FillBackground(255, 255, 255);
    view.SetWorldWindow(view3d::WorldRect::FromEdges(c.x1, c.x2, -1, 6));  // y = 0 on row 429
    view.DrawAxisX(c.x1, c.x2, 0, 255, 0, 0);
    std::vector<Text> want;
    for (const auto& [label, px] : c.ticks) want.push_back({px + 3, 434, label});
    want.push_back({460, 434, "*10"});
    want.push_back({480, 430, c.e});
    EXPECT_EQ(Labels(), want);
    for (const auto& [label, px] : c.ticks)
      if (px >= 0) ExpectTickX(px, 429);
    for (int column = 0; column < 500; ++column)
      ASSERT_EQ(view.Bitmap().Pixel(column, 429), kRed) << column;
  }
}

TEST_F(AxisTest, YAxisOfTheWindowMinusOneToSix) {
  view.SetWorldWindow(view3d::WorldRect::FromEdges(-1, 6, -1, 6));
  view.DrawAxisY(-1, 6, 0, 255, 0, 0);
  const std::vector<Text> want{{46, 485, "-1"},  {46, 414, "0"},  {46, 342, "1"},
                               {46, 271, "2"},   {46, 199, "3"},  {46, 128, "4"},
                               {76, 10, "    "}, {76, 10, "*10"}, {96, 3, "0"}};
  EXPECT_EQ(Labels(), want);
  // Ticks from column 68 to 73 (the end pixel left out) on rows 429 and 143.
  for (int row : {429, 357, 286, 214, 143}) {
    for (int column = 68; column <= 73; ++column)
      EXPECT_EQ(view.Bitmap().Pixel(column, row), kRed) << column << ", " << row;
    EXPECT_EQ(view.Bitmap().Pixel(74, row), platform::kWhite) << row;
  }
  // The axis runs from row 500 (outside) up to row 1; row 0 is its left-out end.
  EXPECT_EQ(view.Bitmap().Pixel(71, 499), kRed);
  EXPECT_EQ(view.Bitmap().Pixel(71, 1), kRed);
  EXPECT_EQ(view.Bitmap().Pixel(71, 0), platform::kWhite);
}

TEST_F(AxisTest, YAxisOfTheWindowMinusOneToTen) {
  view.SetWorldWindow(view3d::WorldRect::FromEdges(-1, 10, -1, 10));  // x = 0 in column 45
  view.DrawAxisY(-1, 10, 0, 255, 0, 0);
  std::vector<Text> want;
  const int rows[] = {500, 455, 409, 364, 318, 273, 227, 182, 136, 91};
  for (int k = -1; k <= 8; ++k) want.push_back({20, rows[k + 1] - 15, std::to_string(k)});
  want.insert(want.end(), {{50, 10, "    "}, {50, 10, "*10"}, {70, 3, "0"}});
  EXPECT_EQ(Labels(), want);
}

TEST_F(AxisTest, ABackwardsAxisDrawsItsLineAndThenFaultsWithoutATick) {
  view.SetWorldWindow(view3d::WorldRect::FromEdges(6, -1, 6, -1));
  EXPECT_EQ(FaultOf([&] { view.DrawAxisX(6, -1, 0, 255, 0, 0); }), FaultKind::DivisionByZero);
  EXPECT_EQ(FaultOf([&] { view.DrawAxisY(6, -1, 0, 255, 0, 0); }), FaultKind::DivisionByZero);
  EXPECT_TRUE(Labels().empty());
  EXPECT_EQ(view.Bitmap().Pixel(250, 71), kRed);   // y = 0 lies on row 71 here
  EXPECT_EQ(view.Bitmap().Pixel(429, 250), kRed);  // x = 0 in column 429
}

// Windows far beyond any drawing: the axis comes back at once, every label
// is an integer, and the factor is still written.
TEST_F(AxisTest, ExtremeWindowsEndPromptly) {
  struct Case {
    double x1, x2;
    std::string first;  // the first label, empty for none
    std::string e;
  };
  for (const Case& c : std::vector<Case>{{-1e308, 1e308, "", "30"},
                                         {-1e300, -1e300 + 1e285, "", "30"},
                                         {0, 1e33, "1", "30"},
                                         {-1e40, 1e40, "-10000000000", "30"},
                                         {-1e48, 1e48, "-1000000000000000024", "30"},
                                         {1e15, 1e15 + 10, "999999999999999", "0"}}) {
    SCOPED_TRACE(testing::Message() << c.x1 << " .. " << c.x2);
    recorder.texts.clear();
    view.SetWorldWindow(view3d::WorldRect::FromEdges(c.x1, c.x2, -1, 6));
    view.DrawAxisX(c.x1, c.x2, 0, 255, 0, 0);
    const std::vector<Text> labels = Labels();
    ASSERT_GE(labels.size(), 2u);
    EXPECT_LE(labels.size(), 500u + 32u + 2u);
    EXPECT_EQ(labels[labels.size() - 2].text, "*10");
    EXPECT_EQ(labels.back().text, c.e);
    EXPECT_EQ(labels.front().text, c.first.empty() ? "*10" : c.first);
  }
}

// The x axis at y = 0 lies on row 2147483643, next to the end of the pixel
// range: its labels below it stay far outside, and nothing shows.
TEST_F(AxisTest, AnAxisAtTheEndOfThePixelRangeLeavesTheImageWhite) {
  view.SetWorldWindow(view3d::WorldRect::FromEdges(-1, 6, 30064764, 30064771));
  ASSERT_EQ(view.ToPixelY(0), 2147483643);
  view.DrawAxisX(-1, 6, 0, 255, 0, 0);
  ASSERT_FALSE(Labels().empty());
  for (const Text& label : Labels()) EXPECT_GT(label.y, 500) << label;
  for (int row = 0; row < 500; ++row)
    for (int column = 0; column < 500; ++column)
      ASSERT_EQ(view.Bitmap().Pixel(column, row), platform::kWhite) << column << ", " << row;
}

TEST_F(AxisTest, AFarWindowGetsItsTenTicks) {
  view.SetWorldWindow(view3d::WorldRect::FromEdges(1e15, 1e15 + 10, -1, 6));
  view.DrawAxisX(1e15, 1e15 + 10, 0, 255, 0, 0);
  const std::vector<Text> labels = Labels();
  ASSERT_EQ(labels.size(), 12u);
  EXPECT_EQ(labels[0].text, "999999999999999");
  EXPECT_EQ(labels[9].text, "1000000000000008");
  EXPECT_EQ(labels[11].text, "0");
}

}  // namespace
}  // namespace view2d
