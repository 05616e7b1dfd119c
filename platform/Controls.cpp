// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Controls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Translation.h"
#include "platform/core/Codepage.h"
#include "platform/qt/FormWidget.h"

namespace platform {
namespace {

QString FromUtf8(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

EditField::EditField(Form& form, std::string_view name, std::string_view utf8Text)
    : QLineEdit(&form.Widget()), Control(static_cast<QWidget&>(*this)), form_(&form) {
  setObjectName(FromUtf8(name));
  form.AddControl(name, *this);
  setText(FromUtf8(utf8Text));
  setToolTip(NumberFieldToolTip());
}

std::string EditField::Text() const {
  return Utf8ToCodepage(text().toStdString());
}

void EditField::SetText(std::string_view cpText) {
  setText(QString::fromStdString(CodepageToUtf8(cpText)));
}

void EditField::Leave() {
  form_->App().RunHandler(onExit_);
}

void EditField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Switching to another window or a popup is not leaving the field.
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
    Leave();
}

void EditField::keyPressEvent(QKeyEvent* event) {
  Button* enter = form_->EnterButton();
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && enter != nullptr) {
    Leave();
    enter->Click();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

Button::Button(Form& form, std::string_view name, std::string_view caption)
    : QPushButton(TranslatedCaption(caption), &form.Widget()),
      Control(static_cast<QWidget&>(*this)) {
  setObjectName(FromUtf8(name));
  form.AddControl(name, *this);
  Application* app = &form.App();
  QObject::connect(this, &QPushButton::clicked, this, [this, app] { app->RunHandler(onClick_); });
}

StaticText::StaticText(Form& form, std::string_view name, std::string_view caption)
    : QLabel(TranslatedCaption(caption), &form.Widget()), Control(static_cast<QWidget&>(*this)) {
  setObjectName(FromUtf8(name));
  form.AddControl(name, *this);
}

RadioButton::RadioButton(Form& form, std::string_view name, std::string_view caption, bool checked)
    : QRadioButton(TranslatedCaption(caption), &form.Widget()),
      Control(static_cast<QWidget&>(*this)) {
  setObjectName(FromUtf8(name));
  form.AddControl(name, *this);
  setChecked(checked);
}

TrackBar::TrackBar(Form& form, std::string_view name, BarOrientation orientation, int minimum,
                   int maximum, int position)
    : QSlider(orientation == BarOrientation::Vertical ? Qt::Vertical : Qt::Horizontal,
              &form.Widget()),
      Control(static_cast<QWidget&>(*this)) {
  setObjectName(FromUtf8(name));
  form.AddControl(name, *this);
  setRange(minimum, maximum);
  setValue(position);
  setTickInterval(1);
  setPageStep(1);
  setTickPosition(orientation == BarOrientation::Vertical ? QSlider::TicksRight
                                                          : QSlider::TicksBelow);
}

void TrackBar::SetInverted(bool inverted) {
  setInvertedAppearance(inverted);
  setInvertedControls(inverted);
}

Timer::Timer(Form& form, int intervalMs, bool enabled) : timer_(new QTimer(&form.Widget())) {
  timer_->setTimerType(Qt::PreciseTimer);
  timer_->setInterval(intervalMs);
  Application* app = &form.App();
  QObject::connect(timer_, &QTimer::timeout, timer_, [this, app] { app->RunHandler(onTimer_); });
  if (enabled) timer_->start();
}

int Timer::Interval() const {
  return timer_->interval();
}

void Timer::SetInterval(int ms) {
  if (ms != timer_->interval()) timer_->setInterval(ms);
}

OneShotTimer::OneShotTimer(Application& app, Handler onTimeout)
    : timer_(std::make_unique<QTimer>()), onTimeout_(std::move(onTimeout)) {
  timer_->setSingleShot(true);
  QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(),
                   [this, &app] { app.RunHandler(onTimeout_); });
}

OneShotTimer::~OneShotTimer() = default;

void OneShotTimer::Start(int ms) {
  timer_->start(ms);
}

void OneShotTimer::Stop() {
  timer_->stop();
}

bool OneShotTimer::Active() const {
  return timer_->isActive();
}

}  // namespace platform
