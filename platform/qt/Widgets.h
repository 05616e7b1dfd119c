// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// From a control to its widget and back, for the platform, the help layer,
// the tools and the tests.

#include <QFont>
#include <QWidget>

#include "platform/Control.h"

namespace platform {

// The widget that a control places and shows.
QWidget& WidgetOf(const Control& control);

// `font` at the size and weight that `size` asks for (what it leaves at 0 stays).
QFont Sized(QFont font, FontSize size);

// A plain widget that holds others (a view window's panel), placed as a
// control.
class ContainerWidget : public QWidget {
 public:
  explicit ContainerWidget(QWidget* parent) : QWidget(parent) {}
  Control& AsControl() { return control_; }

 private:
  struct Placed : Control {
    explicit Placed(QWidget& widget) : Control(widget) {}
  };
  Placed control_{*this};
};

}  // namespace platform
