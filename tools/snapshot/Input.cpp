// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/snapshot/Input.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "platform/Controls.h"
#include "platform/ViewForm.h"
#include "platform/core/ScriptedDrag.h"
#include "platform/qt/FormWidget.h"
#include "platform/qt/ImageWidget.h"

namespace snapshot {
namespace {

using platform::ScriptedDrag;

// Lets messages and timers run for ms milliseconds.
void RunFor(int ms) {
  // Loops until the deadline because one processEvents call may come back early. The time passed
  // on is kept at 1 or more, as the remainder can reach 0 between the test and the call.
  const QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired())
    QCoreApplication::processEvents(
        QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
        static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
}

// button is the one that caused the event, buttons those held afterwards: left and left for a
// press, none and left for a move, left and none for a release. The point is in the target's
// coordinates.
void SendMouse(QWidget& target, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  QMouseEvent event(type, QPointF(at), QPointF(target.mapToGlobal(at)), button, buttons, modifiers);
  QCoreApplication::sendEvent(&target, &event);
}

// Lets the frame that a move planned be drawn (a one-shot timer), however
// long a busy machine makes it wait: every move gets its frame.
void WaitForFrame(const platform::Application& app) {
  // The limit keeps a timer that is started again and again from holding the tool forever.
  const QDeadlineTimer limit(ScriptedDrag::kFrameLimitMs);
  while (platform::OneShotTimer::AnyActive(app) && !limit.hasExpired()) RunFor(1);
}

// Presses at the centre of the target, moves step by step and releases at the full offset. A
// malformed argument returns false before any event is sent, so no button is left pressed.
bool Drag(platform::Application& app, QWidget& target, std::string_view arg,
          Qt::KeyboardModifiers modifiers) {
  const auto drag = ScriptedDrag::Read(arg);
  if (!drag) return false;
  const QPoint start = target.rect().center();
  SendMouse(target, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton, modifiers);
  for (int k = 1; k <= drag->Moves(); ++k) {
    // Each point is reckoned from the start, not from the previous point, so rounding in one step
    // does not add up over the drag.
    const QPoint at = start + QPoint(drag->XAfter(k), drag->YAfter(k));
    SendMouse(target, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, modifiers);
    // The fixed wait comes first, giving the move time to start its timer before WaitForFrame
    // looks for one.
    RunFor(ScriptedDrag::kMoveWaitMs);
    WaitForFrame(app);
  }
  SendMouse(target, QEvent::MouseButtonRelease, start + QPoint(drag->dx, drag->dy), Qt::LeftButton,
            Qt::NoButton, modifiers);
  QCoreApplication::processEvents();
  return true;
}

bool Wheel(platform::Application& /*app*/, QWidget& target, std::string_view arg,
           Qt::KeyboardModifiers modifiers) {
  int notches = 0;
  if (!platform::ReadScriptInt(arg, notches)) return false;
  const QPointF at(target.rect().center());
  // Qt counts wheel turns in eighths of a degree, 120 to a usual notch of 15 degrees: 2 notches
  // send 240, -1 sends -120.
  QWheelEvent event(at, target.mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                    modifiers, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&target, &event);
  QCoreApplication::processEvents();
  return true;
}

bool Key(platform::Application& /*app*/, QWidget& target, std::string_view arg,
         Qt::KeyboardModifiers modifiers) {
  const struct {
    std::string_view name;
    Qt::Key key;
  } keys[] = {{"Left", Qt::Key_Left}, {"Right", Qt::Key_Right},   {"Up", Qt::Key_Up},
              {"Down", Qt::Key_Down}, {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown}};
  // Names must match exactly, including case, so "left" is refused and sends nothing. Only the
  // press is sent, without a release.
  for (const auto& k : keys)
    if (k.name == arg) {
      QKeyEvent event(QEvent::KeyPress, k.key, modifiers);
      QCoreApplication::sendEvent(&target, &event);
      QCoreApplication::processEvents();
      return true;
    }
  return false;
}

using Gesture = bool (*)(platform::Application& app, QWidget& target, std::string_view arg,
                         Qt::KeyboardModifiers modifiers);

// The mouse acts on the image, as a user points at the picture (onImage);
// the keys go to the view window.
bool ApplyGesture(platform::Application& app, std::string_view verb, std::string_view arg,
                  std::string& error, Gesture gesture, bool onImage) {
  platform::Form* form = app.MainForm();
  if (form == nullptr) {
    error = "no view window for " + std::string(verb);
    return false;
  }
  auto* view = dynamic_cast<platform::ViewForm*>(form);
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  // The prefix is cut off before the gesture reads its argument: "shift:Left" becomes "Left" with
  // Shift held. Error messages therefore show the argument without it.
  if (arg.substr(0, 6) == "shift:") {
    modifiers = Qt::ShiftModifier;
    arg.remove_prefix(6);
  }
  QWidget& window = form->Widget();
  // A main form that is not a ViewForm has no image, so the window takes the mouse events instead.
  // The cast gives both branches the same type, letting the reference bind to the widget itself.
  QWidget& image = view != nullptr ? static_cast<QWidget&>(view->Image().Widget()) : window;
  const bool done = gesture(app, onImage ? image : window, arg, modifiers);
  if (!done) error = "unknown " + std::string(verb) + " argument: " + std::string(arg);
  return done;
}

}  // namespace

bool DragView(platform::Application& app, const Action& action, std::string& error) {
  return ApplyGesture(app, "drag", action.arg, error, Drag, true);
}

bool TurnWheel(platform::Application& app, const Action& action, std::string& error) {
  return ApplyGesture(app, "wheel", action.arg, error, Wheel, true);
}

// Passes false so that the window receives the key, unlike the two mouse gestures.
bool PressKey(platform::Application& app, const Action& action, std::string& error) {
  return ApplyGesture(app, "key", action.arg, error, Key, false);
}

}  // namespace snapshot
