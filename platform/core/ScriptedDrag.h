// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How the test tools read and pace the drag of their action drag:DX,DY.

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <system_error>

namespace platform {

// A whole number that is all of the text, as the test tools' actions take it
// (drag:DX,DY, wheel:NOTCHES).
inline bool ReadScriptInt(std::string_view text, int& value) {
  const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
  return parsed.ec == std::errc() && parsed.ptr == text.data() + text.size();
}

// The drag of the test tools' action drag:DX,DY, as the snapshot tool and the
// web page's test hook both make it: moves of at most kMoveStep pixels, each
// followed by kMoveWaitMs of events and then the frame it planned (waited
// for up to kFrameLimitMs), so that a busy machine ends it at the same angle.
struct ScriptedDrag {
  static constexpr int kMoveStep = 10;         // pixels between two moves
  static constexpr int kMoveWaitMs = 20;       // longer than a screen refresh
  static constexpr int kFrameLimitMs = 10000;  // the longest wait for a move's frame

  int dx = 0, dy = 0;

  // "DX,DY"; nothing when the text is not that.
  static std::optional<ScriptedDrag> Read(std::string_view arg) {
    const auto comma = arg.find(',');
    ScriptedDrag drag;
    if (comma == std::string_view::npos || !ReadScriptInt(arg.substr(0, comma), drag.dx) ||
        !ReadScriptInt(arg.substr(comma + 1), drag.dy))
      return std::nullopt;
    return drag;
  }
  int Moves() const {
    return std::max(1, (std::max(std::abs(dx), std::abs(dy)) + kMoveStep - 1) / kMoveStep);
  }
  // The offset from the start after move k of Moves().
  int XAfter(int k) const { return dx * k / Moves(); }
  int YAfter(int k) const { return dy * k / Moves(); }
};

}  // namespace platform
