// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The controls of the panels: edit fields, buttons, static texts, radio
// buttons, a track bar and a timer. Each is created on its form under its
// control name; its events run through the application's RunHandler.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Control.h"

class QTimer;

namespace platform {

class Application;
class Form;
using Handler = std::function<void()>;

// The captions of buttons, static texts and radio buttons are English UTF-8
// texts, shown in the interface language (platform/Translation.h).

// An edit field. Its text is handed over in the programs' 8-bit code page;
// its tooltip says that numbers take a decimal point.
// OnExit runs when the focus moves to another control of the form (a click on
// a button first leaves the field), not when the window loses the focus.
// Enter leaves the field and then presses the form's Enter button.
class EditField : public QLineEdit, public Control {
 public:
  EditField(Form& form, std::string_view name, std::string_view utf8Text);
  std::string Text() const;               // Windows-1250 bytes
  void SetText(std::string_view cpText);  // Windows-1250 bytes
  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool enabled) { setEnabled(enabled); }
  void SetOnExit(Handler handler) { onExit_ = std::move(handler); }
  // The field loses the focus: runs OnExit.
  void Leave();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Form* form_;
  Handler onExit_;
};

class Button : public QPushButton, public Control {
 public:
  Button(Form& form, std::string_view name, std::string_view caption);
  void SetOnClick(Handler handler) { onClick_ = std::move(handler); }
  // A click as the user makes it.
  void Click() { click(); }

 private:
  Handler onClick_;
};

class StaticText : public QLabel, public Control {
 public:
  StaticText(Form& form, std::string_view name, std::string_view caption);
};

class RadioButton : public QRadioButton, public Control {
 public:
  RadioButton(Form& form, std::string_view name, std::string_view caption, bool checked);
  bool Checked() const { return isChecked(); }
  void SetChecked(bool checked) { setChecked(checked); }
};

enum class BarOrientation { Horizontal, Vertical };

class TrackBar : public QSlider, public Control {
 public:
  TrackBar(Form& form, std::string_view name, BarOrientation orientation, int minimum, int maximum,
           int position);
  int Position() const { return value(); }
  void SetPosition(int position) { setValue(position); }
  // The minimum at the far end (the top of a vertical bar), the keys and the
  // wheel moving the thumb the way they point.
  void SetInverted(bool inverted);
};

// A timer whose period restarts only when it is set to a new value.
class Timer {
 public:
  Timer(Form& form, int intervalMs, bool enabled);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  int Interval() const;
  void SetInterval(int ms);
  void SetOnTimer(Handler handler) { onTimer_ = std::move(handler); }

 private:
  QTimer* timer_;  // owned by the form's widget
  Handler onTimer_;
};

// A timer that runs its handler once, a given time after it was started;
// the handler runs through the application's RunHandler.
class OneShotTimer {
 public:
  OneShotTimer(Application& app, Handler onTimeout);
  ~OneShotTimer();
  OneShotTimer(const OneShotTimer&) = delete;
  OneShotTimer& operator=(const OneShotTimer&) = delete;
  // (Re)starts the wait.
  void Start(int ms);
  void Stop();
  bool Active() const;

 private:
  std::unique_ptr<QTimer> timer_;
  Handler onTimeout_;
};

}  // namespace platform
