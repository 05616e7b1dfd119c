// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Turning a surface panel's view: each frame drawn from the net kept since
// the last drawing is, byte for byte and message for message, the picture
// that "Start" evaluates afresh at the same angles, in every mode of hidden
// lines, also where a formula fails at some point or a fault ends the
// drawing; a formula, a limit or a variable of the store changed between two
// frames shows in the next one.

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Application.h"
#include "platform/VisibilityChoice.h"
#include "programs/frames/surface/SurfacePanel.h"

namespace frames {
namespace {

int argc = 1;
char name[] = "surface_panel_test";
char* argv[] = {name, nullptr};

// A torus in perspective and a graph in orthographic axonometry, each net of
// 21 by 21 points in a small view.
constexpr SurfaceTable kSheet{
    .caption = "Sheet",
    .width = 296,
    .height = 242,
    .kind = SurfaceKind::Parametric,
    .projection = SurfaceProjection::Central,
    .projectionTitle = "Perspective",
    .alfa = "30",
    .beta = "35",
    .distance = "10",
    .windowTitle = "Scale",
    .window = {"-7.5", "7.5", "-5", "5"},
    .limitsTitle = "Parameter limits",
    .limits = {"0", "6.28", "0", "6.28"},
    .formulas = {"sin(r)*(4+2*cos(s))", "cos(r)*(4+2*cos(s))", "2*sin(s)"},
    .stepFactor = 0.05L,
    .view = {.caption = "Sheet", .width = 240, .height = 160},
};
constexpr SurfaceTable kRelief{
    .caption = "Relief",
    .width = 440,
    .height = 160,
    .kind = SurfaceKind::Graph,
    .projection = SurfaceProjection::Orthographic,
    .projectionTitle = "Axonometry",
    .alfa = "30",
    .beta = "35",
    .windowTitle = "Scale",
    .window = {"-3", "3", "-2", "2"},
    .limitsTitle = "Bounds",
    .limits = {"-2", "2", "-2", "2"},
    .formulas = {"sin(x*y)", "", ""},
    .stepFactor = 0.05L,
    .view = {.caption = "Relief", .width = 240, .height = 160},
};

// The view's bitmap and the message or fault of the drawing, if any.
struct Picture {
  std::vector<unsigned char> pixels;
  std::string error;
  bool operator==(const Picture&) const = default;
};

struct Angles {
  std::string_view alfa, beta;
};
// Small steps as a drag makes them, a jump as the keys make it, and back.
constexpr Angles kTurn[] = {{"31", "35"}, {"31.5", "34"}, {"120", "-20"}, {"30", "35"}};

class SurfaceTurning : public testing::Test {
 protected:
  SurfacePanel& Create(const SurfaceTable& table, platform::VisibilityMode mode) {
    programs.push_back(std::make_unique<platform::Application>(argc, argv));
    platform::Application& app = *programs.back();
    app.SetErrorPresenter([this](const std::string& text) { shown += text; });
    SurfacePanel& panel = app.CreateForm<SurfacePanel>(table);
    panel.Visibility()->Set(mode);
    return panel;
  }
  static void Type(SurfacePanel& panel, std::string_view field, std::string_view text) {
    auto* edit = panel.Find<platform::EditField>(field);
    ASSERT_NE(edit, nullptr) << field;
    edit->SetText(text);
  }
  static void Turn(SurfacePanel& panel, const Angles& angles) {
    panel.EditAlfa->SetText(angles.alfa);
    panel.EditBeta->SetText(angles.beta);
  }
  static Picture PictureOf(const SurfacePanel& panel, std::string error) {
    const platform::Bitmap& bitmap = panel.Draw3D->Bitmap();
    return {{bitmap.Data(), bitmap.Data() + bitmap.Stride() * bitmap.Height()}, std::move(error)};
  }
  // One frame of turning, as the view's turning draws it.
  static Picture Frame(SurfacePanel& panel) {
    std::string error;
    try {
      EXPECT_TRUE(panel.TurnFrame());
    } catch (const std::exception& thrown) {
      error = thrown.what();
    }
    return PictureOf(panel, error);
  }
  // "Start", which evaluates every point afresh.
  Picture Started(SurfacePanel& panel) {
    shown.clear();
    panel.Start_Button->Click();
    return PictureOf(panel, std::exchange(shown, {}));
  }

  platform::Application qt{argc, argv};  // owns the Qt application, goes last
  std::vector<std::unique_ptr<platform::Application>> programs;
  std::string shown;
};

constexpr platform::VisibilityMode kModes[] = {platform::VisibilityMode::AllLines,
                                               platform::VisibilityMode::HiddenDashed,
                                               platform::VisibilityMode::HiddenRemoved};

TEST_F(SurfaceTurning, FramesFromTheKeptNetAreThePicturesOfStart) {
  struct Case {
    const char* name;
    const SurfaceTable& table;
    std::string_view field, formula, error;
  };
  const Case cases[] = {
      {"torus", kSheet, "EditRovZ", "2*sin(s)", ""},
      {"graph", kRelief, "EditRov", "sin(x*y)", ""},
      // Fails from r above 3: the first family up to there stays.
      {"a point without a value", kSheet, "EditRovX", "sqrt(3-r)*(4+2*cos(s))",
       "Záporný argument odmocniny"},
      {"a message at the first point", kRelief, "EditRov", "ln(x)", "Záporný argument logaritmu"},
      // exp of a million times r - 3 overflows from r above 3.
      {"a fault", kSheet, "EditRovZ", "2*sin(s)+exp(1000000*(r-3+abs(r-3)))",
       "Floating point overflow"},
  };
  for (const Case& c : cases) {
    for (const platform::VisibilityMode mode : kModes) {
      SCOPED_TRACE(testing::Message() << c.name << ", mode " << static_cast<int>(mode));
      SurfacePanel& turned = Create(c.table, mode);
      SurfacePanel& started = Create(c.table, mode);
      Type(turned, c.field, c.formula);
      Type(started, c.field, c.formula);
      const Picture first = Started(turned);
      EXPECT_EQ(first.error, c.error);
      EXPECT_EQ(first, Started(started));
      for (const Angles& angles : kTurn) {
        SCOPED_TRACE(testing::Message() << angles.alfa << " " << angles.beta);
        Turn(turned, angles);
        Turn(started, angles);
        const Picture frame = Frame(turned);
        EXPECT_EQ(frame, Started(started));
        EXPECT_EQ(frame, Frame(turned));  // a second frame at the same angles
      }
    }
  }
}

// The first frame after a change of what decides the points is the picture
// of that change, in every mode; the picture before the change differs.
TEST_F(SurfaceTurning, AChangeBetweenFramesShowsInTheNextFrame) {
  struct Case {
    const char* name;
    const SurfaceTable& table;
    std::function<void(SurfacePanel&)> change;
  };
  const Case cases[] = {
      {"a formula", kSheet, [](SurfacePanel& p) { Type(p, "EditRovZ", "sin(s)"); }},
      {"a graph's formula", kRelief, [](SurfacePanel& p) { Type(p, "EditRov", "cos(x*y)"); }},
      {"a lower limit", kSheet, [](SurfacePanel& p) { Type(p, "EditR1", "1"); }},
      {"an upper limit", kRelief, [](SurfacePanel& p) { Type(p, "EditBoundY2", "1"); }},
      // From 0 to 3.14 instead of 6.28: the step halves, the count stays.
      {"the step", kSheet, [](SurfacePanel& p) { Type(p, "EditS2", "3.14"); }},
      {"a limit that fails a formula", kSheet, [](SurfacePanel& p) { Type(p, "EditR1", "-7"); }},
      {"a variable of the store", kSheet, [](SurfacePanel& p) { p.CalculForm.T = 1; }},
  };
  for (const Case& c : cases) {
    for (const platform::VisibilityMode mode : kModes) {
      SCOPED_TRACE(testing::Message() << c.name << ", mode " << static_cast<int>(mode));
      SurfacePanel& turned = Create(c.table, mode);
      SurfacePanel& started = Create(c.table, mode);
      for (SurfacePanel* panel : {&turned, &started}) {
        // The store's t moves the torus up; ln(r + 7) fails below r = -6.
        if (&c.table == &kSheet) Type(*panel, "EditRovY", "cos(r)*(4+2*cos(s))*ln(r+7)+t");
        Started(*panel);
      }
      Turn(turned, kTurn[0]);
      const Picture before = Frame(turned);
      for (SurfacePanel* panel : {&turned, &started}) {
        c.change(*panel);
        Turn(*panel, kTurn[1]);
      }
      const Picture after = Frame(turned);
      EXPECT_EQ(after, Started(started));
      Turn(turned, kTurn[0]);
      EXPECT_NE(Frame(turned), before);
    }
  }
}

}  // namespace
}  // namespace frames
