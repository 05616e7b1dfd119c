// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What every control of a form has: a place and size in the form's client
// area, a font and its visibility, and its kind. The panels place their
// controls only through this, so that they need nothing of the toolkit
// beneath.

#include <type_traits>

// The platform's widget type (a QWidget on the desktop, an element of the
// page in the browser), from the include folder of the platform built.
#include "NativeWidget.h"

namespace platform {

// A rectangle of the client area: Right() and Bottom() are the first column
// and row past it.
struct Bounds {
  int left = 0, top = 0, width = 0, height = 0;
  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
};

// A font of the form's face at another size, in pixels or in points.
struct FontSize {
  int pixels = 0;  // 0: as the points say
  int points = 0;  // 0: as the pixels say
  bool bold = false;
};

// What a control is (Controls.h, ImageView.h; a panel of a view window).
enum class ControlKind {
  EditField,
  Button,
  StaticText,
  RadioButton,
  TrackBar,
  Image,
  Panel,
  CheckBox
};

class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind Kind() const { return kind_; }
  // This control as a T (EditField, Button, ...), or nullptr if it is
  // another kind of control.
  template <class T>
  T* As() {
    if constexpr (std::is_same_v<T, Control>)
      return this;
    else
      return kind_ == T::kKind ? static_cast<T*>(this) : nullptr;
  }
  template <class T>
  const T* As() const {
    if constexpr (std::is_same_v<T, Control>)
      return this;
    else
      return kind_ == T::kKind ? static_cast<const T*>(this) : nullptr;
  }

  Bounds GetBounds() const;
  void SetBounds(int left, int top, int width, int height);
  // Moves the control, keeping its size.
  void Place(int left, int top);
  // Resizes the control, keeping its place.
  void Resize(int width, int height);
  // Sizes the control to show its whole text in its font.
  void FitToText();
  // The form's font at another size, for this control.
  void SetFont(FontSize size);
  void Show();

 protected:
  Control(NativeWidget& widget, ControlKind kind) : widget_(&widget), kind_(kind) {}
  virtual ~Control() = default;

 private:
  friend class Form;
  friend NativeWidget& WidgetOf(const Control& control);
  NativeWidget* widget_;  // owns the control; a child of the form's widget
  ControlKind kind_;
};

}  // namespace platform
