// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/frames/DrawingRun.h"

#include <stdexcept>

namespace frames {

// Taking the next number is what supersedes a running drawing: while run 1 is paused, a new run
// raises started_ to 2, and 1 no longer matches.
DrawingRun::DrawingRun(DrawingHost& host, Pacing pacing)
    : host_(host), pacing_(pacing), number_(++host.started_), show_(host) {}

bool DrawingRun::Pause(const std::function<void()>& shown) {
  if (pacing_ == Pacing::Whole) return true;
  host_.ShowDrawn();
  if (shown) shown();
  host_.ProcessMessages();
  // Compared only after the messages ran, since a click among them may have constructed a newer
  // run.
  return host_.started_ == number_;
}

bool DrawingRun::Superseded() const {
  return host_.started_ != number_;
}

void DrawingRun::Report(const std::string& text) const {
  if (pacing_ == Pacing::Whole) throw std::runtime_error(text);
  host_.ShowError(text);
}

}  // namespace frames
