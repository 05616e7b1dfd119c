// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Turning a panel's view by hand: the mouse, wheel and keys of the view window
// change the angle and distance fields, and each frame the panel draws the
// whole figure from the fields as they are now. Frames are coalesced: moves
// only store the latest angles, and at most one frame is drawn per screen
// refresh. An angle whose projection set-up fails is stepped over (the fields
// keep the last angles drawn); an error of the last frame drawn is shown once,
// when the gesture ends.

#include <chrono>
#include <functional>
#include <string>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/ViewForm.h"
#include "platform/ViewInput.h"

namespace frames {

class ViewTurning : public platform::ViewInput {
 public:
  // Draws the whole figure at once from the fields, without pacing or
  // message processing. Returns false, having drawn nothing, when the
  // projection set-up refuses the angles; an error of the drawing is thrown.
  using Frame = std::function<bool()>;

  // distance may be null (no centre distance): the wheel then does nothing.
  ViewTurning(platform::ViewForm& view, platform::EditField& alfa, platform::EditField& beta,
              platform::EditField* distance, Frame frame);
  ViewTurning(const ViewTurning&) = delete;
  ViewTurning& operator=(const ViewTurning&) = delete;

  void OnTurn(double horizontal, double vertical) override;
  void OnDistance(double factor) override;
  void OnRelease() override;

 private:
  // Reads the fields when a gesture starts.
  void Begin();
  void Schedule();
  // Writes the latest values into the fields and draws them.
  void DrawLatest();

  platform::ViewForm& view_;
  platform::EditField& alfa_;
  platform::EditField& beta_;
  platform::EditField* distance_;
  Frame frame_;
  platform::OneShotTimer timer_;
  std::chrono::steady_clock::time_point lastFrame_ = std::chrono::steady_clock::now();
  bool active_ = false;   // within a gesture
  bool pending_ = false;  // values not yet drawn
  double alfaValue_ = 0, betaValue_ = 0, distanceValue_ = 0;
  std::string error_;  // of the last frame drawn
};

}  // namespace frames
