// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The widgets of the controls (platform/Controls.h), children of the form's
// widget: each owns its control. For the platform, the help layer, the tools
// and the tests.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QSlider>

#include "platform/Controls.h"
#include "platform/qt/Widgets.h"

namespace platform {

class EditWidget : public QLineEdit, public ControlWidget {
 public:
  explicit EditWidget(Form& form);
  // The field's hint as a balloon on the form (nullptr while it has none).
  const QLabel* Balloon() const { return balloon_; }

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class EditField;  // its Create and hint
  // Shows text in a balloon above the field (below it where the client area
  // has no room above), or hides the balloon for an empty text.
  void ShowBalloon(const QString& text);
  EditField field_;
  QLabel* balloon_ = nullptr;  // owned by the form's widget
};

class ButtonWidget : public QPushButton, public ControlWidget {
 public:
  ButtonWidget(Form& form, const QString& caption);

 private:
  friend class Button;  // its Create
  Button button_;
};

class LabelWidget : public QLabel, public ControlWidget {
 public:
  LabelWidget(Form& form, const QString& caption);

 private:
  friend class StaticText;  // its Create
  StaticText text_;
};

class RadioWidget : public QRadioButton, public ControlWidget {
 public:
  RadioWidget(Form& form, const QString& caption);

 private:
  friend class RadioButton;  // its Create
  RadioButton radio_;
};

class CheckWidget : public QCheckBox, public ControlWidget {
 public:
  CheckWidget(Form& form, const QString& caption);

 private:
  friend class CheckBox;  // its Create
  CheckBox check_;
};

class TrackWidget : public QSlider, public ControlWidget {
 public:
  TrackWidget(Form& form, Qt::Orientation orientation);

 private:
  friend class TrackBar;  // its Create
  TrackBar bar_;
};

}  // namespace platform
