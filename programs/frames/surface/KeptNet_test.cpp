// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The points of a net kept for the frames of a turn: a drawing that samples
// as it draws keeps what Sample gives; a frame drawn from the kept points
// draws what a frame that evaluates draws, messages and faults included; the
// key tells every change that decides the points.

#include "programs/frames/surface/KeptNet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Fault.h"
#include "programs/frames/surface/FormulaPoints.h"

namespace frames {
namespace {

class KeptHost : public DrawingHost {
 public:
  void ShowDrawn() override {}
  void ShowDrawnLater() override {}
  void ProcessMessages() override {
    if (auto click = std::exchange(pending, nullptr)) click();
  }
  void ShowError(const std::string& text) override { errors.push_back(text); }

  std::vector<std::string> errors;
  std::function<void()> pending;
};

struct KeptCurve {
  SurfaceCurve curve;
  std::vector<view3d::TPoint3D> points;
  friend bool operator==(const KeptCurve& a, const KeptCurve& b) {
    return a.curve.family == b.curve.family && a.curve.value == b.curve.value &&
           a.curve.points == b.curve.points && a.curve.index == b.curve.index &&
           a.points == b.points;
  }
};

// What one drawing did: its curves, the message or fault that ended it.
struct Record {
  std::vector<KeptCurve> curves;
  std::vector<std::string> shown;  // messages shown in the error box
  std::string thrown;              // a whole drawing's message or a fault
  bool operator==(const Record&) const = default;
};

// u from 0 to 2 and w from -1 to 1 in tenths: 21 curves of 21 points each way.
const SampleRange kU{0, 2, SamplingStep(0, 2, 0.05L)};
const SampleRange kW{-1, 1, SamplingStep(-1, 1, 0.05L)};

std::optional<std::string> Saddle(double u, double w, view3d::TPoint3D& point) {
  point = {u, w, u * u - w * w, point.w};
  return std::nullopt;
}
// No value from u = 1.2 on, at w above 0.
std::optional<std::string> Failing(double u, double w, view3d::TPoint3D& point) {
  if (u >= 1.2 && w > 0) return "Záporný argument odmocniny";
  return Saddle(u, w, point);
}
// An overflow from u = 1.5 on, as a formula's arithmetic raises it.
std::optional<std::string> Faulting(double u, double w, view3d::TPoint3D& point) {
  if (u >= 1.5) platform::RaiseFault(platform::FaultKind::Overflow);
  return Saddle(u, w, point);
}

struct Kept : testing::Test {
  // Draws with draw(run, buffer, drawCurve, shown) and records what happened.
  template <class DrawFunction>
  Record Run(Pacing pacing, DrawFunction drawNet) {
    Record record;
    const std::size_t errorsBefore = host.errors.size();
    try {
      DrawingRun run(host, pacing);
      drawNet(
          run, buffer,
          [&](const SurfaceCurve& curve) {
            record.curves.push_back({curve, {buffer.begin(), buffer.begin() + curve.points}});
          },
          [](const SurfaceCurve&) {});
    } catch (const std::exception& error) {
      record.thrown = error.what();
    }
    record.shown.assign(host.errors.begin() + static_cast<std::ptrdiff_t>(errorsBefore),
                        host.errors.end());
    return record;
  }
  Record Evaluated(const CurveNet& net, Pacing pacing) {
    return Run(pacing, [&](auto&&... args) { net.Draw(args...); });
  }
  Record FromKept(const NetKey& key, const CurveNet& net, Pacing pacing) {
    return Run(pacing, [&](auto&&... args) { kept.Draw(key, net, args...); });
  }

  KeptHost host;
  view3d::PointArray buffer{};
  KeptNet kept;
};

struct NetCase {
  const char* name;
  PointFunction point;
  SampleRange u, w;
};

const NetCase kNets[] = {
    {"whole net", Saddle, kU, kW},
    {"a point without a value", Failing, kU, kW},
    {"u reversed: one curve of constant u", Saddle, {2, 0, -0.1}, kW},
    {"both reversed: one point", Saddle, {2, 0, -0.1}, {1, -1, -0.1}},
    {"a message at the first point", Failing, {1.2, 2, 0.1}, {0.5, 1, 0.1}},
};

void ExpectSameNet(const SampledNet& a, const SampledNet& b) {
  ASSERT_EQ(a.grid.Rows(), b.grid.Rows());
  ASSERT_EQ(a.grid.Columns(), b.grid.Columns());
  for (int i = 0; i < a.grid.Rows(); ++i)
    for (int j = 0; j < a.grid.Columns(); ++j) EXPECT_EQ(a.grid.At(i, j), b.grid.At(i, j));
  EXPECT_EQ(a.u, b.u);
  EXPECT_EQ(a.w, b.w);
  EXPECT_EQ(a.message, b.message);
}

// A "Start" draws by evaluating, curve for curve as before, and gives the
// points Sample gives.
TEST_F(Kept, DrawingWhileSamplingDrawsAsDrawAndGivesTheSampledNet) {
  for (const NetCase& c : kNets) {
    SCOPED_TRACE(c.name);
    const CurveNet net(c.point, c.u, c.w);
    std::optional<SampledNet> sampled;
    const Record drawn =
        Run(Pacing::PerCurve, [&](auto&&... args) { sampled = net.DrawSampling(args...); });
    EXPECT_EQ(drawn, Evaluated(net, Pacing::PerCurve));
    ASSERT_TRUE(sampled.has_value());
    ExpectSameNet(*sampled, net.Sample());
  }
}

// A newer drawing during a pause leaves the interrupted one without a net.
TEST_F(Kept, AnInterruptedDrawingGivesNoNet) {
  const CurveNet net(Saddle, kU, kW);
  for (const std::size_t pressedAfter : {3u, 30u}) {  // in family 1, in family 2
    SCOPED_TRACE(pressedAfter);
    std::size_t curves = 0;
    DrawingRun run(host, Pacing::PerCurve);
    const std::optional<SampledNet> sampled = net.DrawSampling(
        run, buffer, [&](const SurfaceCurve&) { ++curves; },
        [&](const SurfaceCurve&) {
          if (curves == pressedAfter) host.pending = [&] { DrawingRun newer(host, Pacing::Whole); };
        });
    EXPECT_EQ(curves, pressedAfter);
    EXPECT_FALSE(sampled.has_value());
  }
}

// The frames of a turn drawn from the kept points, the first one sampled and
// the next ones kept, draw what frames that evaluate draw: the same curves,
// the same message thrown, the same fault after the same curves. A "Start"
// draws and shows its message as before.
TEST_F(Kept, FramesFromTheKeptPointsDrawAsFramesThatEvaluate) {
  std::vector<NetCase> cases(std::begin(kNets), std::end(kNets));
  cases.push_back({"a fault at u = 1.5", Faulting, kU, kW});
  for (const NetCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CurveNet net(c.point, c.u, c.w);
    const NetKey key{c.u, c.w, c.name};
    const Record frame = Evaluated(net, Pacing::Whole);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(FromKept(key, net, Pacing::Whole), frame) << k;
    EXPECT_EQ(FromKept(key, net, Pacing::PerCurve), Evaluated(net, Pacing::PerCurve));
    EXPECT_EQ(FromKept(key, net, Pacing::Whole), frame);
  }
}

// A frame evaluates no point while the key is the same; a "Start" always
// evaluates; a fault keeps nothing, so every frame evaluates again.
TEST_F(Kept, WhoEvaluates) {
  int evaluated = 0;
  auto counting = [&evaluated](PointFunction point) -> PointFunction {
    return [&evaluated, point](double u, double w, view3d::TPoint3D& p) {
      ++evaluated;
      return point(u, w, p);
    };
  };
  const NetKey key{kU, kW, ""};
  const CurveNet net(counting(Saddle), kU, kW);
  const int points = SampleCount(kU.from, kU.to, kU.step) * SampleCount(kW.from, kW.to, kW.step);
  struct Step {
    Pacing pacing;
    int evaluations;
  };
  for (const Step& step : {Step{Pacing::Whole, points}, Step{Pacing::Whole, 0},
                           Step{Pacing::PerCurve, 2 * points}, Step{Pacing::Whole, 0}}) {
    evaluated = 0;
    FromKept(key, net, step.pacing);
    EXPECT_EQ(evaluated, step.evaluations);
  }
  const CurveNet faulting(counting(Faulting), kU, kW);
  const NetKey faultKey{kU, kW, "fault"};
  std::vector<int> counts;
  for (int k = 0; k < 2; ++k) {
    evaluated = 0;
    EXPECT_EQ(FromKept(faultKey, faulting, Pacing::Whole).thrown, "Floating point overflow");
    counts.push_back(evaluated);
  }
  EXPECT_GT(counts[0], 0);
  EXPECT_EQ(counts[1], counts[0]);
}

// Any change of a range or of the source is another key; -0 is not 0.
TEST(NetKey, EveryPartTellsKeysApart) {
  const NetKey key{kU, kW, "sin(r)"};
  struct Case {
    const char* name;
    NetKey other;
    bool same;
  };
  const Case cases[] = {
      {"the same", {kU, kW, "sin(r)"}, true},
      {"u from", {{0.1, kU.to, kU.step}, kW, "sin(r)"}, false},
      {"u to", {{kU.from, 2.1, kU.step}, kW, "sin(r)"}, false},
      {"u step", {{kU.from, kU.to, std::nextafter(kU.step, 1.0)}, kW, "sin(r)"}, false},
      {"w from -0", {kU, {-0.0, kW.to, kW.step}, "sin(r)"}, false},
      {"w to", {kU, {kW.from, 1.5, kW.step}, "sin(r)"}, false},
      {"w step", {kU, {kW.from, kW.to, 0.2}, "sin(r)"}, false},
      {"source", {kU, kW, "sin(s)"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A "Start" keeps the points of key; a frame for the other key takes
    // them when the keys are the same, and samples afresh otherwise.
    KeptNet kept;
    const CurveNet net(Saddle, kU, kW);
    const std::shared_ptr<const SampledNet> started = kept.Sampled(key, net, Pacing::PerCurve);
    EXPECT_EQ(kept.Sampled(c.other, net, Pacing::Whole) == started, c.same);
  }
  const NetKey zero{kU, {0.0, kW.to, kW.step}, ""}, negativeZero{kU, {-0.0, kW.to, kW.step}, ""};
  EXPECT_FALSE(zero == negativeZero);
}

// The formulas' source changes with their texts and with every variable of
// the store they may read, but not with the two that each point sets.
TEST(FormulaSource, ChangesWithWhatDecidesThePoints) {
  struct Case {
    const char* name;
    SurfaceKind kind;
    std::function<void(evaluator::TCalculForm&, std::array<std::string, 3>&)> change;
    bool same;
  };
  using Store = evaluator::TCalculForm;
  using Texts = std::array<std::string, 3>;
  const Case cases[] = {
      {"parametric r and s", SurfaceKind::Parametric, [](Store& s, Texts&) { s.R = 1, s.S = 2; },
       true},
      {"graph x and y", SurfaceKind::Graph, [](Store& s, Texts&) { s.X = 1, s.Y = 2; }, true},
      {"parametric x", SurfaceKind::Parametric, [](Store& s, Texts&) { s.X = 1; }, false},
      {"parametric y -0", SurfaceKind::Parametric, [](Store& s, Texts&) { s.Y = -0.0; }, false},
      {"graph r", SurfaceKind::Graph, [](Store& s, Texts&) { s.R = 1; }, false},
      {"graph s", SurfaceKind::Graph, [](Store& s, Texts&) { s.S = 1; }, false},
      {"t", SurfaceKind::Graph, [](Store& s, Texts&) { s.T = 1; }, false},
      {"j", SurfaceKind::Parametric, [](Store& s, Texts&) { s.J = 1; }, false},
      {"c", SurfaceKind::Parametric, [](Store& s, Texts&) { s.C = 1; }, false},
      {"n", SurfaceKind::Graph, [](Store& s, Texts&) { s.N = 1; }, false},
      {"a formula", SurfaceKind::Parametric, [](Store&, Texts& f) { f[2] = "s+r"; }, false},
      {"text moved between formulas", SurfaceKind::Parametric,
       [](Store&, Texts& f) {
         f = {"r+", "s", "r"};
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Texts formulas{"r", "+s", "r"};
    Store store;
    Texts changed = formulas;
    c.change(store, changed);
    EXPECT_EQ(FormulaSource(c.kind, store, changed) == FormulaSource(c.kind, {}, formulas), c.same);
  }
}

}  // namespace
}  // namespace frames
