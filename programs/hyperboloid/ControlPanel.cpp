// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/hyperboloid/ControlPanel.h"

#include "features/help/HelpMenu.h"
#include "platform/core/NumberText.h"
#include "programs/frames/PanelLayout.h"
#include "view3d/core/Matrix4.h"

namespace hyperboloid {
namespace {

using frames::Field;
using frames::Label;
using frames::Number;
using frames::Radio;

constexpr int kViewSize = 500;
constexpr int kSteps = 80;
constexpr double kStepAngle = 0.07853981633974483;  // pi / 40, 4.5 degrees
constexpr int kRow = 22;
constexpr int kAxonometryTop = 70;

// The vertical speed bar with its labels at the right edge. Position 1, the
// fastest, is at the top beside "max"; the keys and the wheel move the thumb
// the way they point.
platform::TrackBar* MakeTrackBar(platform::Form& panel) {
  Label(panel, "SpeedTitle", QT_TRANSLATE_NOOP("Panel", "Speed"), 308, 4);
  //: Ends of the speed bar: fastest and slowest.
  Label(panel, "LabelMax", QT_TRANSLATE_NOOP("Panel", "max"), 308, 24);
  Label(panel, "LabelMin", QT_TRANSLATE_NOOP("Panel", "min"), 308, 120);
  auto& bar =
      platform::TrackBar::Create(panel, "TrackBar1", platform::BarOrientation::Vertical, 1, 10, 1);
  bar.SetBounds(330, 24, 24, 116);
  bar.SetInverted(true);
  return &bar;
}

// Sets x, y and z only: the w of the view window's points stays as it is.
void SetXYZ(view3d::TPoint3D& p, double x, double y, double z) {
  p.x = x;
  p.y = y;
  p.z = z;
}

}  // namespace

TControl_Panel::TControl_Panel(platform::Application& app)
    : platform::Form(app), TrackBar1(BuildControls()), Clock(*this, *TrackBar1) {
  Start_Button->SetOnClick([this] { Hyperboloid(); });
  Button1->SetOnClick([this] { SettingCP(); });
  Exit_Button->SetOnClick([this] { Exit(); });
  for (auto* field : {EditX1, EditX2, EditY1}) field->SetOnExit([this] { SetY2(); });
  SetEnterButton(Start_Button);
  help::AttachHelp(*this, help::PanelFamily::Hyperboloid);
}

// The panel's font comes first, so that every label takes the size of its
// text in it. The track bar comes last: of the controls at the top of the
// first row, the first one made heads the row in the Tab order, and the tall
// bar would draw every row down to its middle into one.
platform::TrackBar* TControl_Panel::BuildControls() {
  SetCaption(QT_TRANSLATE_NOOP("Panel", "Control panel"));
  SetPosition(192, 1);
  SetOuterSize(366, 185);
  frames::SetPanelFont(*this);

  //: Title of the segment AB that sweeps the hyperboloid.
  Label(*this, "LineTitle", QT_TRANSLATE_NOOP("Panel", "Line"), 8, 2);
  Label(*this, "LabelA", "A =", 8, 2 + kRow);
  EditA1 = &Field(*this, "EditA1", "3", 36, 2 + kRow, 34);
  EditA2 = &Field(*this, "EditA2", "-3", 74, 2 + kRow, 34);
  EditA3 = &Field(*this, "EditA3", "-5", 112, 2 + kRow, 34);
  Label(*this, "LabelB", "B =", 8, 2 + 2 * kRow);
  EditB1 = &Field(*this, "EditB1", "3", 36, 2 + 2 * kRow, 34);
  EditB2 = &Field(*this, "EditB2", "3", 74, 2 + 2 * kRow, 34);
  EditB3 = &Field(*this, "EditB3", "5", 112, 2 + 2 * kRow, 34);

  Label(*this, "AxonometryTitle", QT_TRANSLATE_NOOP("Panel", "Axonometry"), 8, kAxonometryTop);
  Label(*this, "LabelAlfa", QT_TRANSLATE_NOOP("Panel", "Horiz. angle"), 8, kAxonometryTop + kRow);
  EditAlfa = &Field(*this, "EditAlfa", "20", 90, kAxonometryTop + kRow, 40);
  Label(*this, "LabelBeta", QT_TRANSLATE_NOOP("Panel", "Vertical angle"), 8,
        kAxonometryTop + 2 * kRow);
  EditBeta = &Field(*this, "EditBeta", "30", 90, kAxonometryTop + 2 * kRow, 40);

  Label(*this, "ScaleTitle", QT_TRANSLATE_NOOP("Panel", "Scale"), 158, 2);
  Label(*this, "LabelX", "x =", 158, 2 + kRow);
  EditX1 = &Field(*this, "EditX1", "-7", 180, 2 + kRow, 38);
  EditX2 = &Field(*this, "EditX2", "7", 222, 2 + kRow, 38);
  Label(*this, "LabelY", "y =", 158, 2 + 2 * kRow);
  EditY1 = &Field(*this, "EditY1", "-7", 180, 2 + 2 * kRow, 38);
  EditY2 = &Field(*this, "EditY2", "7", 222, 2 + 2 * kRow, 38);
  EditY2->SetEnabled(false);

  // The radio buttons in the rows of the axonometry group.
  //: Radio buttons: the axis of revolution.
  RadioRotX = &Radio(*this, "RadioRotX", QT_TRANSLATE_NOOP("Panel", "Rot. round x"), 158,
                     kAxonometryTop, false);
  RadioRotY = &Radio(*this, "RadioRotY", QT_TRANSLATE_NOOP("Panel", "Rot round y"), 158,
                     kAxonometryTop + kRow, false);
  RadioRotZ = &Radio(*this, "RadioRotZ", QT_TRANSLATE_NOOP("Panel", "Rot round z"), 158,
                     kAxonometryTop + 2 * kRow, true);

  Start_Button = &frames::PushButton(*this, "Start_Button", QT_TRANSLATE_NOOP("Panel", "Start"),
                                     246, kAxonometryTop);
  Button1 = &frames::PushButton(*this, "Button1", QT_TRANSLATE_NOOP("Panel", "Setting"), 246,
                                kAxonometryTop + 28);
  Exit_Button = &frames::PushButton(*this, "Exit_Button", QT_TRANSLATE_NOOP("Panel", "Exit"), 246,
                                    kAxonometryTop + 56);
  frames::CreditLabel(*this, 8, kAxonometryTop + 3 * kRow + 4, frames::CreditLines::One);
  return MakeTrackBar(*this);
}

void TControl_Panel::SetDraw3D() {
  Draw3D = &App().CreateForm<HyperboloidView>();
  Draw3D->SetCaption(QT_TRANSLATE_NOOP("Panel", "Rotational Hyperboloid"));
  Draw3D->SetClientWidth(kViewSize);
  Draw3D->SetClientHeight(kViewSize);
  Draw3D->SetImageSize(kViewSize, kViewSize);
  Draw3D->SetTop(110);
  Draw3D->SetLeft(380);
  Draw3D->Show();
}

void TControl_Panel::SetY2() {
  const double x1 = Number(*EditX1), x2 = Number(*EditX2), y1 = Number(*EditY1);
  Window = view3d::WorldRect::FittingImage(x1, x2, y1, Draw3D->Bitmap().Width(),
                                           Draw3D->Bitmap().Height());
  EditY2->SetText(platform::FormatFixed2(Window.Y2()));
}

void TControl_Panel::SettingCP() {
  HyperboloidView& view = *Draw3D;
  Alfa = Number(*EditAlfa);
  Beta = Number(*EditBeta);
  const double x1 = Number(*EditX1), x2 = Number(*EditX2), y1 = Number(*EditY1),
               y2 = Number(*EditY2);
  Window = view3d::WorldRect::FromEdges(x1, x2, y1, y2);
  SetXYZ(view.LineA, Number(*EditA1), Number(*EditA2), Number(*EditA3));
  SetXYZ(view.LineB, Number(*EditB1), Number(*EditB2), Number(*EditB3));
  view.SetWorldWindow(Window);
  view.FillBackground(255, 255, 255);
  // Shows the cleared picture also when the projection set-up fails.
  struct RepaintWhenDone {
    platform::ImageView& image;
    ~RepaintWhenDone() { image.Repaint(); }
  } repaint{view.Image()};
  view.SetProjection(view3d::Projection::Orthographic(Alfa, Beta));
  DrawAxes();
  view.DrawSegment3D(view.LineA, view.LineB, 255, 0, 0);
}

void TControl_Panel::DrawAxes() {
  HyperboloidView& view = *Draw3D;
  auto& w = view.WorkPoints;
  const view3d::WorldRect& window = view.Window();
  SetXYZ(w[0], platform::Stored(0.8L * window.X2()), 0, 0);
  SetXYZ(w[1], 0, platform::Stored(0.8L * window.Y2()), 0);
  SetXYZ(w[2], 0, 0, platform::Stored(0.8L * window.X2()));
  SetXYZ(w[3], 0, 0, 0);
  for (int k = 0; k < 3; ++k) view.DrawSegment3D(w[3], w[k], 0, 0, 255);
}

void TControl_Panel::Hyperboloid() {
  view3d::TMatrix4 m;
  if (RadioRotX->Checked())
    m = view3d::RotationMatrixX(kStepAngle);
  else if (RadioRotY->Checked())
    m = view3d::RotationMatrixY(kStepAngle);
  else if (RadioRotZ->Checked())
    m = view3d::RotationMatrixZ(kStepAngle);
  HyperboloidView& view = *Draw3D;
  for (int i = 0; i < kSteps; ++i) {
    view.WorkPoints[0] = view3d::TransformPoint(view.LineA, m);
    view.WorkPoints[1] = view3d::TransformPoint(view.LineB, m);
    view.DrawSegment3D(view.WorkPoints[0], view.WorkPoints[1], 255, 0, 0);
    view.LineA = view.WorkPoints[0];
    view.LineB = view.WorkPoints[1];
    Clock.WaitForTick();
    view.Image().Repaint();
  }
}

void TControl_Panel::Exit() {
  Draw3D->Hide();
  App().Terminate();
}

void CreateProgram(platform::Application& app) {
  app.CreateForm<TControl_Panel>();
}

}  // namespace hyperboloid
