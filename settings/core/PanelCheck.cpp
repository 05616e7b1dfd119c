// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>
#include <vector>

#include "settings/core/Settings.h"
#include "settings/core/Utf8.h"

namespace settings {
namespace {

// A name from the file as these messages have always shown it: without a
// leading U+FEFF.
std::string WithoutByteOrderMark(std::string_view name) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // substr clamps its count to the length of the name, so a name shorter than three bytes compares
  // unequal and is kept whole.
  if (name.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    name.remove_prefix(kByteOrderMark.size());
  return std::string(name);
}

// The names in quotes, at most five, each cut to 60 characters, and how many
// more there are.
Message Names(const std::vector<std::string>& names) {
  constexpr std::size_t kShown = 5;  // a hostile file may name thousands
  std::string shown;
  for (std::size_t i = 0; i < names.size() && i < kShown; ++i)
    shown += (i > 0 ? ", \"" : "\"") + Utf16Left(WithoutByteOrderMark(names[i]), 60) + '"';
  // Five names or fewer are listed without a tail. Of seven, the first five are quoted and the
  // tail counts 7 - 5 = 2 more.
  if (names.size() <= kShown) return Verbatim(shown);
  return {"%1%2",
          nullptr,
          {Verbatim(shown), Say(QT_TRANSLATE_NOOP("settings", " and %1 more"),
                                {Verbatim(std::to_string(names.size() - kShown))})}};
}

}  // namespace

// Fields are judged before choices, and one message is returned at a time. Both maps iterate in
// name order, so equal settings give the same message.
Message CheckAgainstPanel(const Settings& settings, const PanelControls& panel) {
  std::vector<std::string> unknown;
  for (const auto& [name, text] : settings.fields)
    if (!panel.fields.contains(name) && !panel.computedFields.contains(name))
      unknown.push_back(name);
  if (!unknown.empty())
    return Say(
        QT_TRANSLATE_NOOP("settings", "The file names fields that this panel does not have: %1."),
        {Names(unknown)});
  std::vector<std::string> unknownChoices;
  for (const auto& [name, choice] : settings.choices) {
    if (panel.radios.contains(name)) {
      if (!std::holds_alternative<bool>(choice))
        return Say(QT_TRANSLATE_NOOP("settings", "The choice \"%1\" has to be true or false."),
                   {Verbatim(name)});
    } else if (const auto track = panel.tracks.find(name); track != panel.tracks.end()) {
      const auto [minimum, maximum] = track->second;
      // get_if gives null when the choice holds a bool, so true is refused for a track and not
      // taken as 1. Both bounds belong to the range: for 1 to 10, 10 passes while 0 and 11 are
      // refused.
      const int* position = std::get_if<int>(&choice);
      if (position == nullptr || *position < minimum || *position > maximum)
        return Say(
            QT_TRANSLATE_NOOP("settings",
                              "The choice \"%1\" has to be a whole number from %2 to %3."),
            {Verbatim(name), Verbatim(std::to_string(minimum)), Verbatim(std::to_string(maximum))});
    } else {
      // Unknown names wait for one message after the loop, so a known choice with a wrong value is
      // reported ahead of them.
      unknownChoices.push_back(name);
    }
  }
  if (!unknownChoices.empty())
    return Say(
        QT_TRANSLATE_NOOP("settings", "The file names choices that this panel does not have: %1."),
        {Names(unknownChoices)});
  return {};
}

}  // namespace settings
