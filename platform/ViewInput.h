// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Turning a view window by hand. A panel that can turn its view implements
// ViewInput and installs it on the view form (ViewForm::SetInput), which turns
// the mouse, wheel and keys of the view into its calls.

namespace platform {

class ViewInput {
 public:
  virtual ~ViewInput() = default;
  // Turn by horizontal and vertical degrees.
  virtual void OnTurn(double horizontal, double vertical) = 0;
  // Multiply the centre distance by factor.
  virtual void OnDistance(double factor) = 0;
  // The gesture ended (mouse released, a key or a wheel notch done).
  virtual void OnRelease() = 0;
};

}  // namespace platform
