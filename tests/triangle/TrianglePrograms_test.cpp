// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two triangle programs as a student meets them: the default pictures,
// the derived top edge, the error boxes of a vertical or degenerate axis and
// of zero-width or backwards windows, and repeated presses of "Start".

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <cstdio>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Application.h"
#include "platform/qt/ControlWidgets.h"
#include "programs/TriangleMirror/ControlPanel.h"
#include "programs/TriangleTurn/ControlPanel.h"
#include "tests/support/Pictures.h"
#include "tests/support/TextRecorder.h"

namespace {

using platform::Rgb;
using view2d::TPoint2D;
using view2d::test::Text;

// Pixels are compared with these colours exactly, so a blended or smoothed edge would not match.
// Red is for the axes, the other three for the entered triangle, the mark and the image triangle.
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kTriangle{0, 160, 160};
constexpr Rgb kMark{0, 0, 200};
constexpr Rgb kImage{160, 0, 160};

int argc = 1;
char name[] = "triangle_programs_test";
char* argv[] = {name, nullptr};

// A test gets its own application, but all panels it creates share one error list and one text
// recorder. Tests that run both programs in a loop must therefore clear, or allow for, what the
// previous panel left there.
class TriangleProgramTest : public ::testing::Test {
 protected:
  TriangleProgramTest() {
    app.SetErrorPresenter([this](const std::string& text) { errors.push_back(text); });
  }

  // Installs the recorder on the view's canvas before handing out the panel, so that the texts of
  // its first "Start" are already caught. Calling it again adds a further panel to the same
  // application.
  template <class Panel>
  Panel& Create() {
    Panel& panel = app.CreateForm<Panel>();
    recorder.Install(panel.Draw2D->Canvas());
    return panel;
  }
  // Sets the text without leaving the field, so a test that needs the derived EditY2 must call
  // Leave() itself. The ASSERT returns from this helper and not from the calling test.
  static void Type(frames::TrianglePanel& panel, std::string_view field, std::string_view text) {
    auto* edit = panel.Find<platform::EditField>(field);
    ASSERT_NE(edit, nullptr) << field;
    edit->SetText(text);
  }
  // The field must exist under this name, as the result of Find is used at once.
  static std::string TextOf(const frames::TrianglePanel& panel, std::string_view field) {
    return panel.Find<platform::EditField>(field)->Text();
  }
  // Converts a point in world coordinates to its pixel in the current window. A point outside the
  // bitmap is recorded as a failure and gives a default colour, so the test goes on instead of
  // reading beyond the image.
  static Rgb PixelAt(const view2d::TDraw2D& view, const TPoint2D& p) {
    const int column = view.ToPixelX(p.x), row = view.ToPixelY(p.y);
    if (!view.Bitmap().Contains(column, row)) {
      ADD_FAILURE() << "outside the image: " << column << ", " << row;
      return {};
    }
    return view.Bitmap().Pixel(column, row);
  }
  // Scans the whole bitmap. The colours are stored as tuples, which std::set can order without
  // further help.
  static std::set<std::tuple<int, int, int>> Colours(const platform::Bitmap& bitmap) {
    std::set<std::tuple<int, int, int>> colours;
    for (int row = 0; row < bitmap.Height(); ++row)
      for (int column = 0; column < bitmap.Width(); ++column) {
        const Rgb c = bitmap.Pixel(column, row);
        colours.insert({c.r, c.g, c.b});
      }
    return colours;
  }
  static bool Has(const platform::Bitmap& bitmap, Rgb c) {
    return Colours(bitmap).count({c.r, c.g, c.b}) > 0;
  }
  // The recorded texts in drawing order, without their positions.
  std::vector<std::string> LabelTexts() const {
    std::vector<std::string> texts;
    for (const Text& t : recorder.texts) texts.push_back(t.text);
    return texts;
  }

  platform::Application app{argc, argv};
  std::vector<std::string> errors;
  view2d::test::TextRecorder recorder;
};

// The expected values are written with two decimals, so the tolerance is half a unit of the last
// one. The third coordinate must be exactly 1, so that x and y can be read as they are.
void ExpectNear(const TPoint2D& got, double x, double y) {
  EXPECT_NEAR(got.x, x, 0.005);
  EXPECT_NEAR(got.y, y, 0.005);
  EXPECT_EQ(got.w, 1);
}

TEST_F(TriangleProgramTest, PanelsCreateTheViewWindowAsMainWindow) {
  auto& turn = Create<TriangleTurn::TControl_Panel>();
  // The view window, not the panel, is the application's main form, although the panel was the
  // form asked for.
  EXPECT_EQ(app.MainForm(), turn.Draw2D);
  EXPECT_EQ(turn.Caption(), "Control panel");
  EXPECT_EQ(turn.Draw2D->Caption(), "TriangleTurn");
  EXPECT_EQ(turn.Draw2D->Left(), 220);
  EXPECT_EQ(turn.Draw2D->Top(), 59);
  EXPECT_TRUE(turn.Draw2D->Visible());
  EXPECT_EQ(turn.Draw2D->Bitmap().Width(), 500);
  EXPECT_EQ(turn.Draw2D->Bitmap().Height(), 500);
  EXPECT_FALSE(turn.EditY2->Enabled());
  // The top edge follows from the other three, Y2 = Y1 + (X2 - X1), which keeps the scale equal on
  // the square picture: -1 + (6 + 1) = 6. The initial text is "6", whereas a derived one has two
  // decimals.
  for (const auto& [field, text] :
       std::vector<std::pair<std::string, std::string>>{{"EditA1", "1"},
                                                        {"EditA2", "1"},
                                                        {"EditB1", "5"},
                                                        {"EditB2", "2"},
                                                        {"EditC1", "4"},
                                                        {"EditC2", "0"},
                                                        {"EditX1", "-1"},
                                                        {"EditX2", "6"},
                                                        {"EditY1", "-1"},
                                                        {"EditY2", "6"},
                                                        {"EditAlfa", "60"},
                                                        {"EditS1", "1"},
                                                        {"EditS2", "2"}})
    EXPECT_EQ(TextOf(turn, field), text) << field;

  auto& mirror = Create<TriangleMirror::TControl_Panel>();
  EXPECT_EQ(mirror.Draw2D->Caption(), "TriangleMirror");
  EXPECT_EQ(mirror.Draw2D->ClientWidth(), 500);
  // The same rule for the top holds here: -1 + (6 + 5) = 10.
  for (const auto& [field, text] :
       std::vector<std::pair<std::string, std::string>>{{"EditA1", "-2"},
                                                        {"EditA2", "6"},
                                                        {"EditB1", "-2"},
                                                        {"EditB2", "0"},
                                                        {"EditC1", "5"},
                                                        {"EditC2", "2"},
                                                        {"EditX1", "-5"},
                                                        {"EditX2", "6"},
                                                        {"EditY1", "-1"},
                                                        {"EditY2", "10"},
                                                        {"EditP1", "-3"},
                                                        {"EditP2", "1"},
                                                        {"EditQ1", "5"},
                                                        {"EditQ2", "8"}})
    EXPECT_EQ(TextOf(mirror, field), text) << field;
  EXPECT_NE(mirror.Find<platform::Button>("Button1"), nullptr);
}

TEST_F(TriangleProgramTest, TriangleTurnDefaultPicture) {
  auto& panel = Create<TriangleTurn::TControl_Panel>();
  panel.Start_Button->Click();
  EXPECT_TRUE(errors.empty());
  const view2d::TDraw2D& view = *panel.Draw2D;
  // B = (5, 2) lies 4 to the right of S = (1, 2). Turned by 60 degrees, it goes to (1 + 4 cos 60,
  // 2 + 4 sin 60) = (3, 5.46).
  ExpectNear(view.ImageVertexA, 1.87, 1.50);
  ExpectNear(view.ImageVertexB, 3.00, 5.46);
  ExpectNear(view.ImageVertexC, 4.23, 3.60);
  for (const TPoint2D& p : {view.ImageVertexA, view.ImageVertexB, view.ImageVertexC})
    EXPECT_EQ(PixelAt(view, p), kImage);
  for (const TPoint2D& p : {view.VertexA, view.VertexB, view.VertexC})
    EXPECT_EQ(PixelAt(view, p), kTriangle);
  // The plus mark at S = (1, 2), pixel (143, 286), 11 pixels across.
  for (int d = -5; d <= 5; ++d) {
    // S in pixels: the window from -1 to 6 covers 500 pixels, so the column is 2/7 * 500 = 142.9,
    // rounded to 143, and the row, counted from the top, is 4/7 * 500 = 285.7, rounded to 286.
    EXPECT_EQ(view.Bitmap().Pixel(143 + d, 286), kMark) << d;
    EXPECT_EQ(view.Bitmap().Pixel(143, 286 + d), kMark) << d;
  }
  // One pixel beyond the left arm and one below the lower arm, which bounds the mark's size.
  EXPECT_NE(view.Bitmap().Pixel(137, 286), kMark);
  EXPECT_NE(view.Bitmap().Pixel(143, 292), kMark);
  // Both axes red, ticks labelled -1 to 4, the factor *10 with exponent 0.
  EXPECT_EQ(view.Bitmap().Pixel(10, 429), kRed);
  EXPECT_EQ(view.Bitmap().Pixel(71, 10), kRed);
  // The x axis comes first with its ticks, "*10" and the exponent. The y axis follows with the
  // same texts and a blank one of four spaces before its "*10".
  const std::vector<std::string> want{"-1", "0", "1", "2", "3", "4",    "*10", "0", "-1",
                                      "0",  "1", "2", "3", "4", "    ", "*10", "0"};
  EXPECT_EQ(LabelTexts(), want);
  // Entries 1 and 9 are the zeros of the x and the y axis. From the origin's pixel (71, 429) the
  // first lies 3 right and 5 down, the second 25 left and 15 up.
  EXPECT_EQ(recorder.texts[1], (Text{74, 434, "0"}));
  EXPECT_EQ(recorder.texts[9], (Text{46, 414, "0"}));
  // The exact count also rules out intermediate shades along the lines.
  EXPECT_EQ(Colours(view.Bitmap()).size(), 5u) << "white, red and the three figure colours";
}

TEST_F(TriangleProgramTest, TriangleMirrorDefaultPicture) {
  auto& panel = Create<TriangleMirror::TControl_Panel>();
  panel.Start_Button->Click();
  EXPECT_TRUE(errors.empty());
  const view2d::TDraw2D& view = *panel.Draw2D;
  // A = (-2, 6) is (1, 5) from P = (-3, 1), and PQ is (8, 7). The foot of the perpendicular lies
  // at 43/113 of PQ, so the image is P + 2 * 43/113 * (8, 7) - (1, 5) = (2.09, 1.33).
  ExpectNear(view.ImageVertexA, 2.09, 1.33);
  ExpectNear(view.ImageVertexB, -3.86, 2.12);
  ExpectNear(view.ImageVertexC, -0.95, 8.80);
  for (const TPoint2D& p : {view.ImageVertexA, view.ImageVertexB, view.ImageVertexC})
    EXPECT_EQ(PixelAt(view, p), kImage);
  for (const TPoint2D& p : {view.VertexA, view.VertexB, view.VertexC})
    EXPECT_EQ(PixelAt(view, p), kTriangle);
  // Both ends and the middle of PQ are sampled, as the mark here is the whole segment and not two
  // separate points.
  EXPECT_EQ(PixelAt(view, {-3, 1, 1}), kMark);   // P
  EXPECT_EQ(PixelAt(view, {5, 8, 1}), kMark);    // Q
  EXPECT_EQ(PixelAt(view, {1, 4.5, 1}), kMark);  // half-way
  // The x axis ends with the first "*10" and "0"; the y axis starts again at -1.
  const std::vector<std::string> want{"-4", "-3",  "-2", "-1", "0", "1",    "2",   "3",
                                      "4",  "*10", "0",  "-1", "0", "1",    "2",   "3",
                                      "4",  "5",   "6",  "7",  "8", "    ", "*10", "0"};
  EXPECT_EQ(LabelTexts(), want);
}

// View > Labels: after the axes' own texts, the letters of the vertices and
// their images in their triangles' colours, then the mark's (S and the arc of
// the angle with its value, or P and Q), each 3 pixels right of and 15 above
// its point's pixel; off, the picture is as it always was.
TEST_F(TriangleProgramTest, LabelsNameTheVerticesTheirImagesAndTheMark) {
  // One expected label: the world point it belongs to, its text and its colour. The pixel offset
  // is added when it is compared.
  struct Label {
    TPoint2D at;
    const char* text;
    Rgb colour;
  };
  for (const bool turn : {true, false}) {
    SCOPED_TRACE(turn ? "TriangleTurn" : "TriangleMirror");
    frames::TrianglePanel& panel = turn ? static_cast<frames::TrianglePanel&>(
                                              Create<TriangleTurn::TControl_Panel>())
                                        : Create<TriangleMirror::TControl_Panel>();
    panel.Start_Button->Click();
    // Taken after the first drawing, when the recorder holds nothing but the axes' texts.
    const std::size_t axisTexts = recorder.texts.size();
    // A copy, not a reference, because the view is drawn again before the comparison at the end.
    const platform::Bitmap plain = panel.Draw2D->Bitmap();
    panel.ChooseViewOption(0, true);  // draws again
    ASSERT_TRUE(panel.ViewOptionOn("Labels"));
    const view2d::TDraw2D& view = *panel.Draw2D;
    // The order matters, since these are compared by position with the texts in the order they
    // were drawn.
    std::vector<Label> want = {{view.VertexA, "A", kTriangle},     {view.VertexB, "B", kTriangle},
                               {view.VertexC, "C", kTriangle},     {view.ImageVertexA, "A'", kImage},
                               {view.ImageVertexB, "B'", kImage},  {view.ImageVertexC, "C'", kImage}};
    if (turn) {
      // The arc's middle: A turned about S = (1, 2) by half of 60 degrees.
      const double half = 30 * 3.14159265358979323846 / 180, dx = 1 - 1, dy = 1 - 2;
      // A is 1 below S, so its half-way position is (1 + sin 30, 2 - cos 30) = (1.5, 1.134), where
      // the label with the angle belongs.
      want.push_back({{1, 2, 1}, "S", kMark});
      want.push_back({{1 + dx * std::cos(half) - dy * std::sin(half),
                       2 + dx * std::sin(half) + dy * std::cos(half), 1},
                      "60\u00b0", kMark});
    } else {
      want.push_back({{-3, 1, 1}, "P", kMark});
      want.push_back({{5, 8, 1}, "Q", kMark});
    }
    // The recorder now holds the axes' texts twice, from "Start" and from the redraw, and then the
    // labels. Hence the labels begin at 2 * axisTexts.
    ASSERT_EQ(recorder.texts.size(), 2 * axisTexts + want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
      const Text& got = recorder.texts[2 * axisTexts + k];
      EXPECT_EQ(got, (Text{view.ToPixelX(want[k].at.x) + 3, view.ToPixelY(want[k].at.y) - 15,
                           want[k].text}));
      // The recorder's list of font colours runs parallel to its list of texts, so one index
      // serves both.
      EXPECT_EQ(recorder.fonts[2 * axisTexts + k], want[k].colour) << want[k].text;
    }
    if (turn) {
      // The arc runs from A to A' in the mark's colour, through its middle.
      EXPECT_EQ(PixelAt(view, view.VertexA), kMark);
      // The middle of the arc as worked out above. At its start the arc is drawn over vertex A,
      // which has the triangle's colour when the labels are off.
      EXPECT_EQ(view.Bitmap().Pixel(view.ToPixelX(1.5), view.ToPixelY(1.134)), kMark);
    }
    panel.ChooseViewOption(0, false);
    EXPECT_TRUE(test_support::SamePicture(panel.Draw2D->Bitmap(), plain));
    // The recorder is shared with the next program's panel, whose axisTexts must count from zero.
    recorder.texts.clear();
    recorder.fonts.clear();
  }
}

TEST_F(TriangleProgramTest, SetY2WritesTheTwoDecimalTopEdgeWhichStartThenUses) {
  auto& panel = Create<TriangleTurn::TControl_Panel>();
  // The top becomes -3 + (7.126 - 0) = 4.126, written as 4.13. With the lower edge at -0.5 it is
  // 6.626, written as 6.63.
  Type(panel, "EditX1", "0");
  Type(panel, "EditX2", "7.126");
  Type(panel, "EditY1", "-3");
  panel.EditX2->Leave();
  EXPECT_EQ(TextOf(panel, "EditY2"), "4.13");
  EXPECT_EQ(panel.Draw2D->Window().Y2(), 0);  // the view window is not touched
  Type(panel, "EditY1", "-0.5");
  panel.EditY1->Leave();
  EXPECT_EQ(TextOf(panel, "EditY2"), "6.63");
  panel.Start_Button->Click();
  // "Start" reads the field's rounded text, so the window's top is 6.63 and not 6.626.
  EXPECT_EQ(panel.Draw2D->Window().Y2(), 6.63);
  EXPECT_TRUE(errors.empty());
}

// Enter in a window field leaves it (SetY2 derives the top) and then presses
// "Start", which draws in the new window.
TEST_F(TriangleProgramTest, EnterInAFieldLeavesItAndPressesStart) {
  // top is the text expected in EditY2, and worldTop the value the view's window must have after
  // drawing.
  struct Case {
    bool mirror;
    std::string field, text, top;
    double worldTop;
  };
  // The turn panel gives -1 + (8 + 1) = 8, the mirror panel -2.5 + (6 + 5) = 8.5.
  for (const Case& c : std::vector<Case>{{false, "EditX2", "8", "8.00", 8},
                                         {true, "EditY1", "-2.5", "8.50", 8.5}}) {
    SCOPED_TRACE(c.field);
    frames::TrianglePanel& panel =
        c.mirror ? static_cast<frames::TrianglePanel&>(Create<TriangleMirror::TControl_Panel>())
                 : Create<TriangleTurn::TControl_Panel>();
    Type(panel, c.field, c.text);
    // Neither Leave() nor Click() is called here, so the derived top, the new window and the image
    // triangle must all come from this one key.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&panel.Find<platform::EditField>(c.field)->Widget(), &enter);
    EXPECT_EQ(TextOf(panel, "EditY2"), c.top);
    EXPECT_EQ(panel.Draw2D->Window().Y2(), c.worldTop);
    EXPECT_TRUE(Has(panel.Draw2D->Bitmap(), kImage));
  }
  EXPECT_TRUE(errors.empty());
}

// Tab from EditA1 goes down the left column, then down the right one; the
// disabled EditY2 is passed over.
TEST_F(TriangleProgramTest, TabRunsDownTheLeftColumnAndThenTheRightOne) {
  struct Case {
    bool mirror;
    std::vector<std::string> chain;
  };
  // The fields common to both programs; what follows them differs and stands in the cases below.
  const std::vector<std::string> left{"EditA1", "EditA2", "EditB1", "EditB2", "EditC1",
                                      "EditC2", "EditX1", "EditX2", "EditY1"};
  for (const Case& c : std::vector<Case>{
           {false, {"EditAlfa", "EditS1", "EditS2", "Start_Button", "Button1"}},
           {true, {"EditP1", "EditP2", "EditQ1", "EditQ2", "Start_Button", "Button1"}}}) {
    SCOPED_TRACE(c.mirror ? "TriangleMirror" : "TriangleTurn");
    frames::TrianglePanel& panel =
        c.mirror ? static_cast<frames::TrianglePanel&>(Create<TriangleMirror::TControl_Panel>())
                 : Create<TriangleTurn::TControl_Panel>();
    QWidget* first = &panel.Find<platform::EditField>("EditA1")->Widget();
    std::vector<std::string> chain;
    // Qt's focus chain is a ring, so the walk ends when it is back at EditA1. The size limit keeps
    // a chain that does not return from collecting names without end.
    for (QWidget* w = first; chain.size() < 30;) {
      // The chain also holds widgets that Tab does not stop at, so the walk applies the conditions
      // for a stop itself. The disabled EditY2 drops out here.
      if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isEnabled())
        chain.push_back(w->objectName().toStdString());
      w = w->nextInFocusChain();
      if (w == first) break;
    }
    std::vector<std::string> want = left;
    want.insert(want.end(), c.chain.begin(), c.chain.end());
    EXPECT_EQ(chain, want);
  }
}

// P = Q and a vertical axis: the picture up to the segment PQ, no image triangle.
TEST_F(TriangleProgramTest, TriangleMirrorAxisFaults) {
  struct Case {
    std::string p1, p2, q1, q2, error;
    std::vector<TPoint2D> segment;  // points of the drawn segment PQ
  };
  // The texts match what floating point gives for the slope (Q2 - P2) / (Q1 - P1): 0/0 is an
  // invalid operation for P = Q, and 5/0 a division by zero for the vertical axis.
  for (const Case& c :
       std::vector<Case>{{"1", "1", "1", "1", "Invalid floating point operation", {{1, 1, 1}}},
                         {"1",
                          "0",
                          "1",
                          "5",
                          "Floating point division by zero",
                          {{1, 0, 1}, {1, 2, 1}, {1, 5, 1}}}}) {
    SCOPED_TRACE(c.error);
    errors.clear();
    auto& panel = Create<TriangleMirror::TControl_Panel>();
    Type(panel, "EditP1", c.p1);
    Type(panel, "EditP2", c.p2);
    Type(panel, "EditQ1", c.q1);
    Type(panel, "EditQ2", c.q2);
    panel.Start_Button->Click();
    EXPECT_EQ(errors, std::vector<std::string>{c.error});
    const view2d::TDraw2D& view = *panel.Draw2D;
    // The axes, the entered triangle and the segment are there and the image colour is not, which
    // shows how far the drawing got before the fault.
    EXPECT_EQ(view.Bitmap().Pixel(10, view.ToPixelY(0)), kRed);
    for (const TPoint2D& p : {view.VertexA, view.VertexB, view.VertexC})
      EXPECT_EQ(PixelAt(view, p), kTriangle);
    for (const TPoint2D& p : c.segment) EXPECT_EQ(PixelAt(view, p), kMark);
    EXPECT_FALSE(Has(view.Bitmap(), kImage));
  }
}

// "Fit to window" types the scale fields as a user types them, the top
// derived, so that the triangle, its image and the mark fill the picture
// with their margin; the axes do not count. A window that cannot be drawn
// gives the error of "Start" and changes no field.
TEST_F(TriangleProgramTest, FitToWindowHoldsTheTrianglesAndTheMark) {
  // The expected texts of X1, X2, Y1 and Y2 in this order. Both windows are square: 6.04 on each
  // side for the turn and 9.78 for the mirror.
  const struct {
    bool turn;
    std::array<const char*, 4> fields;
  } cases[] = {{true, {"-0.02", "6.02", "-0.29", "5.75"}},
               {false, {"-4.32", "5.46", "-0.49", "9.29"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.turn ? "TriangleTurn" : "TriangleMirror");
    frames::TrianglePanel& panel = c.turn ? static_cast<frames::TrianglePanel&>(
                                                Create<TriangleTurn::TControl_Panel>())
                                          : Create<TriangleMirror::TControl_Panel>();
    panel.FitToWindow();
    EXPECT_TRUE(errors.empty());
    const char* names[] = {"EditX1", "EditX2", "EditY1", "EditY2"};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(TextOf(panel, names[k]), c.fields[k]) << names[k];
    const view2d::TDraw2D& view = *panel.Draw2D;
    std::vector<TPoint2D> points = {view.VertexA,      view.VertexB,      view.VertexC,
                                    view.ImageVertexA, view.ImageVertexB, view.ImageVertexC};
    if (c.turn) {
      points.push_back({1, 2, 1});  // S
    } else {
      points.push_back({-3, 1, 1});  // P
      points.push_back({5, 8, 1});   // Q
    }
    // The start values lie far outside the figures, so the first point replaces all four.
    double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
    for (const TPoint2D& p : points) {
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      bottom = std::min(bottom, p.y);
      top = std::max(top, p.y);
    }
    const view3d::WorldRect& window = view.Window();
    const double w = right - left, h = top - bottom;
    // At least 5 % of the figure's extent must stay free on each side. The turn's figure is 5.46
    // high, so its margin is 0.27 below 0 and the field's -0.29 is enough.
    EXPECT_LE(window.X1(), left - 0.05 * w);
    EXPECT_GE(window.X2(), right + 0.05 * w);
    EXPECT_LE(window.Y1(), bottom - 0.05 * h);
    EXPECT_GE(window.Y2(), top + 0.05 * h);
    // The window is square and the figure is not, so just the tighter direction is limited: for
    // the turn 6.04 / 5.46 = 1.11 in height, while the width's 6.04 / 4 = 1.51 does not count. The
    // 0.06 leaves room for rounded fields.
    EXPECT_LT(std::min((window.X2() - window.X1()) / w, (window.Y2() - window.Y1()) / h),
              1.1 + 0.06);
  }
  // A window of no width: the fault of "Start", and the fields as they were.
  frames::TrianglePanel& panel = Create<TriangleTurn::TControl_Panel>();
  Type(panel, "EditX1", "2");
  Type(panel, "EditX2", "2");
  errors.clear();
  // Run as a handler, so that the fault arrives in errors as it does after a click.
  app.RunHandler([&] { panel.FitToWindow(); });
  EXPECT_EQ(errors, std::vector<std::string>{"Floating point division by zero"});
  EXPECT_EQ(TextOf(panel, "EditX1"), "2");
  EXPECT_EQ(TextOf(panel, "EditX2"), "2");
  // The lower edge has not been refitted either, so the fault came before the first field was
  // written.
  EXPECT_EQ(TextOf(panel, "EditY1"), "-1");
}

TEST_F(TriangleProgramTest, AZeroWidthWindowFaultsAfterTheImageIsCleared) {
  for (int program = 0; program < 2; ++program) {
    errors.clear();
    frames::TrianglePanel& panel =
        program == 0 ? static_cast<frames::TrianglePanel&>(Create<TriangleTurn::TControl_Panel>())
                     : Create<TriangleMirror::TControl_Panel>();
    // A complete picture first; otherwise a white bitmap after the fault would not show that it
    // had been cleared.
    panel.Start_Button->Click();
    Type(panel, "EditX1", "2");
    Type(panel, "EditX2", "2");
    panel.EditX2->Leave();
    // The derived top is -1 + (2 - 2) = -1, so the window has no height either.
    EXPECT_EQ(TextOf(panel, "EditY2"), "-1.00");
    panel.Start_Button->Click();
    EXPECT_EQ(errors, std::vector<std::string>{"Floating point division by zero"});
    // One colour in the whole bitmap, and the pixel below tells which: the fault comes after the
    // clearing and before the first axis line.
    EXPECT_EQ(Colours(panel.Draw2D->Bitmap()).size(), 1u);
    EXPECT_EQ(panel.Draw2D->Bitmap().Pixel(0, 0), platform::kWhite);
  }
}

// Right edge left of the left edge: the window is accepted, the x axis line is
// drawn, and the axis scale fails with the division error at once.
TEST_F(TriangleProgramTest, ABackwardsWindowFaultsInTheAxisDrawing) {
  auto& panel = Create<TriangleTurn::TControl_Panel>();
  Type(panel, "EditX1", "6");
  Type(panel, "EditX2", "-1");
  Type(panel, "EditY1", "3");
  panel.EditY1->Leave();
  // The width is -1 - 6 = -7, so the top is 3 - 7 = -4 and lies below the lower edge.
  EXPECT_EQ(TextOf(panel, "EditY2"), "-4.00");
  panel.Start_Button->Click();
  EXPECT_EQ(errors, std::vector<std::string>{"Floating point division by zero"});
  const platform::Bitmap& bitmap = panel.Draw2D->Bitmap();
  // With both directions reversed, y = 0 is at -4 / -7 * 500 = 285.7, row 286. The last column is
  // red as well, so the line was drawn across to the edge.
  EXPECT_EQ(PixelAt(*panel.Draw2D, {0, 0, 1}), kRed);  // on row 286
  EXPECT_EQ(bitmap.Pixel(499, 286), kRed);
  EXPECT_FALSE(Has(bitmap, kTriangle));
  // No tick had been labelled when the scale failed.
  EXPECT_TRUE(recorder.texts.empty());
}

TEST_F(TriangleProgramTest, TriangleTurnSpecialCentresAndAngles) {
  auto& panel = Create<TriangleTurn::TControl_Panel>();
  // Angle 0: the image covers the entered triangle.
  Type(panel, "EditAlfa", "0");
  panel.Start_Button->Click();
  // The image is drawn after the entered triangle on the same pixels, so nothing of the first
  // colour may remain.
  EXPECT_FALSE(Has(panel.Draw2D->Bitmap(), kTriangle));
  EXPECT_TRUE(Has(panel.Draw2D->Bitmap(), kImage));
  // S on vertex A: A stays.
  Type(panel, "EditAlfa", "90");
  Type(panel, "EditS1", "1");
  Type(panel, "EditS2", "1");
  panel.Start_Button->Click();
  // Exact equality can be asked for, because the distance of A from the centre is zero and turning
  // it adds nothing.
  EXPECT_EQ(panel.Draw2D->ImageVertexA, panel.Draw2D->VertexA);
  // S outside the window: no mark, the rotated triangle where it falls inside.
  Type(panel, "EditS1", "-3");
  Type(panel, "EditS2", "-3");
  Type(panel, "EditAlfa", "10");
  panel.Start_Button->Click();
  // The window still runs from -1 to 6 and S = (-3, -3) lies outside it. This must leave out the
  // mark without an error.
  EXPECT_FALSE(Has(panel.Draw2D->Bitmap(), kMark));
  EXPECT_TRUE(Has(panel.Draw2D->Bitmap(), kImage));
  EXPECT_TRUE(errors.empty());
}

TEST_F(TriangleProgramTest, TriangleMirrorStartTwiceAndExchangedAxisPointsGiveOnePicture) {
  auto& panel = Create<TriangleMirror::TControl_Panel>();
  // A wide pen left on the canvas must not affect the picture, so "Start" has to set its own
  // width.
  panel.Draw2D->Canvas().SetPenWidth(3);  // Start draws with a 1-pixel pen
  panel.Start_Button->Click();
  // Copied, because the second "Start" draws into the view's own bitmap.
  const platform::Bitmap first = panel.Draw2D->Bitmap();
  panel.Start_Button->Click();
  // Compares the raw bytes of all 500 rows, with Stride() bytes to a row, so a single differing
  // pixel is enough to fail.
  EXPECT_EQ(std::vector<std::uint8_t>(first.Data(), first.Data() + first.Stride() * 500),
            std::vector<std::uint8_t>(panel.Draw2D->Bitmap().Data(),
                                      panel.Draw2D->Bitmap().Data() + first.Stride() * 500));
  // Exchanging P and Q reflects alike: the same image vertices.
  const TPoint2D a = panel.Draw2D->ImageVertexA;
  Type(panel, "EditP1", "5");
  Type(panel, "EditP2", "8");
  Type(panel, "EditQ1", "-3");
  Type(panel, "EditQ2", "1");
  panel.Start_Button->Click();
  // A small tolerance instead of equality, since starting from the other end of the axis may round
  // differently.
  EXPECT_NEAR(panel.Draw2D->ImageVertexA.x, a.x, 1e-12);
  EXPECT_NEAR(panel.Draw2D->ImageVertexA.y, a.y, 1e-12);
  // An axis parallel to the x axis: (5, 4) goes to (5, -2).
  Type(panel, "EditP1", "0");
  Type(panel, "EditP2", "1");
  Type(panel, "EditQ1", "2");
  Type(panel, "EditQ2", "1");
  Type(panel, "EditA1", "5");
  Type(panel, "EditA2", "4");
  panel.Start_Button->Click();
  // A reflection in y = 1 keeps x and turns y into 2 * 1 - 4 = -2.
  EXPECT_NEAR(panel.Draw2D->ImageVertexA.x, 5, 1e-12);
  EXPECT_NEAR(panel.Draw2D->ImageVertexA.y, -2, 1e-12);
  EXPECT_TRUE(errors.empty());
}

// The real program through the snapshot harness: a vertical axis ends in the
// error box and the picture is still saved.
TEST(TriangleSnapshot, TriangleMirrorRunsInTheHarness) {
  // Removes itself with its contents when the test ends, so the picture must be checked before
  // then.
  const QTemporaryDir folder;  // of this run's own
  const std::string file = folder.filePath("TriangleMirror_snapshot.ppm").toStdString();
  // The arguments set Q1 to -3, the same as P1 by default, which makes the axis vertical, then
  // press the button and save. The final redirection merges the error stream into the output that
  // is searched below.
  const std::string command = std::string(SNAPSHOT_PATH) +
                              " TriangleMirror EditQ1=-3 press:Start_Button save:" + file + " 2>&1";
  std::string output;
  // If the pipe cannot be opened, the output stays empty and the search for the error text fails
  // the test.
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    // Reading to the end comes first, and then pclose gives the exit status: the program must end
    // normally although it reported an error.
    EXPECT_EQ(pclose(pipe), 0);
  }
  EXPECT_NE(output.find("error: Floating point division by zero"), std::string::npos) << output;
  // Opening the file for reading is just a test that it exists; its contents are not looked at.
  FILE* saved = std::fopen(file.c_str(), "rb");
  ASSERT_NE(saved, nullptr);
  std::fclose(saved);
}

}  // namespace
