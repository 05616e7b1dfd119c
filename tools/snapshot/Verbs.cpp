// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/snapshot/Verbs.h"

#include <algorithm>
#include <ostream>

#include "tools/snapshot/ControlActions.h"
#include "tools/snapshot/HelpActions.h"
#include "tools/snapshot/Input.h"
#include "tools/snapshot/PictureActions.h"
#include "tools/snapshot/SettingsActions.h"
#include "tools/snapshot/ViewActions.h"

namespace snapshot {
namespace {

// Maps the text of an action to the function that carries it out, and prints the usage from the
// same rows. ApplyAction splits the text into a name and an argument, looks for the row with
// exactly that name and returns what its handler returns. PrintUsage lists the rows in the order
// they stand here, so a new verb needs only its handler and one row. The row with the empty name
// serves FIELD=TEXT. "restart:" has no row: ApplyAction does not know it, and PrintUsage adds its
// line separately.
constexpr Verb kVerbs[] = {
    {"", "FIELD=TEXT", "puts TEXT into the field without leaving it", SetFieldText},
    {"leave", "leave:FIELD", "leaves the field, as a click elsewhere does (runs its OnExit)",
     LeaveField},
    {"enter", "enter:FIELD", "types Enter into the field", EnterField},
    {"check", "check:RADIO", "checks the radio button or check box", CheckRadio},
    {"uncheck", "uncheck:BOX", "clears the check box", UncheckBox},
    {"track", "track:N", "moves TrackBar1 to position N", SetTrack},
    {"press", "press:BUTTON", "clicks the button", PressButton},
    {"drag", "drag:[shift:]DX,DY", "drags across the view's picture by DX,DY pixels", DragView},
    {"wheel", "wheel:[shift:]N", "turns the wheel over the picture N notches (+ away from you)",
     TurnWheel},
    {"key", "key:[shift:]KEY", "presses Left, Right, Up, Down, PageUp or PageDown in the view",
     PressKey},
    {"print", "print:FIELD|sheet",
     "prints FIELD=TEXT with the field's text, or the drawn sheet's mapping", PrintField},
    {"hint", "hint:FIELD", "prints the hint the field shows of how it reads its text", PrintHint},
    {"save", "save:FILE[.png|.ppm|.svg|.pdf]",
     "writes the view's picture (SVG and PDF from the drawing record)", SavePicture},
    {"blacklines", "blacklines:FILE.png|.svg|.pdf",
     "writes the picture in black lines (a PNG at twice the size)", SaveBlackLines},
    {"zoom", "zoom:K", "sets the view window's zoom to K", ZoomView},
    {"visibility", "visibility:all|dashed|hidden",
     "chooses in the View menu: all lines, hidden lines dashed or removed", ChooseVisibility},
    {"contour", "contour:on|off", "checks or unchecks \"Contour\" in the View menu", ChooseContour},
    {"fit", "fit:", "chooses \"Fit to window\" in the View menu", FitToWindow},
    {"option", "option:Labels", "checks or unchecks the View menu's item of that name",
     ToggleOption},
    {"view", "view:FILE.png", "writes the picture as the view shows it, zoomed", SaveShownView},
    {"icon", "icon:FILE.png", "writes the picture scaled into the program's icon", SaveIcon},
    {"list", "list:", "lists each window and the controls a user can operate", ListControls},
    {"layout", "layout:", "prints each control cut off or covered, or \"layout ok\"", PrintLayout},
    {"where", "where:BUTTON", "prints the centre of the button in its form", PrintWhere},
    {"panel", "panel:FILE.png", "writes the control panel as it looks on screen", SavePanel},
    {"open", "open:FILE", "applies a settings file as the File menu does", OpenSettings},
    {"saveset", "saveset:FILE", "writes the panel's settings file", SaveSettings},
    {"reset", "reset:", "resets the panel to its defaults as the File menu does", ResetSettings},
    {"tips", "tips:", "lists every control's tooltip", ListTooltips},
    {"help", "help:", "opens the formula language window and lists its examples", ShowHelp},
    {"example", "example:N", "clicks the help window's N-th worked example", ClickExample},
    {"about", "about:", "prints the About text", PrintAbout},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Verb> Verbs() {
  return kVerbs;
}

bool ApplyAction(platform::Application& app, const platform::ProgramMenus& menus,
                 std::string_view text, std::string& error) {
  // Only a colon before the first "=" marks a verb. In "save:a=b.png" the part before "=" is
  // "save:a", so the verb is save and the argument "a=b.png". In "Edit1=2:3" that part is "Edit1",
  // so the whole text is a field action. Without a "=" find returns npos, and substr then takes
  // the whole text.
  const auto equals = text.find('=');
  // FIELD=TEXT may hold a colon in its text.
  const auto colon = text.substr(0, equals).find(':');
  const bool field = colon == std::string_view::npos;
  const std::string_view name = field ? "" : text.substr(0, colon);
  // For a field the handler gets the whole FIELD=TEXT as its argument and splits it itself. For a
  // verb the argument is what follows the colon, which is empty in "list:".
  const Action action{text, field ? text : text.substr(colon + 1), menus};
  // A verb has a name; FIELD=TEXT names a field.
  const bool named = field ? equals != std::string_view::npos && equals > 0 : colon > 0;
  // Keeps malformed text away from the row with the empty name. ":x" would give an empty name and
  // match it, but its colon is at 0. "=5" has no field name, and "abc" has neither a colon nor a
  // "=". All three end as unknown actions.
  if (named)
    for (const Verb& verb : kVerbs)
      if (verb.name == name) return verb.handler(app, action, error);
  return Unknown(action, "action", error);
}

void PrintUsage(std::ostream& out) {
  // The help texts line up two spaces after the longest syntax. That is the one of save with 30
  // characters, so "FIELD=TEXT" with its 10 is followed by 22 spaces.
  std::size_t width = 0;
  for (const Verb& verb : kVerbs) width = std::max(width, verb.syntax.size());
  out << "usage: snapshot PROGRAM ACTION...\n"
         "Runs PROGRAM offscreen and applies the actions in order:\n";
  for (const Verb& verb : kVerbs)
    out << "  " << verb.syntax << std::string(width + 2 - verb.syntax.size(), ' ') << verb.help
        << '\n';
  // The width comes from the table alone, so "restart:" must not be more than two characters
  // longer than the longest syntax, or the unsigned count of spaces would wrap. With 8 characters
  // it gets 24 spaces.
  out << "  " << kRestart << std::string(width + 2 - kRestart.size(), ' ')
      << "ends the program and starts it afresh in the same process (prints \""
      << kRestartLine << "\")\n";
  out << "An error box prints \"error: TEXT\" on standard output; an action that cannot be\n"
         "applied prints why on standard error and ends the run with status 2.\n";
}

}  // namespace snapshot
