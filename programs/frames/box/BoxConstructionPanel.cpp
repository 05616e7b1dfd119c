// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/frames/box/BoxConstructionPanel.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/VisibilityChoice.h"
#include "platform/core/Fault.h"
#include "programs/frames/FitToWindow.h"
#include "programs/frames/PanelLayout.h"
#include "view3d/core/MongeSheet.h"

namespace frames {

BoxConstructionPanel::BoxConstructionPanel(platform::Application& app,
                                           const BoxConstructionTable& table)
    : BoxPanel(app, table.panel), table_(table) {
  Start_Button->SetOnClick([this] { BoxConstruct(); });
  Exit_Button->SetOnClick([this] { Exit(); });
  // This handler and the two view options redraw only once drawn_ is set, so changing a choice
  // before the first "Start" leaves the view blank.
  OfferVisibility([this] {
    if (drawn_) BoxConstruct();
  });
  OfferViewOption(QT_TRANSLATE_NOOP("ViewMenu", "Axes"), "Axes", [this] {
    if (drawn_) BoxConstruct();
  });
  OfferViewOption(QT_TRANSLATE_NOOP("ViewMenu", "Labels"), "Labels", [this] {
    if (drawn_) BoxConstruct();
  });
  OfferViewCommand(kFitToWindow, [this] {
    // TurnFrame can serve as the whole drawing because BoxConstruct neither pauses nor runs
    // messages between its steps.
    FitToWindow(App(), *Draw3D, {EditX1, EditX2, EditY1, EditY2}, [this] { return TurnFrame(); },
                [this] { BoxConstruct(); });
  });
  // Leaving one of the other three scale fields recomputes the top, which is how it follows when
  // FitToWindow types and leaves them.
  if (table.panel.derivedTop)
    for (auto* field : {EditX1, EditX2, EditY1}) field->SetOnExit([this] { SetY2(); });
}

// The view has to be created first, since the turning is built on Draw3D. EditD may be null, and
// then the wheel changes nothing.
void BoxConstructionPanel::OnCreate() {
  SetDrawCaption();
  if (!HasAngles()) return;  // the general axonometry has no angles to turn
  turning_ = std::make_unique<ViewTurning>(*Draw3D, *EditAlfa, *EditBeta, EditD,
                                           [this] { return TurnFrame(); });
  // The view is given the object that turning_ owns, so turning_ has to stay in place as long as
  // the view can send input.
  Draw3D->SetInput(*turning_);
}

void BoxConstructionPanel::SetDrawCaption() {
  Draw3D = &App().CreateForm<view3d::TDraw3D>();
  Draw3D->SetCaption(table_.viewCaption);
  Draw3D->SetTop(170);
  Draw3D->SetLeft(390);
  Draw3D->SetClientWidth(table_.viewSize);
  Draw3D->SetClientHeight(table_.viewSize);
  Draw3D->SetImageSize(table_.viewSize, table_.viewSize);
  if (table_.imageInsetByOne) {
    Draw3D->FixPanelSize(table_.viewSize, table_.viewSize);
    Draw3D->Image().Place(1, 1);
  }
  Draw3D->FillBackground(255, 255, 255);
  Draw3D->Show();
}

// Values whose fields the panel lacks keep what they held before.
void BoxConstructionPanel::ReadBoxPanel() {
  boxVertices_ = ReadVertices();
  if (HasAngles()) {
    alfa_ = Number(*EditAlfa);
    beta_ = Number(*EditBeta);
  }
  if (EditD != nullptr) distance_ = Number(*EditD);
  ReadWorldWindow();
}

void BoxConstructionPanel::BoxConstruct() {
  // The picture is shown at the next repaint, also when a fault ends the drawing.
  struct ShowWhenDone {
    platform::ImageView& image;
    ~ShowWhenDone() { image.RepaintLater(); }
  } show{Draw3D->Image()};
  // Set before the fields are read, so the view options redraw even after a first "Start" that
  // ended in a fault.
  drawn_ = true;
  ReadBoxPanel();
  Draw3D->PenColor = {255, 0, 0};
  Draw3D->FillBackground(255, 255, 255);
  Draw3D->SetWorldWindow(Window());
  // A Monge drawing leaves here, so the "Axes" and "Labels" steps below do not run for it.
  if (table_.panel.projection == BoxProjection::Monge) return DrawMonge();
  // A fault here leaves only the cleared background, as the old picture is already gone; TurnFrame
  // tries the set-up beforehand for that reason.
  SetUpProjection();
  // The axes under the box, in a colour of their own.
  if (ViewOptionOn("Axes")) Draw3D->DrawAxes(boxVertices_, view3d::Graph3d::kAxesColour);
  Draw3D->DrawBox(boxVertices_, Draw3D->PenColor, Visibility()->Mode());
  if (ViewOptionOn("Labels")) Draw3D->DrawVertexLabels(boxVertices_);
}

// The side view's plane is placed from the box's extent in x, taken over all vertices because
// their order is not known: x values 3, 1 and 4 give minX 1 and maxX 4.
void BoxConstructionPanel::DrawMonge() {
  double minX = boxVertices_[0].x, maxX = minX;
  for (const view3d::TPoint3D& p : boxVertices_) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
  }
  const bool rightHanded = Monge.rightHanded->Checked();
  // Kept in a member so that SheetMapping describes the sheet as it was last drawn, not as the
  // check boxes stand now.
  sheet_ = {.rightHanded = rightHanded,
            .sideView = Monge.sideView->Checked(),
            .sideShift = view3d::SideShiftOf(rightHanded, view3d::SideViewPlane(minX, maxX))};
  // Monge.ordinals is read without a null test, so the panel's choices have to be created with
  // ordinals.
  view3d::DrawMongeBox(*Draw3D, boxVertices_, sheet_, Visibility()->Mode(),
                       {.letters = Letters(), .ordinals = Monge.ordinals->Checked()});
}

std::string BoxConstructionPanel::SheetMapping() const {
  // Before the first drawing sheet_ describes nothing on the image, so the text is empty then, as
  // it is for the other projections.
  if (table_.panel.projection != BoxProjection::Monge || !drawn_) return {};
  return view3d::SheetMappingText(*Draw3D, sheet_);
}

// Tries the projection before BoxConstruct clears the image, so refused angles return false with
// the old picture intact. Only this trial is guarded: a fault from reading the fields or from the
// drawing itself reaches the caller.
bool BoxConstructionPanel::TurnFrame() {
  ReadBoxPanel();
  try {
    SetUpProjection();
  } catch (const platform::Fault&) {
    return false;
  }
  BoxConstruct();
  return true;
}

// Uses the values ReadBoxPanel stored, so that has to run first; the general axonometry reads its
// own input at each call.
void BoxConstructionPanel::SetUpProjection() {
  switch (table_.panel.projection) {
    case BoxProjection::Sphere:
      Draw3D->SetProjection(view3d::Projection::Sphere(alfa_, beta_, distance_));
      break;
    case BoxProjection::Central:
      Draw3D->SetProjection(view3d::Projection::Central(alfa_, beta_, distance_));
      break;
    case BoxProjection::Orthographic:
      Draw3D->SetProjection(view3d::Projection::Orthographic(alfa_, beta_));
      break;
    case BoxProjection::General:
      Draw3D->SetProjection(view3d::Projection::Axonometric(ReadAxonometry()));
      break;
    case BoxProjection::Monge:  // each view sets its own
      break;
  }
}

// The view's client size supplies the shape from which the top is derived.
void BoxConstructionPanel::SetY2() {
  DeriveTop(Draw3D->ClientWidth(), Draw3D->ClientHeight());
}

void BoxConstructionPanel::Exit() {
  Draw3D->Hide();
  App().Terminate();
}

}  // namespace frames
