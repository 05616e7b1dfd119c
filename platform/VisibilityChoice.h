// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a panel's picture shows its hidden lines, for the panels whose
// pictures can tell hidden parts from seen ones (Form::OfferVisibility): the
// View menu chooses it, settings files keep it under "choices", and the
// panel's drawing reads it.

#include <functional>
#include <utility>

#include "platform/core/VisibilityMode.h"

namespace platform {

// The choice's name under "choices" in settings files; its value is the
// mode's number. A file without it means all lines.
inline constexpr const char* kVisibilityChoiceName = "Visibility";
// The contour's, 0 or 1, where the panel offers it; a file without it has none.
inline constexpr const char* kContourChoiceName = "Contour";

class VisibilityChoice {
 public:
  // redraw: draws the picture shown again in the new mode.
  explicit VisibilityChoice(std::function<void()> redraw) : redraw_(std::move(redraw)) {}

  VisibilityMode Mode() const { return mode_; }
  // From a settings file or "Reset to defaults": the next drawing shows it,
  // as it shows the fields' texts.
  void Set(VisibilityMode mode) { mode_ = mode; }
  // From the View menu: a change draws the picture again at once.
  void Choose(VisibilityMode mode) {
    if (mode == mode_) return;
    mode_ = mode;
    if (redraw_) redraw_();
  }

  // The contour of the surface or sphere, drawn over the net where the panel
  // offers it (off by default).
  void OfferContour() { offersContour_ = true; }
  bool OffersContour() const { return offersContour_; }
  bool Contour() const { return offersContour_ && contour_; }
  void SetContour(bool on) { contour_ = on; }
  void ChooseContour(bool on) {
    if (on == contour_) return;
    contour_ = on;
    if (redraw_) redraw_();
  }

 private:
  VisibilityMode mode_ = VisibilityMode::AllLines;
  bool offersContour_ = false;
  bool contour_ = false;
  std::function<void()> redraw_;
};

}  // namespace platform
