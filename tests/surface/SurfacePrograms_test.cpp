// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The six surface programs through their real panels and view windows on the
// offscreen platform: sampling counts, the derived top edge, formula errors,
// reversed and endless ranges, a "Start" during a drawing, "Exit" or closing
// the view window during a drawing, and the net's hidden parts dashed or left
// out.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/ImageView.h"
#include "platform/VisibilityChoice.h"
#include "platform/core/Codepage.h"
#include "platform/qt/ControlWidgets.h"
#include "platform/qt/FormWidget.h"
#include "platform/qt/Widgets.h"
#include "programs/NormalRelief/ControlPanel.h"
#include "programs/NormalSheet/ControlPanel.h"
#include "programs/ObliqueRelief/ControlPanel.h"
#include "programs/ObliqueSheet/ControlPanel.h"
#include "programs/PerspectiveRelief/ControlPanel.h"
#include "programs/PerspectiveSheet/ControlPanel.h"
#include "programs/frames/surface/SixByteReal.h"
#include "programs/frames/surface/SurfacePanel.h"
#include "tests/support/CurveLines.h"
#include "tests/support/Pictures.h"
#include "tests/support/Programs.h"
#include "view3d/core/Contour.h"
#include "view3d/core/Visibility.h"

namespace frames {
namespace {

int argc = 1;
char name[] = "surface_programs_test";
char* argv[] = {name, nullptr};

using test_support::CountPixels;
using test_support::NonWhitePixels;
using test_support::Post;

SurfacePanel* FindPanel(const platform::Application& app) {
  return test_support::FindPanel<SurfacePanel>(app);
}

// Each program gets an application object of its own, as in its process.
class SurfaceProgram : public testing::Test {
 protected:
  SurfacePanel& Create(platform::CreateProgramFunction createProgram) {
    programs.push_back(std::make_unique<platform::Application>(argc, argv));
    app = programs.back().get();
    app->SetErrorPresenter([this](const std::string& text) { errors.push_back(text); });
    createProgram(*app);
    SurfacePanel* found = FindPanel(*app);
    EXPECT_NE(found, nullptr);
    panel = found;
    panel->SetCurveObserver([this](const SurfaceCurve& curve) {
      curves.push_back(curve);
      if (onCurve) onCurve(curve);
    });
    return *panel;
  }

  void Type(std::string_view field, std::string_view text) {
    auto* edit = panel->Find<platform::EditField>(field);
    ASSERT_NE(edit, nullptr) << field;
    edit->SetText(text);
  }
  void Leave(std::string_view field) { panel->Find<platform::EditField>(field)->Leave(); }
  std::string Text(std::string_view field) {
    return panel->Find<platform::EditField>(field)->Text();
  }
  void Start() {
    curves.clear();
    panel->Start_Button->Click();
  }
  std::vector<SurfaceCurve> Family(int family) const {
    std::vector<SurfaceCurve> result;
    for (const SurfaceCurve& c : curves)
      if (c.family == family) result.push_back(c);
    return result;
  }
  const platform::Bitmap& Picture() const { return panel->Draw3D->Bitmap(); }

  platform::Application qt{argc, argv};  // owns the Qt application, goes last
  std::vector<std::unique_ptr<platform::Application>> programs;
  platform::Application* app = nullptr;
  SurfacePanel* panel = nullptr;
  std::vector<std::string> errors;
  std::vector<SurfaceCurve> curves;
  std::function<void(const SurfaceCurve&)> onCurve;
};

struct CountCase {
  const char* name;
  platform::CreateProgramFunction program;
  std::vector<std::pair<std::string_view, std::string_view>> typed;
  int curves1, points1, curves2, points2;
  double first1, last1, first2, last2;  // the constant values, to within 1e-9
};

TEST_F(SurfaceProgram, SamplingCountsOfEachProgram) {
  const CountCase cases[] = {
      {"PerspectiveSheet",
       PerspectiveSheet::CreateProgram,
       {},
       50,
       50,
       50,
       50,
       0,
       6.1544,
       3.14,
       6.2172},
      {"NormalSheet", NormalSheet::CreateProgram, {}, 50, 50, 50, 50, 0, 6.1544, 3.14, 6.2172},
      {"ObliqueSheet", ObliqueSheet::CreateProgram, {}, 41, 40, 40, 41, 0, 6.28, 3.14, 6.2015},
      {"PerspectiveRelief", PerspectiveRelief::CreateProgram, {}, 40, 40, 40, 40, -2, 1.9, -2, 1.9},
      {"NormalRelief", NormalRelief::CreateProgram, {}, 40, 40, 40, 40, -2, 1.9, -2, 1.9},
      {"ObliqueRelief", ObliqueRelief::CreateProgram, {}, 41, 41, 41, 41, -2.5, 2.5, -2.5, 2.5},
      {"PerspectiveSheet r to 6,28",
       PerspectiveSheet::CreateProgram,
       {{"EditR2", "6,28"}},
       50,
       50,
       50,
       50,
       0,
       5.88,
       3.14,
       6.2172},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.name);
    Create(c.program);
    for (const auto& [field, text] : c.typed) Type(field, text);
    Start();
    EXPECT_TRUE(errors.empty());
    const auto first = Family(1), second = Family(2);
    ASSERT_EQ(first.size(), static_cast<std::size_t>(c.curves1));
    ASSERT_EQ(second.size(), static_cast<std::size_t>(c.curves2));
    ASSERT_EQ(curves.size(), first.size() + second.size());
    EXPECT_EQ(curves.front().family, 1);  // first family first
    for (const SurfaceCurve& curve : first) EXPECT_EQ(curve.points, c.points1);
    for (const SurfaceCurve& curve : second) EXPECT_EQ(curve.points, c.points2);
    EXPECT_NEAR(first.front().value, c.first1, 1e-9);
    EXPECT_NEAR(first.back().value, c.last1, 1e-9);
    EXPECT_NEAR(second.front().value, c.first2, 1e-9);
    EXPECT_NEAR(second.back().value, c.last2, 1e-9);
    EXPECT_GT(CountPixels(Picture(), {255, 0, 0}), 1000);
    EXPECT_EQ(CountPixels(Picture(), {255, 0, 0}), NonWhitePixels(Picture()));
    errors.clear();
  }
}

// What the view window shows after a drawing (its last painted state, taken
// from the offscreen screen) is the bitmap: the repaint after each curve
// covers every pixel the curve set, which the view's own record tells the
// image (without it every repaint copies the whole picture), with or without
// the menus of a program.
TEST_F(SurfaceProgram, TheShownImageIsTheDrawnBitmap) {
  for (auto program : {PerspectiveSheet::CreateProgram, NormalRelief::CreateProgram,
                       ObliqueSheet::CreateProgram}) {
    Create(program);
    ASSERT_NE(panel->Draw3D->PictureImage(), nullptr);
    EXPECT_EQ(panel->Draw3D->PictureImage()->Record(), panel->Draw3D->ShownRecord());
    Type("EditX1", "-4");  // part of the figure outside the image
    Start();
    Start();  // the second drawing paints over the first one's picture
    ASSERT_TRUE(errors.empty());
    const platform::Bitmap& bitmap = Picture();
    view3d::TDraw3D& view = *panel->Draw3D;
    const QImage shown =
        view.Widget()
            .screen()
            ->grabWindow(view.Widget().winId(), 0, 0, bitmap.Width(), bitmap.Height())
            .toImage()
            .convertToFormat(QImage::Format_RGB888);
    ASSERT_EQ(shown.width(), bitmap.Width());
    ASSERT_EQ(shown.height(), bitmap.Height());
    int differing = 0;
    for (int row = 0; row < bitmap.Height(); ++row)
      for (int column = 0; column < bitmap.Width(); ++column) {
        const QRgb pixel = shown.pixel(column, row);
        const platform::Rgb drawn = bitmap.Pixel(column, row);
        differing += qRed(pixel) != drawn.r || qGreen(pixel) != drawn.g || qBlue(pixel) != drawn.b;
      }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(NonWhitePixels(bitmap), 1000);
  }
}

TEST_F(SurfaceProgram, TheViewWindowOfEachProgram) {
  struct ViewCase {
    const char* name;
    platform::CreateProgramFunction program;
    std::string caption;
    int left, top, width, height;
  };
  const ViewCase cases[] = {
      {"PerspectiveSheet", PerspectiveSheet::CreateProgram, "PerspectiveSheet", 50, 130, 750, 500},
      {"NormalSheet", NormalSheet::CreateProgram, "NormalSheet", 50, 130, 750, 500},
      {"PerspectiveRelief", PerspectiveRelief::CreateProgram, "PerspectiveRelief", 10, 150, 750,
       500},
      {"NormalRelief", NormalRelief::CreateProgram, "NormalRelief", 10, 150, 750, 500},
      {"ObliqueSheet", ObliqueSheet::CreateProgram, "Parametric Surface", 311, 91, 600, 500},
      {"ObliqueRelief", ObliqueRelief::CreateProgram, "Function of two Variables", 311, 91, 600,
       500},
  };
  for (const ViewCase& c : cases) {
    SCOPED_TRACE(c.name);
    Create(c.program);
    const view3d::TDraw3D& view = *panel->Draw3D;
    EXPECT_EQ(app->MainForm(), panel->Draw3D);
    EXPECT_EQ(view.Caption(), c.caption);
    EXPECT_EQ(view.Left(), c.left);
    EXPECT_EQ(view.Top(), c.top);
    EXPECT_EQ(view.ClientWidth(), c.width);
    EXPECT_EQ(view.ClientHeight(), c.height);
    EXPECT_EQ(view.Bitmap().Width(), c.width);
    EXPECT_EQ(view.Bitmap().Height(), c.height);
    EXPECT_EQ(NonWhitePixels(view.Bitmap()), 0);
    EXPECT_TRUE(view.Visible());
  }
}

TEST_F(SurfaceProgram, PerspectiveSheetDerivesTheTopFromItsDefaults) {
  Create(PerspectiveSheet::CreateProgram);
  EXPECT_FALSE(panel->EditY2->Enabled());
  Leave("EditR1");  // not a window field
  EXPECT_EQ(Text("EditY2"), "2.5");
  Leave("EditX1");
  EXPECT_EQ(Text("EditY2"), "2.50");
}

// Until SetY2 first runs, "Start" uses the stored text of the disabled field;
// afterwards the two-decimal text.
TEST_F(SurfaceProgram, NormalSheetUsesTheStoredTopThenTheDerivedOne) {
  Create(NormalSheet::CreateProgram);
  Start();
  EXPECT_EQ(panel->Draw3D->Window().Y2(), 4.2);
  Leave("EditX1");
  EXPECT_EQ(Text("EditY2"), "5.13");
  Start();
  EXPECT_EQ(panel->Draw3D->Window().Y2(), 5.13);
  EXPECT_EQ(panel->Draw3D->OffsetY(), 5.13 * (500 / (5.13 - -4.2)));
}

TEST_F(SurfaceProgram, NormalReliefDerivesTheTopAlsoOnLeavingTheFirstBound) {
  Create(NormalRelief::CreateProgram);
  Start();
  EXPECT_EQ(panel->Draw3D->Window().Y2(), 1.42);
  Leave("EditBoundY1");  // not bound
  EXPECT_EQ(Text("EditY2"), "1.42");
  Leave("EditBoundX1");
  EXPECT_EQ(Text("EditY2"), "2.50");
  Start();
  EXPECT_EQ(panel->Draw3D->Window().Y2(), 2.5);
}

TEST_F(SurfaceProgram, TheObliqueProgramsTakeTheTypedTop) {
  for (auto program : {ObliqueSheet::CreateProgram, ObliqueRelief::CreateProgram}) {
    Create(program);
    EXPECT_TRUE(panel->EditY2->Enabled());
    const std::string typed = Text("EditY2");
    Leave("EditX1");
    Leave("EditX2");
    Leave("EditY1");
    EXPECT_EQ(Text("EditY2"), typed);
  }
}

// Tab runs through the formula fields and then to "Start" and "Exit", and
// from there back to the first field; Enter in a formula field starts a
// drawing.
TEST_F(SurfaceProgram, TabEndsWithTheFormulasThenStartAndExitAndEnterStarts) {
  struct Case {
    const char* name;
    platform::CreateProgramFunction program;
    std::vector<std::string> tail;  // from the first formula field on
    std::string first;
  };
  const Case cases[] = {
      {"PerspectiveSheet",
       PerspectiveSheet::CreateProgram,
       {"EditRovX", "EditRovY", "EditRovZ", "Start_Button", "Exit_Button"},
       "EditAlfa"},
      {"NormalSheet",
       NormalSheet::CreateProgram,
       {"EditRovX", "EditRovY", "EditRovZ", "Start_Button", "Exit_Button"},
       "EditAlfa"},
      {"ObliqueSheet",
       ObliqueSheet::CreateProgram,
       {"EditRovX", "EditRovY", "EditRovZ", "Start_Button", "Exit_Button"},
       "EditI1"},
      {"PerspectiveRelief",
       PerspectiveRelief::CreateProgram,
       {"EditRov", "Start_Button", "Exit_Button"},
       "EditAlfa"},
      {"ObliqueRelief",
       ObliqueRelief::CreateProgram,
       {"EditRov", "Start_Button", "Exit_Button"},
       "EditI1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Create(c.program);
    std::vector<std::string> chain;
    const platform::Control* const control = panel->FindControl(c.tail.front());
    ASSERT_NE(control, nullptr);
    QWidget* const first = &platform::WidgetOf(*control);
    QWidget* widget = first;
    do {
      if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isEnabled())
        chain.push_back(widget->objectName().toStdString());
      widget = widget->nextInFocusChain();
    } while (widget != first && chain.size() <= c.tail.size());
    ASSERT_EQ(chain.size(), c.tail.size() + 1);
    EXPECT_EQ(std::vector<std::string>(chain.begin(), chain.end() - 1), c.tail);
    EXPECT_EQ(chain.back(), c.first);

    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(first, &enter);
    EXPECT_TRUE(errors.empty());
    EXPECT_GE(curves.size(), 80u);
  }
}

// ObliqueSheet rounds exactly its fourteen numbers to 6-byte reals before
// storing them; ObliqueRelief and the other programs keep the numbers read.
TEST_F(SurfaceProgram, ObliqueSheetRoundsItsFourteenNumbers) {
  const std::pair<std::string_view, double> typed[] = {
      {"EditI1", -0.6}, {"EditI2", -0.3}, {"EditJ1", 0.9},  {"EditJ2", 0.1},  {"EditK1", 0.2},
      {"EditK2", 1.1},  {"EditX1", -8.1}, {"EditX2", 8.3},  {"EditY1", -5.1}, {"EditY2", 5.3},
      {"EditR1", 0.1},  {"EditR2", 6.28}, {"EditS1", 3.14}, {"EditS2", 6.2}};
  auto stored = [this] {
    const view3d::TDraw3D& v = *panel->Draw3D;
    return std::vector<double>{v.ImageI().x,    v.ImageI().y,    v.ImageJ().x,    v.ImageJ().y,
                               v.ImageK().x,    v.ImageK().y,    v.Window().X1(), v.Window().X2(),
                               v.Window().Y1(), v.Window().Y2(), v.Param1From,    v.Param1To,
                               v.Param2From,    v.Param2To};
  };
  Create(ObliqueSheet::CreateProgram);
  for (const auto& [field, value] : typed) {
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    Type(field, std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
  }
  Start();
  ASSERT_TRUE(errors.empty());
  std::vector<double> values = stored();
  for (std::size_t k = 0; k < std::size(typed); ++k) {
    SCOPED_TRACE(typed[k].first);
    EXPECT_NE(RoundToSixByteReal(typed[k].second), typed[k].second);  // the rounding shows
    EXPECT_EQ(values[k], RoundToSixByteReal(typed[k].second));
  }

  // The same numbers in ObliqueRelief (its limit fields are named differently).
  Create(ObliqueRelief::CreateProgram);
  for (std::size_t k = 0; k < 10; ++k) {
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), typed[k].second).ptr;
    Type(typed[k].first,
         std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
  }
  Start();
  ASSERT_TRUE(errors.empty());
  values = stored();
  for (std::size_t k = 0; k < 10; ++k) EXPECT_EQ(values[k], typed[k].second) << typed[k].first;

  // PerspectiveSheet keeps its centre distance as read.
  Create(PerspectiveSheet::CreateProgram);
  Type("EditD", "10.1");
  Start();
  EXPECT_EQ(panel->Draw3D->CenterDistance(), 10.1);
}

TEST_F(SurfaceProgram, AFormulaFailingAtTheFirstPointDrawsNothing) {
  struct Case {
    platform::CreateProgramFunction program;
    std::string_view field, formula, message;
  };
  const Case cases[] = {
      {PerspectiveSheet::CreateProgram, "EditRovX", "sqrt(r-10)", "Záporný argument odmocniny"},
      {NormalSheet::CreateProgram, "EditRovZ", "1/(s-3.14)", "Děleni nulou"},
      {PerspectiveRelief::CreateProgram, "EditRov", "ln(x)", "Záporný argument logaritmu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    Create(c.program);
    Type(c.field, c.formula);
    Start();
    EXPECT_EQ(errors, std::vector<std::string>{std::string(c.message)});
    EXPECT_TRUE(curves.empty());
    EXPECT_EQ(NonWhitePixels(Picture()), 0);
    errors.clear();
  }
}

// sqrt(3-r) fails from the first r above 3: the 24 curves r = 0 .. 2.89 of
// the first family are drawn and stay.
TEST_F(SurfaceProgram, AFormulaFailingLaterKeepsTheCurvesDrawnSoFar) {
  Create(PerspectiveSheet::CreateProgram);
  Type("EditRovX", "sqrt(3-r)*(4+2*cos(s))");
  Start();
  EXPECT_EQ(errors, std::vector<std::string>{"Záporný argument odmocniny"});
  ASSERT_EQ(curves.size(), 24u);
  EXPECT_TRUE(Family(2).empty());
  EXPECT_NEAR(curves.back().value, 23 * 0.1256, 1e-12);
  EXPECT_GT(CountPixels(Picture(), {255, 0, 0}), 500);
}

// After a formula's error box the focus is in the field whose formula failed,
// with the first character that the evaluator rejects selected where the text
// shows it; the box's text is the evaluator's message as before.
TEST_F(SurfaceProgram, AFailedFormulasFieldTakesTheFocusWithTheRejectedCharacter) {
  struct Case {
    platform::CreateProgramFunction program;
    std::string_view field, formula, message;
    std::string_view selected;  // empty: nothing, the cursor at the end
    int selectionStart;
  };
  const Case cases[] = {
      {PerspectiveSheet::CreateProgram, "EditRovY", "2·sin(s)", "Nepřípustný znak ve vzorci", "·", 1},
      {NormalSheet::CreateProgram, "EditRovZ", "2,5*r", "Nepřípustný znak ve vzorci", ",", 1},
      {ObliqueSheet::CreateProgram, "EditRovX", "r*sinus(s)", "Nepřípustné písmeno ve vzorci", "u",
       5},
      {PerspectiveRelief::CreateProgram, "EditRov", "z = x^2+y^2",
       "Nepřípustné písmeno ve vzorci", "z =", 0},
      {NormalRelief::CreateProgram, "EditRov", "x²+y²", "Nepřípustný znak ve vzorci", "²", 1},
      // Failing by value or by structure: the field, the cursor at the end.
      {PerspectiveSheet::CreateProgram, "EditRovZ", "sqrt(s-10)", "Záporný argument odmocniny", "",
       10},
      {ObliqueRelief::CreateProgram, "EditRov", "x*(y", "Chybí pravá závorka", "", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    Create(c.program);
    auto* field = panel->Find<platform::EditField>(c.field);
    ASSERT_NE(field, nullptr);
    field->SetTypedText(c.formula);
    field->Leave();  // as a click on Start leaves it
    panel->Start_Button->Widget().setFocus();
    Start();
    EXPECT_EQ(errors, std::vector<std::string>{std::string(c.message)});
    errors.clear();
    const auto& edit = field->Widget();
    EXPECT_EQ(panel->Widget().focusWidget(), &edit);
    EXPECT_EQ(edit.selectedText().toStdString(), c.selected);
    EXPECT_EQ(c.selected.empty() ? edit.cursorPosition() : edit.selectionStart(), c.selectionStart);
    EXPECT_EQ(field->TypedText(), c.formula);
    // Beside it, its hint says what was found.
    const QLabel* balloon = edit.Balloon();
    EXPECT_EQ(balloon != nullptr && !balloon->isHidden(), !c.selected.empty());
  }
}

// "Fit to window" types the scale fields so that the whole figure is drawn,
// inside the picture with its margin and touching it in the dimension that
// decides, in texts a user would type; the top follows where it is derived.
TEST_F(SurfaceProgram, FitToWindowDrawsTheWholeFigureWithItsMargin) {
  struct Case {
    const char* name;
    platform::CreateProgramFunction program;
    std::vector<std::pair<std::string_view, std::string_view>> typed;
    std::array<const char*, 4> fields;  // x1 x2 y1 y2 after the fit
  };
  const Case cases[] = {
      {"paraboloid cut off", NormalRelief::CreateProgram, {{"EditRov", "x^2+y^2"}},
       {"-7.2", "7.1", "-0.6", "8.93"}},
      {"far too large a window", PerspectiveRelief::CreateProgram, {{"EditX1", "-100"}, {"EditX2", "100"}},
       {"-3.2", "2.69", "-2.41", "1.52"}},
      {"torus, the top derived", PerspectiveSheet::CreateProgram, {}, {"-7.8", "7.8", "-7.6", "2.80"}},
      {"sphere, typed top", ObliqueSheet::CreateProgram, {{"EditY2", "2"}}, {"", "", "", ""}},
      {"graph, typed top", ObliqueRelief::CreateProgram, {}, {"", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Create(c.program);
    for (const auto& [field, text] : c.typed) {
      Type(field, text);
      Leave(field);
    }
    panel->FitToWindow();
    EXPECT_TRUE(errors.empty()) << errors.front();
    const std::string fields[] = {Text("EditX1"), Text("EditX2"), Text("EditY1"), Text("EditY2")};
    for (int k = 0; k < 4; ++k) {
      if (*c.fields[k] != 0) {
        EXPECT_EQ(fields[k], c.fields[k]) << k;
      }
      // As typed: a plain decimal of a few digits.
      EXPECT_LE(fields[k].size(), 6u) << fields[k];
      EXPECT_EQ(fields[k].find_first_not_of("-0123456789."), std::string::npos) << fields[k];
    }
    // Every line of the picture inside it, with the margin.
    const auto& record = panel->Draw3D->Record();
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const platform::DrawingItem& item : record.Items())
      if (item.kind == platform::ItemKind::Line && !item.erased)
        for (const platform::PointF& p : {item.from, item.to}) {
          left = std::min(left, p.x);
          right = std::max(right, p.x);
          top = std::min(top, p.y);
          bottom = std::max(bottom, p.y);
        }
    ASSERT_LT(left, right);
    const double w = Picture().Width(), h = Picture().Height();
    const double dx = right - left, dy = bottom - top;
    EXPECT_GE(left, 0.045 * dx);
    EXPECT_LE(right, w - 0.045 * dx);
    EXPECT_GE(top, 0.045 * dy);
    EXPECT_LE(bottom, h - 0.045 * dy);
    // Touching it: where the figure decides, hardly more than the margin.
    EXPECT_LT(std::min((w - dx) / dx, (h - dy) / dy), 0.1 + 0.06);
    // What "Start" draws from the fields is the picture shown.
    const platform::Bitmap shown = Picture();
    Start();
    EXPECT_TRUE(test_support::SamePicture(Picture(), shown));
  }
}

// A figure that cannot be drawn gives the error that "Start" gives and
// changes no field.
TEST_F(SurfaceProgram, FitToWindowOfAFigureThatCannotBeDrawnChangesNoField) {
  struct Case {
    platform::CreateProgramFunction program;
    std::string_view field, text;
  };
  const Case cases[] = {
      {PerspectiveRelief::CreateProgram, "EditRov", "ln(x)"},
      {NormalSheet::CreateProgram, "EditRovY", "2·sin(s)"},
      {ObliqueSheet::CreateProgram, "EditS2", "0"},  // a range that never ends from 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Create(c.program);
    if (c.field == "EditS2") Type("EditS1", "0");
    Type(c.field, platform::Utf8ToCodepage(c.text));
    Start();
    const std::vector<std::string> fromStart = errors;
    errors.clear();
    ASSERT_EQ(fromStart.size(), 1u);
    const std::string before[] = {Text("EditX1"), Text("EditX2"), Text("EditY1"), Text("EditY2")};
    panel->FitToWindow();
    EXPECT_EQ(errors, fromStart);
    errors.clear();
    const std::string after[] = {Text("EditX1"), Text("EditX2"), Text("EditY1"), Text("EditY2")};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(after[k], before[k]);
  }
}

TEST_F(SurfaceProgram, BothRangesReversedDrawOnePointCurvesAndNoMessage) {
  Create(PerspectiveSheet::CreateProgram);
  Type("EditR1", "6.28");
  Type("EditR2", "0");
  Type("EditS1", "6.28");
  Type("EditS2", "3.14");
  Start();
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(curves.size(), 2u);
  EXPECT_EQ(curves[0].family, 1);
  EXPECT_EQ(curves[0].points, 1);
  EXPECT_EQ(curves[1].family, 2);
  EXPECT_EQ(curves[1].points, 1);
  EXPECT_EQ(NonWhitePixels(Picture()), 0);
}

// With only r reversed, the curve r = 6.28 runs through all 50 values of s
// and is drawn; each curve of constant s has the one point r = 6.28.
TEST_F(SurfaceProgram, OneRangeReversedDrawsTheOneCurveOfTheOther) {
  Create(PerspectiveSheet::CreateProgram);
  Type("EditR1", "6.28");
  Type("EditR2", "0");
  Start();
  EXPECT_TRUE(errors.empty());
  const auto first = Family(1), second = Family(2);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].value, 6.28);
  EXPECT_EQ(first[0].points, 50);
  ASSERT_EQ(second.size(), 50u);
  for (const SurfaceCurve& curve : second) EXPECT_EQ(curve.points, 1);
  EXPECT_GT(CountPixels(Picture(), {255, 0, 0}), 50);
}

// A range whose repeated addition never passes its upper limit is refused with
// a message before anything is drawn, however often "Start" is pressed.
TEST_F(SurfaceProgram, AnEndlessRangeShowsAMessageInsteadOfDrawing) {
  struct Case {
    const char* name;
    platform::CreateProgramFunction program;
    std::vector<std::pair<std::string_view, std::string_view>> typed;
    std::string message;
  };
  const Case cases[] = {
      {"r from 1 to 1",
       PerspectiveSheet::CreateProgram,
       {{"EditR1", "1"}, {"EditR2", "1"}},
       "Cannot sample the range of r: the step is zero or too small to reach the upper limit."},
      {"s step below half a unit in the last place",
       NormalSheet::CreateProgram,
       {{"EditS1", "1e17"}, {"EditS2", "100000000000000320"}},
       "Cannot sample the range of s: the step is zero or too small to reach the upper limit."},
      {"oblique sheet s from 2 to 2",
       ObliqueSheet::CreateProgram,
       {{"EditS1", "2"}, {"EditS2", "2"}},
       "Cannot sample the range of s: the step is zero or too small to reach the upper limit."},
      {"y from 0 to 0",
       ObliqueRelief::CreateProgram,
       {{"EditBoundY1", "0"}, {"EditBoundY2", "abc"}},
       "Cannot sample the range of y: the step is zero or too small to reach the upper limit."},
      {"x from 5 to 5",
       NormalRelief::CreateProgram,
       {{"EditBoundX1", "5"}, {"EditBoundX2", "5"}},
       "Cannot sample the range of x: the step is zero or too small to reach the upper limit."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Create(c.program);
    Start();  // a figure first: the refused drawing clears it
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

TEST_F(SurfaceProgram, AFaultOfTheSetUpEndsTheDrawingWithItsText) {
  Create(PerspectiveSheet::CreateProgram);
  Type("EditAlfa", "0");
  Start();
  EXPECT_EQ(errors, std::vector<std::string>{"Floating point division by zero"});
  EXPECT_TRUE(curves.empty());
}

// A "Start" pressed while a drawing runs draws the whole new figure; the
// interrupted drawing then stops and draws nothing more over it.
TEST_F(SurfaceProgram, ASecondStartDuringADrawingWins) {
  Create(PerspectiveSheet::CreateProgram);
  // The figure the second "Start" should leave: a flatter torus.
  Type("EditRovZ", "sin(s)");
  Start();
  const platform::Bitmap expected = Picture();
  const std::size_t nestedCurves = curves.size();
  ASSERT_EQ(nestedCurves, 100u);

  Type("EditRovZ", "2*sin(s)");
  bool pressed = false;
  onCurve = [&](const SurfaceCurve& curve) {
    if (pressed || curve.family != 1 || curves.size() != 10) return;
    pressed = true;
    Type("EditRovZ", "sin(s)");
    Post(panel->Start_Button, [this] { panel->Start_Button->Click(); });
  };
  Start();
  EXPECT_TRUE(pressed);
  EXPECT_TRUE(errors.empty());
  // 10 curves of the first drawing, then the whole second one, then nothing.
  ASSERT_EQ(curves.size(), 10 + nestedCurves);
  EXPECT_EQ(curves[10].family, 1);
  EXPECT_EQ(curves[10].value, 0);
  EXPECT_EQ(curves.back().family, 2);
  const platform::Bitmap& shown = Picture();
  ASSERT_EQ(shown.Stride() * shown.Height(), expected.Stride() * expected.Height());
  EXPECT_TRUE(
      std::equal(shown.Data(), shown.Data() + shown.Stride() * shown.Height(), expected.Data()));
}

// "Exit" and closing the view window end the process at once, also in the
// middle of a drawing; nothing after them runs.
void EndDuringDrawing(platform::CreateProgramFunction program, bool closeView) {
  platform::Application app(argc, argv);
  program(app);
  SurfacePanel* panel = FindPanel(app);
  if (panel == nullptr) std::_Exit(3);
  int drawn = 0;
  panel->SetCurveObserver([panel, closeView, &drawn](const SurfaceCurve&) {
    if (++drawn > 1) std::_Exit(4);  // the drawing went on
    if (closeView)
      Post(&panel->Draw3D->Widget(), [panel] { panel->Draw3D->Widget().close(); });
    else
      Post(panel->Exit_Button, [panel] { panel->Exit_Button->Click(); });
  });
  panel->Start_Button->Click();
  std::_Exit(5);  // the drawing ended without ending the program
}

TEST(SurfaceProgramEnd, ExitDuringADrawingEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(EndDuringDrawing(PerspectiveSheet::CreateProgram, false), testing::ExitedWithCode(0),
              "");
  EXPECT_EXIT(EndDuringDrawing(ObliqueRelief::CreateProgram, false), testing::ExitedWithCode(0),
              "");
}

TEST(SurfaceProgramEnd, ClosingTheViewWindowDuringADrawingEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(EndDuringDrawing(NormalSheet::CreateProgram, true), testing::ExitedWithCode(0), "");
}

// With hidden lines dashed or removed, the lines that each curve leaves in the
// picture's record lie on its segments, dashed (or left out) exactly where the
// surface hides them and solid elsewhere, and cover each segment (all of it
// dashed, its seen part removed). Which parts the surface hides is the view
// core's computation (HiddenNetParts, whose own tests cast sight lines against
// the surface), made here from the points the curves were drawn from: the
// test checks that the programs sample the whole net, hand the right parts to
// the right curves of both families and draw them in the mode chosen.
TEST_F(SurfaceProgram, TheNetsHiddenPartsAreDashedOrLeftOut) {
  struct Case {
    const char* name;
    platform::CreateProgramFunction program;
    std::vector<std::pair<std::string_view, std::string_view>> typed;
  };
  const Case cases[] = {
      {"PerspectiveSheet torus", PerspectiveSheet::CreateProgram, {}},
      {"NormalSheet torus", NormalSheet::CreateProgram, {}},
      {"ObliqueSheet", ObliqueSheet::CreateProgram, {}},
      // Waves seen from low: the front ridges fold over the troughs behind them.
      {"NormalRelief folds",
       NormalRelief::CreateProgram,
       {{"EditRov", "sin(2*x)*cos(2*y)"}, {"EditBeta", "8"}}},
  };
  struct Drawn {
    SurfaceCurve curve;
    std::vector<view3d::TPoint3D> points;
    std::vector<platform::DrawingItem> items;  // the curve's, when no item moved meanwhile
  };
  for (const Case& c : cases)
    for (const platform::VisibilityMode mode :
         {platform::VisibilityMode::HiddenDashed, platform::VisibilityMode::HiddenRemoved}) {
      SCOPED_TRACE(testing::Message() << c.name << ", mode " << static_cast<int>(mode));
      Create(c.program);
      panel->Visibility()->Set(mode);
      for (const auto& [field, text] : c.typed) Type(field, text);
      view3d::TDraw3D& view = *panel->Draw3D;
      std::vector<Drawn> drawn;
      std::size_t first = 0;
      std::uint64_t epoch = 0;
      onCurve = [&](const SurfaceCurve& curve) {
        const platform::DrawingRecord& record = view.Record();
        Drawn d{curve, {view.PointBuffer.begin(), view.PointBuffer.begin() + curve.points}, {}};
        if (first == 0 || record.Epoch() == epoch)
          d.items.assign(record.Items().begin() + static_cast<std::ptrdiff_t>(first),
                         record.Items().end());
        drawn.push_back(std::move(d));
        first = record.Items().size();
        epoch = record.Epoch();
      };
      Start();
      onCurve = nullptr;
      ASSERT_TRUE(errors.empty()) << errors.front();

      std::vector<const Drawn*> rows;
      for (const Drawn& d : drawn)
        if (d.curve.family == 1) rows.push_back(&d);
      ASSERT_FALSE(rows.empty());
      view3d::SurfaceGrid grid(static_cast<int>(rows.size()), rows.front()->curve.points);
      for (int i = 0; i < grid.Rows(); ++i)
        for (int j = 0; j < grid.Columns(); ++j) grid.At(i, j) = rows[i]->points[j];
      const view3d::NetVisibility net =
          view3d::HiddenNetParts(grid, view3d::EyeOf(view), view3d::PixelDepth(view));

      auto picture = [&view](const view3d::TPoint3D& p) {
        const view3d::PlanePoint q = view.ParallelProject(
            view.Kind() == view3d::ProjectionKind::Central ? view.CentralProject(p) : p);
        return platform::PointF{view.World().ExactX(q.x), view.World().ExactY(q.y)};
      };
      auto inside = [&view](platform::PointF p) {
        return p.x > 0 && p.y > 0 && p.x < view.Bitmap().Width() - 1 &&
               p.y < view.Bitmap().Height() - 1;
      };
      int segments = 0, hiddenLines = 0, judged = 0;
      std::vector<std::string> failures;
      for (const Drawn& d : drawn) {
        if (d.items.empty()) continue;
        std::vector<platform::PointF> points;
        for (const view3d::TPoint3D& p : d.points) points.push_back(picture(p));
        const test_support::CurveLines lines = test_support::LinesOfCurve(d.items, 0, points);
        if (lines.stray > 0) failures.push_back(std::to_string(lines.stray) + " stray lines");
        for (std::size_t k = 0; k < lines.segments.size(); ++k) {
          const view3d::Intervals& parts =
              d.curve.family == 1 ? net.rows[d.curve.index][k] : net.columns[d.curve.index][k];
          // The hidden parts, from the segment's parameter to its picture's.
          const platform::PointF a = points[k], b = points[k + 1];
          const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
          if (length2 < 1e-12) continue;
          auto along = [&](double t) {
            const view3d::TPoint3D &p0 = d.points[k], &p1 = d.points[k + 1];
            const platform::PointF q = picture(
                {p0.x + (p1.x - p0.x) * t, p0.y + (p1.y - p0.y) * t, p0.z + (p1.z - p0.z) * t, 1});
            return std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / length2, 0.0, 1.0);
          };
          std::vector<test_support::Stretch> hidden;
          for (const view3d::Interval& part : parts)
            hidden.push_back({along(part.from), along(part.to)});
          ++segments;
          for (const test_support::CurveLine& line : lines.segments[k]) {
            ++judged;
            hiddenLines += line.dashed;
          }
          for (const std::string& failure : test_support::CheckSegment(
                   lines.segments[k], hidden, mode == platform::VisibilityMode::HiddenRemoved,
                   inside(a) && inside(b), 1e-6))
            failures.push_back(failure);
        }
      }
      EXPECT_GT(segments, 1000);
      EXPECT_GT(judged, segments / 2);
      if (mode == platform::VisibilityMode::HiddenDashed) {
        EXPECT_GT(hiddenLines, 100);
      } else {
        EXPECT_EQ(hiddenLines, 0);
      }
      EXPECT_TRUE(failures.empty())
          << failures.size()
          << " failures, the first: " << (failures.empty() ? "" : failures.front());
    }
}

// "Contour" off by default; on, the net's drawing stays item for item and
// the contour follows it in its own colour, dashed only where hidden lines
// are dashed, with the net's pen; a formula failing in part of the domain
// shows the same error box, and the contour of the part drawn follows.
TEST_F(SurfaceProgram, TheContourFollowsTheNetInItsOwnColour) {
  struct Case {
    const char* name;
    platform::CreateProgramFunction program;
    std::vector<std::pair<std::string_view, std::string_view>> typed;
    std::vector<std::string> errors;
  };
  const Case cases[] = {
      {"PerspectiveSheet", PerspectiveSheet::CreateProgram, {{"EditS1", "0"}}, {}},
      {"NormalSheet", NormalSheet::CreateProgram, {{"EditS1", "0"}}, {}},
      {"ObliqueSheet", ObliqueSheet::CreateProgram, {{"EditS1", "0"}}, {}},
      {"PerspectiveRelief", PerspectiveRelief::CreateProgram, {}, {}},
      {"NormalRelief", NormalRelief::CreateProgram, {}, {}},
      {"ObliqueRelief", ObliqueRelief::CreateProgram, {}, {}},
      {"failing in part",
       PerspectiveSheet::CreateProgram,
       {{"EditRovX", "sqrt(3-r)*(4+2*cos(s))"}, {"EditS1", "0"}},
       {"Záporný argument odmocniny"}},
  };
  for (const Case& c : cases)
    for (const platform::VisibilityMode mode :
         {platform::VisibilityMode::AllLines, platform::VisibilityMode::HiddenDashed,
          platform::VisibilityMode::HiddenRemoved}) {
      SCOPED_TRACE(testing::Message() << c.name << ", mode " << static_cast<int>(mode));
      Create(c.program);
      EXPECT_FALSE(panel->Visibility()->Contour());
      panel->Visibility()->Set(mode);
      for (const auto& [field, text] : c.typed) Type(field, text);
      Start();
      const std::vector<platform::DrawingItem> net = panel->Draw3D->Record().Items();
      const std::vector<std::string> netErrors = errors;
      errors.clear();
      panel->Visibility()->SetContour(true);
      Start();
      EXPECT_EQ(errors, netErrors);
      EXPECT_EQ(errors, c.errors);
      errors.clear();
      const std::vector<platform::DrawingItem>& items = panel->Draw3D->Record().Items();
      ASSERT_GT(items.size(), net.size());
      int dashed = 0;
      for (std::size_t k = 0; k < items.size(); ++k) {
        const platform::DrawingItem& item = items[k];
        if (k < net.size()) {
          EXPECT_EQ(item.from, net[k].from) << k;
          EXPECT_EQ(item.to, net[k].to) << k;
          EXPECT_EQ(item.colour, net[k].colour) << k;
          continue;
        }
        EXPECT_EQ(item.colour, view3d::kContourColour) << k;
        EXPECT_EQ(item.width, net.back().width) << k;
        dashed += !item.dash.Solid();
      }
      // The whole torus hides part of its inner contour.
      if (mode != platform::VisibilityMode::HiddenDashed) {
        EXPECT_EQ(dashed, 0);
      } else if (std::string_view(c.name).ends_with("Sheet")) {
        EXPECT_GT(dashed, 0);
      }
    }
}

}  // namespace
}  // namespace frames
