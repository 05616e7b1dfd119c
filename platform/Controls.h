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
#include <QTimer>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class Form;
using Handler = std::function<void()>;

// The captions of buttons, static texts and radio buttons are English UTF-8
// texts, shown in the interface language (platform/Translation.h).

// An edit field. Its text is handed over in the programs' 8-bit code page;
// its tooltip says that numbers take a decimal point.
// OnExit runs when the focus moves to another control of the form (a click on
// a button first leaves the field), not when the window loses the focus.
// Enter leaves the field and then presses the form's Enter button.
class EditField : public QLineEdit {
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

class Button : public QPushButton {
 public:
  Button(Form& form, std::string_view name, std::string_view caption);
  void SetOnClick(Handler handler) { onClick_ = std::move(handler); }
  // A click as the user makes it.
  void Click() { click(); }

 private:
  Handler onClick_;
};

class StaticText : public QLabel {
 public:
  StaticText(Form& form, std::string_view name, std::string_view caption);
};

class RadioButton : public QRadioButton {
 public:
  RadioButton(Form& form, std::string_view name, std::string_view caption, bool checked);
  bool Checked() const { return isChecked(); }
  void SetChecked(bool checked) { setChecked(checked); }
};

class TrackBar : public QSlider {
 public:
  TrackBar(Form& form, std::string_view name, Qt::Orientation orientation, int minimum, int maximum,
           int position);
  int Position() const { return value(); }
  void SetPosition(int position) { setValue(position); }
};

// A timer whose period restarts only when it is set to a new value.
class Timer {
 public:
  Timer(Form& form, int intervalMs, bool enabled);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  int Interval() const { return timer_->interval(); }
  void SetInterval(int ms);
  void SetOnTimer(Handler handler) { onTimer_ = std::move(handler); }

 private:
  QTimer* timer_;  // owned by the form
  Handler onTimer_;
};

}  // namespace platform
