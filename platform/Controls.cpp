// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Controls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Translation.h"
#include "platform/core/Codepage.h"
#include "platform/qt/ControlWidgets.h"
#include "platform/qt/FormWidget.h"

namespace platform {
namespace {

// The length goes along with the pointer, since a string_view need not end in a zero byte.
QString FromUtf8(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

// The widget classes here derive from both a Qt widget and ControlWidget, so the dynamic_cast goes
// sideways from one base to the other. A plain Qt widget, such as the label of a hint balloon,
// gives nullptr.
Control* ControlOf(const QWidget& widget) {
  const auto* owner = dynamic_cast<const ControlWidget*>(&widget);
  return owner != nullptr ? &owner->Owned() : nullptr;
}

// Bases are built before members: ControlWidget gets a reference to field_ before field_ exists,
// so its constructor may keep the reference but not use the control. The other control widgets
// follow the same pattern.
EditWidget::EditWidget(Form& form)
    : QLineEdit(&form.Widget()), ControlWidget(field_), field_(*this, form) {}

EditField::EditField(EditWidget& widget, Form& form)
    : Control(widget, kKind), widget_(&widget), form_(&form) {}

// The control is a member of its widget, so the returned reference holds until the form's widget
// deletes its children.
EditField& EditField::Create(Form& form, std::string_view name, std::string_view utf8Text) {
  auto* widget = new EditWidget(form);  // owned by the form's widget
  widget->setObjectName(FromUtf8(name));
  form.AddControl(name, widget->field_);
  widget->setText(FromUtf8(utf8Text));
  widget->setToolTip(NumberFieldToolTip());
  return widget->field_;
}

std::string EditField::Text() const {
  return Utf8ToCodepage(widget_->text().toStdString());
}

// QLineEdit::setText does not emit textEdited, so text set by the program leaves a visible balloon
// up.
void EditField::SetText(std::string_view cpText) {
  widget_->setText(QString::fromStdString(CodepageToUtf8(cpText)));
}

std::string EditField::TypedText() const {
  return widget_->text().toStdString();
}
void EditField::SetTypedText(std::string_view utf8) {
  widget_->setText(FromUtf8(utf8));
}
bool EditField::Enabled() const {
  return widget_->isEnabled();
}

void EditField::SetEnabled(bool enabled) {
  widget_->setEnabled(enabled);
}

// The order matters: OnExit may rewrite the text, and the hint must be worked out from what the
// field holds afterwards.
void EditField::Leave() {
  form_->App().RunHandler(onExit_);
  UpdateHint();
}

void EditField::ShowHint() {
  widget_->ShowBalloon(FromUtf8(hint_));
}

// A negative from ignores count and only puts the cursor at the end; Focus(2, 3) selects the
// characters at 2, 3 and 4. A field that loses the focus through this call counts as left, so its
// OnExit runs.
void EditField::Focus(int from, int count) {
  widget_->setFocus(Qt::OtherFocusReason);
  if (from < 0)
    widget_->end(false);
  else
    widget_->setSelection(from, count);
}

// The balloon is made at the first hint that is not empty and reused from then on; an empty text
// only hides it.
void EditWidget::ShowBalloon(const QString& text) {
  if (text.isEmpty()) {
    if (balloon_ != nullptr) balloon_->hide();
    return;
  }
  // The balloon is a child of the form, not of the field, which would clip it. Its position is
  // thus in the same coordinates as the field's geometry().
  QWidget* form = parentWidget();
  if (balloon_ == nullptr) {
    balloon_ = new QLabel(form);
    // Typing makes the hint stale: it goes until the field is left again.
    QObject::connect(this, &QLineEdit::textEdited, balloon_, &QWidget::hide);
    // Clicks go through to the controls the balloon covers.
    balloon_->setAttribute(Qt::WA_TransparentForMouseEvents);
    balloon_->setWordWrap(true);
    balloon_->setFrameStyle(QFrame::Box | QFrame::Plain);
    balloon_->setMargin(2);
    balloon_->setAutoFillBackground(true);
    QPalette palette = balloon_->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 225));
    palette.setColor(QPalette::WindowText, Qt::black);
    balloon_->setPalette(palette);
  }
  balloon_->setText(text);
  const int margin = 4;
  // One line as wide as the text needs, wrapped where the form is narrower.
  const QMargins frame = balloon_->contentsMargins();
  // Text, label margin on both sides, frame and 2 pixels to spare: a text of 150 pixels with frame
  // margins of 1 and 1 gives 150 + 4 + 2 + 2 = 158.
  const int natural = balloon_->fontMetrics().horizontalAdvance(text) + 2 * balloon_->margin() +
                      frame.left() + frame.right() + 2;
  // At least as wide as the field, but the form's limit wins: with a form of 200, a field of 60
  // and a natural width of 250 it is min(192, 250) = 192, and the text wraps.
  const int width = std::min(form->width() - 2 * margin, std::max(this->width(), natural));
  balloon_->setFixedWidth(width);
  // The height of wrapped text depends on the width, so the width has to be settled first.
  const int height = balloon_->heightForWidth(width);
  balloon_->setFixedHeight(height);
  const QRect field = geometry();
  // Keeps the balloon inside both margins: in a form of 200, a balloon of 120 for a field at 100
  // moves left to 76.
  const int left = std::clamp(field.left(), margin, form->width() - margin - width);
  const int above = field.top() - height - 1;
  // Above the field if that stays clear of the menu bar, else below it. QRect::bottom() is the
  // last row inside, so + 2 leaves one row free: a field at 50 with height 20 ends at row 69, and
  // the balloon starts at 71.
  const int top = above >= field_.form_->Widget().ClientTop() ? above : field.bottom() + 2;
  balloon_->move(left, top);
  // Controls made after the balloon would otherwise be drawn over it.
  balloon_->raise();
  balloon_->show();
}

void EditWidget::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // A field that gets the focus is not hidden by another field's balloon.
  for (EditWidget* other : parentWidget()->findChildren<EditWidget*>(Qt::FindDirectChildrenOnly))
    if (other != this && other->balloon_ != nullptr && other->balloon_->isVisible() &&
        other->balloon_->geometry().intersects(geometry()))
      other->balloon_->hide();
}

// Other reasons, such as Tab, a mouse click or EditField::Focus, count as leaving.
void EditWidget::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Switching to another window or a popup is not leaving the field.
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
    field_.Leave();
}

// Enter does not move the focus, so no focusOutEvent comes and Leave is called here, before the
// click, so that the button's handler finds OnExit's work done. OnExit can run again when the
// focus really moves. Without an Enter button the key goes to QLineEdit.
void EditWidget::keyPressEvent(QKeyEvent* event) {
  Button* enter = field_.form_->EnterButton();
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && enter != nullptr) {
    field_.Leave();
    enter->Click();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

// The lambda looks up onClick_ at each click, so a handler set or replaced after creation takes
// effect.
ButtonWidget::ButtonWidget(Form& form, const QString& caption)
    : QPushButton(caption, &form.Widget()), ControlWidget(button_), button_(*this) {
  Application* app = &form.App();
  QObject::connect(this, &QPushButton::clicked, this,
                   [this, app] { app->RunHandler(button_.onClick_); });
}

Button::Button(ButtonWidget& widget) : Control(widget, kKind), widget_(&widget) {}

Button& Button::Create(Form& form, std::string_view name, std::string_view caption) {
  auto* widget = new ButtonWidget(form, TranslatedCaption(caption));  // owned by the form's widget
  widget->setObjectName(FromUtf8(name));
  form.AddControl(name, widget->button_);
  return widget->button_;
}

// QPushButton::click emits clicked, so this takes the same way to the handler as the mouse; on a
// disabled button it does nothing.
void Button::Click() {
  widget_->click();
}

LabelWidget::LabelWidget(Form& form, const QString& caption)
    : QLabel(caption, &form.Widget()), ControlWidget(text_), text_(*this) {}

StaticText::StaticText(LabelWidget& widget) : Control(widget, kKind), widget_(&widget) {}

StaticText& StaticText::Create(Form& form, std::string_view name, std::string_view caption) {
  auto* widget = new LabelWidget(form, TranslatedCaption(caption));  // owned by the form's widget
  widget->setObjectName(FromUtf8(name));
  form.AddControl(name, widget->text_);
  return widget->text_;
}

RadioWidget::RadioWidget(Form& form, const QString& caption)
    : QRadioButton(caption, &form.Widget()), ControlWidget(radio_), radio_(*this) {}

RadioButton::RadioButton(RadioWidget& widget) : Control(widget, kKind), widget_(&widget) {}

// Qt makes radio buttons with the same parent exclusive, and here the parent is the form's widget:
// checking one unchecks the form's others.
RadioButton& RadioButton::Create(Form& form, std::string_view name, std::string_view caption,
                                 bool checked) {
  auto* widget = new RadioWidget(form, TranslatedCaption(caption));  // owned by the form's widget
  widget->setObjectName(FromUtf8(name));
  form.AddControl(name, widget->radio_);
  widget->setChecked(checked);
  return widget->radio_;
}

bool RadioButton::Checked() const {
  return widget_->isChecked();
}

// Among several radio buttons, false has no effect on the checked one; check another instead.
void RadioButton::SetChecked(bool checked) {
  widget_->setChecked(checked);
}

CheckWidget::CheckWidget(Form& form, const QString& caption)
    : QCheckBox(caption, &form.Widget()), ControlWidget(check_), check_(*this) {}

CheckBox::CheckBox(CheckWidget& widget) : Control(widget, kKind), widget_(&widget) {}

CheckBox& CheckBox::Create(Form& form, std::string_view name, std::string_view caption,
                           bool checked) {
  auto* widget = new CheckWidget(form, TranslatedCaption(caption));  // owned by the form's widget
  widget->setObjectName(FromUtf8(name));
  form.AddControl(name, widget->check_);
  widget->setChecked(checked);
  return widget->check_;
}

bool CheckBox::Checked() const {
  return widget_->isChecked();
}

void CheckBox::SetChecked(bool checked) {
  widget_->setChecked(checked);
}

TrackWidget::TrackWidget(Form& form, Qt::Orientation orientation)
    : QSlider(orientation, &form.Widget()), ControlWidget(bar_), bar_(*this) {}

TrackBar::TrackBar(TrackWidget& widget) : Control(widget, kKind), widget_(&widget) {}

TrackBar& TrackBar::Create(Form& form, std::string_view name, BarOrientation orientation,
                           int minimum, int maximum, int position) {
  const bool vertical = orientation == BarOrientation::Vertical;
  // Owned by the form's widget.
  auto* widget = new TrackWidget(form, vertical ? Qt::Vertical : Qt::Horizontal);
  widget->setObjectName(FromUtf8(name));
  form.AddControl(name, widget->bar_);
  // The range comes before the value, because a slider limits its value to the range it has. With
  // 100 to 200 and position 150, setting the value first would cut it to the default maximum 99,
  // and the range would then lift it to 100.
  widget->setRange(minimum, maximum);
  widget->setValue(position);
  widget->setTickInterval(1);
  widget->setPageStep(1);
  widget->setTickPosition(vertical ? QSlider::TicksRight : QSlider::TicksBelow);
  return widget->bar_;
}

int TrackBar::Position() const {
  return widget_->value();
}

void TrackBar::SetPosition(int position) {
  widget_->setValue(position);
}

int TrackBar::Minimum() const {
  return widget_->minimum();
}
int TrackBar::Maximum() const {
  return widget_->maximum();
}
// The two go together: the first swaps the ends, the second turns keys and wheel to match.
void TrackBar::SetInverted(bool inverted) {
  widget_->setInvertedAppearance(inverted);
  widget_->setInvertedControls(inverted);
}

// The timers' Qt side.
class Timer::Ticks : public QTimer {
 public:
  using QTimer::QTimer;
};

// Defined only here, which keeps Qt out of the header; the destructor of OneShotTimer is in this
// file because unique_ptr needs the complete type to delete it.
class OneShotTimer::Wait : public QTimer {};

// The connection ends with ticks_, not with this Timer, whose onTimer_ the lambda reads: the Timer
// must live as long as ticks_ can fire.
Timer::Timer(Form& form, int intervalMs, bool enabled) : ticks_(new Ticks(&form.Widget())) {
  ticks_->setTimerType(Qt::PreciseTimer);
  ticks_->setInterval(intervalMs);
  Application* app = &form.App();
  QObject::connect(ticks_, &QTimer::timeout, ticks_, [this, app] { app->RunHandler(onTimer_); });
  if (enabled) ticks_->start();
}

int Timer::Interval() const {
  return ticks_->interval();
}

// QTimer::setInterval restarts a running period even for an equal value; repeated calls could then
// put off the tick again and again.
void Timer::SetInterval(int ms) {
  if (ms != ticks_->interval()) ticks_->setInterval(ms);
}

// listed_ comes last, so wait_ already exists when AnyActive can find this timer. The Wait has no
// parent; the unique_ptr alone owns it, and its connection ends with it.
OneShotTimer::OneShotTimer(Application& app, Handler onTimeout)
    : app_(app),
      wait_(std::make_unique<Wait>()),
      onTimeout_(std::move(onTimeout)),
      listed_(app, this) {
  wait_->setSingleShot(true);
  QObject::connect(wait_.get(), &QTimer::timeout, wait_.get(),
                   [this] { app_.RunHandler(onTimeout_); });
}

OneShotTimer::~OneShotTimer() = default;

// A new start drops the earlier wait: Start(100) and again Start(100) after 60 ms fires once, at
// 160 ms.
void OneShotTimer::Start(int ms) {
  wait_->start(ms);
}

void OneShotTimer::Stop() {
  wait_->stop();
}

// Already false while the handler runs, since a single-shot QTimer stops before it emits timeout;
// the handler may call Start again.
bool OneShotTimer::Active() const {
  return wait_->isActive();
}

}  // namespace platform
