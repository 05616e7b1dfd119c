// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Control.h"

#include "platform/web/ControlWidgets.h"
#include "platform/web/Element.h"

namespace platform {

// Passes a control's placing, font and showing on to its page element; no state is kept here. A
// const control still gives an element that can be changed.
Element& WidgetOf(const Control& control) {
  return *control.widget_;
}

Bounds Control::GetBounds() const {
  return widget_->Geometry();
}

void Control::SetBounds(int left, int top, int width, int height) {
  // Sets place and size in one call; Place and Resize each send one half.
  widget_->SetGeometry({left, top, width, height});
}

void Control::Place(int left, int top) {
  widget_->Move(left, top);
}

void Control::Resize(int width, int height) {
  widget_->Resize(width, height);
}

void Control::FitToText() {
  widget_->FitToText();
}

void Control::SetFont(FontSize size) {
  widget_->SetFont(size);
}

void Control::Show() {
  widget_->SetVisible(true);
}

}  // namespace platform
