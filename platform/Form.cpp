#include "platform/Form.h"

#include <QCloseEvent>

#include "platform/Application.h"

namespace platform {

Form::Form(Application& app) : app_(&app) {}

void Form::SetCaption(std::string_view utf8) {
  setWindowTitle(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}
std::string Form::Caption() const {
  return windowTitle().toStdString();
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
void Form::SetClientWidth(int w) {
  resize(w, height());
}
void Form::SetClientHeight(int h) {
  resize(width(), h);
}
int Form::ClientWidth() const {
  return width();
}
int Form::ClientHeight() const {
  return height();
}
void Form::Show() {
  show();
}
void Form::Hide() {
  hide();
}

void Form::closeEvent(QCloseEvent* event) {
  if (app_->MainForm() == this) app_->Terminate();
  event->accept();  // any other form is only hidden
}

}  // namespace platform
