// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Form.h"

#include <QCloseEvent>
#include <QFont>
#include <QMenuBar>
#include <QResizeEvent>
#include <algorithm>
#include <vector>

#include "platform/Application.h"
#include "platform/Translation.h"
#include "platform/VisibilityChoice.h"
#include "platform/qt/FormWidget.h"
#include "platform/qt/Widgets.h"

namespace platform {

// Keeps a form's window measured by its client area: the client setters multiply sizes by
// clientScale_ and heights also gain the strip that the menu bar takes, and the client getters
// undo both. Qt's resize and close events come back through FormWidget to the form's OnResize and
// OnClose. Controls are registered by name as they are added, and ArrangeTabOrder reads the
// widgets' places at the moment of the call, so it belongs after the layout.
Form::Form(Application& app) : app_(&app), widget_(std::make_unique<FormWidget>(*this)) {}

Form::~Form() = default;

bool Form::Visible() const {
  return widget_->isVisible();
}

int Form::ClientTop() const {
  return widget_->ClientTop();
}

void Form::AddControl(std::string_view name, Control& control) {
  controls_.push_back({std::string(name), &control});
  // A control that goes before the form is found no more.
  QObject::connect(&WidgetOf(control), &QObject::destroyed, widget_.get(), [this, &control] {
    // Only the address is compared: QObject emits destroyed after the widget's own fields, the
    // control among them, are gone.
    std::erase_if(controls_, [&control](const Named& named) { return named.control == &control; });
  });
}

void Form::SetCaption(std::string_view utf8) {
  widget_->setWindowTitle(TranslatedCaption(utf8));
}
std::string Form::Caption() const {
  return widget_->windowTitle().toStdString();
}
void Form::SetPosition(int left, int top) {
  widget_->move(left, top);
}
void Form::SetLeft(int left) {
  widget_->move(left, widget_->y());
}
void Form::SetTop(int top) {
  widget_->move(widget_->x(), top);
}
int Form::Left() const {
  return widget_->x();
}
int Form::Top() const {
  return widget_->y();
}
namespace {
// Rounds to the nearest whole for sizes from 0 up: 5 at 1.5 is 7.5, plus 0.5, cut to 8.
int Scaled(int size, double k) {
  return static_cast<int>(size * k + 0.5);
}
}  // namespace
void Form::SetClientWidth(int w) {
  widget_->resize(Scaled(w, clientScale_), widget_->height());
}
void Form::SetClientHeight(int h) {
  widget_->resize(widget_->width(), ClientTop() + Scaled(h, clientScale_));
}
void Form::SetClientScale(double k) {
  // Read with the old scale before it changes, so the client size keeps its value: 100 wide at
  // scale 1 becomes 150 pixels at 1.5 and reads back as 100.
  const int w = ClientWidth(), h = ClientHeight();
  clientScale_ = k;
  widget_->resize(Scaled(w, k), ClientTop() + Scaled(h, k));
}
void Form::SetOuterSize(int w, int h) {
  // The outer size is taken in pixels without the client scale; one smaller than the frame gives
  // 0, not a negative size.
  widget_->resize(std::max(w - kFrameWidth, 0), ClientTop() + std::max(h - kFrameHeight, 0));
}
int Form::ClientWidth() const {
  return Scaled(widget_->width(), 1 / clientScale_);
}
int Form::ClientHeight() const {
  return Scaled(widget_->height() - ClientTop(), 1 / clientScale_);
}
void Form::SetFont(FontSize size) {
  widget_->setFont(Sized(widget_->font(), size));
}
void Form::Show() {
  widget_->show();
}
void Form::Hide() {
  widget_->hide();
}

void Form::ArrangeTabOrder() {
  struct Stop {
    QWidget* widget;
    QRect box;  // in the form's coordinates
    int row = 0;
  };
  std::vector<Stop> stops;
  for (QWidget* widget : widget_->findChildren<QWidget*>()) {
    if ((widget->focusPolicy() & Qt::TabFocus) == 0 || widget->window() != widget_.get()) continue;
    stops.push_back({widget, QRect(widget->mapTo(widget_.get(), QPoint(0, 0)), widget->size())});
  }
  std::stable_sort(stops.begin(), stops.end(),
                   [](const Stop& a, const Stop& b) { return a.box.top() < b.box.top(); });
  int row = 0;
  int rowBottom = 0;  // the upper half of the row's first control ends here
  for (std::size_t i = 0; i < stops.size(); ++i) {
    // A control joins the row while its top lies above the middle of the row's first control. With
    // that one at 10 and 20 high, a top of 14 joins and a top of 20 starts a new row. The minimum
    // of 1 keeps equal tops together when the first control has almost no height.
    if (i == 0 || stops[i].box.top() >= rowBottom) {
      row = static_cast<int>(i);
      rowBottom = stops[i].box.top() + std::max(1, stops[i].box.height() / 2);
    }
    stops[i].row = row;
  }
  std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) {
    return a.row != b.row ? a.row < b.row : a.box.left() < b.box.left();
  });
  for (std::size_t i = 1; i < stops.size(); ++i)
    QWidget::setTabOrder(stops[i - 1].widget, stops[i].widget);
  // These go last, so that a listed sequence overrides the order found from the positions.
  for (const auto& sequence : tabSequences_)
    for (std::size_t i = 1; i < sequence.size(); ++i)
      QWidget::setTabOrder(sequence[i - 1]->widget_, sequence[i]->widget_);
}

QMenuBar* MenuBar(Form& form) {
  FormWidget& widget = form.Widget();
  if (widget.menuBar_ != nullptr) return widget.menuBar_;
  // Taken before the bar exists, so that the bar is not moved down with the controls.
  const QList<QWidget*> controls = widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  widget.menuBar_ = new QMenuBar(&widget);        // owned by the widget
  widget.menuBar_->addMenu(QStringLiteral("X"));  // a bar with a menu measures its full height
  widget.clientTop_ = widget.menuBar_->sizeHint().height();
  widget.menuBar_->clear();
  widget.menuBar_->setGeometry(0, 0, widget.width(), widget.clientTop_);
  for (QWidget* control : controls)
    if (!control->isWindow()) control->move(control->x(), control->y() + widget.clientTop_);
  // clientTop_ is set by now, so OnResize reads the same client height as before the bar.
  widget.resize(widget.width(), widget.height() + widget.clientTop_);
  widget.menuBar_->show();
  return widget.menuBar_;
}

QMenu* AddMenu(Form& form, const QString& title) {
  return MenuBar(form)->addMenu(title);
}

void FormWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (menuBar_ != nullptr) menuBar_->resize(width(), clientTop_);
  form_->OnResize();
}

void FormWidget::closeEvent(QCloseEvent* event) {
  form_->OnClose();
  if (form_->App().MainForm() == form_) form_->App().Terminate();
  event->accept();  // any other form is only hidden
}

}  // namespace platform
