// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/frames/PanelLayout.h"

#include <QCoreApplication>
#include <QFont>

#include "platform/core/NumberText.h"

namespace frames {

void SetPanelFont(platform::Form& form) {
  QFont small = form.font();
  small.setPixelSize(10);
  form.setFont(small);
}

platform::StaticText& Label(platform::Form& form, std::string_view name, std::string_view caption,
                            int x, int y) {
  auto* label = new platform::StaticText(form, name, caption);  // owned by the form
  label->move(x, y + 3);
  label->adjustSize();
  return *label;
}

platform::EditField& Field(platform::Form& form, std::string_view name, std::string_view text,
                           int x, int y, int width) {
  auto* field = new platform::EditField(form, name, text);  // owned by the form
  field->setGeometry(x, y, width, kFieldHeight);
  return *field;
}

platform::Button& PushButton(platform::Form& form, std::string_view name, std::string_view caption,
                             int x, int y) {
  auto* button = new platform::Button(form, name, caption);  // owned by the form
  button->setGeometry(x, y, kButtonWidth, kButtonHeight);
  return *button;
}

void CreditLabel(platform::Form& form, int x, int y, CreditLines lines) {
  QFont small = form.font();
  small.setPointSize(6);
  auto& first =
      Label(form, "CreditLabel1", QT_TRANSLATE_NOOP("Panel", "Descriptive geometry"), x, y);
  auto& second =
      Label(form, "CreditLabel2", QT_TRANSLATE_NOOP("Panel", "teaching programs"), x, y + 10);
  for (auto* label : {&first, &second}) {
    label->setFont(small);
    label->adjustSize();
  }
  if (lines == CreditLines::One) second.move(first.geometry().right() + 5, first.y());
}

std::string EndlessRangeText(std::string_view variable) {
  //: %1 is the name of a parameter or variable of the surface, as r, s, x, y, fi or psi.
  return QCoreApplication::translate(
             "Error",
             "Cannot sample the range of %1: the step is zero or too small to reach the upper "
             "limit.")
      .arg(QString::fromUtf8(variable.data(), static_cast<qsizetype>(variable.size())))
      .toStdString();
}

double Number(const platform::EditField& field) {
  return platform::ReadNumber(field.Text());
}

}  // namespace frames
