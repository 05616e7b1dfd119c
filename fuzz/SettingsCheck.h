// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the settings targets ask of the reader for any bytes: a file is
// either read or refused with a message; what it reads is written back to a
// text that reads as the same settings and is written again the same; and
// the read settings are checked against a panel.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings/core/Settings.h"

namespace fuzz {

inline constexpr std::string_view kProgram = "PerspectiveSheet";

[[noreturn]] inline void Broken(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

inline settings::ReadResult ReadAndWriteBack(std::string_view bytes) {
  settings::ReadResult read = settings::ParseSettings(bytes, kProgram);
  if (read.settings.has_value() == !read.error.Empty())
    Broken("read with a message, or refused without one");
  if (!read.settings) return read;
  const std::string written = settings::ToJson(*read.settings);
  const settings::ReadResult again = settings::ParseSettings(written, kProgram);
  if (!again.settings) Broken("the written file is refused");
  if (!(*again.settings == *read.settings)) Broken("the written file reads as other settings");
  if (settings::ToJson(*again.settings) != written) Broken("the file is written another way");
  const settings::PanelControls panel{.fields = {"EditR1", "EditRovX"},
                                      .computedFields = {"EditY2"},
                                      .radios = {"RotX"},
                                      .tracks = {{"TrackBar1", {1, 10}}}};
  (void)settings::CheckAgainstPanel(*read.settings, panel);
  return read;
}

}  // namespace fuzz
