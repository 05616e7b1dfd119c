// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/frames/ViewTurning.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

#include "platform/core/Turning.h"
#include "programs/frames/PanelLayout.h"

namespace frames {

ViewTurning::ViewTurning(platform::ViewForm& view, platform::EditField& alfa,
                         platform::EditField& beta, platform::EditField* distance, Frame frame)
    : view_(view),
      alfa_(alfa),
      beta_(beta),
      distance_(distance),
      frame_(std::move(frame)),
      timer_(view.App(), [this] { DrawLatest(); }) {}

// Reads the fields once per gesture; later moves build on the stored values, so the text
// DrawLatest writes is not read back between frames.
void ViewTurning::Begin() {
  if (active_) return;
  alfaValue_ = Number(alfa_);
  betaValue_ = Number(beta_);
  if (distance_ != nullptr) distanceValue_ = Number(*distance_);
  active_ = true;
}

void ViewTurning::OnTurn(double horizontal, double vertical) {
  view_.App().RunHandler([&] {
    Begin();
    alfaValue_ = platform::TurnHorizontal(alfaValue_, horizontal);
    betaValue_ = platform::TurnVertical(betaValue_, vertical);
    Schedule();
  });
}

void ViewTurning::OnDistance(double factor) {
  if (distance_ == nullptr) return;
  view_.App().RunHandler([&] {
    Begin();
    const double next = distanceValue_ * factor;
    // A product that overflows is dropped and the last finite distance kept.
    if (std::isfinite(next)) distanceValue_ = next;
    Schedule();
  });
}

void ViewTurning::OnRelease() {
  view_.App().RunHandler([this] {
    // Ending the gesture makes the next one read the fields afresh; DrawLatest then draws what is
    // still pending without waiting for the timer.
    active_ = false;
    DrawLatest();
    if (error_.empty()) return;
    const std::string error = std::move(error_);
    // A moved-from string has an unspecified value, so it is emptied explicitly; otherwise the
    // next release could show an error again.
    error_.clear();
    view_.App().ShowError(error);
  });
}

void ViewTurning::Schedule() {
  pending_ = true;
  if (timer_.Active()) return;  // the latest values wait for the frame already planned
  const auto sinceFrame = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::steady_clock::now() - lastFrame_)
                              .count();
  // With a refresh of 16 ms, a frame begun 5 ms ago leaves 11 ms to wait; one begun 40 ms ago
  // gives 0 instead of a negative wait.
  const auto wait = std::max<long long>(0, view_.App().ScreenRefreshMs() - sinceFrame);
  timer_.Start(static_cast<int>(wait));
}

void ViewTurning::DrawLatest() {
  // OnRelease can get here while the timer still runs; stopping it cancels the frame that was
  // planned.
  timer_.Stop();
  if (!pending_) return;
  pending_ = false;
  std::array<platform::EditField*, 3> fields{&alfa_, &beta_, distance_};
  const std::array<double, 3> values{alfaValue_, betaValue_, distanceValue_};
  std::array<std::string, 3> before;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    if (fields[k] == nullptr) continue;
    before[k] = fields[k]->Text();
    fields[k]->SetText(platform::ShortText(values[k]));
  }
  bool drawn = true;
  std::string error;
  // Frames start a screen refresh apart: the time a frame takes counts.
  lastFrame_ = std::chrono::steady_clock::now();
  try {
    drawn = frame_();
  } catch (const std::exception& fault) {
    error = fault.what();
  }
  if (!drawn) {  // stepped over: the fields show the angles drawn last
    for (std::size_t k = 0; k < fields.size(); ++k)
      if (fields[k] != nullptr) fields[k]->SetText(before[k]);
    // The stored values keep the refused angles, so further moves can carry the view past them,
    // and error_ stays that of the last frame drawn.
    return;
  }
  // A frame without an error assigns an empty text here, which wipes the error of an earlier frame
  // in the same gesture.
  error_ = std::move(error);
  view_.Image().Repaint();
}

}  // namespace frames
