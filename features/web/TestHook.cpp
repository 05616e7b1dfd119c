// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "features/web/TestHook.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <functional>
#include <span>

#include "features/PanelSettings.h"
#include "features/web/SettingsText.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/core/DrawingRecord.h"
#include "platform/web/ControlWidgets.h"
#include "platform/web/Element.h"
#include "settings/core/Settings.h"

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

// Where the main window's picture has texts: "text X Y TEXT" each (the
// browser draws its own glyphs, so a comparison leaves them out).
bool PrintTexts(Application& app, std::string_view, std::string& out, std::string& why) {
  const Form* view = app.MainForm();
  const DrawingRecord* record = view == nullptr ? nullptr : view->ShownRecord();
  if (record == nullptr) return why = "no picture", false;
  for (const DrawingItem& item : record->Items())
    if (item.kind == ItemKind::Text && !item.erased)
      out += "text " + std::to_string(static_cast<int>(item.from.x)) + ' ' +
             std::to_string(static_cast<int>(item.from.y)) + ' ' + item.text + '\n';
  return true;
}

struct Named {
  std::string_view name;
  Verb verb;
};
constexpr Named kVerbs[] = {
    {"leave", LeaveField}, {"enter", EnterField}, {"check", CheckRadio},
    {"track", SetTrack},   {"press", PressButton}, {"print", PrintField},
    {"texts", PrintTexts},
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

// A settings file of the site, fetched by the page: applied as the File
// menu applies it, its refusal in the error box.
void OpenSettings(Application& app, std::string_view bytes) {
  Form* panel = app.Panel();
  if (panel == nullptr) return app.ShowError("no panel");
  const settings::ReadResult read = settings::ParseSettings(bytes, app.ProgramName());
  settings::Message error = read.error;
  if (read.settings) error = ApplySettings(*panel, *read.settings);
  if (!error.Empty()) app.ShowError(Translate(error));
}

}  // namespace

std::string RunTestActions(Application& app, const PanelDefaults* defaults,
                           std::string_view actions) {
  std::string out;
  const nlohmann::json list = nlohmann::json::parse(actions, nullptr, false);
  if (!list.is_array()) return "failed: the actions are no list\n";
  app.SetErrorPresenter([&out](const std::string& text) { out += "error: " + text + '\n'; });
  for (const nlohmann::json& item : list) {
    std::string why;
    bool failed = false;
    app.RunHandler([&] {
      if (item.is_object() && item.contains("open") && item.contains("text") &&
          item.at("text").is_string()) {
        OpenSettings(app, item.at("text").get<std::string>());
      } else if (item.is_string() && item.get<std::string>() == "reset:") {
        if (defaults != nullptr && app.Panel() != nullptr) defaults->Restore(*app.Panel());
      } else if (item.is_string()) {
        failed = !Apply(app, item.get<std::string>(), out, why);
      } else {
        failed = true;
        why = "an action is a text";
      }
    });
    if (failed) {
      out += "failed: " + why + '\n';
      break;
    }
  }
  app.SetErrorPresenter({});
  return out;
}

}  // namespace platform
