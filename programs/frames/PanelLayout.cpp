#include "programs/frames/PanelLayout.h"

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
  auto& first = Label(form, "CreditLabel1", "Descriptive geometry", x, y);
  auto& second = Label(form, "CreditLabel2", "teaching programs", x, y + 10);
  for (auto* label : {&first, &second}) {
    label->setFont(small);
    label->adjustSize();
  }
  if (lines == CreditLines::One) second.move(first.geometry().right() + 5, first.y());
}

double Number(const platform::EditField& field) {
  return platform::ReadNumber(field.Text());
}

}  // namespace frames
