// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window layer on Qt's offscreen platform: main-window rule, handlers
// inside the default error box, OnExit before a click, Enter, the tab order, the image and what it
// repaints, the timer's period.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <map>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/core/Bitmap.h"
#include "platform/core/Canvas.h"
#include "platform/core/DrawingRecord.h"
#include "platform/core/Fault.h"
#include "platform/qt/ControlWidgets.h"
#include "platform/qt/FormWidget.h"
#include "platform/qt/ImageWidget.h"

namespace platform {
namespace {

class Window : public Form {
 public:
  using Form::Form;
};

class Panel : public Form {
 public:
  explicit Panel(Application& app) : Form(app) {}
  void OnCreate() override { view = &App().CreateForm<Window>(); }
  Window* view = nullptr;
};

int argc = 1;
char name[] = "platform_test";
char* argv[] = {name, nullptr};

class PlatformTest : public ::testing::Test {
 protected:
  PlatformTest() {
    app.SetErrorPresenter([this](const std::string& text) { errors.push_back(text); });
  }
  Application app{argc, argv};
  std::vector<std::string> errors;
};

TEST_F(PlatformTest, TheFormCreatedInsideThePanelsCreationIsTheMainWindow) {
  Panel& panel = app.CreateForm<Panel>();
  ASSERT_NE(panel.view, nullptr);
  EXPECT_EQ(app.MainForm(), panel.view);
}

TEST_F(PlatformTest, AFaultInAHandlerShowsItsTextAndTheProgramGoesOn) {
  Window& form = app.CreateForm<Window>();
  Button& button = Button::Create(form, "Start_Button", "Start");
  int runs = 0;
  button.SetOnClick([&] {
    ++runs;
    RaiseFault(FaultKind::DivisionByZero);
  });
  button.Click();
  button.Click();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(errors, (std::vector<std::string>{"Floating point division by zero",
                                              "Floating point division by zero"}));
}

TEST_F(PlatformTest, FieldsHandTheirTextOverInTheCodePageAndAreFoundByName) {
  Window& form = app.CreateForm<Window>();
  auto* field = &EditField::Create(form, "EditRovX", "Čsin(r)");
  EXPECT_EQ(form.Find<EditField>("EditRovX"), field);
  EXPECT_EQ(field->Text(), "\xC8sin(r)");
  int exits = 0;
  field->SetOnExit([&] { ++exits; });
  field->Leave();
  EXPECT_EQ(exits, 1);
}

// A control is found by its name and kind, the first of that name, and not
// after it has gone.
TEST_F(PlatformTest, ControlsAreFoundByNameAndKindWhileTheyLast) {
  Window& form = app.CreateForm<Window>();
  auto* field = &EditField::Create(form, "EditX1", "1");
  auto* start = &Button::Create(form, "Start_Button", "Start");
  auto* twin = &Button::Create(form, "EditX1", "Twin");
  auto* gone = &Button::Create(form, "Button1", "Setting");
  delete &gone->Widget();
  const struct {
    const char* name;
    bool asField;
    const Control* expected;
  } cases[] = {
      {"EditX1", true, field},         {"EditX1", false, twin},     {"Start_Button", false, start},
      {"Start_Button", true, nullptr}, {"Button1", false, nullptr}, {"EditX", true, nullptr},
  };
  for (const auto& c : cases) {
    const Control* found = c.asField ? static_cast<Control*>(form.Find<EditField>(c.name))
                                     : static_cast<Control*>(form.Find<Button>(c.name));
    EXPECT_EQ(found, c.expected) << c.name;
  }
  EXPECT_EQ(form.FindControl("EditX1"), field);  // the first of the name
  delete &field->Widget();
  EXPECT_EQ(form.Find<EditField>("EditX1"), nullptr);
  EXPECT_EQ(form.FindControl("EditX1"), twin);
}

// Each control is found back from its widget and is its own kind only; the
// form's own widget is no control.
TEST_F(PlatformTest, AControlIsFoundFromItsWidgetAndTakenAsItsKindOnly) {
  Window& form = app.CreateForm<Window>();
  const Bitmap bitmap(4, 4);
  const struct {
    Control* control;
    ControlKind kind;
  } cases[] = {
      {&EditField::Create(form, "EditX1", "1"), ControlKind::EditField},
      {&Button::Create(form, "Start_Button", "Start"), ControlKind::Button},
      {&StaticText::Create(form, "LabelX", "x ="), ControlKind::StaticText},
      {&RadioButton::Create(form, "RotX", "Rotation around x", false), ControlKind::RadioButton},
      {&TrackBar::Create(form, "TrackBar1", BarOrientation::Vertical, 1, 10, 1),
       ControlKind::TrackBar},
      {&ImageView::Create(form, bitmap), ControlKind::Image},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    EXPECT_EQ(ControlOf(WidgetOf(*c.control)), c.control);
    EXPECT_EQ(c.control->Kind(), c.kind);
    // As each kind, in the order of ControlKind: itself once, nullptr otherwise.
    const Control* const as[] = {c.control->As<EditField>(),  c.control->As<Button>(),
                                 c.control->As<StaticText>(), c.control->As<RadioButton>(),
                                 c.control->As<TrackBar>(),   c.control->As<ImageView>()};
    for (std::size_t k = 0; k < std::size(as); ++k)
      EXPECT_EQ(as[k], k == static_cast<std::size_t>(c.kind) ? c.control : nullptr) << k;
    EXPECT_EQ(c.control->As<Control>(), c.control);
  }
  EXPECT_EQ(ControlOf(form.Widget()), nullptr);
  CheckBox& box = CheckBox::Create(form, "CheckSideView", "Side elevation", true);
  EXPECT_EQ(ControlOf(WidgetOf(box)), &box);
  EXPECT_EQ(box.Kind(), ControlKind::CheckBox);
  EXPECT_EQ(box.As<CheckBox>(), &box);
  EXPECT_EQ(box.As<RadioButton>(), nullptr);
  EXPECT_EQ(cases[3].control->As<CheckBox>(), nullptr);
}

// Check boxes are on or off each by itself, beside the radio buttons of
// their form, which stay one group.
TEST_F(PlatformTest, CheckBoxesAreIndependentOfEachOtherAndOfRadioButtons) {
  Window& form = app.CreateForm<Window>();
  RadioButton& x = RadioButton::Create(form, "RotX", "Rotation around x", true);
  RadioButton& y = RadioButton::Create(form, "RotY", "Rotation around y", false);
  CheckBox& side = CheckBox::Create(form, "CheckSideView", "Side elevation", false);
  CheckBox& right = CheckBox::Create(form, "CheckRightHanded", "Right-handed axes", true);
  side.SetChecked(true);
  EXPECT_TRUE(side.Checked());
  EXPECT_TRUE(right.Checked());
  EXPECT_TRUE(x.Checked());
  right.SetChecked(false);
  EXPECT_FALSE(right.Checked());
  EXPECT_TRUE(side.Checked());
  y.SetChecked(true);
  EXPECT_FALSE(x.Checked());
  EXPECT_TRUE(side.Checked());
  // A click turns a check box off again, as a click never turns a radio button off.
  side.Widget().click();
  EXPECT_FALSE(side.Checked());
  y.Widget().click();
  EXPECT_TRUE(y.Checked());
}

TEST_F(PlatformTest, EnterLeavesTheFieldAndThenPressesTheEnterButton) {
  Window& form = app.CreateForm<Window>();
  auto* field = &EditField::Create(form, "EditX1", "1");
  auto* start = &Button::Create(form, "Start_Button", "Start");
  form.SetEnterButton(start);
  std::string order;
  field->SetOnExit([&] { order += "exit "; });
  start->SetOnClick([&] { order += "start"; });
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(&field->Widget(), &enter);
  EXPECT_EQ(order, "exit start");
}

// A panel whose controls are created out of their reading order: the second
// row first, a button column on the right, a field two pixels below its row,
// a label that takes no focus.
class ScrambledPanel : public Form {
 public:
  explicit ScrambledPanel(Application& app) : Form(app) {
    Place(EditField::Create(*this, "EditB1", "0"), 8, 52, 36, 21);
    Place(Button::Create(*this, "Exit_Button", "Exit"), 300, 76, 60, 25);
    Place(EditField::Create(*this, "EditA3", "0"), 84, 30, 36, 21);
    Place(StaticText::Create(*this, "LabelA", "A ="), 0, 31, 20, 15);
    Place(EditField::Create(*this, "EditA1", "0"), 8, 28, 36, 21);
    Place(Button::Create(*this, "Start_Button", "Start"), 300, 40, 60, 25);
    Place(EditField::Create(*this, "EditA2", "0"), 46, 28, 36, 21);
  }
  // Controls placed only by the creation handler count as well.
  void OnCreate() override {
    Place(RadioButton::Create(*this, "RotX", "Rotation around x", false), 8, 100, 120, 20);
    Place(EditField::Create(*this, "EditB2", "0"), 46, 52, 36, 21);
  }

 private:
  static void Place(Control& control, int x, int y, int w, int h) { control.SetBounds(x, y, w, h); }
};

// The names of the controls that Tab visits, from the first one on.
std::vector<std::string> TabStops(const Form& form, QWidget* first) {
  std::vector<std::string> names;
  QWidget* widget = first;
  do {
    if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget != &form.Widget())
      names.push_back(widget->objectName().toStdString());
    widget = widget->nextInFocusChain();
  } while (widget != first);
  return names;
}

TEST_F(PlatformTest, TabFollowsThePanelsReadingOrderOnceItsCreationCompletes) {
  ScrambledPanel& panel = app.CreateForm<ScrambledPanel>();
  EXPECT_EQ(TabStops(panel, &panel.Find<EditField>("EditA1")->Widget()),
            (std::vector<std::string>{"EditA1", "EditA2", "EditA3", "Start_Button", "EditB1",
                                      "EditB2", "Exit_Button", "RotX"}));
}

// The image shows the bitmap's bytes (blue, green, red) as their colours,
// also when only a part away from the corner is painted.
TEST_F(PlatformTest, TheImageShowsTheBitmapsPixelsWholeAndInParts) {
  Bitmap bitmap(7, 5);  // a stride with padding
  bitmap.SetPixel(0, 0, {10, 20, 30});
  bitmap.SetPixel(6, 4, {200, 100, 50});
  bitmap.SetPixel(2, 1, {1, 2, 3});
  bitmap.SetPixel(5, 3, {4, 5, 6});
  ImageWidget image(nullptr, bitmap);
  const QImage whole = image.grab().toImage();
  EXPECT_EQ(whole.pixel(0, 0), qRgb(10, 20, 30));
  EXPECT_EQ(whole.pixel(6, 4), qRgb(200, 100, 50));
  EXPECT_EQ(whole.pixel(3, 2), qRgb(255, 255, 255));

  const QImage part = image.grab(QRect(2, 1, 4, 3)).toImage();  // paints (2, 1) .. (5, 3)
  EXPECT_EQ(part.pixel(0, 0), qRgb(1, 2, 3));
  EXPECT_EQ(part.pixel(3, 2), qRgb(4, 5, 6));
  EXPECT_EQ(part.pixel(1, 1), qRgb(255, 255, 255));
}

// Pixels that the image, as last painted on the screen, shows otherwise than
// the bitmap holds them.
int Unshown(const ImageWidget& image, const Bitmap& bitmap) {
  const QImage shown = image.screen()
                           ->grabWindow(image.winId(), 0, 0, bitmap.Width(), bitmap.Height())
                           .toImage()
                           .convertToFormat(QImage::Format_RGB888);
  int differing = 0;
  for (int row = 0; row < bitmap.Height(); ++row)
    for (int column = 0; column < bitmap.Width(); ++column) {
      const QRgb pixel = shown.pixel(column, row);
      const Rgb drawn = bitmap.Pixel(column, row);
      differing += qRed(pixel) != drawn.r || qGreen(pixel) != drawn.g || qBlue(pixel) != drawn.b;
    }
  return differing;
}

// Repainting what was drawn shows the bitmap, whatever the record says was
// drawn since the last repaint: a new picture, lines of several widths, also
// leaving the image, a line hiding its twin, a not-xor line cancelling one;
// and it paints no more than that.
TEST_F(PlatformTest, RepaintingWhatWasDrawnShowsTheBitmap) {
  Bitmap bitmap(123, 91);  // a stride with padding, a width not of four pixels
  DrawingRecord record;
  record.Clear(bitmap.Width(), bitmap.Height(), kWhite);
  Canvas canvas(bitmap);
  canvas.SetRecord(&record);
  ImageWidget image(nullptr, bitmap);
  image.SetRecord(&record);
  image.show();
  QCoreApplication::processEvents();  // exposed
  image.Repaint();
  ASSERT_EQ(Unshown(image, bitmap), 0);

  canvas.SetBrushColor({200, 220, 240});
  canvas.SetPenColor({0, 0, 255});
  canvas.Rectangle(0, 0, bitmap.Width(), bitmap.Height());  // a new picture
  canvas.SetPenColor({255, 0, 0});
  canvas.MoveTo(5, 5);
  canvas.LineTo(60, 30);
  image.RepaintDrawn();
  EXPECT_EQ(Unshown(image, bitmap), 0);

  for (int width = 1; width <= 3; ++width) {
    canvas.SetPenWidth(width);
    canvas.MoveTo(10 * width, 80);
    canvas.LineTo(40 * width, 50);
    canvas.LineTo(-30, 200);  // leaves the image
    image.RepaintDrawn();
    EXPECT_EQ(Unshown(image, bitmap), 0) << width;
  }
  canvas.SetPenWidth(1);
  canvas.SetPenColor({0, 150, 0});
  canvas.MoveTo(5, 5);
  canvas.LineTo(60, 30);  // hides the red one
  image.RepaintDrawn();
  EXPECT_EQ(Unshown(image, bitmap), 0);
  canvas.SetPenMode(PenMode::NotXor);
  canvas.MoveTo(100, 10);
  canvas.LineTo(110, 80);
  image.UpdateDrawn();
  QCoreApplication::processEvents();
  EXPECT_EQ(Unshown(image, bitmap), 0);
  canvas.MoveTo(100, 10);
  canvas.LineTo(110, 80);  // cancels the one before
  image.RepaintDrawn();
  EXPECT_EQ(Unshown(image, bitmap), 0);

  // A pixel set behind the record's back waits for a repaint of the whole.
  bitmap.SetPixel(120, 2, {1, 2, 3});
  canvas.SetPenMode(PenMode::Copy);
  canvas.MoveTo(2, 88);
  canvas.LineTo(30, 88);
  image.RepaintDrawn();
  EXPECT_EQ(Unshown(image, bitmap), 1);
  image.Repaint();
  EXPECT_EQ(Unshown(image, bitmap), 0);
}

TEST_F(PlatformTest, TheTimerRestartsItsPeriodOnlyWhenItChanges) {
  Window& form = app.CreateForm<Window>();
  Timer timer(form, 1000, false);
  timer.SetInterval(1000);
  EXPECT_EQ(timer.Interval(), 1000);
  timer.SetInterval(20);
  EXPECT_EQ(timer.Interval(), 20);
}

}  // namespace
}  // namespace platform
