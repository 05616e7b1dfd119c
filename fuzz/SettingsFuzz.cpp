// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: any byte string as a settings file. Besides crashes and
// the sanitizers' findings it stops when a file is neither read nor refused
// with a message, or when a read file does not come back the same after
// writing it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "settings/core/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const settings::ReadResult read = settings::ParseSettings(bytes, "PerspectiveSheet");
  if (read.settings.has_value() == !read.error.Empty()) std::abort();
  if (!read.settings) return 0;
  const settings::ReadResult again =
      settings::ParseSettings(settings::ToJson(*read.settings), "PerspectiveSheet");
  if (!again.settings || !(*again.settings == *read.settings)) std::abort();
  const settings::PanelControls panel{.fields = {"EditR1", "EditRovX"},
                                      .computedFields = {"EditY2"},
                                      .radios = {"RotX"},
                                      .tracks = {{"TrackBar1", {1, 10}}}};
  (void)settings::CheckAgainstPanel(*read.settings, panel);
  return 0;
}
