// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/ObliqueCuboid/ControlPanel.h"

#include "platform/VisibilityChoice.h"

namespace ObliqueCuboid {
namespace {

// The fields' starting texts. The world window spans 9 units each way and the view's image is 350
// x 354 pixels, so both directions start at nearly the same scale.
const frames::BoxPanelTable kTable{
    .caption = QT_TRANSLATE_NOOP("Panel", "Axonom. Proj. of Gen. Type - Control Panel"),
    .left = 15,
    .top = 54,
    .width = 423,
    .height = 346,
    .projection = frames::BoxProjection::General,
    .projectionTitle = QT_TRANSLATE_NOOP("Panel", "Axonometry"),
    .vertices = frames::kCubeOfEdge5,
    .alfa = "",
    .beta = "",
    .distance = "",
    .axonometry = {"-0.4", "-0.4", "1", "0", "0", "1"},
    .window = {"-3", "6", "-3", "6"},
    .derivedTop = false};

}  // namespace

// The panel keeps only a pointer to the view, which has to exist before it and stay alive while
// the handlers can run.
TControl_Panel::TControl_Panel(platform::Application& app, TDraw3D& draw3D)
    : frames::BoxPanel(app, kTable), Draw3D(&draw3D) {
  Start_Button->SetOnClick([this] { BoxConstruct(); });
  Exit_Button->SetOnClick([this] { Exit(); });
  // Before the first Start there is no picture to draw again, so a change of visibility then draws
  // nothing.
  OfferVisibility([this] {
    if (drawn_) BoxConstruct();
  });
}

void TControl_Panel::ReadBoxPanel() {
  boxVertices_ = ReadVertices();
  Draw3D->SetImageAxes(ReadAxonometry());
  ReadWorldWindow();
}

// The local guard asks for the repaint in its destructor, so the image is shown on each way out,
// also when reading a field throws.
void TControl_Panel::BoxConstruct() {
  struct ShowWhenDone {
    platform::ImageView& image;
    ~ShowWhenDone() { image.RepaintLater(); }
  } show{Draw3D->Image1()};
  drawn_ = true;
  // Clearing comes before reading: if a field is refused, the window is left blank and not with
  // the old picture.
  Draw3D->ClearImage();
  ReadBoxPanel();
  Draw3D->PenColor = {255, 0, 0};
  // The window must be set before DrawBox, which turns world points into pixels through it.
  Draw3D->SetWorldWindow(Window());
  Draw3D->DrawBox(boxVertices_, Draw3D->PenColor, Visibility()->Mode());
}

void TControl_Panel::Exit() {
  Draw3D->Hide();
  App().Terminate();
}

void CreateProgram(platform::Application& app) {
  // The view comes first because the panel's constructor takes a reference to it.
  TDraw3D& draw3D = app.CreateForm<TDraw3D>();
  app.CreateForm<TControl_Panel>(draw3D);
}

}  // namespace ObliqueCuboid
