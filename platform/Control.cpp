// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Control.h"

#include <QFont>
#include <QWidget>

#include "platform/qt/Widgets.h"

namespace platform {

// Passes a control's place, size, font and visibility on to the QWidget behind it, with
// coordinates counted from the parent widget's corner.
QWidget& WidgetOf(const Control& control) {
  return *control.widget_;
}

Bounds Control::GetBounds() const {
  const QRect box = widget_->geometry();
  return {box.left(), box.top(), box.width(), box.height()};
}

void Control::SetBounds(int left, int top, int width, int height) {
  widget_->setGeometry(left, top, width, height);
}

void Control::Place(int left, int top) {
  widget_->move(left, top);
}

void Control::Resize(int width, int height) {
  widget_->resize(width, height);
}

void Control::FitToText() {
  widget_->adjustSize();
}

// The base is the parent's font, so an earlier SetFont on this control does not add up with this
// one.
void Control::SetFont(FontSize size) {
  const QWidget* form = widget_->parentWidget();
  widget_->setFont(Sized(form != nullptr ? form->font() : widget_->font(), size));
}

QFont Sized(QFont font, FontSize size) {
  if (size.pixels > 0) font.setPixelSize(size.pixels);
  // Points come last and win: 12 pixels with 9 points gives 9 points.
  if (size.points > 0) font.setPointSize(size.points);
  if (size.bold) font.setBold(true);
  return font;
}

void Control::Show() {
  widget_->show();
}

}  // namespace platform
