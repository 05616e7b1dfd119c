// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// hyperboloid: the default run (80 positions turning about z, each ruling
// passing the z axis at distance 3 at z = 0, the picture of all of them,
// the segment back at its start), a run about x, "Start" before "Setting",
// a nested "Start", the top edge derived from the aspect ratio, the Tab
// order and the speed bar's keys, and "Exit" in the middle of a run.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <cmath>
#include <cstddef>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "platform/qt/ControlWidgets.h"
#include "platform/qt/FormWidget.h"
#include "programs/hyperboloid/ControlPanel.h"
#include "tests/support/Pictures.h"
#include "tests/support/Programs.h"
#include "view3d/core/Graph3d.h"

namespace {

using test_support::CountPixels;
using test_support::SamePicture;
using view3d::TPoint3D;

constexpr platform::Rgb kRed{255, 0, 0};
constexpr double kStep = std::numbers::pi / 40;
const TPoint3D kA{3, -3, -5, 0};
const TPoint3D kB{3, 3, 5, 0};

struct Segment {
  TPoint3D a, b;
};

// Turns about z by angle, counter-clockwise seen from above.
TPoint3D TurnAboutZ(const TPoint3D& p, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return {p.x * c - p.y * s, p.x * s + p.y * c, p.z, p.w};
}

// The closest approach of the line through a and b to the z axis: its
// distance and the height where it happens.
struct Approach {
  double distance, z;
};
Approach ClosestToZAxis(const Segment& s) {
  const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
  const double t = -(s.a.x * dx + s.a.y * dy) / (dx * dx + dy * dy);
  const double x = s.a.x + t * dx, y = s.a.y + t * dy;
  return {std::hypot(x, y), s.a.z + t * (s.b.z - s.a.z)};
}

class HyperboloidTest : public test_support::ProgramTest<hyperboloid::TControl_Panel> {
 protected:
  hyperboloid::TControl_Panel& panel = Create(hyperboloid::CreateProgram);
  hyperboloid::HyperboloidView& view = *panel.Draw3D;

  // Records every position the segment takes while the run goes on: each
  // step turns the segment and then waits for the frame clock's tick, and
  // the watch looks before every tick. `onStep`, if given, is told the number
  // of turned positions seen so far whenever it grows.
  std::vector<Segment> RunRecordingPositions(std::function<void(std::size_t)> onStep = {}) {
    std::vector<Segment> positions{{view.LineA, view.LineB}};
    const test_support::RunWatch watch([&] {
      if (positions.back().a == view.LineA) return;
      positions.push_back({view.LineA, view.LineB});
      if (onStep) onStep(positions.size() - 1);
    });
    panel.Start_Button->Click();
    return positions;
  }

  // The default picture of "Setting": white, the blue axes of length 5.6,
  // the red segment AB; window -7 .. 7 both ways, axonometry 20, 30.
  static void DrawSettingPicture(view3d::Graph3d& picture) {
    picture.SetImageSize(500, 500);
    picture.SetWorldWindow(view3d::WorldRect::FromEdges(-7, 7, -7, 7));
    picture.FillBackground(255, 255, 255);
    picture.SetProjection(view3d::Projection::Orthographic(20, 30));
    const TPoint3D o{};
    picture.DrawSegment3D(o, {5.6, 0, 0, 0}, 0, 0, 255);
    picture.DrawSegment3D(o, {0, 5.6, 0, 0}, 0, 0, 255);
    picture.DrawSegment3D(o, {0, 0, 5.6, 0}, 0, 0, 255);
    picture.DrawSegment3D(kA, kB, 255, 0, 0);
  }
};

TEST_F(HyperboloidTest, SettingDrawsTheAxesAndTheSegment) {
  panel.Button1->Click();
  EXPECT_TRUE(errors.empty());
  view3d::Graph3d expected;
  DrawSettingPicture(expected);
  EXPECT_TRUE(SamePicture(view.Bitmap(), expected.Bitmap()));
  EXPECT_EQ(view.LineA, kA);
  EXPECT_EQ(view.LineB, kB);
  EXPECT_EQ(view.WorkPoints[2], (TPoint3D{0, 0, 5.6, 0}));
}

TEST_F(HyperboloidTest, TheDefaultRunSweepsAHyperboloidWithAWaistOfRadiusThree) {
  panel.Button1->Click();
  const std::vector<Segment> positions = RunRecordingPositions();
  EXPECT_TRUE(errors.empty());

  // The segment as entered, then 80 turned positions, the last on the first.
  ASSERT_EQ(positions.size(), 81u);
  for (std::size_t k = 0; k < positions.size(); ++k) {
    const double angle = static_cast<double>(k) * kStep;
    const TPoint3D a = TurnAboutZ(kA, angle), b = TurnAboutZ(kB, angle);
    for (int c = 0; c < 4; ++c) {
      EXPECT_NEAR(positions[k].a[c], a[c], 1e-12) << "position " << k;
      EXPECT_NEAR(positions[k].b[c], b[c], 1e-12) << "position " << k;
    }
    const Approach waist = ClosestToZAxis(positions[k]);
    EXPECT_NEAR(waist.distance, 3, 1e-12) << "position " << k;
    EXPECT_NEAR(waist.z, 0, 1e-12) << "position " << k;
  }
  for (int c = 0; c < 4; ++c) {
    EXPECT_NEAR(view.LineA[c], kA[c], 1e-12);
    EXPECT_NEAR(view.LineB[c], kB[c], 1e-12);
  }

  view3d::Graph3d expected;
  DrawSettingPicture(expected);
  for (int k = 1; k <= 80; ++k)
    expected.DrawSegment3D(TurnAboutZ(kA, k * kStep), TurnAboutZ(kB, k * kStep), 255, 0, 0);
  EXPECT_TRUE(SamePicture(view.Bitmap(), expected.Bitmap()));
}

TEST_F(HyperboloidTest, ARunAboutXTurnsYTowardsZ) {
  panel.Button1->Click();
  panel.RadioRotX->SetChecked(true);
  const std::vector<Segment> positions = RunRecordingPositions();
  ASSERT_EQ(positions.size(), 81u);
  const double c = std::cos(kStep), s = std::sin(kStep);
  EXPECT_NEAR(positions[1].a.x, 3, 1e-12);
  EXPECT_NEAR(positions[1].a.y, -3 * c + 5 * s, 1e-12);
  EXPECT_NEAR(positions[1].a.z, -3 * s - 5 * c, 1e-12);
  EXPECT_NEAR(view.LineB.y, 3, 1e-12);
}

TEST_F(HyperboloidTest, StartBeforeSettingPaintsOnlyTheTopLeftPixelAndStillRunsEightySteps) {
  const std::vector<Segment> positions = RunRecordingPositions();
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(positions.size(), 1u);  // the zero segment stays zero
  EXPECT_EQ(view.Bitmap().Pixel(0, 0), kRed);
  EXPECT_EQ(CountPixels(view.Bitmap(), platform::kWhite), 500 * 500 - 1);
}

// The nested turn and the rest of the first one add up to two full turns.
TEST_F(HyperboloidTest, AStartDuringARunRunsAWholeTurnBeforeTheFirstGoesOn) {
  panel.Button1->Click();
  bool pressed = false;
  const std::vector<Segment> positions = RunRecordingPositions([&](std::size_t step) {
    if (step != 15 || pressed) return;
    pressed = true;
    QTimer::singleShot(0, &panel.Widget(), [this] { panel.Start_Button->Click(); });
  });
  EXPECT_TRUE(pressed);
  double turned = 0;
  for (std::size_t k = 1; k < positions.size(); ++k) {
    const TPoint3D& from = positions[k - 1].a;
    const TPoint3D& to = positions[k].a;
    turned += std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y);
  }
  EXPECT_NEAR(turned, 4 * std::numbers::pi, 1e-9);
  for (int c = 0; c < 4; ++c) EXPECT_NEAR(view.LineA[c], kA[c], 1e-12);
}

TEST_F(HyperboloidTest, LeavingAWindowFieldDerivesTheTopEdge) {
  panel.EditX1->Widget().setText("0");
  panel.EditX2->Widget().setText("10");
  panel.EditY1->Widget().setText("-2");
  panel.EditX1->Leave();
  EXPECT_EQ(panel.EditY2->Text(), "8.00");
  EXPECT_EQ(panel.Window.Y2(), 8);
}

// Tab goes through the panel row by row: the tall speed bar at the top right
// belongs to the first row and does not pull the rows below into it.
TEST_F(HyperboloidTest, TabGoesThroughThePanelRowByRow) {
  std::vector<std::string> chain;
  for (QWidget* w = panel.Widget().nextInFocusChain(); w != &panel.Widget();
       w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) != 0) chain.push_back(w->objectName().toStdString());
  const std::vector<std::string> expected = {
      "EditA1",    "EditA2",  "EditA3",   "EditX1",    "EditX2",     "TrackBar1",    "EditB1",
      "EditB2",    "EditB3",  "EditY1",   "EditY2",    "RadioRotX",  "Start_Button", "EditAlfa",
      "RadioRotY", "Button1", "EditBeta", "RadioRotZ", "Exit_Button"};
  EXPECT_EQ(chain, expected);
}

// The fastest position is at the top: the arrow keys move the thumb the way
// they point, down towards "min" and up towards "max".
TEST_F(HyperboloidTest, TheArrowKeysMoveTheSpeedBarThumbTheWayTheyPoint) {
  struct KeyCase {
    Qt::Key key;
    int from, to;
  };
  const KeyCase cases[] = {
      {Qt::Key_Down, 1, 2}, {Qt::Key_Down, 9, 10}, {Qt::Key_Up, 2, 1},
      {Qt::Key_Up, 10, 9},  {Qt::Key_Up, 1, 1},    {Qt::Key_Down, 10, 10},
  };
  for (const KeyCase& c : cases) {
    panel.TrackBar1->SetPosition(c.from);
    QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
    QApplication::sendEvent(&panel.TrackBar1->Widget(), &press);
    EXPECT_EQ(panel.TrackBar1->Position(), c.to)
        << (c.key == Qt::Key_Down ? "down" : "up") << " from " << c.from;
  }
}

TEST(HyperboloidEndingTest, ExitInTheMiddleOfARunEndsTheProgramAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        platform::Application app(test_support::argc, test_support::argv);
        hyperboloid::CreateProgram(app);
        auto& panel = dynamic_cast<hyperboloid::TControl_Panel&>(*app.Forms().front());
        panel.Button1->Click();
        // After the fifteenth step, from the message loop of the run.
        int steps = 0;
        const test_support::RunWatch watch([&, last = panel.Draw3D->LineA]() mutable {
          if (last == panel.Draw3D->LineA) return;
          last = panel.Draw3D->LineA;
          if (++steps == 15)
            QTimer::singleShot(0, &panel.Widget(), [&] { panel.Exit_Button->Click(); });
        });
        panel.Start_Button->Click();
        std::exit(3);  // the run finished: the program did not end
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
