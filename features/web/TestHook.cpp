// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "features/web/TestHook.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>
#include <span>

#include "features/PanelSettings.h"
#include "features/web/PictureCommands.h"
#include "features/web/SettingsText.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/ImageView.h"
#include "platform/core/DrawingRecord.h"
#include "platform/core/ScriptedDrag.h"
#include "platform/web/Application.h"
#include "platform/web/ControlWidgets.h"
#include "platform/web/Element.h"
#include "platform/web/ImageWidget.h"
#include "platform/web/Page.h"
#include "platform/web/Translation.h"
#include "platform/web/TurnInput.h"
#include "settings/core/Settings.h"

namespace platform {
namespace {

// Runs a list of scripted actions against the live program and collects what they print.
// RunTestActions takes the JSON items in order, each inside the application's RunHandler, and
// Apply sends a text either to SetFieldText or to the verb named before its colon. Verbs on
// controls take the first control of that kind and name among the forms; gestures go through
// ApplyGesture to the main window's TurnInput. All of them share one output string, which error
// boxes also write to during the run, and a verb that fails leaves its reason in a second string.
template <class Kind>
Kind* FindControl(const Application& app, std::string_view name) {
  for (const auto& form : app.Forms())
    if (auto* control = form->Find<Kind>(name)) return control;
  return nullptr;
}

// Applies one action; false with why when it cannot.
using Verb = bool (*)(Application& app, std::string_view arg, std::string& out, std::string& why);

// Splits at the first '=', so "A=x=1" puts "x=1" into A. Apply has made sure that there is one:
// without it, equals + 1 would wrap to 0 and the whole argument would become the text.
bool SetFieldText(Application& app, std::string_view arg, std::string& /*out*/, std::string& why) {
  const auto equals = arg.find('=');
  auto* field = FindControl<EditField>(app, arg.substr(0, equals));
  // The comma sets the reason and then yields false; the other verbs fail in the same way.
  if (field == nullptr) return why = "no field " + std::string(arg.substr(0, equals)), false;
  // Writes to the page's element by its id, not through a method of the field. Leaving the field
  // and pressing Enter are actions of their own.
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
  // Check boxes are tried first, so a check box wins over a radio button of the same name.
  if (auto* box = FindControl<CheckBox>(app, arg)) return box->SetChecked(true), true;
  auto* radio = FindControl<RadioButton>(app, arg);
  if (radio == nullptr) return why = "no radio button " + std::string(arg), false;
  radio->SetChecked(true);
  return true;
}

bool UncheckBox(Application& app, std::string_view arg, std::string& /*out*/, std::string& why) {
  auto* box = FindControl<CheckBox>(app, arg);
  if (box == nullptr) return why = "no check box " + std::string(arg), false;
  box->SetChecked(false);
  return true;
}

// Works on the control named "TrackBar1" alone; the argument is just the position.
bool SetTrack(Application& app, std::string_view arg, std::string& /*out*/, std::string& why) {
  auto* bar = FindControl<TrackBar>(app, "TrackBar1");
  int position = 0;
  const auto parsed = std::from_chars(arg.data(), arg.data() + arg.size(), position);
  // The number has to fill the whole argument: "12x", "+5", an empty text and a value too large
  // for int are refused. A missing track bar gives the same message.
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
  // "sheet" is a reserved word here, so a field of that name cannot be printed. The first form
  // with a sheet mapping answers.
  if (arg == "sheet") {
    for (const auto& form : app.Forms())
      if (std::string mapping = form->SheetMapping(); !mapping.empty())
        return out += mapping + '\n', true;
    return why = "no sheet drawn", false;
  }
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

// Lets events and timers run for ms milliseconds, as the snapshot tool
// does between the moves of a drag.
void RunFor(Application& app, double ms) {
  const double end = dg_now_ms() + ms;
  for (double now = dg_now_ms(); now < end; now = dg_now_ms()) {
    // The time left is rounded up, so 0.3 ms asks for a turn of 1 and not of 0. The clock is read
    // again after each round, since the queued events take time themselves.
    app.Native().GiveTurn(std::max(1, static_cast<int>(std::ceil(end - now))));
    app.Native().DispatchQueued(app);
  }
}

// A gesture over the main window's view with the argument after an
// optional "shift:" (fine turning); false when the argument is not its own.
using Gesture = bool (*)(Application& app, TurnInput& turn, std::string_view arg, bool fine);

// Lets the frame that a move planned be drawn (a one-shot timer), however
// long a busy machine makes it wait: every move gets its frame.
void WaitForFrame(Application& app) {
  // The limit keeps a timer that is set again and again from holding up the script for ever; the
  // drag then goes on without waiting for that frame.
  const double limit = dg_now_ms() + ScriptedDrag::kFrameLimitMs;
  while (OneShotTimer::AnyActive(app) && dg_now_ms() < limit) RunFor(app, 1);
}

bool Drag(Application& app, TurnInput& turn, std::string_view arg, bool fine) {
  // Read before anything is turned, so a bad argument leaves the view as it was.
  const auto drag = ScriptedDrag::Read(arg);
  if (!drag) return false;
  int x = 0, y = 0;
  for (int k = 1; k <= drag->Moves(); ++k) {
    // Positions are counted from the start of the drag, and the view gets the differences:
    // positions 3 and 7 give moves of 3 and 4. Rounding therefore does not add up over the moves.
    const int nextX = drag->XAfter(k), nextY = drag->YAfter(k);
    // A step that rounds to no movement sends nothing, but its wait below still takes place and
    // keeps the pace of the drag.
    if (nextX != x || nextY != y) turn.Drag(nextX - x, nextY - y, fine);
    x = nextX;
    y = nextY;
    RunFor(app, ScriptedDrag::kMoveWaitMs);
    WaitForFrame(app);
  }
  // Closes the gesture once, after the last move's frame; messages are handled afterwards so that
  // what the end sets off is done before the next action.
  turn.End();
  app.ProcessMessages();
  return true;
}

bool Wheel(Application& app, TurnInput& turn, std::string_view arg, bool /*fine*/) {
  constexpr int kNotch = 120;  // eighths of a degree
  int notches = 0;
  if (!ReadScriptInt(arg, notches)) return false;
  // An argument of -2 gives -240. The "shift:" prefix is accepted for the wheel but has no effect.
  turn.Wheel(kNotch * notches);
  app.ProcessMessages();
  return true;
}

bool Key(Application& app, TurnInput& turn, std::string_view arg, bool fine) {
  // TurnInput's numbers of the keys.
  constexpr std::string_view kKeys[] = {"Left", "Right", "Up", "Down", "PageUp", "PageDown"};
  const auto* found = std::find(std::begin(kKeys), std::end(kKeys), arg);
  if (found == std::end(kKeys)) return false;
  // The key's number is its place in kKeys plus one, so "Up" at index 2 is sent as 3. The order of
  // the list must keep to TurnInput's numbers.
  turn.Key(static_cast<int>(found - std::begin(kKeys)) + 1, fine);
  app.ProcessMessages();
  return true;
}

// A view that does not turn.
class NoTurning : public ViewInput {
 public:
  void OnTurn(double, double) override {}
  void OnDistance(double) override {}
  void OnRelease() override {}
};

// Applies the gesture to the main window's view; a view that does not turn
// takes it without effect, as the desktop's does.
bool ApplyGesture(Application& app, std::string_view verb, std::string_view arg, std::string& why,
                  Gesture gesture) {
  Form* form = app.MainForm();
  if (form == nullptr) return why = "no view window for " + std::string(verb), false;
  // An argument shorter than the prefix just compares unequal. For "shift:Left" the gesture gets
  // "Left" and fine turning.
  const bool fine = arg.substr(0, 6) == "shift:";
  if (fine) arg.remove_prefix(6);
  ImageView* image = form->PictureImage();
  TurnInput* turn = image == nullptr ? nullptr : image->Widget().Turning();
  // Stands in when there is no picture or it has no TurnInput. The gesture still runs, so its
  // argument is checked and a wrong one fails there too. It is declared before the input that is
  // built on it, and so outlives it.
  NoTurning none;
  TurnInput still(none);
  if (!gesture(app, turn != nullptr ? *turn : still, arg, fine))
    return why = "unknown " + std::string(verb) + " argument: " + std::string(arg), false;
  return true;
}

bool DragView(Application& app, std::string_view arg, std::string& /*out*/, std::string& why) {
  return ApplyGesture(app, "drag", arg, why, Drag);
}

bool TurnWheel(Application& app, std::string_view arg, std::string& /*out*/, std::string& why) {
  return ApplyGesture(app, "wheel", arg, why, Wheel);
}

bool PressKey(Application& app, std::string_view arg, std::string& /*out*/, std::string& why) {
  return ApplyGesture(app, "key", arg, why, Key);
}

// A number of digits with an optional point and digits, read without the
// locale; false for anything else.
bool ReadDecimal(std::string_view text, double& value) {
  const auto point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
  const auto digits = [](std::string_view t) {
    return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  // An empty text passes the digits test, hence the separate checks: "", ".5" and "1." are
  // refused, as are signs and more than six digits before the point. The value is left untouched
  // on refusal.
  if (whole.empty() || !digits(whole) || !digits(fraction) ||
      (point != std::string_view::npos && fraction.empty()) || whole.size() > 6)
    return false;
  value = 0;
  for (const char c : whole) value = value * 10 + (c - '0');
  double unit = 1;
  // The unit shrinks to a tenth before each digit is added: "1.25" is 1 + 2 * 0.1 + 5 * 0.01.
  for (const char c : fraction) value += (c - '0') * (unit /= 10);
  return true;
}

// The zoom of the main window's picture, as its menu sets it.
bool ZoomView(Application& app, std::string_view arg, std::string& /*out*/, std::string& why) {
  // Any number that can be read is accepted, and SetPictureZoom brings it into range: 2.3 becomes
  // 2.5 and 9 becomes 4.
  double k = 0;
  Form* form = app.MainForm();
  if (!ReadDecimal(arg, k) || form == nullptr || form->PictureImage() == nullptr)
    return why = "cannot zoom by " + std::string(arg), false;
  SetPictureZoom(*form, k);
  app.ProcessMessages();
  return true;
}

struct Named {
  std::string_view name;
  Verb verb;
};
// Names as they stand before the colon. "reset:" is missing because it needs the panel's defaults,
// which a Verb does not receive; RunTestActions handles it.
constexpr Named kVerbs[] = {
    {"leave", LeaveField},  {"enter", EnterField}, {"check", CheckRadio}, {"uncheck", UncheckBox},
    {"track", SetTrack},
    {"press", PressButton}, {"print", PrintField}, {"texts", PrintTexts}, {"drag", DragView},
    {"wheel", TurnWheel},   {"key", PressKey},     {"zoom", ZoomView},
};

// Looks for the colon before the first '=' alone, so "Edit1=a:b" sets a field while "print:Edit1"
// is a verb. Without a colon, an action needs a field name in front of its '='.
bool Apply(Application& app, std::string_view action, std::string& out, std::string& why) {
  const auto equals = action.find('=');
  const auto colon = action.substr(0, equals).find(':');
  if (colon == std::string_view::npos) {
    if (equals == std::string_view::npos || equals == 0)
      return why = "unknown action " + std::string(action), false;
    return SetFieldText(app, action, out, why);
  }
  for (const Named& named : kVerbs)
    if (named.name == action.substr(0, colon))
      return named.verb(app, action.substr(colon + 1), out, why);
  return why = "unknown action " + std::string(action), false;
}

// A settings file of the site, fetched by the page: applied as the File
// menu applies it, its refusal in the error box.
void OpenSettings(Application& app, std::string_view bytes) {
  Form* panel = app.Panel();
  if (panel == nullptr) return app.ShowError("no panel");
  const settings::ReadResult read = settings::ParseSettings(bytes, app.ProgramName());
  // Holds the reader's refusal, or after a successful reading whatever ApplySettings reports; an
  // empty message means that nothing is shown.
  settings::Message error = read.error;
  if (read.settings) error = ApplySettings(*panel, *read.settings);
  if (!error.Empty()) app.ShowError(Translate(error));
}

}  // namespace

std::string RunTestActions(Application& app, const PanelDefaults* defaults,
                           std::string_view actions) {
  std::string out;
  // Parsing with exceptions off gives a discarded value for malformed text, which is no array and
  // so ends at the next line.
  const nlohmann::json list = nlohmann::json::parse(actions, nullptr, false);
  if (!list.is_array()) return "failed: the actions are no list\n";
  // The presenter refers to the local output string, so it has to be taken off before this
  // function returns. An error box adds a line but does not end the run.
  app.SetErrorPresenter([&out](const std::string& text) { out += "error: " + text + '\n'; });
  for (const nlohmann::json& item : list) {
    std::string why;
    bool failed = false;
    // The flag and the reason are captured by reference and read straight afterwards: this relies
    // on RunHandler having run the function by the time it returns.
    app.RunHandler([&] {
      // The "open" key has to be present, but its value is not read; the settings come from
      // "text".
      if (item.is_object() && item.contains("open") && item.contains("text") &&
          item.at("text").is_string()) {
        OpenSettings(app, item.at("text").get<std::string>());
      } else if (item.is_string() && item.get<std::string>() == "reset:") {
        // Without defaults or a panel this does nothing, and it does not count as a failure.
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
      // Leaves the loop instead of returning, so that the presenter is still removed below.
      break;
    }
  }
  app.SetErrorPresenter({});
  return out;
}

}  // namespace platform
