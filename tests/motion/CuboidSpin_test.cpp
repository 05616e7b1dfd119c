// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// CuboidSpin: the final picture of a full turn (the start position and the
// traces of steps 7, 15, ..., 95, the red axes, the green PQ, nothing left of
// the removed positions), the division faults of the axis, a second "Start"
// during the run, and the end of the program in the middle of a run.

#include <gtest/gtest.h>

#include <QTimer>
#include <array>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Canvas.h"
#include "platform/qt/ControlWidgets.h"
#include "platform/qt/FormWidget.h"
#include "programs/CuboidSpin/ControlPanel.h"
#include "tests/support/Pictures.h"
#include "tests/support/Programs.h"
#include "view3d/core/Graph3d.h"
#include "view3d/core/Matrix4.h"

namespace {

using test_support::CountPixels;
using test_support::SamePicture;
using view3d::BoxVertices;
using view3d::TPoint3D;

constexpr platform::Rgb kBlue{0, 0, 200};
constexpr platform::Rgb kRed{255, 0, 0};
constexpr platform::Rgb kGreen{0, 180, 0};

const BoxVertices kStartBox{{{0, 0, 3, 1},
                             {1, 0, 3, 1},
                             {1, 5, 3, 1},
                             {0, 5, 3, 1},
                             {0, 0, 8, 1},
                             {1, 0, 8, 1},
                             {1, 5, 8, 1},
                             {0, 5, 8, 1}}};
const TPoint3D kP{1, 1, -15, 0};
const TPoint3D kQ{10, 20, 20, 0};

// The default window -10 .. 20 by -15 .. 15, axonometry 30, 20, with the red
// axes, the start box and the green PQ drawn by the copying pen.
void DrawStartPicture(view3d::Graph3d& picture, const TPoint3D& q = kQ) {
  picture.SetImageSize(500, 500);
  picture.FillBackground(255, 255, 255);
  picture.SetWorldWindow(view3d::WorldRect::FromEdges(-10, 20, -15, 15));
  picture.SetProjection(view3d::Projection::Orthographic(30, 20));
  const TPoint3D o{};
  picture.DrawCanvasSegment3D(o, {20, 0, 0, 0}, 255, 0, 0);
  picture.DrawCanvasSegment3D(o, {0, 15, 0, 0}, 255, 0, 0);
  picture.DrawCanvasSegment3D(o, {0, 0, 20, 0}, 255, 0, 0);
  picture.DrawBox(kStartBox, 0, 0, 200);
  picture.DrawCanvasSegment3D(kP, q, 0, 180, 0);
}

// Every position but the traces is drawn twice in not-xor and so cancels;
// the start position keeps its copy drawing. What stays is the start picture
// with the positions after steps 7, 15, ..., 95 drawn once in not-xor.
void DrawFinalPicture(view3d::Graph3d& picture) {
  DrawStartPicture(picture);
  picture.Canvas().SetPenMode(platform::PenMode::NotXor);
  const view3d::TMatrix4 step = view3d::AxisRotationMatrix(kP, kQ, 2 * std::numbers::pi / 100);
  BoxVertices box = kStartBox;
  for (int k = 1; k <= 95; ++k) {
    box = view3d::TransformBox(box, step);
    if (k % 8 == 7) picture.DrawBox(box, 0, 0, 200);
  }
}

class CuboidSpinTest : public test_support::ProgramTest<CuboidSpin::TControl_Panel> {
 protected:
  CuboidSpin::TControl_Panel& panel = Create(CuboidSpin::CreateProgram);
  const platform::Bitmap& Shown() const { return panel.Draw3D->Bitmap(); }
};

// Calls `act` from the message loop of a run of `panel` once its box has
// taken `steps` new positions, counted as the run goes, not by wall time.
test_support::RunWatch AfterSteps(const CuboidSpin::TControl_Panel& panel, int steps,
                                  std::function<void()> act) {
  return test_support::RunWatch(
      [&panel, steps, act = std::move(act), last = BoxVertices{}, seen = 0]() mutable {
        if (last == panel.CurrentBox) return;
        last = panel.CurrentBox;
        // The first change is the run reading the box from the fields.
        if (seen++ == steps) QTimer::singleShot(0, &panel.Draw3D->Widget(), act);
      });
}

TEST_F(CuboidSpinTest, AFullTurnLeavesTheStartPositionAndTwelveTracesAndEndsWhereItStarted) {
  ASSERT_EQ(panel.TrackBar1->Position(), 1);
  panel.Start_Button->Click();
  EXPECT_TRUE(errors.empty());
  EXPECT_FALSE(panel.Running());

  view3d::Graph3d expected;
  DrawFinalPicture(expected);
  EXPECT_TRUE(SamePicture(Shown(), expected.Bitmap()));
  EXPECT_GT(CountPixels(Shown(), kBlue), 0);
  EXPECT_GT(CountPixels(Shown(), kRed), 0);
  EXPECT_GT(CountPixels(Shown(), kGreen), 0);

  for (int v = 0; v < 8; ++v)
    for (int c = 0; c < 4; ++c)
      EXPECT_NEAR(panel.CurrentBox[v][c], kStartBox[v][c], 1e-9) << "vertex " << v;
  EXPECT_EQ(panel.Draw3D->Canvas().Mode(), platform::PenMode::NotXor);
}

TEST_F(CuboidSpinTest, ASecondStartDuringTheRunIsIgnored) {
  bool pressedDuringRun = false;
  const test_support::RunWatch watch = AfterSteps(panel, 12, [&] {
    pressedDuringRun = panel.Running();
    panel.Start_Button->Click();
  });
  panel.Start_Button->Click();
  ASSERT_TRUE(pressedDuringRun);
  view3d::Graph3d expected;
  DrawFinalPicture(expected);
  EXPECT_TRUE(SamePicture(Shown(), expected.Bitmap()));
}

struct AxisFault {
  const char* name;
  std::array<const char*, 3> fields;
  TPoint3D q;
  const char* text;
};

void PrintTo(const AxisFault& fault, std::ostream* out) {
  *out << fault.name;
}

class CuboidSpinAxisFaultTest : public CuboidSpinTest,
                                public ::testing::WithParamInterface<AxisFault> {};

// The run stops before its first step: axes and PQ stay, the start box is
// drawn and removed again, and the pen stays in not-xor. Of the box only the
// few pixels that two of its edges share (where the not-xor pen passed
// twice) keep the blue of the copying pen.
TEST_P(CuboidSpinAxisFaultTest, StopsAfterRemovingTheStartBox) {
  for (int k = 0; k < 3; ++k) panel.EditQ[k]->Widget().setText(GetParam().fields[k]);
  panel.Start_Button->Click();
  EXPECT_EQ(errors, std::vector<std::string>{GetParam().text});
  EXPECT_FALSE(panel.Running());
  EXPECT_EQ(panel.Draw3D->Canvas().Mode(), platform::PenMode::NotXor);
  EXPECT_LT(CountPixels(Shown(), kBlue), 12);
  EXPECT_GT(CountPixels(Shown(), kRed), 0);
  EXPECT_GT(CountPixels(Shown(), kGreen), 0);

  view3d::Graph3d expected;
  DrawStartPicture(expected, GetParam().q);
  expected.Canvas().SetPenMode(platform::PenMode::NotXor);
  expected.DrawBox(kStartBox, 0, 0, 200);
  EXPECT_TRUE(SamePicture(Shown(), expected.Bitmap()));
}

INSTANTIATE_TEST_SUITE_P(
    Axes, CuboidSpinAxisFaultTest,
    ::testing::Values(
        AxisFault{
            "QxEqualsPx", {"1", "20", "20"}, {1, 20, 20, 0}, "Floating point division by zero"},
        AxisFault{
            "QzEqualsPz", {"10", "20", "-15"}, {10, 20, -15, 0}, "Floating point division by zero"},
        AxisFault{
            "QxyEqualsPxy", {"1", "1", "20"}, {1, 1, 20, 0}, "Invalid floating point operation"}),
    [](const ::testing::TestParamInfo<AxisFault>& info) { return info.param.name; });

// Both ways of ending the program during a run end the process at once,
// with exit code 0, before the run finishes.
enum class Ending { ExitButton, CloseViewWindow };

class CuboidSpinEndingTest : public ::testing::TestWithParam<Ending> {};

TEST_P(CuboidSpinEndingTest, EndsTheProgramInTheMiddleOfARun) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Ending ending = GetParam();
  EXPECT_EXIT(
      {
        platform::Application app(test_support::argc, test_support::argv);
        CuboidSpin::CreateProgram(app);
        auto& panel = dynamic_cast<CuboidSpin::TControl_Panel&>(*app.Forms().front());
        const test_support::RunWatch watch = AfterSteps(panel, 10, [&] {
          if (ending == Ending::ExitButton)
            panel.Exit_Button->Click();
          else
            panel.Draw3D->Widget().close();
        });
        panel.Start_Button->Click();
        std::exit(3);  // the run finished: the program did not end
      },
      ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Endings, CuboidSpinEndingTest,
                         ::testing::Values(Ending::ExitButton, Ending::CloseViewWindow));

}  // namespace
