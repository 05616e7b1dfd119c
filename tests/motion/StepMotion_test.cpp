// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// NormalCuboidMotion and ObliqueCuboidMotion: one step per "Start" (the shift
// in y and z, or y only; the turns about x, y, z in their senses), the white
// erasure that leaves nothing of the old position, a hundred turns back to
// the start, "Init" in green and its cutting by the next step, "Start" before
// "Setting", and "Setting" starting over.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/qt/ControlWidgets.h"
#include "programs/NormalCuboidMotion/ControlPanel.h"
#include "programs/ObliqueCuboidMotion/ControlPanel.h"
#include "tests/support/Pictures.h"
#include "tests/support/Programs.h"
#include "view3d/core/Graph3d.h"

namespace {

using test_support::CountPixels;
using test_support::SamePicture;
using view3d::BoxVertices;
using view3d::TPoint3D;

// This is 2 pi / 100, so a hundred turns make one full circle.
constexpr double kStepAngle = 0.06283185307179587;  // 3.6 degrees
// The literal carries all its digits because one test compares shifted coordinates with it for
// exact equality, without a tolerance.
constexpr double kStepShift = 0.1884955592153876;   // 0.06 pi
constexpr platform::Rgb kBlue{0, 0, 255};
constexpr platform::Rgb kGreen{0, 200, 0};

// The bottom face comes first, then the top face in the same order, so vertex k + 4 lies straight
// above vertex k and vertex 6 is the corner (5, 5, 5). Three edges of this cube lie on the
// coordinate axes.
const BoxVertices kCube{{{0, 0, 0, 1},
                         {5, 0, 0, 1},
                         {5, 5, 0, 1},
                         {0, 5, 0, 1},
                         {0, 0, 5, 1},
                         {5, 0, 5, 1},
                         {5, 5, 5, 1},
                         {0, 5, 5, 1}}};

enum class Program { Normal, Oblique };
enum class Motion { Trans, RotX, RotY, RotZ };

// One step written out for row vectors: the shift, or the turn by 3.6
// degrees, with y's turn carrying z towards x.
TPoint3D Step(TPoint3D p, Motion motion, Program program) {
  // Both values are computed from kStepAngle here, apart from the panel's own turning, so the
  // tests have a second source to compare with.
  const double c = std::cos(kStepAngle), s = std::sin(kStepAngle);
  switch (motion) {
    case Motion::Trans:
      // The shift is added without regard to w, so this formula describes only points with w = 1,
      // such as those of kCube.
      return {p.x, p.y + kStepShift, program == Program::Normal ? p.z + kStepShift : p.z, p.w};
    case Motion::RotX:
      return {p.x, p.y * c - p.z * s, p.y * s + p.z * c, p.w};
    case Motion::RotY:
      // The corner (5, 0, 0) goes to about (4.990, 0, 0.314): +x turns towards +z, and +z towards
      // -x.
      return {p.x * c - p.z * s, p.y, p.x * s + p.z * c, p.w};
    case Motion::RotZ:
      return {p.x * c - p.y * s, p.x * s + p.y * c, p.z, p.w};
  }
  return p;
}

// The picture of a fresh "Setting": white, the red axes, the box in blue.
void DrawFreshPicture(view3d::Graph3d& picture, Program program, const BoxVertices& box) {
  picture.SetImageSize(500, 500);
  picture.FillBackground(255, 255, 255);
  if (program == Program::Normal) {
    picture.SetProjection(view3d::Projection::Orthographic(30, 20));
  } else {
    picture.SetProjection(view3d::Projection::Axonometric({{-0.4, -0.4}, {1, 0}, {0, 1}}));
  }
  picture.SetWorldWindow(view3d::WorldRect::FromEdges(-20, 20, -20, 20));
  const TPoint3D o{};
  picture.DrawCanvasSegment3D(o, {20, 0, 0, 0}, 255, 0, 0);
  picture.DrawCanvasSegment3D(o, {0, 20, 0, 0}, 255, 0, 0);
  picture.DrawCanvasSegment3D(o, {0, 0, 20, 0}, 255, 0, 0);
  // The box comes after the axes, since the order decides the colour of shared pixels: kCube's
  // edges from the origin run along the red lines and must end up blue.
  picture.DrawBox(box, 0, 0, 255);
}

class StepMotionTest : public test_support::ProgramTest<frames::StepMotionPanel> {
 protected:
  // The program is opened by the test itself, not by a fixture member, because the parameterised
  // tests know only at run time which one they need. Both are driven through the common panel
  // type.
  frames::StepMotionPanel& Open(Program program) {
    return Create(program == Program::Normal ? NormalCuboidMotion::CreateProgram
                                             : ObliqueCuboidMotion::CreateProgram);
  }
  static platform::RadioButton* Radio(frames::StepMotionPanel& panel, Motion motion) {
    switch (motion) {
      case Motion::Trans:
        return panel.Trans;
      case Motion::RotX:
        return panel.RotX;
      case Motion::RotY:
        return panel.RotY;
      case Motion::RotZ:
        return panel.RotZ;
    }
    return nullptr;
  }
  // The panel keeps its box between clicks, so the steps add up: five presses of a turn give 5 *
  // 3.6 = 18 degrees.
  static void Press(platform::Button* button, int times) {
    for (int k = 0; k < times; ++k) button->Click();
  }
};

// The name is also the suffix of the generated test's name, so it must be unique and made of
// letters and digits.
struct StepCase {
  const char* name;
  Program program;
  Motion motion;
  int presses;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const StepCase& step, std::ostream* out) {
  *out << step.name;
}

class StepMotionStepsTest : public StepMotionTest,
                            public ::testing::WithParamInterface<StepCase> {};

// The box is where the steps written out put it, and the picture is that of a
// fresh drawing of it: the white erasure left nothing of the old positions
// and the axes were redrawn where it cut them.
TEST_P(StepMotionStepsTest, EachPressMovesTheBoxOneStepAndLeavesNothingOfTheOldPosition) {
  const StepCase& step = GetParam();
  frames::StepMotionPanel& panel = Open(step.program);
  // "Setting" has to come before the steps: until then the box is all zero and no step would move
  // it.
  panel.Button1->Click();
  Radio(panel, step.motion)->SetChecked(true);
  Press(panel.Start_Button, step.presses);
  EXPECT_TRUE(errors.empty());

  BoxVertices expected = kCube;
  // The steps are repeated one by one from kCube. After three shifts vertex 6 is at about (5,
  // 5.565, 5.565) in the normal program and (5, 5.565, 5) in the oblique one.
  for (int k = 0; k < step.presses; ++k)
    for (TPoint3D& p : expected) p = Step(p, step.motion, step.program);
  for (int v = 0; v < 8; ++v)
    for (int c = 0; c < 4; ++c)
      EXPECT_NEAR(panel.CurrentBox[v][c], expected[v][c], 1e-12) << "vertex " << v << " " << c;

  view3d::Graph3d picture;
  // The picture is drawn from the panel's own box, not from `expected`: a difference within the
  // tolerance could still round a line to other pixels.
  DrawFreshPicture(picture, step.program, panel.CurrentBox);
  EXPECT_TRUE(SamePicture(panel.Draw3D->Bitmap(), picture.Bitmap()));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StepMotionStepsTest,
    ::testing::Values(StepCase{"NormalShiftInYAndZ", Program::Normal, Motion::Trans, 3},
                      StepCase{"ObliqueShiftInYOnly", Program::Oblique, Motion::Trans, 3},
                      StepCase{"NormalTurnAboutX", Program::Normal, Motion::RotX, 5},
                      StepCase{"NormalTurnAboutY", Program::Normal, Motion::RotY, 5},
                      StepCase{"ObliqueTurnAboutZ", Program::Oblique, Motion::RotZ, 5}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

TEST_F(StepMotionTest, TheShiftIsStepShiftInYAndZExactly) {
  frames::StepMotionPanel& panel = Open(Program::Normal);
  panel.Button1->Click();
  // No radio button is set, so this also checks that the shift is the motion selected at the
  // start.
  panel.Start_Button->Click();
  // Exact equality is possible after a single press, as each coordinate is the result of one
  // addition that the test repeats.
  EXPECT_EQ(panel.CurrentBox[0], (TPoint3D{0, kStepShift, kStepShift, 1}));
  EXPECT_EQ(panel.CurrentBox[6], (TPoint3D{5, 5 + kStepShift, 5 + kStepShift, 1}));
}

TEST_F(StepMotionTest, AHundredTurnsAboutZGiveTheStartPositionAgain) {
  frames::StepMotionPanel& panel = Open(Program::Normal);
  panel.Button1->Click();
  // This has to be an object of its own: a reference to the view's bitmap would compare the final
  // picture with itself.
  const platform::Bitmap start = panel.Draw3D->Bitmap();
  panel.RotZ->SetChecked(true);
  Press(panel.Start_Button, 100);
  for (int v = 0; v < 8; ++v)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(panel.CurrentBox[v][c], kCube[v][c], 1e-12);
  EXPECT_TRUE(SamePicture(panel.Draw3D->Bitmap(), start));
}

TEST_F(StepMotionTest, InitDrawsTheStartInGreenAndTheNextStepCutsItWhereTheOldBoxWas) {
  frames::StepMotionPanel& panel = Open(Program::Oblique);
  // A panel may have no Button2, in which case the pointer is null; the assertion ends the test
  // before it is used.
  ASSERT_NE(panel.Button2, nullptr);
  panel.Button1->Click();
  Press(panel.Start_Button, 4);
  // Kept because the next "Start" overwrites CurrentBox, while the erasure below needs the old
  // position.
  const BoxVertices beforeInit = panel.CurrentBox;
  panel.Button2->Click();
  // "Init" only draws; the sequence goes on from where the box stood.
  EXPECT_EQ(panel.CurrentBox, beforeInit);

  view3d::Graph3d picture;
  DrawFreshPicture(picture, Program::Oblique, beforeInit);
  picture.DrawBox(kCube, 0, 200, 0);
  EXPECT_TRUE(SamePicture(panel.Draw3D->Bitmap(), picture.Bitmap()));
  const int greenAfterInit = CountPixels(panel.Draw3D->Bitmap(), kGreen);
  EXPECT_GT(greenAfterInit, 0);

  panel.Start_Button->Click();
  // The same picture is carried on, in the order of a step: white over the old box, the axes that
  // the white may have cut, then the new box in blue. The green box is not drawn again, so its
  // gaps remain. With the shift, four steps make 4 * 0.1885 = 0.754 in y, and the old box's edges
  // along y still overlap the green ones.
  picture.DrawBox(beforeInit, 255, 255, 255);
  const TPoint3D o{};
  picture.DrawCanvasSegment3D(o, {20, 0, 0, 0}, 255, 0, 0);
  picture.DrawCanvasSegment3D(o, {0, 20, 0, 0}, 255, 0, 0);
  picture.DrawCanvasSegment3D(o, {0, 0, 20, 0}, 255, 0, 0);
  picture.DrawBox(panel.CurrentBox, 0, 0, 255);
  EXPECT_TRUE(SamePicture(panel.Draw3D->Bitmap(), picture.Bitmap()));
  EXPECT_LT(CountPixels(panel.Draw3D->Bitmap(), kGreen), greenAfterInit);
}

class StepMotionProgramTest : public StepMotionTest,
                              public ::testing::WithParamInterface<Program> {};

// Until the first "Setting" the box is all zero: it stays so under every
// step, every point falls on one pixel, and nothing is drawn.
TEST_P(StepMotionProgramTest, StartBeforeSettingDrawsNothing) {
  frames::StepMotionPanel& panel = Open(GetParam());
  // The zero box has w = 0 too, and a homogeneous translation scales its shift by w, so even the
  // shift leaves it at zero.
  for (Motion motion : {Motion::Trans, Motion::RotX, Motion::RotY, Motion::RotZ}) {
    Radio(panel, motion)->SetChecked(true);
    panel.Start_Button->Click();
  }
  if (panel.Button2 != nullptr) panel.Button2->Click();
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(panel.CurrentBox, BoxVertices{});
  // All 250000 pixels are white, so the axes are absent as well.
  EXPECT_EQ(CountPixels(panel.Draw3D->Bitmap(), platform::kWhite), 500 * 500);
}

TEST_P(StepMotionProgramTest, SettingInTheMiddleOfASequenceStartsOverFromTheFields) {
  frames::StepMotionPanel& panel = Open(GetParam());
  panel.Button1->Click();
  const platform::Bitmap start = panel.Draw3D->Bitmap();
  panel.RotY->SetChecked(true);
  Press(panel.Start_Button, 7);
  panel.Button1->Click();
  // The comparison is exact because the box is read anew, not turned back through the 7 * 3.6 =
  // 25.2 degrees.
  EXPECT_EQ(panel.CurrentBox, kCube);
  EXPECT_TRUE(SamePicture(panel.Draw3D->Bitmap(), start));
  // Guards against two blank pictures passing as equal.
  EXPECT_GT(CountPixels(start, kBlue), 0);
}

TEST_P(StepMotionProgramTest, AZeroWidthWindowFailsBeforeAnythingIsDrawn) {
  frames::StepMotionPanel& panel = Open(GetParam());
  panel.Button1->Click();
  const platform::Bitmap before = panel.Draw3D->Bitmap();
  // The left edge is at -20 as well, so the window's width becomes -20 - (-20) = 0.
  panel.EditX2->Widget().setText("-20");
  panel.Button1->Click();
  EXPECT_EQ(errors, std::vector<std::string>{"Floating point division by zero"});
  // The first "Setting" left a drawn picture, so even a mere clearing to white before the error
  // would show here.
  EXPECT_TRUE(SamePicture(panel.Draw3D->Bitmap(), before));
}

INSTANTIATE_TEST_SUITE_P(Programs, StepMotionProgramTest,
                         ::testing::Values(Program::Normal, Program::Oblique),
                         [](const ::testing::TestParamInfo<Program>& info) {
                           // Without this function the tests would be named by index, 0 and 1.
                           return info.param == Program::Normal ? "Normal" : "Oblique";
                         });

}  // namespace
