// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/snapshot/Layout.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenuBar>
#include <QWidget>

#include "platform/Form.h"
#include "platform/qt/FormWidget.h"

namespace snapshot {
namespace {

// The control's name and its place: "NAME (x,y WxH)".
std::string Name(const QWidget* control) {
  const QRect g = control->geometry();
  return control->objectName().toStdString() + " (" + std::to_string(g.x()) + ',' +
         std::to_string(g.y()) + ' ' + std::to_string(g.width()) + 'x' +
         std::to_string(g.height()) + ')';
}

// The caption a label or a button shows, empty for other controls.
QString Caption(const QWidget* control) {
  if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  return {};
}

}  // namespace

std::vector<std::string> LayoutFaults(const platform::Application& app) {
  std::vector<std::string> faults;
  for (const auto& form : app.Forms()) {
    const QList<QWidget*> found = form->Widget().findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    std::vector<const QWidget*> controls;
    for (const QWidget* control : found)
      if (!control->isWindow() && qobject_cast<const QMenuBar*>(control) == nullptr)
        controls.push_back(control);
    // A view window holds only its panel with the image; it fills the form.
    if (controls.size() <= 1) continue;
    // The client area, below the menu bar.
    const QRect inner = QRect(0, form->ClientTop(), form->ClientWidth(), form->ClientHeight())
                            .adjusted(0, 0, -kLayoutMargin, -kLayoutMargin);
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const QWidget* control = controls[i];
      if (!inner.contains(control->geometry())) faults.push_back("outside " + Name(control));
      for (std::size_t j = i + 1; j < controls.size(); ++j)
        if (control->geometry().intersects(controls[j]->geometry()))
          faults.push_back("overlap " + Name(control) + ' ' + Name(controls[j]));
      const QString caption = Caption(control);
      if (!caption.isEmpty() &&
          (control->width() < control->fontMetrics().horizontalAdvance(caption) ||
           control->height() < control->fontMetrics().height()))
        faults.push_back("cut " + Name(control));
    }
  }
  return faults;
}

}  // namespace snapshot
