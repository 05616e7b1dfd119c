// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// MongeSheet and MongeRelief through their real panels: each view of the
// sheet is the picture that the general axonometry (ObliqueSheet,
// ObliqueRelief) draws with the view's images of the unit vectors, pixel for
// pixel: all lines in both systems, and the hidden parts in the right-handed
// one, whose views are seen from their image axes' eye (a graph's plan,
// which the sheet draws without hidden parts, among them); with the contour
// too, each view's drawn over all the nets.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/VisibilityChoice.h"
#include "programs/MongeRelief/ControlPanel.h"
#include "programs/MongeSheet/ControlPanel.h"
#include "programs/ObliqueRelief/ControlPanel.h"
#include "programs/ObliqueSheet/ControlPanel.h"
#include "programs/frames/surface/SurfacePanel.h"
#include "tests/support/Programs.h"
#include "view3d/core/Contour.h"
#include "view3d/core/MongeSheet.h"
#include "view3d/core/Visibility.h"

namespace frames {
namespace {

using platform::VisibilityMode;

int argc = 1;
char name[] = "monge_surfaces_test";
char* argv[] = {name, nullptr};

// The pixels of a colour in a bitmap's first `rows` rows, one flag a pixel.
std::vector<bool> PixelsOf(const platform::Bitmap& bitmap, int rows, platform::Rgb colour) {
  std::vector<bool> drawn;
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < bitmap.Width(); ++x) drawn.push_back(bitmap.Pixel(x, y) == colour);
  return drawn;
}

constexpr platform::Rgb kNet{255, 0, 0};

struct Program {
  std::unique_ptr<platform::Application> app;
  SurfacePanel* panel = nullptr;
  std::vector<std::string> errors;
};

// The program with its fields typed, the system and the mode chosen, "Start"
// pressed.
std::unique_ptr<Program> Draw(platform::CreateProgramFunction create,
                              const std::vector<std::pair<std::string, std::string>>& fields,
                              VisibilityMode mode, bool rightHanded = false,
                              bool contour = false) {
  auto run = std::make_unique<Program>();
  run->app = std::make_unique<platform::Application>(argc, argv);
  run->app->SetErrorPresenter(
      [r = run.get()](const std::string& text) { r->errors.push_back(text); });
  create(*run->app);
  run->panel = test_support::FindPanel<SurfacePanel>(*run->app);
  for (const auto& [field, text] : fields)
    run->panel->Find<platform::EditField>(field)->SetText(text);
  if (run->panel->Monge.rightHanded != nullptr)
    run->panel->Monge.rightHanded->SetChecked(rightHanded);
  run->panel->Visibility()->Set(mode);
  run->panel->Visibility()->SetContour(contour);
  run->panel->Start_Button->Click();
  return run;
}

struct SurfaceCase {
  const char* name;
  platform::CreateProgramFunction monge, general;
  std::vector<std::pair<std::string, std::string>> fields;  // both panels
};

void PrintTo(const SurfaceCase& c, std::ostream* out) {
  *out << c.name;
}

class MongeSurface : public testing::TestWithParam<SurfaceCase> {
 protected:
  platform::Application qt{argc, argv};  // owns the Qt application, goes last
};

TEST_P(MongeSurface, EachViewIsTheGeneralAxonometryOfItsImages) {
  const SurfaceCase& c = GetParam();
  // The general axonometry's view is 600 x 500 pixels, the sheet's 600 x
  // 450 (MongeSheet) or 480 (MongeRelief): the same scale and origin from
  // these windows.
  const bool parametric = c.monge == MongeSheet::CreateProgram;
  const std::vector<std::pair<std::string, std::string>> generalWindow =
      parametric
          ? std::vector<std::pair<std::string, std::string>>{{"EditX1", "-8"},
                                                             {"EditX2", "16"},
                                                             {"EditY1", "-11"},
                                                             {"EditY2", "9"}}
          : std::vector<std::pair<std::string, std::string>>{{"EditX1", "-4"},
                                                             {"EditX2", "6"},
                                                             {"EditY1", "-4.333333333333333"},
                                                             {"EditY2", "4"}};
  // The right-handed images are seen from their axes' eye, so every mode
  // compares; the left-handed ones are mirror images seen from the other
  // side, and only all lines compares. The contour is traced alike for
  // either eye.
  struct Mode {
    bool rightHanded;
    VisibilityMode mode;
    bool contour = false;
  };
  for (const Mode m :
       {Mode{false, VisibilityMode::AllLines}, Mode{true, VisibilityMode::AllLines},
        Mode{true, VisibilityMode::HiddenDashed}, Mode{true, VisibilityMode::HiddenRemoved},
        Mode{false, VisibilityMode::AllLines, true}, Mode{true, VisibilityMode::AllLines, true},
        Mode{true, VisibilityMode::HiddenDashed, true},
        Mode{true, VisibilityMode::HiddenRemoved, true}}) {
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(m.mode) << " right-handed "
                                    << m.rightHanded << " contour " << m.contour);
    const auto monge = Draw(c.monge, c.fields, m.mode, m.rightHanded, m.contour);
    ASSERT_EQ(monge->errors, std::vector<std::string>{});
    const platform::Bitmap& sheet = monge->panel->Draw3D->Bitmap();
    const std::size_t size = static_cast<std::size_t>(sheet.Width()) * sheet.Height();
    std::vector<bool> views(size, false), contours(size, false);
    for (const view3d::MongeView v : {view3d::MongeView::Plan, view3d::MongeView::Elevation}) {
      const view3d::ImageAxes axes = view3d::MongeAxes(v, m.rightHanded);
      std::vector<std::pair<std::string, std::string>> fields = c.fields;
      fields.insert(fields.end(), generalWindow.begin(), generalWindow.end());
      const char* names[6] = {"EditI1", "EditI2", "EditJ1", "EditJ2", "EditK1", "EditK2"};
      const double values[6] = {axes.i.x, axes.i.y, axes.j.x, axes.j.y, axes.k.x, axes.k.y};
      for (int k = 0; k < 6; ++k)
        fields.push_back({names[k], std::to_string(static_cast<int>(values[k]))});
      const auto general = Draw(c.general, fields, m.mode, false, m.contour);
      ASSERT_EQ(general->errors, std::vector<std::string>{});
      const platform::Bitmap& picture = general->panel->Draw3D->Bitmap();
      const std::vector<bool> red = PixelsOf(picture, sheet.Height(), kNet);
      const std::vector<bool> blue = PixelsOf(picture, sheet.Height(), view3d::kContourColour);
      for (std::size_t k = 0; k < size; ++k) {
        views[k] = views[k] || red[k];
        contours[k] = contours[k] || blue[k];
      }
    }
    // The sheet's contour pixels are those of the two views, and its red
    // pixels theirs where no contour covers them, none more or less.
    auto compare = [&](const std::vector<bool>& drawn, const std::vector<bool>& expected) {
      std::size_t differ = 0, first = drawn.size();
      for (std::size_t k = 0; k < drawn.size(); ++k)
        if (drawn[k] != expected[k]) first = std::min(first, k), ++differ;
      EXPECT_EQ(differ, 0u) << "first at " << first % sheet.Width() << ", "
                            << first / sheet.Width();
    };
    for (std::size_t k = 0; k < size; ++k) views[k] = views[k] && !contours[k];
    compare(PixelsOf(sheet, sheet.Height(), kNet), views);
    compare(PixelsOf(sheet, sheet.Height(), view3d::kContourColour), contours);
    if (m.contour) {
      EXPECT_NE(std::find(contours.begin(), contours.end(), true), contours.end());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Surfaces, MongeSurface,
    testing::Values(
        SurfaceCase{"torus", MongeSheet::CreateProgram, ObliqueSheet::CreateProgram, {}},
        SurfaceCase{"sphere_above",
                    MongeSheet::CreateProgram,
                    ObliqueSheet::CreateProgram,
                    {{"EditRovX", "3+2*cos(s)*cos(r)"},
                     {"EditRovY", "4+2*cos(s)*sin(r)"},
                     {"EditRovZ", "3+2*sin(s)"},
                     {"EditR1", "0"},
                     {"EditR2", "6.28"},
                     {"EditS1", "-1.57"},
                     {"EditS2", "1.57"}}},
        SurfaceCase{"bell", MongeRelief::CreateProgram, ObliqueRelief::CreateProgram, {}},
        SurfaceCase{"saddle",
                    MongeRelief::CreateProgram,
                    ObliqueRelief::CreateProgram,
                    {{"EditRov", "(x^2-y^2)/4"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace frames
