// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Controls.h"

#include <memory>

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/core/Codepage.h"
#include "platform/web/Application.h"
#include "platform/web/ControlWidgets.h"
#include "platform/web/FormWidget.h"
#include "platform/web/Page.h"
#include "platform/web/Translation.h"

namespace platform {

// Makes the form's controls and timers work on page elements. A control's Create makes its element
// through the form's widget, which owns it, and the control is a member of that element, so the
// returned reference lasts as long as the element does. Texts, check marks and slider positions
// are not kept here: they are read from the page and written to it by element id. Events come from
// the application's queue into OnClick, OnLeave and OnEnterKey, which start the program's handlers
// through RunHandler. Both kinds of timer share the application's timer table and its id counter.
EditWidget::EditWidget(Form& form, std::string_view utf8Text)
    : Element(form.App(), Tag::Edit, &form.Widget(), utf8Text), field_(*this, form) {
  SetToolTip(NumberFieldToolTip());
}

void EditWidget::OnLeave() {
  field_.Leave();
}

// Enter first leaves the field, so its exit handler has dealt with the typed text before the
// button's handler reads it. On a form without an enter button the key does nothing, and the exit
// handler does not run either. If the button is disabled, the field is still left, but Click stops
// there.
void EditWidget::OnEnterKey() {
  Button* enter = field_.form_->EnterButton();
  if (enter == nullptr) return;
  field_.Leave();
  enter->Click();
}

// Called while the widget is still being built, so it may only store the references, not use the
// widget.
EditField::EditField(EditWidget& widget, Form& form)
    : Control(widget, kKind), widget_(&widget), form_(&form) {}

EditField& EditField::Create(Form& form, std::string_view name, std::string_view utf8Text) {
  auto& widget = form.Widget().Make<EditWidget>(form, utf8Text);
  form.AddControl(name, widget.Field());
  return widget.Field();
}

// The program sees the text in its codepage while the page holds UTF-8, so Text and SetText
// convert. TypedText and SetTypedText pass the UTF-8 through unchanged.
std::string EditField::Text() const {
  return Utf8ToCodepage(page::Text(widget_->Id()));
}
void EditField::SetText(std::string_view cpText) {
  page::SetText(widget_->Id(), CodepageToUtf8(cpText));
}
std::string EditField::TypedText() const {
  return page::Text(widget_->Id());
}
void EditField::SetTypedText(std::string_view utf8) {
  page::SetText(widget_->Id(), utf8);
}
bool EditField::Enabled() const {
  return page::Enabled(widget_->Id());
}
void EditField::SetEnabled(bool enabled) {
  page::SetEnabled(widget_->Id(), enabled);
}
// Reached both from the page's leave event and from the Enter key. The hint is updated after the
// handler, because the handler may change the field.
void EditField::Leave() {
  form_->App().RunHandler(onExit_);
  UpdateHint();
}
void EditField::ShowHint() {
  dg_set_hint(widget_->Id(), hint_.c_str());
}
void EditField::Focus(int from, int count) {
  dg_focus_field(widget_->Id(), from, count);
}

ButtonWidget::ButtonWidget(Form& form, std::string_view caption)
    : Element(form.App(), Tag::Button, &form.Widget(), Translated(kCaptionContext, caption)),
      button_(*this) {}

void ButtonWidget::OnClick() {
  App().RunHandler(button_.onClick_);
}

Button::Button(ButtonWidget& widget) : Control(widget, kKind), widget_(&widget) {}

Button& Button::Create(Form& form, std::string_view name, std::string_view caption) {
  auto& widget = form.Widget().Make<ButtonWidget>(form, caption);
  form.AddControl(name, widget.AsButton());
  return widget.AsButton();
}

// Runs the handler at once, within the caller, and not through the page's event queue.
void Button::Click() {
  // A disabled button takes no click, as on the desktop.
  if (page::Enabled(widget_->Id())) widget_->OnClick();
}

LabelWidget::LabelWidget(Form& form, std::string_view caption)
    : Element(form.App(), Tag::Label, &form.Widget(), Translated(kCaptionContext, caption)),
      text_(*this) {}

StaticText::StaticText(LabelWidget& widget) : Control(widget, kKind), widget_(&widget) {}

StaticText& StaticText::Create(Form& form, std::string_view name, std::string_view caption) {
  auto& widget = form.Widget().Make<LabelWidget>(form, caption);
  form.AddControl(name, widget.Text());
  return widget.Text();
}

RadioWidget::RadioWidget(Form& form, std::string_view caption)
    : Element(form.App(), Tag::Radio, &form.Widget(), Translated(kCaptionContext, caption)),
      radio_(*this) {}

RadioButton::RadioButton(RadioWidget& widget) : Control(widget, kKind), widget_(&widget) {}

RadioButton& RadioButton::Create(Form& form, std::string_view name, std::string_view caption,
                                 bool checked) {
  auto& widget = form.Widget().Make<RadioWidget>(form, caption);
  form.AddControl(name, widget.Radio());
  widget.Radio().SetChecked(checked);
  return widget.Radio();
}
bool RadioButton::Checked() const {
  return page::Checked(widget_->Id());
}
void RadioButton::SetChecked(bool checked) {
  page::SetChecked(widget_->Id(), checked);
}

CheckWidget::CheckWidget(Form& form, std::string_view caption)
    : Element(form.App(), Tag::Check, &form.Widget(), Translated(kCaptionContext, caption)),
      check_(*this) {}

CheckBox::CheckBox(CheckWidget& widget) : Control(widget, kKind), widget_(&widget) {}

CheckBox& CheckBox::Create(Form& form, std::string_view name, std::string_view caption,
                           bool checked) {
  auto& widget = form.Widget().Make<CheckWidget>(form, caption);
  form.AddControl(name, widget.Check());
  widget.Check().SetChecked(checked);
  return widget.Check();
}
bool CheckBox::Checked() const {
  return page::Checked(widget_->Id());
}
void CheckBox::SetChecked(bool checked) {
  page::SetChecked(widget_->Id(), checked);
}

TrackWidget::TrackWidget(Form& form)
    : Element(form.App(), Tag::Track, &form.Widget()), bar_(*this) {}

TrackBar::TrackBar(TrackWidget& widget) : Control(widget, kKind), widget_(&widget) {}

TrackBar& TrackBar::Create(Form& form, std::string_view name, BarOrientation orientation,
                           int minimum, int maximum, int position) {
  auto& widget = form.Widget().Make<TrackWidget>(form);
  form.AddControl(name, widget.Bar());
  // The limits are kept in the widget as well, since Minimum and Maximum answer from there and not
  // from the page.
  widget.minimum = minimum;
  widget.maximum = maximum;
  // The range goes to the page before the position, so that the position is set within the new
  // limits.
  page::SetRange(widget.Id(), minimum, maximum, orientation == BarOrientation::Vertical);
  page::SetValue(widget.Id(), position);
  return widget.Bar();
}
int TrackBar::Position() const {
  return page::Value(widget_->Id());
}
void TrackBar::SetPosition(int position) {
  page::SetValue(widget_->Id(), position);
}
int TrackBar::Minimum() const {
  return widget_->minimum;
}
int TrackBar::Maximum() const {
  return widget_->maximum;
}
void TrackBar::SetInverted(bool inverted) {
  page::SetInverted(widget_->Id(), inverted);
}

// A timer's page side: its id among the application's timers, kept by the
// form's element (the desktop's form widget owns its Qt timer likewise).
class Timer::Ticks {
 public:
  // The id comes from the counter that OneShotTimer::Wait uses too, so the two kinds never share
  // an entry in the table: with the counter at 1, the first timer made takes 1 and the next takes
  // 2.
  Ticks(Application& app, int intervalMs)
      : app_(&app), id_(app.Native().nextTimer++), interval_(intervalMs) {}
  // A tick may still be in the queue when the timer goes. With its entry erased, Dispatch finds no
  // handler for the id and drops the event.
  ~Ticks() {
    dg_timer_stop(id_);
    app_->Native().timers.erase(id_);
  }
  Ticks(const Ticks&) = delete;
  Ticks& operator=(const Ticks&) = delete;
  // The entry stays in the table from tick to tick. Storing it before the page starts counting
  // means that a tick finds its handler.
  void Start(std::function<void()> onTick) {
    app_->Native().timers[id_] = std::move(onTick);
    dg_timer_start(id_, interval_, 1);
  }
  int Interval() const { return interval_; }
  void SetInterval(int ms) {
    interval_ = ms;
    // Only a started timer has an entry in the table. One that was made disabled just keeps the
    // new interval and is not set going by it.
    if (app_->Native().timers.contains(id_)) dg_timer_start(id_, interval_, 1);
  }

 private:
  Application* app_;
  int id_;
  int interval_;
};

// The form's element owns the Ticks through Keep, and ticks_ only borrows it, so it is valid no
// longer than that element. The tick handler holds this Timer's address and reads onTimer_ at each
// tick, so the Timer must not move or go while ticks can still be dispatched.
Timer::Timer(Form& form, int intervalMs, bool enabled) {
  auto ticks = std::make_shared<Ticks>(form.App(), intervalMs);
  ticks_ = ticks.get();
  form.Widget().Keep(ticks);
  if (enabled) {
    Application* app = &form.App();
    ticks_->Start([this, app] { app->RunHandler(onTimer_); });
  }
}
int Timer::Interval() const {
  return ticks_->Interval();
}
void Timer::SetInterval(int ms) {
  // An unchanged interval is not sent on, as that would start the running timer again on the page.
  if (ms != ticks_->Interval()) ticks_->SetInterval(ms);
}

// The page side of a one-shot timer. An entry in the timer table means that it is waiting, so no
// separate flag has to be kept in step.
class OneShotTimer::Wait {
 public:
  explicit Wait(Application& app) : app_(&app), id_(app.Native().nextTimer++) {}
  ~Wait() { Stop(); }
  Wait(const Wait&) = delete;
  Wait& operator=(const Wait&) = delete;
  void Start(int ms, std::function<void()> onTimeout) {
    app_->Native().timers[id_] = [this, onTimeout = std::move(onTimeout)] {
      // Stop comes before the handler: Active is then already false inside it, and the handler may
      // call Start again without the new wait being erased afterwards. Erasing the entry destroys
      // the stored function, which is possible only because Dispatch runs a copy of it.
      Stop();
      onTimeout();
    };
    dg_timer_start(id_, ms, 0);
  }
  void Stop() {
    dg_timer_stop(id_);
    app_->Native().timers.erase(id_);
  }
  bool Active() const { return app_->Native().timers.contains(id_); }

 private:
  Application* app_;
  int id_;
};

OneShotTimer::OneShotTimer(Application& app, Handler onTimeout)
    : app_(app),
      wait_(std::make_unique<Wait>(app)),
      onTimeout_(std::move(onTimeout)),
      listed_(app, this) {}

// Defined here, where Wait is a complete type, as destroying wait_ needs it.
OneShotTimer::~OneShotTimer() = default;

// Starting again while waiting replaces the entry under the same id, so there is one timeout at
// most.
void OneShotTimer::Start(int ms) {
  wait_->Start(ms, [this] { app_.RunHandler(onTimeout_); });
}
void OneShotTimer::Stop() {
  wait_->Stop();
}
bool OneShotTimer::Active() const {
  return wait_->Active();
}

}  // namespace platform
