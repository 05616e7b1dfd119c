// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Qt side of turning a view window by hand.

#include <QObject>
#include <QPointF>

#include "platform/ViewInput.h"

namespace platform {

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
