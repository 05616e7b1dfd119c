// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Turning a view window by hand. A panel that can turn its view implements
// ViewInput and installs it on the view form; TurnInput turns the mouse, wheel
// and keys of the view into its calls.

#include <QObject>
#include <QPointF>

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

// The event filter on a view form: a left-button drag turns (right and left
// the horizontal angle, up and down the vertical one), the wheel and Page Up
// / Page Down change the distance, the arrow keys turn by steps. Shift makes
// the steps fine. Mouse moves are taken in screen pixels, whatever the scale
// the image is shown at.
class TurnInput : public QObject {
 public:
  TurnInput(QObject* parent, ViewInput& input) : QObject(parent), input_(&input) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ViewInput* input_;
  bool dragging_ = false;
  QPointF last_;
  int wheelRest_ = 0;  // eighths of a degree short of a whole notch
};

}  // namespace platform
