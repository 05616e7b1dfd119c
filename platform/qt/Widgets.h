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

// A widget that owns a control (every control's does): the way back from
// the widget to it.
class ControlWidget {
 public:
  explicit ControlWidget(Control& control) : control_(&control) {}
  ControlWidget(const ControlWidget&) = delete;
  ControlWidget& operator=(const ControlWidget&) = delete;
  Control& Owned() const { return *control_; }

 protected:
  ~ControlWidget() = default;

 private:
  Control* control_;
};

// The control that the widget is, or nullptr for any other widget.
Control* ControlOf(const QWidget& widget);

// A plain widget that holds others (a view window's panel), placed as a
// control.
class ContainerWidget : public QWidget, public ControlWidget {
 public:
  explicit ContainerWidget(QWidget* parent) : QWidget(parent), ControlWidget(control_) {}
  Control& AsControl() { return control_; }

 private:
  struct Placed : Control {
    explicit Placed(QWidget& widget) : Control(widget, ControlKind::Panel) {}
  };
  Placed control_{*this};
};

}  // namespace platform
