// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The widget of a form (platform/Form.h): the top-level window whose
// children are the form's controls. For the platform, the help layer, the
// tools and the tests.

#include <QString>
#include <QWidget>

#include "platform/Form.h"

class QMenu;
class QMenuBar;

namespace platform {

class FormWidget : public QWidget {
 public:
  explicit FormWidget(Form& form) : form_(&form) {}
  Form& Owner() const { return *form_; }
  int ClientTop() const { return clientTop_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend QMenuBar* MenuBar(Form& form);

  Form* form_;
  QMenuBar* menuBar_ = nullptr;  // owned by the widget
  int clientTop_ = 0;
};

// The form's menu bar above the client area, made on first use: the form
// grows by the bar's height and every control keeps its place in the
// client area.
QMenuBar* MenuBar(Form& form);
// A menu appended to the form's menu bar.
QMenu* AddMenu(Form& form, const QString& title);

}  // namespace platform
