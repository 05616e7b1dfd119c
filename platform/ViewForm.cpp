// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ViewForm.h"

#include <QPalette>

#include "platform/PictureMenu.h"
#include "platform/qt/ImageWidget.h"
#include "platform/qt/TurnInput.h"

namespace platform {

ViewForm::ViewForm(Application& app, std::string_view caption, int left, int top,
                   const Bitmap& bitmap, Canvas& canvas, const DrawingRecord& record)
    : Form(app), bitmap_(&bitmap), record_(&record) {
  SetCaption(caption);
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  move(left, top);
  resize(500, 500);
  panel_ = new QWidget(this);
  panel_->setGeometry(0, 0, 500, 500);
  image_ = &(new ImageWidget(panel_, bitmap))->View();  // owned by the panel
  image_->Place(0, 0);
  canvas.SetTextRenderer(QtTextRenderer());
  pictures_ = new PictureMenu(*this, *image_, [this](double k) { ApplyZoom(k); });
}

void ViewForm::ApplyZoom(double k) {
  SetClientScale(k);
  if (!panelFollowsWindow_)
    panel_->resize(static_cast<int>(panelSize_.width() * k + 0.5),
                   static_cast<int>(panelSize_.height() * k + 0.5));
}

void ViewForm::FixPanelSize(int w, int h) {
  panelFollowsWindow_ = false;
  panelSize_ = QSize(w, h);
  const double k = image_->Zoom();
  panel_->setGeometry(panel_->x(), panel_->y(), static_cast<int>(w * k + 0.5),
                      static_cast<int>(h * k + 0.5));
}

void ViewForm::FitImage() {
  image_->FitBitmap();
  image_->Show();
}

void ViewForm::SetInput(ViewInput& input) {
  // On the image, where the user points, and on what lies around it.
  auto* filter = new TurnInput(this, input);  // owned by the form
  for (QWidget* widget :
       {static_cast<QWidget*>(this), panel_, static_cast<QWidget*>(&image_->Widget())})
    widget->installEventFilter(filter);
}

void ViewForm::resizeEvent(QResizeEvent*) {
  if (panelFollowsWindow_) panel_->setGeometry(0, 0, width(), height());
}

}  // namespace platform
