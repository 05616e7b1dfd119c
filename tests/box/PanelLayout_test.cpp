// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows of the box, box-motion and hyperboloid programs as they open:
// captions, places and client sizes of panel and view window, and a panel
// layout a student can use: every control inside the panel with a margin,
// no two controls on top of each other, no text cut short.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "programs/CuboidSpin/ControlPanel.h"
#include "programs/GlobeCuboid/ControlPanel.h"
#include "programs/MongeCuboid/ControlPanel.h"
#include "programs/NormalCuboid/ControlPanel.h"
#include "programs/NormalCuboidAlt/ControlPanel.h"
#include "programs/NormalCuboidMotion/ControlPanel.h"
#include "programs/ObliqueCuboid/ControlPanel.h"
#include "programs/ObliqueCuboidMotion/ControlPanel.h"
#include "programs/PerspectiveCuboid/ControlPanel.h"
#include "programs/hyperboloid/ControlPanel.h"
#include "tools/snapshot/Layout.h"

namespace {

int argc = 1;
char name[] = "panel_layout_test";
char* argv[] = {name, nullptr};

struct Window {
  const char* caption;
  int left, top, width, height;  // outer size of a panel, client size of a view window
};

struct ProgramCase {
  const char* program;
  platform::CreateProgramFunction create;
  Window panel, view;
};

void PrintTo(const ProgramCase& c, std::ostream* out) {
  *out << c.program;
}

const ProgramCase kPrograms[] = {
    {"PerspectiveCuboid",
     PerspectiveCuboid::CreateProgram,
     {"Center Projection - Control Panel", 184, 66, 375, 280},
     {"PerspectiveCuboid", 390, 170, 500, 500}},
    {"GlobeCuboid",
     GlobeCuboid::CreateProgram,
     {"Sphere Projection - Control Panel", 138, 115, 375, 280},
     {"GlobeCuboid", 390, 170, 500, 500}},
    {"NormalCuboid",
     NormalCuboid::CreateProgram,
     {"Orthographic Axonometry - Control Panel", 5, 68, 423, 291},
     {"NormalCuboid", 390, 170, 400, 400}},
    {"NormalCuboidAlt",
     NormalCuboidAlt::CreateProgram,
     {"Orthographic Axonometry - Control Panel", 5, 68, 423, 291},
     {"NormalCuboidAlt", 390, 170, 400, 400}},
    {"ObliqueCuboid",
     ObliqueCuboid::CreateProgram,
     {"Axonom. Proj. of Gen. Type - Control Panel", 15, 54, 423, 346},
     {"ObliqueCuboid", 432, 71, 350, 354}},
    {"MongeCuboid",
     MongeCuboid::CreateProgram,
     {"Monge Projection - Control Panel", 5, 68, 423, 291},
     {"MongeCuboid", 390, 170, 520, 520}},
    {"CuboidSpin",
     CuboidSpin::CreateProgram,
     {"Ortho Axonometry - Control panel", 45, 104, 360, 355},
     {"CuboidSpin", 400, 120, 500, 500}},
    {"NormalCuboidMotion",
     NormalCuboidMotion::CreateProgram,
     {"Ortho Axonom. Projection - Control Panel", 46, 95, 369, 273},
     {"NormalCuboidMotion", 280, 50, 500, 500}},
    {"ObliqueCuboidMotion",
     ObliqueCuboidMotion::CreateProgram,
     {"Axonom. Proj. of General Type - Control Panel", 190, 107, 435, 333},
     {"ObliqueCuboidMotion", 280, 50, 500, 500}},
    {"hyperboloid",
     hyperboloid::CreateProgram,
     {"Control panel", 192, 1, 366, 185},
     {"Rotational Hyperboloid", 380, 110, 500, 500}},
};

class PanelLayoutTest : public ::testing::TestWithParam<ProgramCase> {
 protected:
  PanelLayoutTest() {
    app.SetErrorPresenter([this](const std::string& text) { errors.push_back(text); });
    GetParam().create(app);
    for (const auto& form : app.Forms())
      (form->Find<platform::Button>("Start_Button") != nullptr ? panel : view) = form.get();
  }

  // The layout faults of one kind ("outside", "overlap", "cut"), each with
  // the controls it names and their places.
  std::vector<std::string> Faults(std::string_view kind) const {
    std::vector<std::string> faults;
    for (const std::string& fault : snapshot::LayoutFaults(app))
      if (fault.starts_with(std::string(kind) + ' ')) faults.push_back(fault);
    return faults;
  }

  platform::Application app{argc, argv};
  std::vector<std::string> errors;
  platform::Form* panel = nullptr;
  platform::Form* view = nullptr;
};

void ExpectWindow(const platform::Form& form, const Window& expected, bool outer) {
  const int frameWidth = outer ? platform::Form::kFrameWidth : 0;
  const int frameHeight = outer ? platform::Form::kFrameHeight : 0;
  EXPECT_EQ(form.Caption(), expected.caption);
  EXPECT_EQ(form.Left(), expected.left) << expected.caption;
  EXPECT_EQ(form.Top(), expected.top) << expected.caption;
  EXPECT_EQ(form.ClientWidth() + frameWidth, expected.width) << expected.caption;
  EXPECT_EQ(form.ClientHeight() + frameHeight, expected.height) << expected.caption;
  EXPECT_TRUE(form.Visible()) << expected.caption;
}

TEST_P(PanelLayoutTest, BothWindowsOpenWithTheirCaptionsPlacesAndSizes) {
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(errors.empty());
  ExpectWindow(*panel, GetParam().panel, true);
  ExpectWindow(*view, GetParam().view, false);
  EXPECT_EQ(app.MainForm(), view);
  EXPECT_EQ(panel->EnterButton(), panel->Find<platform::Button>("Start_Button"));
}

// Inside the client area with snapshot::kLayoutMargin to the right and
// bottom edges.
TEST_P(PanelLayoutTest, EveryControlLiesInsideThePanelWithAMargin) {
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Faults("outside"), std::vector<std::string>{});
}

TEST_P(PanelLayoutTest, NoTwoControlsOverlap) {
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Faults("overlap"), std::vector<std::string>{});
}

// Labels and buttons wide and high enough for their captions.
TEST_P(PanelLayoutTest, EveryTextHasRoomInItsControl) {
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Faults("cut"), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Programs, PanelLayoutTest, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<ProgramCase>& info) {
                           return std::string(info.param.program);
                         });

}  // namespace
