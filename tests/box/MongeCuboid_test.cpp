// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// MongeCuboid through its real panel and view window: what the panel's
// fields and check boxes choose reaches the sheet (the views, the system,
// x_m from the typed vertices, the ordinals, the View menu's mode), item by
// item of the drawing record against the sheet drawn here, and the sheet's
// mapping as the tools print it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/VisibilityChoice.h"
#include "platform/core/DecimalText.h"
#include "programs/MongeCuboid/ControlPanel.h"
#include "tests/support/Programs.h"
#include "view3d/core/Graph3d.h"
#include "view3d/core/MongeSheet.h"

namespace {

using platform::VisibilityMode;

// One row of the table: what is set on the panel, and the x_m expected from it.
// INSTANTIATE_TEST_SUITE_P fills the rows by position, so the order of the fields matters.
struct MongeCase {
  const char* name;
  bool side, rightHanded, ordinals;
  VisibilityMode mode;
  // x, y, z of each vertex in turn, A to H: coordinate k of vertex v stands at 3 * v + k, the
  // order of EditVertex too.
  std::vector<double> vertices;  // 24 coordinates
  // The largest x plus a tenth of the extent in x: for kBelow, x runs from -1 to 2, so 2 + 0.3 =
  // 2.3. Not read when rightHanded is set, where the shift is 0.
  double xm;                     // x_m as the textbook's rule gives it
};

void PrintTo(const MongeCase& c, std::ostream* out) {
  *out << c.name;
}

// No face is parallel to a coordinate plane; x runs from 0.5 to 4.8, which gives x_m = 4.8 + 0.43.
const std::vector<double> kTilted = {1,   1,   1,   4.5, 2,   1.2, 4,   4.5, 1.4, 0.5, 3.5, 1.2,
                                     1.3, 0.9, 3.8, 4.8, 1.9, 4,   4.3, 4.4, 4.2, 0.8, 3.4, 4};
// Every y and z is negative, so the sheet is also checked with the whole box on the negative side
// of both axes.
const std::vector<double> kBelow = {-1, -3, -4, 2, -3, -4, 2, -1, -4, -1, -1, -4,
                                    -1, -3, -1, 2, -3, -1, 2, -1, -1, -1, -1, -1};

// The program fixture supplies Create and errors; WithParamInterface adds only the parameter,
// since the base is already a test fixture.
class MongeCuboidTest : public test_support::ProgramTest<MongeCuboid::TControl_Panel>,
                        public testing::WithParamInterface<MongeCase> {};

std::string Text(double v) {
  return std::to_string(v);  // six decimals: every coordinate of the cases
}

TEST_P(MongeCuboidTest, TheSheetIsWhatThePanelChooses) {
  const MongeCase& c = GetParam();
  auto& panel = Create(MongeCuboid::CreateProgram);
  for (int k = 0; k < 24; ++k) panel.EditVertex[k]->SetText(Text(c.vertices[k]));
  panel.Monge.sideView->SetChecked(c.side);
  panel.Monge.rightHanded->SetChecked(c.rightHanded);
  panel.Monge.ordinals->SetChecked(c.ordinals);
  panel.Visibility()->Set(c.mode);
  panel.Start_Button->Click();
  // Stops here on a fault, so that its text is reported rather than a list of differing items.
  ASSERT_EQ(errors, std::vector<std::string>{});

  view3d::Graph3d sheet;
  sheet.SetImageSize(520, 520);
  sheet.FillBackground(255, 255, 255);
  // 13 units on 520 pixels both ways: 40 pixels a unit, with the origin at 1.5 * 40 = 60 from the
  // left and 6.5 * 40 = 260 from the top, the numbers of the mapping text below.
  sheet.SetWorldWindow(view3d::WorldRect::FromEdges(-1.5, 11.5, -6.5, 6.5));
  view3d::BoxVertices box{};
  for (int v = 0; v < 8; ++v)
    box[v] = {c.vertices[3 * v], c.vertices[3 * v + 1], c.vertices[3 * v + 2], 1};
  const view3d::MongeSheet mongeSheet{
      .rightHanded = c.rightHanded, .sideView = c.side, .sideShift = c.rightHanded ? 0 : c.xm};
  view3d::DrawMongeBox(
      sheet, box, mongeSheet, c.mode,
      {.letters = {"A", "B", "C", "D", "E", "F", "G", "H"}, .ordinals = c.ordinals});

  const auto& drawn = panel.Draw3D->Record().Items();
  const auto& expected = sheet.Record().Items();
  // Must stop the test when it fails: the loop indexes both records by the size of the first.
  ASSERT_EQ(drawn.size(), expected.size());
  for (std::size_t k = 0; k < drawn.size(); ++k) {
    EXPECT_EQ(drawn[k].kind, expected[k].kind) << k;
    EXPECT_EQ(drawn[k].erased, expected[k].erased) << k;
    EXPECT_EQ(drawn[k].colour, expected[k].colour) << k;
    EXPECT_EQ(drawn[k].from, expected[k].from) << k;
    EXPECT_EQ(drawn[k].to, expected[k].to) << k;
    EXPECT_EQ(drawn[k].dash, expected[k].dash) << k;
    EXPECT_EQ(drawn[k].text, expected[k].text) << k;
    EXPECT_TRUE(std::equal(std::begin(drawn[k].pixels), std::end(drawn[k].pixels),
                           std::begin(expected[k].pixels)))
        << k;
  }
  // x_m is printed only with the side view, so default_cube, which has none, expects no xm
  // although its shift is 5.5. The right-handed side view prints its shift of 0.
  const std::string xm = c.side ? " xm=" + platform::ShortestText(mongeSheet.sideShift) : "";
  EXPECT_EQ(panel.SheetMapping(), "sheet: O=60,260 k=40" + xm);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MongeCuboidTest,
                         testing::Values(MongeCase{"default_cube",
                                                   false,
                                                   false,
                                                   true,
                                                   VisibilityMode::AllLines,
                                                   {0, 0, 0, 5, 0, 0, 5, 5, 0, 0, 5, 0,
                                                    0, 0, 5, 5, 0, 5, 5, 5, 5, 0, 5, 5},
                                                   5.5},
                                         MongeCase{"tilted_dashed_side", true, false, true,
                                                   VisibilityMode::HiddenDashed, kTilted,
                                                   4.8 + 0.43},
                                         MongeCase{"tilted_removed_right_handed", true, true, false,
                                                   VisibilityMode::HiddenRemoved, kTilted, 0},
                                         MongeCase{"below_and_behind_side", true, false, true,
                                                   VisibilityMode::HiddenDashed, kBelow, 2.3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
