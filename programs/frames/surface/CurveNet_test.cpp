// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The net of curves without a window: the two families in their order with
// the samples of repeated addition, the points handed to the drawing, a
// point without a value, a newer drawing during a pause, the bound of a
// curve, and the ranges that never end.

#include "programs/frames/surface/CurveNet.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace frames {
namespace {

class Host : public DrawingHost {
 public:
  void ShowDrawn() override { ++shown; }
  void ShowDrawnLater() override {}
  void ProcessMessages() override {
    if (auto click = std::exchange(pending, nullptr)) click();
  }
  void ShowError(const std::string& text) override { errors.push_back(text); }

  int shown = 0;
  std::vector<std::string> errors;
  std::function<void()> pending;
};

struct Drawn {
  SurfaceCurve curve;
  std::vector<view3d::TPoint3D> points;
};

// The point (u, w, u * w); w of the point is not the net's.
std::optional<std::string> Plane(double u, double w, view3d::TPoint3D& point) {
  point.x = u;
  point.y = w;
  point.z = u * w;
  return std::nullopt;
}

struct Net : testing::Test {
  // Draws the net and keeps each curve with its points.
  void DrawNet(const CurveNet& net, Pacing pacing = Pacing::PerCurve) {
    DrawingRun run(host, pacing);
    net.Draw(
        run, buffer,
        [this](const SurfaceCurve& curve) {
          drawn.push_back({curve, {buffer.begin(), buffer.begin() + curve.points}});
        },
        [this](const SurfaceCurve& curve) { shown.push_back(curve.family); });
  }
  std::vector<Drawn> Family(int family) const {
    std::vector<Drawn> result;
    for (const Drawn& d : drawn)
      if (d.curve.family == family) result.push_back(d);
    return result;
  }

  Host host;
  view3d::PointArray buffer{};
  std::vector<Drawn> drawn;
  std::vector<int> shown;  // the family of each curve the view showed
};

// r from 0 to 6.28 and s from 3.14 to 6.28 in fiftieths: 6.28 itself is
// never reached, so each family has 50 curves of 50 points.
TEST_F(Net, TheTwoFamiliesWithTheSamplesOfRepeatedAddition) {
  const SampleRange r{0, 6.28, SamplingStep(0, 6.28, 0.02L)};
  const SampleRange s{3.14, 6.28, SamplingStep(3.14, 6.28, 0.02L)};
  for (view3d::TPoint3D& p : buffer) p.w = 7;
  DrawNet(CurveNet(Plane, r, s));
  EXPECT_TRUE(host.errors.empty());
  ASSERT_EQ(drawn.size(), 100u);
  EXPECT_EQ(host.shown, 100);
  std::vector<int> families(50, 1);
  families.resize(100, 2);
  EXPECT_EQ(shown, families);
  // The samples of each variable, as repeated addition gives them.
  std::vector<double> rs{0}, ss{3.14};
  for (int k = 1; k < 50; ++k) {
    rs.push_back(NextSample(rs.back(), r.step));
    ss.push_back(NextSample(ss.back(), s.step));
  }
  EXPECT_GT(NextSample(rs.back(), r.step), 6.28);
  for (int k = 0; k < 50; ++k) {
    const Drawn& first = drawn[static_cast<std::size_t>(k)];
    const Drawn& second = drawn[static_cast<std::size_t>(50 + k)];
    EXPECT_EQ(first.curve.family, 1);
    EXPECT_EQ(first.curve.value, rs[static_cast<std::size_t>(k)]);
    EXPECT_EQ(second.curve.family, 2);
    EXPECT_EQ(second.curve.value, ss[static_cast<std::size_t>(k)]);
    ASSERT_EQ(first.curve.points, 50);
    ASSERT_EQ(second.curve.points, 50);
    for (int j = 0; j < 50; ++j) {
      const view3d::TPoint3D& p = first.points[static_cast<std::size_t>(j)];
      const view3d::TPoint3D& q = second.points[static_cast<std::size_t>(j)];
      EXPECT_EQ(p, (view3d::TPoint3D{rs[k], ss[j], rs[k] * ss[j], 7}));
      EXPECT_EQ(q, (view3d::TPoint3D{rs[j], ss[k], rs[j] * ss[k], 7}));
    }
  }
}

// A range whose end lies below its start gives one point per curve and one
// curve per family.
TEST_F(Net, AReversedRangeGivesCurvesOfOnePoint) {
  DrawNet(CurveNet(Plane, {2, -2, -0.1}, {-2, 2, 0.1}));
  ASSERT_EQ(Family(1).size(), 1u);
  ASSERT_EQ(Family(2).size(), 40u);
  EXPECT_EQ(Family(1)[0].curve.points, 40);
  for (const Drawn& d : Family(2)) EXPECT_EQ(d.curve.points, 1);
}

// The first point without a value ends the drawing with its message: its
// curve is not drawn, the curves before it were.
TEST_F(Net, APointWithoutAValueEndsTheDrawingWithItsMessage) {
  const PointFunction failing = [](double u, double w,
                                   view3d::TPoint3D& point) -> std::optional<std::string> {
    if (u >= 1 && w >= 0.5) return "Děleni nulou";
    return Plane(u, w, point);
  };
  const SampleRange range{0, 2, 0.25};
  DrawNet(CurveNet(failing, range, range));
  EXPECT_EQ(host.errors, std::vector<std::string>{"Děleni nulou"});
  ASSERT_EQ(drawn.size(), 4u);  // u = 0, 0.25, 0.5, 0.75
  EXPECT_EQ(drawn.back().curve.value, 0.75);
  EXPECT_EQ(shown.size(), 4u);

  drawn.clear();
  EXPECT_THROW(DrawNet(CurveNet(failing, range, range), Pacing::Whole), std::runtime_error);
  EXPECT_EQ(drawn.size(), 4u);
  EXPECT_EQ(host.errors.size(), 1u);
}

// A drawing without pacing neither shows its curves nor lets messages run.
TEST_F(Net, AWholeDrawingDoesNotPause) {
  host.pending = [] { ADD_FAILURE() << "messages ran"; };
  DrawNet(CurveNet(Plane, {0, 1, 0.5}, {0, 1, 0.5}), Pacing::Whole);
  EXPECT_EQ(drawn.size(), 6u);
  EXPECT_EQ(host.shown, 0);
  EXPECT_TRUE(shown.empty());
}

// A "Start" among the messages of a pause draws the whole new net; the
// interrupted one then draws nothing more, in either family.
TEST_F(Net, ANewerDrawingDuringAPauseEndsTheNet) {
  const CurveNet net(Plane, {0, 1, 0.25}, {0, 1, 0.5});  // 5 curves, then 3
  for (const std::size_t pressedAfter : {2u, 7u}) {
    SCOPED_TRACE(pressedAfter);
    drawn.clear();
    std::size_t newer = 0;
    host.pending = nullptr;
    DrawingRun run(host, Pacing::PerCurve);
    net.Draw(
        run, buffer,
        [&](const SurfaceCurve& curve) {
          drawn.push_back({curve, {}});
        },
        [&](const SurfaceCurve&) {
          if (drawn.size() != pressedAfter) return;
          host.pending = [&] {
            const std::size_t before = drawn.size();
            DrawNet(net);
            newer = drawn.size() - before;
          };
        });
    EXPECT_EQ(newer, 8u);
    EXPECT_EQ(drawn.size(), pressedAfter + 8);
  }
}

// The samples of a curve stop at the buffer's end, whatever the range.
TEST_F(Net, ACurveHoldsAtMostTheBuffer) {
  const SampleRange endless{0, 1e6, 1};
  EXPECT_FALSE(endless.Ends());
  int calls = 0;
  const PointFunction stopping = [&calls](double u, double w, view3d::TPoint3D& point) {
    // After the one curve of constant u and the first of constant w.
    return ++calls > kMaxSamples + 1 ? std::optional<std::string>("stop") : Plane(u, w, point);
  };
  DrawNet(CurveNet(stopping, {0, 0.5, 1}, endless));
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].curve.points, kMaxSamples);
  EXPECT_EQ(drawn[0].points.back().y, kMaxSamples - 1);
  EXPECT_EQ(drawn[1].curve.points, 1);
  EXPECT_EQ(host.errors, std::vector<std::string>{"stop"});
}

TEST(SampleRange, WhichRangesEnd) {
  struct Case {
    SampleRange range;
    bool ends;
  };
  const Case cases[] = {
      {{0, 6.28, SamplingStep(0, 6.28, 0.02L)}, true},
      {{2, -2, SamplingStep(2, -2, 0.025L)}, true},  // reversed: one sample
      {{0, 800, 1}, true},                           // 801 samples
      {{0, 801, 1}, false},
      {{1, 1, 0}, false},
      {{1e17, 1e17 + 320, SamplingStep(1e17, 1e17 + 320, 0.02L)}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.range.from << " to " << c.range.to);
    EXPECT_EQ(c.range.Ends(), c.ends);
  }
}

}  // namespace
}  // namespace frames
