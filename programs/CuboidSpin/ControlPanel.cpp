// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/CuboidSpin/ControlPanel.h"

#include <string>

#include "features/help/HelpMenu.h"
#include "programs/frames/PanelLayout.h"
#include "programs/frames/motion/MotionSteps.h"
#include "view3d/core/Matrix4.h"

namespace CuboidSpin {
namespace {

const frames::BoxPanelTable kTable{
    .caption = QT_TRANSLATE_NOOP("Panel", "Ortho Axonometry - Control panel"),
    .left = 45,
    .top = 104,
    .width = 360,
    .height = 355,
    .projection = frames::BoxProjection::Orthographic,
    .projectionTitle = QT_TRANSLATE_NOOP("Panel", "Axonometry"),
    .vertices = {"0", "0", "3", "1", "0", "3", "1", "5", "3", "0", "5", "3",
                 "0", "0", "8", "1", "0", "8", "1", "5", "8", "0", "5", "8"},
    .alfa = "30",
    .beta = "20",
    .distance = "",
    .axonometry = {},
    .window = {"-10", "20", "-15", "15"},
    .derivedTop = true,
};

constexpr std::array<std::string_view, 3> kAxisP = {"1", "1", "-15"};
constexpr std::array<std::string_view, 3> kAxisQ = {"10", "20", "20"};

constexpr platform::Rgb kBox{0, 0, 200};
constexpr platform::Rgb kAxis{0, 180, 0};
constexpr int kSteps = 100;
constexpr int kTraceEvery = 8;

// Clears a flag when the run ends, also when a fault ends it.
struct RunFlag {
  explicit RunFlag(bool& flag) : flag_(flag) { flag_ = true; }
  RunFlag(const RunFlag&) = delete;
  RunFlag& operator=(const RunFlag&) = delete;
  ~RunFlag() { flag_ = false; }
  bool& flag_;
};

// The speed bar with its labels, in the free strip below the groups.
platform::TrackBar* MakeTrackBar(frames::BoxPanel& panel) {
  const int top = panel.GroupsBottom() + 10;
  frames::Label(panel, "SpeedTitle", QT_TRANSLATE_NOOP("Panel", "Speed"), 170, top);
  frames::Label(panel, "LabelMax", QT_TRANSLATE_NOOP("Panel", "max"), 170, top + 48);
  frames::Label(panel, "LabelMin", QT_TRANSLATE_NOOP("Panel", "min"), 290, top + 48);
  auto& bar = platform::TrackBar::Create(panel, "TrackBar1", platform::BarOrientation::Horizontal,
                                         1, 10, 1);
  bar.SetBounds(170, top + 22, 140, 26);
  return &bar;
}

}  // namespace

TControl_Panel::TControl_Panel(platform::Application& app, const frames::BoxPanelTable& table)
    : BoxMotionPanel(app, table), TrackBar1(MakeTrackBar(*this)), Clock(*this, *TrackBar1) {
  const int top = GroupsBottom() + 10;
  //: Title of the axis of rotation PQ.
  frames::Label(*this, "AxisTitle", QT_TRANSLATE_NOOP("Panel", "Rot. axis"), 8, top);
  frames::Label(*this, "LabelP", "P=", 8, top + 22);
  frames::Label(*this, "LabelQ", "Q=", 8, top + 22 + frames::kRowStep);
  for (int k = 0; k < 3; ++k) {
    const int x = 30 + 40 * k;
    EditP[k] = &frames::Field(*this, "EditP" + std::to_string(k + 1), kAxisP[k], x, top + 22, 36);
    EditQ[k] = &frames::Field(*this, "EditQ" + std::to_string(k + 1), kAxisQ[k], x,
                              top + 22 + frames::kRowStep, 36);
  }
  // Side by side in the bottom right corner, below the speed bar.
  const int bottomRow = ClientHeight() - frames::kButtonHeight - kPanelMargin;
  Exit_Button->Place(ClientWidth() - frames::kButtonWidth - 8, bottomRow);
  Start_Button->Place(Exit_Button->GetBounds().left - frames::kButtonWidth - 8, bottomRow);
  Start_Button->SetOnClick([this] { Movies(); });
  for (auto* field : {EditX1, EditX2, EditY1}) field->SetOnExit([this] { SetY2(); });
  help::SetPurposeTooltips(*this, help::PanelFamily::BoxSpin);
}

void TControl_Panel::SetDraw3D() {
  CreateView("CuboidSpin", 400, 120);
  Draw3D->Show();  // not cleared: the first "Start" makes the image white
}

void TControl_Panel::SetY2() {
  DeriveTop(Draw3D->ClientWidth(), Draw3D->ClientHeight());
}

void TControl_Panel::Setting() {
  ReadWorldWindow();
  alfa_ = frames::Number(*EditAlfa);
  beta_ = frames::Number(*EditBeta);
}

void TControl_Panel::ReadBoxVertices() {
  CurrentBox = ReadVertices();
  AxisP = {frames::Number(*EditP[0]), frames::Number(*EditP[1]), frames::Number(*EditP[2]), 0};
  AxisQ = {frames::Number(*EditQ[0]), frames::Number(*EditQ[1]), frames::Number(*EditQ[2]), 0};
}

void TControl_Panel::Movies() {
  if (running_) return;
  const RunFlag run(running_);
  const frames::ShowWhenDone show{Host()};
  platform::Canvas& canvas = Draw3D->Canvas();
  Setting();
  canvas.SetPenMode(platform::PenMode::Copy);
  Draw3D->FillBackground(255, 255, 255);
  Draw3D->Show();
  Draw3D->SetWorldWindow(Window());
  Draw3D->SetProjection(view3d::Projection::Orthographic(alfa_, beta_));
  ReadBoxVertices();
  DrawAxes();
  Draw3D->DrawBox(CurrentBox, kBox.r, kBox.g, kBox.b);
  Draw3D->DrawCanvasSegment3D(AxisP, AxisQ, kAxis.r, kAxis.g, kAxis.b);
  // From here on drawing a position a second time removes it again.
  canvas.SetPenMode(platform::PenMode::NotXor);
  Draw3D->DrawBox(CurrentBox, kBox.r, kBox.g, kBox.b);
  const view3d::TMatrix4 m = view3d::AxisRotationMatrix(AxisP, AxisQ, frames::kStepAngle);
  for (int i = 1; i <= kSteps; ++i) {
    NextBox = view3d::TransformBox(CurrentBox, m);
    App().ProcessMessages();
    Clock.WaitForTick();
    // Skipping the removal every eighth step leaves the position before it as a trace;
    // the first step draws back the start position removed above.
    if (i % kTraceEvery != 0) Draw3D->DrawBox(CurrentBox, kBox.r, kBox.g, kBox.b);
    Draw3D->DrawBox(NextBox, kBox.r, kBox.g, kBox.b);
    CurrentBox = NextBox;
    ShowPicture();
  }
  Draw3D->DrawBox(CurrentBox, kBox.r, kBox.g, kBox.b);
}

void CreateProgram(platform::Application& app) {
  app.CreateForm<TControl_Panel>(kTable);
}

}  // namespace CuboidSpin
