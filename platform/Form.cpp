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

namespace platform {

Form::Form(Application& app) : app_(&app) {}

void Form::SetCaption(std::string_view utf8) {
  setWindowTitle(TranslatedCaption(utf8));
}
std::string Form::Caption() const {
  return windowTitle().toStdString();
}
void Form::SetPosition(int left, int top) {
  move(left, top);
}
void Form::SetLeft(int left) {
  move(left, y());
}
void Form::SetTop(int top) {
  move(x(), top);
}
int Form::Left() const {
  return x();
}
int Form::Top() const {
  return y();
}
namespace {
int Scaled(int size, double k) {
  return static_cast<int>(size * k + 0.5);
}
}  // namespace
void Form::SetClientWidth(int w) {
  resize(Scaled(w, clientScale_), height());
}
void Form::SetClientHeight(int h) {
  resize(width(), clientTop_ + Scaled(h, clientScale_));
}
void Form::SetClientScale(double k) {
  const int w = ClientWidth(), h = ClientHeight();
  clientScale_ = k;
  resize(Scaled(w, k), clientTop_ + Scaled(h, k));
}
void Form::SetOuterSize(int w, int h) {
  resize(std::max(w - kFrameWidth, 0), clientTop_ + std::max(h - kFrameHeight, 0));
}
int Form::ClientWidth() const {
  return Scaled(width(), 1 / clientScale_);
}
int Form::ClientHeight() const {
  return Scaled(height() - clientTop_, 1 / clientScale_);
}
void Form::SetFont(FontSize size) {
  QFont font = this->font();
  if (size.pixels > 0) font.setPixelSize(size.pixels);
  if (size.points > 0) font.setPointSize(size.points);
  if (size.bold) font.setBold(true);
  setFont(font);
}
void Form::Show() {
  show();
}
void Form::Hide() {
  hide();
}

void Form::ArrangeTabOrder() {
  struct Stop {
    QWidget* widget;
    QRect box;  // in the form's coordinates
    int row = 0;
  };
  std::vector<Stop> stops;
  for (QWidget* widget : findChildren<QWidget*>()) {
    if ((widget->focusPolicy() & Qt::TabFocus) == 0 || widget->window() != this) continue;
    stops.push_back({widget, QRect(widget->mapTo(this, QPoint(0, 0)), widget->size())});
  }
  std::stable_sort(stops.begin(), stops.end(),
                   [](const Stop& a, const Stop& b) { return a.box.top() < b.box.top(); });
  int row = 0;
  int rowBottom = 0;  // the upper half of the row's first control ends here
  for (std::size_t i = 0; i < stops.size(); ++i) {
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
  for (const auto& sequence : tabSequences_)
    for (std::size_t i = 1; i < sequence.size(); ++i)
      QWidget::setTabOrder(sequence[i - 1]->widget_, sequence[i]->widget_);
}

void Form::SetTabSequence(std::vector<const Control*> sequence) {
  tabSequences_.push_back(std::move(sequence));
}

QMenuBar* Form::MenuBar() {
  if (menuBar_ != nullptr) return menuBar_;
  const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  menuBar_ = new QMenuBar(this);           // owned by the form
  menuBar_->addMenu(QStringLiteral("X"));  // a bar with a menu measures its full height
  clientTop_ = menuBar_->sizeHint().height();
  menuBar_->clear();
  menuBar_->setGeometry(0, 0, width(), clientTop_);
  for (QWidget* control : controls)
    if (!control->isWindow()) control->move(control->x(), control->y() + clientTop_);
  resize(width(), height() + clientTop_);
  menuBar_->show();
  return menuBar_;
}

QMenu* Form::AddMenu(const QString& title) {
  return MenuBar()->addMenu(title);
}

void Form::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (menuBar_ != nullptr) menuBar_->resize(width(), clientTop_);
}

void Form::closeEvent(QCloseEvent* event) {
  if (app_->MainForm() == this) app_->Terminate();
  event->accept();  // any other form is only hidden
}

}  // namespace platform
