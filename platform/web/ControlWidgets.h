// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The page elements of the controls: each owns its control, as on the
// desktop each widget does, and turns the page's events into its handlers.

#include "platform/Controls.h"
#include "platform/web/Element.h"

namespace platform {

class EditWidget : public Element {
 public:
  EditWidget(Form& form, std::string_view utf8Text);
  EditField& Field() { return field_; }
  void OnLeave() override;
  void OnEnterKey() override;

 private:
  EditField field_;
};

class ButtonWidget : public Element {
 public:
  ButtonWidget(Form& form, std::string_view caption);
  Button& AsButton() { return button_; }
  void OnClick() override;

 private:
  Button button_;
};

class LabelWidget : public Element {
 public:
  LabelWidget(Form& form, std::string_view caption);
  StaticText& Text() { return text_; }

 private:
  StaticText text_;
};

class RadioWidget : public Element {
 public:
  RadioWidget(Form& form, std::string_view caption);
  RadioButton& Radio() { return radio_; }

 private:
  RadioButton radio_;
};

class CheckWidget : public Element {
 public:
  CheckWidget(Form& form, std::string_view caption);
  CheckBox& Check() { return check_; }

 private:
  CheckBox check_;
};

class TrackWidget : public Element {
 public:
  explicit TrackWidget(Form& form);
  TrackBar& Bar() { return bar_; }
  int minimum = 0;
  int maximum = 0;

 private:
  TrackBar bar_;
};

// A plain element that holds others (a view window's panel), placed as a
// control.
class ContainerWidget : public Element {
 public:
  ContainerWidget(Application& app, Element& parent)
      : Element(app, Tag::Panel, &parent), control_(*this) {}
  Control& AsControl() { return control_; }

 private:
  struct Placed : Control {
    explicit Placed(Element& element) : Control(element, ControlKind::Panel) {}
  };
  Placed control_;
};

// The element that a control places and shows.
Element& WidgetOf(const Control& control);

}  // namespace platform
