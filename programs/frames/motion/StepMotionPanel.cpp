// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/frames/motion/StepMotionPanel.h"

#include "features/help/HelpMenu.h"
#include "platform/Application.h"
#include "programs/frames/PanelLayout.h"
#include "programs/frames/motion/MotionSteps.h"
#include "view3d/core/Matrix4.h"

namespace frames {

namespace {

// Moves a box step by step in the view window by painting over its old position and drawing the
// new one. SettingCP loads the projection, the window and the box from the fields; Movies then
// advances CurrentBox by one step per click. The view window has to be created first, and
// SettingCP has to run before the first step, because the box is all zero until then.
constexpr platform::Rgb kBox{0, 0, 255};
constexpr platform::Rgb kStart{0, 200, 0};

}  // namespace

StepMotionPanel::StepMotionPanel(platform::Application& app, const StepMotionTable& table)
    : BoxMotionPanel(app, table.panel), table_(table) {
  // The base panel has put Exit at 76. "Setting" takes that place and Exit moves down to 112,
  // which leaves 148 for "Init".
  const int buttonLeft = ButtonColumn();
  //: Button: reads the panel and draws the box in its start position.
  Button1 = &PushButton(*this, "Button1", QT_TRANSLATE_NOOP("Panel", "Setting"), buttonLeft, 76);
  FitButton(*Button1);
  Exit_Button->Place(buttonLeft, 112);
  if (table.hasInit) {
    //: Button: draws the start position of the box again.
    Button2 = &PushButton(*this, "Button2", QT_TRANSLATE_NOOP("Panel", "Init"), buttonLeft, 148);
    FitButton(*Button2);
    Button2->SetOnClick([this] { Init(); });
  }
  // Right below the groups: the panel of the orthographic program is low.
  const int radioTop = GroupsBottom() + 4;
  //: Radio button: each step shifts the box.
  Trans = &Radio(*this, "Trans", QT_TRANSLATE_NOOP("Panel", "Translation"), 8, radioTop, true);
  RotX = &Radio(*this, "RotX", QT_TRANSLATE_NOOP("Panel", "Rotation around x"), 8, radioTop + 20,
                false);
  RotY =
      &Radio(*this, "RotY", QT_TRANSLATE_NOOP("Panel", "Rotation around y"), 160, radioTop, false);
  RotZ = &Radio(*this, "RotZ", QT_TRANSLATE_NOOP("Panel", "Rotation around z"), 160, radioTop + 20,
                false);
  Start_Button->SetOnClick([this] { Movies(); });
  Button1->SetOnClick([this] { SettingCP(); });
  // The base constructor attached its help before the controls above existed, so the tooltips are
  // set again for this family.
  help::SetPurposeTooltips(*this, help::PanelFamily::BoxSteps);
}

void StepMotionPanel::SetDrawCaption() {
  CreateView(table_.viewCaption, 280, 50);
  Draw3D->FillBackground(255, 255, 255);
  Draw3D->Show();
}

void StepMotionPanel::SettingCP() {
  // A local object, so that it lives until the last drawing call of the handler is done.
  const ShowWhenDone show{Host()};
  if (HasAngles()) {
    const double alfa = Number(*EditAlfa);
    const double beta = Number(*EditBeta);
    Draw3D->SetProjection(view3d::Projection::Orthographic(alfa, beta));
  } else {
    Draw3D->SetProjection(view3d::Projection::Axonometric(ReadAxonometry()));
  }
  // Has to precede DrawAxes, which takes the lengths of the axes from Window().
  ReadWorldWindow();
  CurrentBox = ReadVertices();
  // Kept apart because the steps overwrite CurrentBox; Init draws from this copy.
  InitialBox = CurrentBox;
  Draw3D->SetWorldWindow(Window());
  Draw3D->FillBackground(255, 255, 255);
  DrawAxes();
  Draw3D->DrawBox(CurrentBox, kBox.r, kBox.g, kBox.b);
}

void StepMotionPanel::Movies() {
  MoveOneStep();
  // Runs after MoveOneStep has returned and its ShowWhenDone has ended, so that pending messages
  // are handled with the step complete.
  App().ProcessMessages();
}

void StepMotionPanel::MoveOneStep() {
  const ShowWhenDone show{Host()};
  const view3d::TMatrix4 t = view3d::TranslationMatrix(table_.stepShift);
  const view3d::TMatrix4 rx = view3d::RotationMatrixX(kStepAngle);
  const view3d::TMatrix4 ry = view3d::RotationMatrixY(kStepAngle);
  const view3d::TMatrix4 rz = view3d::RotationMatrixZ(kStepAngle);
  // Each step starts from the current box, so shifts and turns add up in the order they were
  // clicked.
  if (Trans->Checked())
    NextBox = view3d::TransformBox(CurrentBox, t);
  else if (RotX->Checked())
    NextBox = view3d::TransformBox(CurrentBox, rx);
  else if (RotY->Checked())
    NextBox = view3d::TransformBox(CurrentBox, ry);
  else if (RotZ->Checked())
    NextBox = view3d::TransformBox(CurrentBox, rz);
  // Erases by drawing the same edges in white, which works while the projection and window are
  // those the box was drawn with.
  Draw3D->DrawBox(CurrentBox, 255, 255, 255);
  DrawAxes();
  Draw3D->DrawBox(NextBox, kBox.r, kBox.g, kBox.b);
  // CurrentBox must match what the image shows, or the next step would erase the wrong lines.
  CurrentBox = NextBox;
}

// Leaves CurrentBox alone: the next step goes on from the moved position, not from the start.
void StepMotionPanel::Init() {
  const ShowWhenDone show{Host()};
  Draw3D->DrawBox(InitialBox, kStart.r, kStart.g, kStart.b);
}

}  // namespace frames
