// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The controls of the panels: edit fields, buttons, static texts, radio
// buttons, check boxes, a track bar and a timer. Each is created on its form under its
// control name; its events run through the application's RunHandler.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Application.h"
#include "platform/Control.h"

namespace platform {

class Application;
class Form;
using Handler = std::function<void()>;

// Their widgets, platform/qt/ControlWidgets.h's; each widget owns its control.
class EditWidget;
class ButtonWidget;
class LabelWidget;
class RadioWidget;
class CheckWidget;
class TrackWidget;

// The captions of buttons, static texts and radio buttons are English UTF-8
// texts, shown in the interface language (platform/Translation.h). Each
// control is made on its form by Create and goes with the form.

// An edit field. Its text is handed over in the programs' 8-bit code page;
// its tooltip says that numbers take a decimal point.
// OnExit runs when the focus moves to another control of the form (a click on
// a button first leaves the field), not when the window loses the focus.
// Enter leaves the field and then presses the form's Enter button.
class EditField : public Control {
 public:
  static constexpr ControlKind kKind = ControlKind::EditField;
  static EditField& Create(Form& form, std::string_view name, std::string_view utf8Text);
  std::string Text() const;               // Windows-1250 bytes
  void SetText(std::string_view cpText);  // Windows-1250 bytes
  // The text as the user sees and types it, in UTF-8 (settings files).
  std::string TypedText() const;
  void SetTypedText(std::string_view utf8);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  void SetOnExit(Handler handler) { onExit_ = std::move(handler); }
  // The field loses the focus: runs OnExit, then shows its hint.
  void Leave();

  // How the field reads its text, said beside it: each time the enabled field
  // is left, after OnExit, source gives the hint for its typed text (UTF-8),
  // empty for none. A hint changes nothing of the text or its reading.
  using HintSource = std::function<std::string(const std::string& typedUtf8)>;
  void SetHintSource(HintSource source) { hintSource_ = std::move(source); }
  // The hint shown now, empty when none.
  const std::string& Hint() const { return hint_; }
  // Gives the field the focus with count characters from `from` on (UTF-16
  // code units) selected; without them, the cursor at the end.
  void Focus(int from = -1, int count = 0);

  EditWidget& Widget() const { return *widget_; }

 private:
  friend class EditWidget;
  EditField(EditWidget& widget, Form& form);
  // The hint for the text as it is now, shown (the platform's part).
  void UpdateHint() {
    hint_ = hintSource_ && Enabled() ? hintSource_(TypedText()) : std::string();
    ShowHint();
  }
  void ShowHint();

  EditWidget* widget_;  // owns this field
  Form* form_;
  Handler onExit_;
  HintSource hintSource_;
  std::string hint_;
};

class Button : public Control {
 public:
  static constexpr ControlKind kKind = ControlKind::Button;
  static Button& Create(Form& form, std::string_view name, std::string_view caption);
  void SetOnClick(Handler handler) { onClick_ = std::move(handler); }
  // A click as the user makes it.
  void Click();

  ButtonWidget& Widget() const { return *widget_; }

 private:
  friend class ButtonWidget;
  explicit Button(ButtonWidget& widget);

  ButtonWidget* widget_;  // owns this button
  Handler onClick_;
};

class StaticText : public Control {
 public:
  static constexpr ControlKind kKind = ControlKind::StaticText;
  static StaticText& Create(Form& form, std::string_view name, std::string_view caption);

  LabelWidget& Widget() const { return *widget_; }

 private:
  friend class LabelWidget;
  explicit StaticText(LabelWidget& widget);

  LabelWidget* widget_;  // owns this text
};

class RadioButton : public Control {
 public:
  static constexpr ControlKind kKind = ControlKind::RadioButton;
  static RadioButton& Create(Form& form, std::string_view name, std::string_view caption,
                             bool checked);
  bool Checked() const;
  void SetChecked(bool checked);

  RadioWidget& Widget() const { return *widget_; }

 private:
  friend class RadioWidget;
  explicit RadioButton(RadioWidget& widget);

  RadioWidget* widget_;  // owns this radio button
};

// A check box: on or off by itself, read when the panel draws.
class CheckBox : public Control {
 public:
  static constexpr ControlKind kKind = ControlKind::CheckBox;
  static CheckBox& Create(Form& form, std::string_view name, std::string_view caption,
                          bool checked);
  bool Checked() const;
  void SetChecked(bool checked);

  CheckWidget& Widget() const { return *widget_; }

 private:
  friend class CheckWidget;
  explicit CheckBox(CheckWidget& widget);

  CheckWidget* widget_;  // owns this check box
};

enum class BarOrientation { Horizontal, Vertical };

class TrackBar : public Control {
 public:
  static constexpr ControlKind kKind = ControlKind::TrackBar;
  static TrackBar& Create(Form& form, std::string_view name, BarOrientation orientation,
                          int minimum, int maximum, int position);
  int Position() const;
  void SetPosition(int position);
  int Minimum() const;
  int Maximum() const;
  // The minimum at the far end (the top of a vertical bar), the keys and the
  // wheel moving the thumb the way they point.
  void SetInverted(bool inverted);

  TrackWidget& Widget() const { return *widget_; }

 private:
  friend class TrackWidget;
  explicit TrackBar(TrackWidget& widget);

  TrackWidget* widget_;  // owns this track bar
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
  class Ticks;
  Ticks* ticks_;  // owned by the form's widget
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
  // Whether any of the application's one-shot timers waits to fire: the
  // test tools let it fire before the next input of a gesture, so that each
  // move gets its frame however busy the machine is.
  static bool AnyActive(const Application& app);

 private:
  class Wait;
  // Keeps the timer in its application's list while it lives.
  class Listed {
   public:
    Listed(Application& app, const OneShotTimer* timer) : app_(app), timer_(timer) {
      app_.oneShotTimers_.push_back(timer_);
    }
    ~Listed() { std::erase(app_.oneShotTimers_, timer_); }
    Listed(const Listed&) = delete;
    Listed& operator=(const Listed&) = delete;

   private:
    Application& app_;
    const OneShotTimer* timer_;
  };
  Application& app_;
  std::unique_ptr<Wait> wait_;
  Handler onTimeout_;
  Listed listed_;  // last: off the list before the wait goes
};

inline bool OneShotTimer::AnyActive(const Application& app) {
  return std::any_of(app.oneShotTimers_.begin(), app.oneShotTimers_.end(),
                     [](const OneShotTimer* timer) { return timer->Active(); });
}

}  // namespace platform
