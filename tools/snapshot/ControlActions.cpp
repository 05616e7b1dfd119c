// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/snapshot/ControlActions.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <charconv>
#include <iostream>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/qt/ControlWidgets.h"
#include "platform/qt/FormWidget.h"
#include "tools/snapshot/Layout.h"

namespace snapshot {
namespace {

// Carries out single actions on a running program's controls: filling, leaving and printing
// fields, switching boxes, moving the track bar, pressing buttons, and reporting or saving what
// the forms show. A handler that names a control looks it up through FindControl, which goes
// through the forms in order and returns the first control with both that name and the requested
// type, or null. A failed lookup changes nothing and returns false with a message in error.
// Reports go to standard output and are flushed before the handler returns, so they keep the order
// of the actions.
template <class Control>
Control* FindControl(const platform::Application& app, std::string_view name) {
  for (const auto& form : app.Forms())
    if (auto* control = form->Find<Control>(name)) return control;
  return nullptr;
}

}  // namespace

// Splits at the first '=', so the text may itself contain more: "EditX1=2" gives the name "EditX1"
// and the text "2". Nothing after the '=' empties the field. Only the text is set here; leaving
// the field and pressing Enter in it are separate actions.
bool SetFieldText(platform::Application& app, const Action& action, std::string& error) {
  const auto equals = action.arg.find('=');
  auto* field = FindControl<platform::EditField>(app, action.arg.substr(0, equals));
  if (field == nullptr) return Unknown(action, "field", error);
  const std::string_view text = action.arg.substr(equals + 1);
  field->Widget().setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  return true;
}

bool LeaveField(platform::Application& app, const Action& action, std::string& error) {
  auto* field = FindControl<platform::EditField>(app, action.arg);
  if (field == nullptr) return Unknown(action, "field", error);
  field->Leave();
  return true;
}

bool EnterField(platform::Application& app, const Action& action, std::string& error) {
  auto* field = FindControl<platform::EditField>(app, action.arg);
  if (field == nullptr) return Unknown(action, "field", error);
  // The key as the user types it into the field.
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  // sendEvent delivers before it returns and does not take ownership, so the key can live on the
  // stack and its effects are in place for the next action.
  QCoreApplication::sendEvent(&field->Widget(), &key);
  return true;
}

bool PrintField(platform::Application& app, const Action& action, std::string& error) {
  // "sheet" is a reserved word tested before the field lookup. It prints the mapping of the first
  // form that has a non-empty one, and fails if none has.
  if (action.arg == "sheet") {
    for (const auto& form : app.Forms())
      if (const std::string mapping = form->SheetMapping(); !mapping.empty()) {
        std::cout << mapping << std::endl;
        return true;
      }
    return Unknown(action, "sheet drawn", error);
  }
  const auto* field = FindControl<platform::EditField>(app, action.arg);
  if (field == nullptr) return Unknown(action, "field", error);
  // The printed line has the same FIELD=TEXT form that SetFieldText takes, so a line such as
  // "EditAlfa=80" can be passed back as an action to restore the value.
  std::cout << action.arg << '=' << field->Widget().text().toStdString() << std::endl;
  return true;
}

bool PrintHint(platform::Application& app, const Action& action, std::string& error) {
  const auto* field = FindControl<platform::EditField>(app, action.arg);
  if (field == nullptr) return Unknown(action, "field", error);
  std::cout << "hint " << action.arg << ": " << field->Hint() << std::endl;
  return true;
}

// Serves both kinds of control. A check box is tried first, so the message about a radio button
// means that neither kind has this name.
bool CheckRadio(platform::Application& app, const Action& action, std::string& error) {
  if (auto* box = FindControl<platform::CheckBox>(app, action.arg)) {
    box->SetChecked(true);
    return true;
  }
  auto* radio = FindControl<platform::RadioButton>(app, action.arg);
  if (radio == nullptr) return Unknown(action, "radio button", error);
  radio->SetChecked(true);
  return true;
}

// Accepts check boxes only; the name of a radio button is reported as unknown.
bool UncheckBox(platform::Application& app, const Action& action, std::string& error) {
  auto* box = FindControl<platform::CheckBox>(app, action.arg);
  if (box == nullptr) return Unknown(action, "check box", error);
  box->SetChecked(false);
  return true;
}

bool SetTrack(platform::Application& app, const Action& action, std::string& error) {
  auto* bar = FindControl<platform::TrackBar>(app, "TrackBar1");
  const std::string_view arg = action.arg;
  int position = 0;
  const auto parsed = std::from_chars(arg.data(), arg.data() + arg.size(), position);
  if (bar == nullptr) return Unknown(action, "control TrackBar1", error);
  // The whole argument must be a number: "12a" stops at the 'a' and is refused, as are empty text
  // and a value too large for int. "-5" parses, and no range is checked here.
  if (parsed.ec != std::errc() || parsed.ptr != arg.data() + arg.size())
    return Unknown(action, "track position", error);
  bar->SetPosition(position);
  return true;
}

bool PressButton(platform::Application& app, const Action& action, std::string& error) {
  auto* button = FindControl<platform::Button>(app, action.arg);
  if (button == nullptr) return Unknown(action, "button", error);
  button->Click();
  return true;
}

// One line per control a user can operate, form by form in creation order
// after the form's "window CAPTION": "field NAME", "button NAME CAPTION",
// "radio NAME CAPTION", "label NAME CAPTION", "track NAME", each followed by
// " disabled" when it takes no input; then "enter NAME" for the button that
// Enter in a field presses.
bool ListControls(platform::Application& app, const Action&, std::string&) {
  for (const auto& form : app.Forms()) {
    std::cout << "window " << form->Caption() << '\n';
    // findChildren searches at every depth, so controls nested in panels are found too.
    for (const QWidget* widget : form->Widget().findChildren<QWidget*>()) {
      const platform::Control* control = platform::ControlOf(*widget);
      // Widgets that do not belong to a platform control are passed over.
      if (control == nullptr) continue;
      const std::string name = widget->objectName().toStdString();
      // Carries the line end as well, so every printing case must finish with it. Qt also reports
      // a widget as disabled when a parent of it is.
      const char* const state = widget->isEnabled() ? "\n" : " disabled\n";
      switch (control->Kind()) {
        case platform::ControlKind::EditField:
          std::cout << "field " << name << state;
          break;
        case platform::ControlKind::Button:
          std::cout << "button " << name << ' '
                    << control->As<platform::Button>()->Widget().text().toStdString() << state;
          break;
        case platform::ControlKind::RadioButton:
          std::cout << "radio " << name << ' '
                    << control->As<platform::RadioButton>()->Widget().text().toStdString() << state;
          break;
        case platform::ControlKind::CheckBox:
          std::cout << "check " << name << ' '
                    << control->As<platform::CheckBox>()->Widget().text().toStdString() << state;
          break;
        case platform::ControlKind::StaticText:
          std::cout << "label " << name << ' '
                    << control->As<platform::StaticText>()->Widget().text().toStdString() << state;
          break;
        case platform::ControlKind::TrackBar:
          std::cout << "track " << name << state;
          break;
        case platform::ControlKind::Image:
        case platform::ControlKind::Panel:
          break;
      }
    }
  }
  // A second pass, so that the "enter" lines follow the controls of all forms.
  for (const auto& form : app.Forms())
    if (const platform::Button* enter = form->EnterButton())
      std::cout << "enter " << enter->Widget().objectName().toStdString() << '\n';
  std::cout << std::flush;
  return true;
}

// "layout ok" or one line per fault, for a test to read.
bool PrintLayout(platform::Application& app, const Action&, std::string&) {
  // Faults are output, not a failure: the action still succeeds and later actions run.
  const std::vector<std::string> faults = LayoutFaults(app);
  for (const std::string& fault : faults) std::cout << "layout " << fault << '\n';
  if (faults.empty()) std::cout << "layout ok\n";
  std::cout << std::flush;
  return true;
}

// The centre of a button in its form, where a click presses it.
bool PrintWhere(platform::Application& app, const Action& action, std::string& error) {
  const auto* button = FindControl<platform::Button>(app, action.arg);
  if (button == nullptr) return Unknown(action, "button", error);
  // QRect counts whole pixels and rounds down: a button with left 10 and width 75 has its right
  // edge at 84, giving x = 47.
  const QPoint centre = button->Widget().geometry().center();
  std::cout << action.arg << ' ' << centre.x() << ' ' << centre.y() << std::endl;
  return true;
}

// The control panel as it looks on screen, as an image file.
bool SavePanel(platform::Application& app, const Action& action, std::string& error) {
  // The start button serves only to reach its top-level window, which is what gets saved. The null
  // test must come first in the condition below. Qt picks the image format from the file name's
  // suffix, so an unsupported suffix fails with the same message as a missing button or an
  // unwritable file.
  const auto* start = FindControl<platform::Button>(app, "Start_Button");
  const std::string_view arg = action.arg;
  if (start == nullptr ||
      !start->Widget().window()->grab().save(QString::fromUtf8(arg.data(), arg.size()))) {
    error = "cannot save the panel to " + std::string(arg);
    return false;
  }
  return true;
}

}  // namespace snapshot
