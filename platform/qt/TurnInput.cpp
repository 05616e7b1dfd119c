// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/TurnInput.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>

#include "platform/core/Turning.h"

namespace platform {
namespace {

// Turns Qt's mouse, wheel and key events into calls on a ViewInput. A drag sends a run of OnTurn
// calls and one OnRelease when the button goes up, while a wheel notch or a key is a whole gesture
// and sends its OnRelease at once. The drag's last point and the wheel's remainder carry over from
// event to event. An event used here returns true and goes no further; the others take the base
// class's answer.
constexpr int kNotch = 120;  // eighths of a degree per wheel notch

bool Fine(const QInputEvent& event) {
  return event.modifiers().testFlag(Qt::ShiftModifier);
}

}  // namespace

bool TurnInput::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto& mouse = static_cast<QMouseEvent&>(*event);
      if (mouse.button() != Qt::LeftButton) break;
      dragging_ = true;
      last_ = mouse.globalPosition();
      return true;
    }
    case QEvent::MouseMove: {
      auto& mouse = static_cast<QMouseEvent&>(*event);
      // The held button is checked as well, so a drag whose release never arrived does not turn
      // the view.
      if (!dragging_ || !mouse.buttons().testFlag(Qt::LeftButton)) break;
      const QPointF at = mouse.globalPosition();
      const int dx = static_cast<int>(std::lround(at.x() - last_.x()));
      const int dy = static_cast<int>(std::lround(at.y() - last_.y()));
      if (dx == 0 && dy == 0) return true;
      // Moves on by the whole pixels used, not to the pointer, so fractions are not lost: after a
      // move of 1.4 one pixel is sent and 0.4 stays for the next event.
      last_ += QPointF(dx, dy);
      // Up raises the eye: the vertical angle grows.
      input_->OnTurn(DragDegrees(dx, Fine(mouse)), DragDegrees(-dy, Fine(mouse)));
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto& mouse = static_cast<QMouseEvent&>(*event);
      if (!dragging_ || mouse.button() != Qt::LeftButton) break;
      dragging_ = false;
      input_->OnRelease();
      return true;
    }
    case QEvent::Wheel: {
      wheelRest_ += static_cast<QWheelEvent&>(*event).angleDelta().y();
      // Fine-grained wheels send parts of a notch: three deltas of 50 add up to 150, which gives
      // one notch and leaves 30. Division cuts toward zero, so scrolling back works alike.
      const int notches = wheelRest_ / kNotch;
      wheelRest_ -= notches * kNotch;
      if (notches != 0) {
        input_->OnDistance(DistanceFactor(notches));
        input_->OnRelease();
      }
      return true;
    }
    case QEvent::KeyPress: {
      auto& key = static_cast<QKeyEvent&>(*event);
      const bool fine = Fine(key);
      switch (key.key()) {
        case Qt::Key_Left:
          input_->OnTurn(KeyDegrees(-1, fine), 0);
          break;
        case Qt::Key_Right:
          input_->OnTurn(KeyDegrees(1, fine), 0);
          break;
        case Qt::Key_Up:
          input_->OnTurn(0, KeyDegrees(1, fine));
          break;
        case Qt::Key_Down:
          input_->OnTurn(0, KeyDegrees(-1, fine));
          break;
        case Qt::Key_PageUp:
          input_->OnDistance(DistanceFactor(1));
          break;
        case Qt::Key_PageDown:
          input_->OnDistance(DistanceFactor(-1));
          break;
        default:
          // Returns at once, so that a key with no meaning here does not cause an OnRelease.
          return QObject::eventFilter(watched, event);
      }
      input_->OnRelease();
      return true;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace platform
