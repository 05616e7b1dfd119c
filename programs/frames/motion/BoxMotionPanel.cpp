// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/frames/motion/BoxMotionPanel.h"

#include "platform/Application.h"

namespace frames {

namespace {
// Used for both the client area and the image, so that the picture fills the window exactly.
constexpr int kViewSize = 500;
}  // namespace

// The view window is not made here. A derived panel must call CreateView before DrawAxes,
// ShowPicture or Exit can run, since they use Draw3D or host_ unchecked.
BoxMotionPanel::BoxMotionPanel(platform::Application& app, const BoxPanelTable& table)
    : BoxPanel(app, table) {
  Exit_Button->SetOnClick([this] { Exit(); });
}

void BoxMotionPanel::CreateView(std::string_view caption, int left, int top) {
  Draw3D = &App().CreateForm<view3d::TDraw3D>();
  // The host is tied to this view, so the form has to exist first.
  host_ = std::make_unique<ViewDrawingHost>(App(), *Draw3D);
  Draw3D->SetCaption(caption);
  Draw3D->SetTop(top);
  Draw3D->SetLeft(left);
  Draw3D->SetClientWidth(kViewSize);
  Draw3D->SetClientHeight(kViewSize);
  Draw3D->SetImageSize(kViewSize, kViewSize);
}

void BoxMotionPanel::DrawAxes() {
  const view3d::TPoint3D origin{0, 0, 0, 0};
  // The axis lengths come from the window last read, so read the fields before drawing.
  const view3d::WorldRect& window = Window();
  Draw3D->DrawCanvasSegment3D(origin, {window.X2(), 0, 0, 0}, 255, 0, 0);
  Draw3D->DrawCanvasSegment3D(origin, {0, window.Y2(), 0, 0}, 255, 0, 0);
  Draw3D->DrawCanvasSegment3D(origin, {0, 0, window.X2(), 0}, 255, 0, 0);
}

void BoxMotionPanel::Exit() {
  Draw3D->Hide();
  App().Terminate();
}

void BoxMotionPanel::ShowPicture() {
  host_->ShowDrawnLater();
}

}  // namespace frames
