// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "features/web/TestHook.h"

#include <charconv>
#include <functional>
#include <span>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/web/ControlWidgets.h"
#include "platform/web/Element.h"

namespace platform {
namespace {

template <class Kind>
Kind* FindControl(const Application& app, std::string_view name) {
  for (const auto& form : app.Forms())
    if (auto* control = form->Find<Kind>(name)) return control;
  return nullptr;
}

// Applies one action; false with why when it cannot.
using Verb = bool (*)(Application& app, std::string_view arg, std::string& out, std::string& why);

bool SetFieldText(Application& app, std::string_view arg, std::string& /*out*/, std::string& why) {
  const auto equals = arg.find('=');
  auto* field = FindControl<EditField>(app, arg.substr(0, equals));
  if (field == nullptr) return why = "no field " + std::string(arg.substr(0, equals)), false;
  page::SetText(WidgetOf(*field).Id(), arg.substr(equals + 1));
  return true;
}

bool LeaveField(Application& app, std::string_view arg, std::string& /*out*/, std::string& why) {
  auto* field = FindControl<EditField>(app, arg);
  if (field == nullptr) return why = "no field " + std::string(arg), false;
  field->Leave();
  return true;
}

bool EnterField(Application& app, std::string_view arg, std::string& /*out*/, std::string& why) {
  auto* field = FindControl<EditField>(app, arg);
  if (field == nullptr) return why = "no field " + std::string(arg), false;
  field->Widget().OnEnterKey();
  return true;
}

bool CheckRadio(Application& app, std::string_view arg, std::string& /*out*/, std::string& why) {
  auto* radio = FindControl<RadioButton>(app, arg);
  if (radio == nullptr) return why = "no radio button " + std::string(arg), false;
  radio->SetChecked(true);
  return true;
}

bool SetTrack(Application& app, std::string_view arg, std::string& /*out*/, std::string& why) {
  auto* bar = FindControl<TrackBar>(app, "TrackBar1");
  int position = 0;
  const auto parsed = std::from_chars(arg.data(), arg.data() + arg.size(), position);
  if (bar == nullptr || parsed.ec != std::errc() || parsed.ptr != arg.data() + arg.size())
    return why = "no track position " + std::string(arg), false;
  bar->SetPosition(position);
  return true;
}

bool PressButton(Application& app, std::string_view arg, std::string& /*out*/, std::string& why) {
  auto* button = FindControl<Button>(app, arg);
  if (button == nullptr) return why = "no button " + std::string(arg), false;
  button->Click();
  return true;
}

bool PrintField(Application& app, std::string_view arg, std::string& out, std::string& why) {
  const auto* field = FindControl<EditField>(app, arg);
  if (field == nullptr) return why = "no field " + std::string(arg), false;
  out += std::string(arg) + '=' + page::Text(WidgetOf(*field).Id()) + '\n';
  return true;
}

struct Named {
  std::string_view name;
  Verb verb;
};
constexpr Named kVerbs[] = {
    {"leave", LeaveField}, {"enter", EnterField}, {"check", CheckRadio},
    {"track", SetTrack},   {"press", PressButton}, {"print", PrintField},
};

bool Apply(Application& app, std::string_view action, std::string& out, std::string& why) {
  const auto equals = action.find('=');
  const auto colon = action.substr(0, equals).find(':');
  if (colon == std::string_view::npos) {
    if (equals == std::string_view::npos || equals == 0)
      return why = "unknown action " + std::string(action), false;
    return SetFieldText(app, action, out, why);
  }
  for (const Named& named : kVerbs)
    if (named.name == action.substr(0, colon)) return named.verb(app, action.substr(colon + 1), out, why);
  return why = "unknown action " + std::string(action), false;
}

}  // namespace

std::string RunTestActions(Application& app, std::string_view actions) {
  std::string out;
  app.SetErrorPresenter([&out](const std::string& text) { out += "error: " + text + '\n'; });
  while (!actions.empty()) {
    const auto end = actions.find('\n');
    const std::string_view action = actions.substr(0, end);
    actions = end == std::string_view::npos ? std::string_view() : actions.substr(end + 1);
    if (action.empty()) continue;
    std::string why;
    bool failed = false;
    app.RunHandler([&] { failed = !Apply(app, action, out, why); });
    if (failed) {
      out += "failed: " + why + '\n';
      break;
    }
  }
  app.SetErrorPresenter({});
  return out;
}

}  // namespace platform
