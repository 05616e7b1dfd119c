// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// NormalSphere through its real panel and view window on the offscreen
// platform: the default net, the derived top edge, reversed and endless
// ranges, a "Start" or a turn of the view during a drawing, Enter, "Exit"
// during a drawing, and the far half dashed or left out.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "platform/Application.h"
#include "platform/VisibilityChoice.h"
#include "platform/qt/ControlWidgets.h"
#include "platform/qt/FormWidget.h"
#include "programs/NormalSphere/ControlPanel.h"
#include "tests/support/CurveLines.h"
#include "tests/support/Pictures.h"
#include "tests/support/Programs.h"
#include "view3d/core/Contour.h"

namespace NormalSphere {
namespace {

int argc = 1;
char name[] = "normal_sphere_test";
char* argv[] = {name, nullptr};

constexpr platform::Rgb kDarkRed{200, 0, 0};
constexpr platform::Rgb kGreen{0, 200, 0};
const std::string kEndlessFi =
    "Cannot sample the range of fi: the step is zero or too small to reach the upper limit.";
const std::string kEndlessPsi =
    "Cannot sample the range of psi: the step is zero or too small to reach the upper limit.";

using test_support::CountPixels;
using test_support::NonWhitePixels;
using test_support::Post;

TControl_Panel* FindPanel(const platform::Application& app) {
  return test_support::FindPanel<TControl_Panel>(app);
}

// One curve as the observer saw it, with the points it was drawn from.
struct Seen {
  SphereCurve curve;
  std::vector<view3d::TPoint3D> points;
};

class NormalSphereProgram : public testing::Test {
 protected:
  void SetUp() override {
    app.SetErrorPresenter([this](const std::string& text) { errors.push_back(text); });
    CreateProgram(app);
    panel = FindPanel(app);
    ASSERT_NE(panel, nullptr);
    panel->SetCurveObserver([this](const SphereCurve& curve) {
      const auto& buffer = panel->Draw3D->PointBuffer;
      curves.push_back({curve, {buffer.begin(), buffer.begin() + curve.points}});
      if (onCurve) onCurve(curve);
    });
  }

  void Type(std::string_view field, std::string_view text) {
    auto* edit = panel->Find<platform::EditField>(field);
    ASSERT_NE(edit, nullptr) << field;
    edit->SetText(text);
  }
  std::string Text(std::string_view field) {
    return panel->Find<platform::EditField>(field)->Text();
  }
  void Start() {
    curves.clear();
    panel->Start_Button->Click();
  }
  std::vector<Seen> Family(int family) const {
    std::vector<Seen> result;
    for (const Seen& seen : curves)
      if (seen.curve.family == family) result.push_back(seen);
    return result;
  }
  const platform::Bitmap& Picture() const { return panel->Draw3D->Bitmap(); }

  platform::Application app{argc, argv};
  TControl_Panel* panel = nullptr;
  std::vector<std::string> errors;
  std::vector<Seen> curves;
  std::function<void(const SphereCurve&)> onCurve;
};

TEST(SpherePointTest, PointsOfTheSphereOfRadius3) {
  struct Case {
    double fi, psi;
    view3d::TPoint3D expected;
  };
  const double half = std::acos(-1.0) / 2;
  const Case cases[] = {
      {0, 0, {0, 3, 0, 0}},
      {half, 0, {3, 0, 0, 0}},
      {0, half, {0, 0, 3, 0}},
      {0, -half, {0, 0, -3, 0}},
      {half / 3, half / 2, {1.5 / std::sqrt(2.0), 1.5 * std::sqrt(1.5), 3 / std::sqrt(2.0), 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "fi " << c.fi << " psi " << c.psi);
    view3d::TPoint3D point{9, 9, 9, 7};
    SpherePoint(c.fi, c.psi, point);
    EXPECT_NEAR(point.x, c.expected.x, 1e-15);
    EXPECT_NEAR(point.y, c.expected.y, 1e-15);
    EXPECT_NEAR(point.z, c.expected.z, 1e-15);
    EXPECT_EQ(point.w, 7);  // only x, y and z are written
  }
  // The meridian fi = 0 lies exactly in the plane x = 0.
  view3d::TPoint3D point;
  SpherePoint(0, 0, point);
  EXPECT_EQ(point, (view3d::TPoint3D{0, 3, 0, 0}));
  SpherePoint(0, 1.2, point);
  EXPECT_EQ(point.x, 0);
}

TEST_F(NormalSphereProgram, TheViewWindowAndItsFixedImagePanel) {
  view3d::TDraw3D& view = *panel->Draw3D;
  EXPECT_EQ(app.MainForm(), panel->Draw3D);
  EXPECT_EQ(view.Caption(), "NormalSphere");
  EXPECT_EQ(view.Left(), 400);
  EXPECT_EQ(view.Top(), 150);
  EXPECT_EQ(view.ClientWidth(), 500);
  EXPECT_EQ(view.ClientHeight(), 500);
  EXPECT_EQ(view.Bitmap().Width(), 500);
  EXPECT_EQ(view.Bitmap().Height(), 500);
  EXPECT_EQ(NonWhitePixels(view.Bitmap()), 0);
  EXPECT_TRUE(view.Visible());
  // The panel holding the image keeps its 500 x 500 when the window changes size.
  view.Widget().resize(620, 580);
  QCoreApplication::processEvents();
  EXPECT_EQ(view.Panel().GetBounds().width, 500);
  EXPECT_EQ(view.Panel().GetBounds().height, 500);

  EXPECT_EQ(panel->Caption(), "Orthographical Axonometric Projection - Control Panel");
  EXPECT_EQ(panel->Left(), 192);
  EXPECT_EQ(panel->Top(), 6);
  EXPECT_FALSE(panel->EditY2->Enabled());
  const std::pair<std::string_view, std::string_view> defaults[] = {
      {"EditAlfa", "30"},    {"EditBeta", "20"},  {"EditX1", "-3.5"}, {"EditX2", "3.5"},
      {"EditY1", "-3.5"},    {"EditY2", "3.5"},   {"EditFi1", "0"},   {"EditFi2", "6.28"},
      {"EditPsi1", "-1.57"}, {"EditPsi2", "1.57"}};
  for (const auto& [field, text] : defaults) EXPECT_EQ(Text(field), text) << field;
}

// 50 meridians (fi = 0 up to 49 sums of 0.1256) of 51 points in dark red,
// then 51 parallels (psi = -1.57 up to 1.57) of 50 points in green.
TEST_F(NormalSphereProgram, TheDefaultNet) {
  Start();
  EXPECT_TRUE(errors.empty());
  const auto meridians = Family(1), parallels = Family(2);
  ASSERT_EQ(meridians.size(), 50u);
  ASSERT_EQ(parallels.size(), 51u);
  ASSERT_EQ(curves.size(), 101u);
  EXPECT_EQ(curves.front().curve.family, 1);  // the meridians first
  for (const Seen& seen : meridians) EXPECT_EQ(seen.curve.points, 51);
  for (const Seen& seen : parallels) EXPECT_EQ(seen.curve.points, 50);
  EXPECT_EQ(meridians.front().curve.value, 0);
  EXPECT_NEAR(meridians.back().curve.value, 49 * 0.1256, 1e-12);
  EXPECT_EQ(parallels.front().curve.value, -1.57);
  EXPECT_NEAR(parallels.back().curve.value, 1.57, 1e-12);
  EXPECT_LE(parallels.back().curve.value, 1.57);

  const view3d::TDraw3D& view = *panel->Draw3D;
  EXPECT_EQ(view.Kind(), view3d::ProjectionKind::Orthographic);
  EXPECT_EQ(view.Param1Step, static_cast<double>(static_cast<long double>(6.28) * 0.02L));
  EXPECT_EQ(view.Param2Step, static_cast<double>((static_cast<long double>(1.57) + 1.57) * 0.02L));
  // The meridian fi = 0 lies in the plane x = 0 and runs from pole to pole.
  for (const view3d::TPoint3D& p : meridians.front().points) EXPECT_EQ(p.x, 0);
  EXPECT_NEAR(meridians.front().points.front().z, -3, 1e-5);
  EXPECT_NEAR(meridians.front().points.back().z, 3, 1e-5);
  // Every parallel runs from fi = 0 to about 6.15 and so stops short of
  // closing by about 0.13 radians.
  for (const Seen& seen : parallels) {
    const view3d::TPoint3D& first = seen.points.front();
    const view3d::TPoint3D& last = seen.points.back();
    EXPECT_EQ(first.x, 0);
    EXPECT_NEAR(-std::atan2(last.x, last.y), 2 * std::acos(-1.0) - 49 * 0.1256, 1e-9);
  }
  // The polar parallels: radius 3 cos(1.57) < 0.01 about (0, 0, -3) and (0, 0, 3).
  for (const auto& [seen, pole] :
       {std::pair{&parallels.front(), -3.0}, std::pair{&parallels.back(), 3.0}})
    for (const view3d::TPoint3D& p : seen->points) {
      EXPECT_LT(std::hypot(p.x, p.y, p.z - pole), 0.01);
      EXPECT_NEAR(std::hypot(p.x, p.y), 3 * std::cos(1.57), 1e-9);
    }
  // Their images: (0, 0, +-3) falls on column 250 and rows 250 -+ 201.36;
  // the parallels are drawn after the meridians, so these pixels are green.
  EXPECT_EQ(Picture().Pixel(250, 49), kGreen);
  EXPECT_EQ(Picture().Pixel(250, 451), kGreen);

  const int red = CountPixels(Picture(), kDarkRed), green = CountPixels(Picture(), kGreen);
  EXPECT_GT(red, 5000);
  EXPECT_GT(green, 5000);
  EXPECT_EQ(red + green, NonWhitePixels(Picture()));
}

// A second "Start" clears the image and draws the same net again.
TEST_F(NormalSphereProgram, EachStartDrawsTheWholeNetAfresh) {
  Start();
  const platform::Bitmap first = Picture();
  Type("EditAlfa", "60");
  Start();
  EXPECT_FALSE(
      std::equal(first.Data(), first.Data() + first.Stride() * first.Height(), Picture().Data()));
  Type("EditAlfa", "30");
  Start();
  EXPECT_EQ(curves.size(), 101u);
  EXPECT_TRUE(
      std::equal(first.Data(), first.Data() + first.Stride() * first.Height(), Picture().Data()));
}

TEST_F(NormalSphereProgram, SetY2DerivesTheTopOfTheSquareWindow) {
  Start();
  EXPECT_EQ(panel->Draw3D->Window().Y2(), 3.5);  // the stored text until SetY2 runs
  Type("EditX1", "-5");
  panel->Find<platform::EditField>("EditFi1")->Leave();  // not a window field
  EXPECT_EQ(Text("EditY2"), "3.5");
  panel->Find<platform::EditField>("EditX1")->Leave();
  EXPECT_EQ(Text("EditY2"), "5.00");
  Type("EditY1", "-3");
  panel->Find<platform::EditField>("EditY1")->Leave();
  EXPECT_EQ(Text("EditY2"), "5.50");
  Type("EditX2", "4");
  panel->Find<platform::EditField>("EditX2")->Leave();
  EXPECT_EQ(Text("EditY2"), "6.00");
  Start();
  EXPECT_EQ(panel->Draw3D->Window().Y2(), 6);
}

// A reversed range gives curves of one point; the first of them ends the
// drawing with the range error, and the program goes on.
TEST_F(NormalSphereProgram, AReversedRangeEndsTheDrawingAtItsFirstOnePointCurve) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string_view, std::string_view>> typed;
    int meridians;  // drawn before the range error
  };
  const Case cases[] = {
      {"psi reversed", {{"EditPsi1", "1.57"}, {"EditPsi2", "-1.57"}}, 0},
      {"fi reversed", {{"EditFi1", "6.28"}, {"EditFi2", "0"}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start();  // a whole net first: the failing drawing clears it
    for (const auto& [field, text] : c.typed) Type(field, text);
    Start();
    EXPECT_EQ(errors, std::vector<std::string>{kShortCurveText});
    ASSERT_EQ(curves.size(), static_cast<std::size_t>(c.meridians));
    EXPECT_EQ(CountPixels(Picture(), kGreen), 0);
    if (c.meridians == 0) {
      EXPECT_EQ(NonWhitePixels(Picture()), 0);
    } else {
      EXPECT_EQ(curves[0].curve.value, 6.28);
      EXPECT_EQ(curves[0].curve.points, 51);
      EXPECT_GT(CountPixels(Picture(), kDarkRed), 100);
    }
    errors.clear();
    Type("EditFi1", "0");
    Type("EditFi2", "6.28");
    Type("EditPsi1", "-1.57");
    Type("EditPsi2", "1.57");
    Start();  // the program goes on
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(curves.size(), 101u);
  }
}

// A range whose repeated addition never passes its end is refused with a
// message before anything is drawn, however often "Start" is pressed.
TEST_F(NormalSphereProgram, AnEndlessRangeShowsAMessageInsteadOfDrawing) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string_view, std::string_view>> typed;
    std::string message;
  };
  const Case cases[] = {
      {"psi from 1 to 1", {{"EditPsi1", "1"}, {"EditPsi2", "1"}}, kEndlessPsi},
      {"fi from 0 to 0", {{"EditFi2", "0"}}, kEndlessFi},
      {"fi from 0 to abc", {{"EditFi2", "abc"}}, kEndlessFi},
      {"both zero-length", {{"EditFi2", "0"}, {"EditPsi1", "0"}, {"EditPsi2", "0"}}, kEndlessFi},
      {"psi step below half a unit in the last place",
       {{"EditPsi1", "1e17"}, {"EditPsi2", "100000000000000320"}},
       kEndlessPsi},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Type("EditFi1", "0");
    Type("EditFi2", "6.28");
    Type("EditPsi1", "-1.57");
    Type("EditPsi2", "1.57");
    Start();
    ASSERT_GT(NonWhitePixels(Picture()), 0);
    for (const auto& [field, text] : c.typed) Type(field, text);
    Start();
    Start();
    EXPECT_EQ(errors, (std::vector<std::string>{c.message, c.message}));
    EXPECT_TRUE(curves.empty());
    EXPECT_EQ(NonWhitePixels(Picture()), 0);
    errors.clear();
  }
}

TEST_F(NormalSphereProgram, AFaultOfTheSetUpEndsTheDrawingWithItsText) {
  Type("EditBeta", "0");
  Start();
  EXPECT_EQ(errors, std::vector<std::string>{"Floating point division by zero"});
  EXPECT_TRUE(curves.empty());
  errors.clear();
  Type("EditBeta", "20");
  Type("EditX2", "-3.5");  // a window of no width
  Start();
  EXPECT_EQ(errors, std::vector<std::string>{"Floating point division by zero"});
}

// A "Start" pressed while a net is being drawn draws the whole new net; the
// interrupted drawing then stops and draws nothing more over it.
TEST_F(NormalSphereProgram, ASecondStartDuringADrawingWins) {
  struct Case {
    const char* name;
    int family;  // pressed after the tenth curve of this family
  };
  Type("EditAlfa", "50");
  Start();
  const platform::Bitmap expected = Picture();
  for (const Case& c : {Case{"among the meridians", 1}, Case{"among the parallels", 2}}) {
    SCOPED_TRACE(c.name);
    Type("EditAlfa", "30");
    int seen = 0;
    bool pressed = false;
    onCurve = [&](const SphereCurve& curve) {
      if (pressed || curve.family != c.family || ++seen != 10) return;
      pressed = true;
      Type("EditAlfa", "50");
      Post(panel->Start_Button, [this] { panel->Start_Button->Click(); });
    };
    Start();
    onCurve = nullptr;
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(errors.empty());
    const std::size_t before = c.family == 1 ? 10 : 60;
    ASSERT_EQ(curves.size(), before + 101);
    EXPECT_EQ(curves[before].curve.family, 1);
    EXPECT_EQ(curves[before].curve.value, 0);
    EXPECT_EQ(curves.back().curve.family, 2);
    const platform::Bitmap& shown = Picture();
    EXPECT_TRUE(
        std::equal(shown.Data(), shown.Data() + shown.Stride() * shown.Height(), expected.Data()));
  }
}

TEST_F(NormalSphereProgram, TurningTheViewDuringADrawingStopsIt) {
  Type("EditAlfa", "35");
  Start();
  const platform::Bitmap expected = Picture();
  Type("EditAlfa", "30");
  bool pressed = false;
  onCurve = [&](const SphereCurve&) {
    if (pressed) return;
    pressed = true;
    // The right arrow in the view, from the message queue as the user types it.
    Post(&panel->Draw3D->Widget(), [this] {
      QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
      QCoreApplication::sendEvent(&panel->Draw3D->Widget(), &right);
    });
  };
  Start();
  onCurve = nullptr;
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(curves.size(), 1u);  // the frame drew the rest without pacing
  EXPECT_EQ(Text("EditAlfa"), "35");
  const platform::Bitmap& shown = Picture();
  EXPECT_TRUE(
      std::equal(shown.Data(), shown.Data() + shown.Stride() * shown.Height(), expected.Data()));
}

TEST_F(NormalSphereProgram, EnterInAFieldPressesStart) {
  platform::EditField& field = *panel->EditPsi2;
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(&field.Widget(), &enter);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(curves.size(), 101u);
}

// "Exit" ends the process at once, also in the middle of a drawing.
void ExitDuringDrawing() {
  platform::Application app(argc, argv);
  CreateProgram(app);
  TControl_Panel* panel = FindPanel(app);
  if (panel == nullptr) std::_Exit(3);
  int drawn = 0;
  panel->SetCurveObserver([panel, &drawn](const SphereCurve&) {
    if (++drawn > 1) std::_Exit(4);  // the drawing went on
    Post(panel->Exit_Button, [panel] { panel->Exit_Button->Click(); });
  });
  panel->Start_Button->Click();
  std::_Exit(5);  // the drawing ended without ending the program
}

TEST(NormalSphereEnd, ExitDuringADrawingEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ExitDuringDrawing(), testing::ExitedWithCode(0), "");
}

// With hidden lines dashed or removed, each curve's lines on the half of the
// sphere away from the eye are dashed or left out and those on the near half
// solid, and they cover every segment (all of it dashed, its seen part
// removed). The eye lies along r1 x r2 of the picture's rows, computed here: a
// point is hidden where (point . eye) < 0.
TEST_F(NormalSphereProgram, TheFarHalfIsDashedOrLeftOut) {
  struct Case {
    platform::VisibilityMode mode;
    const char *alfa, *beta;
  };
  const Case cases[] = {{platform::VisibilityMode::HiddenDashed, "30", "20"},
                        {platform::VisibilityMode::HiddenRemoved, "30", "20"},
                        {platform::VisibilityMode::HiddenDashed, "120", "-40"},
                        {platform::VisibilityMode::HiddenRemoved, "200", "75"}};
  view3d::TDraw3D& view = *panel->Draw3D;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "mode " << static_cast<int>(c.mode) << " at " << c.alfa << ", " << c.beta);
    panel->Visibility()->Set(c.mode);
    Type("EditAlfa", c.alfa);
    Type("EditBeta", c.beta);
    std::size_t first = 0;
    std::uint64_t epoch = 0;
    int judged = 0, hiddenLines = 0;
    std::vector<std::string> failures;
    onCurve = [&](const SphereCurve&) {
      const platform::DrawingRecord& record = view.Record();
      const bool follows = first == 0 || record.Epoch() == epoch;  // no item moved since
      const std::vector<view3d::TPoint3D>& points = curves.back().points;
      const view3d::PlanePoint i = view.ImageI(), j = view.ImageJ(), k = view.ImageK();
      const double eye[3] = {j.x * k.y - k.x * j.y, k.x * i.y - i.x * k.y, i.x * j.y - j.x * i.y};
      auto level = [&eye](const view3d::TPoint3D& p) {
        return p.x * eye[0] + p.y * eye[1] + p.z * eye[2];
      };
      std::vector<platform::PointF> picture;
      for (const view3d::TPoint3D& p : points) {
        const view3d::PlanePoint q = view.ParallelProject(p);
        picture.push_back({view.World().ExactX(q.x), view.World().ExactY(q.y)});
      }
      if (follows) {
        const test_support::CurveLines lines =
            test_support::LinesOfCurve(record.Items(), first, picture);
        if (lines.stray > 0) failures.push_back(std::to_string(lines.stray) + " stray lines");
        for (std::size_t s = 0; s < lines.segments.size(); ++s) {
          const double h0 = level(points[s]), h1 = level(points[s + 1]);
          if (std::max(std::abs(h0), std::abs(h1)) < 1e-9) continue;  // along the rim
          std::vector<test_support::Stretch> hidden;
          if (h0 < 0 && h1 < 0) hidden.push_back({0, 1});
          if ((h0 < 0) != (h1 < 0)) {
            const double root = h0 / (h0 - h1);
            hidden.push_back(h0 < 0 ? test_support::Stretch{0, root}
                                    : test_support::Stretch{root, 1});
          }
          for (const test_support::CurveLine& line : lines.segments[s]) {
            ++judged;
            hiddenLines += line.dashed;
          }
          for (const std::string& failure : test_support::CheckSegment(
                   lines.segments[s], hidden, c.mode == platform::VisibilityMode::HiddenRemoved,
                   true, 1e-6))
            failures.push_back(failure);
        }
      }
      first = record.Items().size();
      epoch = record.Epoch();
    };
    Start();
    onCurve = nullptr;
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(curves.size(), 101u);
    EXPECT_GT(judged, 2000);
    if (c.mode == platform::VisibilityMode::HiddenDashed) {
      EXPECT_GT(hiddenLines, 1000);
    } else {
      EXPECT_EQ(hiddenLines, 0);
    }
    EXPECT_TRUE(failures.empty()) << failures.size() << " failures, the first: " << failures[0];
  }
}

// "Contour" draws the rim, the circle of the sphere's picture, after the net
// in its own colour, solid in every mode: all around, on the circle.
TEST_F(NormalSphereProgram, TheContourIsTheRimOfThePicture) {
  view3d::TDraw3D& view = *panel->Draw3D;
  EXPECT_FALSE(panel->Visibility()->Contour());
  for (const platform::VisibilityMode mode :
       {platform::VisibilityMode::AllLines, platform::VisibilityMode::HiddenDashed,
        platform::VisibilityMode::HiddenRemoved})
    for (const char* beta : {"20", "-65"}) {
      SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode) << " at " << beta);
      panel->Visibility()->Set(mode);
      panel->Visibility()->SetContour(false);
      Type("EditBeta", beta);
      Start();
      const std::size_t net = view.Record().Items().size();
      panel->Visibility()->SetContour(true);
      Start();
      const auto& items = view.Record().Items();
      ASSERT_GT(items.size(), net);
      const view3d::PlanePoint o = view.ParallelProject({0, 0, 0, 1});
      const double cx = view.World().ExactX(o.x), cy = view.World().ExactY(o.y);
      const double radius = kRadius * std::abs(view.ScaleX());
      double turned = 0;  // the angle the chords span together
      for (std::size_t k = net; k < items.size(); ++k) {
        const platform::DrawingItem& item = items[k];
        EXPECT_EQ(item.colour, view3d::kContourColour);
        EXPECT_TRUE(item.dash.Solid());
        for (const platform::PointF& p : {item.from, item.to}) {
          EXPECT_NEAR(std::hypot(p.x - cx, p.y - cy), radius, 0.5);
        }
        turned += std::abs(std::remainder(std::atan2(item.to.y - cy, item.to.x - cx) -
                                              std::atan2(item.from.y - cy, item.from.x - cx),
                                          2 * std::numbers::pi));
        // The chord's middle within half a pixel of the circle too.
        EXPECT_NEAR(std::hypot((item.from.x + item.to.x) / 2 - cx, (item.from.y + item.to.y) / 2 - cy),
                    radius, 0.5);
      }
      EXPECT_NEAR(turned, 2 * std::numbers::pi, 1e-9);  // once around, nothing left out
    }
}

}  // namespace
}  // namespace NormalSphere
