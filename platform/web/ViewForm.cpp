// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ViewForm.h"

#include <memory>

#include "platform/web/ControlWidgets.h"
#include "platform/web/FormWidget.h"
#include "platform/web/ImageWidget.h"
#include "platform/web/Page.h"
#include "platform/web/TurnInput.h"

namespace platform {

// The form keeps the addresses of `bitmap` and `record`, so both have to outlive it.
ViewForm::ViewForm(Application& app, std::string_view caption, int left, int top,
                   const Bitmap& bitmap, Canvas& canvas, const DrawingRecord& record)
    : Form(app), bitmap_(&bitmap), record_(&record) {
  SetCaption(caption);
  FormWidget& window = Widget();
  page::SetBackground(window.Id(), kWhite.CanvasValue());
  window.SetGeometry({left, top, 500, 500});
  auto& panel = window.Make<ContainerWidget>(app, window);
  panel_ = &panel.AsControl();
  panel_->SetBounds(0, 0, 500, 500);
  image_ = &panel.Make<ImageWidget>(app, panel, bitmap).View();
  image_->Place(0, 0);
  image_->SetRecord(&record);
  canvas.SetTextRenderer(WebTextRenderer());
}

// The panel size is computed from the unscaled width and height, so rounding does not add up over
// repeated zooms: 101 at k = 1.5 gives 152.
void ViewForm::ApplyZoom(double k) {
  SetClientScale(k);
  if (!panelFollowsWindow_)
    panel_->Resize(static_cast<int>(panelWidth_ * k + 0.5),
                   static_cast<int>(panelHeight_ * k + 0.5));
}

// From here on OnResize leaves the panel alone; `w` and `h` are sizes at scale 1.
void ViewForm::FixPanelSize(int w, int h) {
  panelFollowsWindow_ = false;
  panelWidth_ = w;
  panelHeight_ = h;
  const double k = image_->Zoom();
  panel_->Resize(static_cast<int>(w * k + 0.5), static_cast<int>(h * k + 0.5));
}

void ViewForm::FitImage() {
  image_->FitBitmap();
  image_->Show();
}

// Panel and image share one TurnInput, and with it the remainder of unfinished wheel notches. Both
// get a bare pointer; Keep holds the object for them.
void ViewForm::SetInput(ViewInput& input) {
  auto turn = std::make_shared<TurnInput>(input);
  Widget().Keep(turn);
  WidgetOf(*panel_).SetTurnInput(turn.get());
  WidgetOf(*image_).SetTurnInput(turn.get());
}

// Once FixPanelSize has run, only ApplyZoom and FixPanelSize size the panel.
void ViewForm::OnResize() {
  const Bounds window = Widget().Geometry();
  if (panelFollowsWindow_) panel_->SetBounds(0, 0, window.width, window.height);
}

}  // namespace platform
