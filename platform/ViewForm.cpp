// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ViewForm.h"

#include <QPalette>

#include "platform/qt/FormWidget.h"
#include "platform/qt/ImageWidget.h"
#include "platform/qt/TurnInput.h"
#include "platform/qt/Widgets.h"

namespace platform {

ViewForm::ViewForm(Application& app, std::string_view caption, int left, int top,
                   const Bitmap& bitmap, Canvas& canvas, const DrawingRecord& record)
    : Form(app), bitmap_(&bitmap), record_(&record) {
  SetCaption(caption);
  FormWidget& window = Widget();
  window.setAutoFillBackground(true);
  QPalette white = window.palette();
  white.setColor(QPalette::Window, Qt::white);
  window.setPalette(white);
  window.move(left, top);
  window.resize(500, 500);
  auto* panel = new ContainerWidget(&window);  // owned by the form's widget
  panel_ = &panel->AsControl();
  panel_->SetBounds(0, 0, 500, 500);
  image_ = &(new ImageWidget(panel, bitmap))->View();  // owned by the panel
  image_->Place(0, 0);
  // The record tells the image what changed since its last repaint, and
  // draws it at zoom.
  image_->SetRecord(&record);
  canvas.SetTextRenderer(QtTextRenderer());
}

void ViewForm::ApplyZoom(double k) {
  SetClientScale(k);
  if (!panelFollowsWindow_)
    panel_->Resize(static_cast<int>(panelWidth_ * k + 0.5),
                   static_cast<int>(panelHeight_ * k + 0.5));
}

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

void ViewForm::SetInput(ViewInput& input) {
  // On the image, where the user points, and on what lies around it.
  QWidget& window = Widget();
  auto* filter = new TurnInput(&window, input);  // owned by the form's widget
  for (QWidget* widget : {&window, &WidgetOf(*panel_), static_cast<QWidget*>(&image_->Widget())})
    widget->installEventFilter(filter);
}

void ViewForm::OnResize() {
  const QWidget& window = Widget();
  if (panelFollowsWindow_) panel_->SetBounds(0, 0, window.width(), window.height());
}

}  // namespace platform
