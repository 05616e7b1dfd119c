// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What every control of a form has: a place and size in the form's client
// area, a font and its visibility. The panels place their controls only
// through this, so that they need nothing of the toolkit beneath.

class QWidget;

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

class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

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
  explicit Control(QWidget& widget) : widget_(&widget) {}
  virtual ~Control() = default;

 private:
  friend class Form;
  friend QWidget& WidgetOf(const Control& control);
  QWidget* widget_;  // the control itself, owned by its form
};

}  // namespace platform
