// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One drawing of a panel, from its "Start" to its end, without any window:
// which drawing it is (a "Start" during a drawing starts a newer one, which
// wins: the interrupted one ends at its next pause), its pacing (per curve,
// the view shows each curve and pending messages run; whole, for a frame of
// turning, nothing runs in between), where its messages go, and the view
// showing what was drawn however the drawing ends.

#include <cstdint>
#include <functional>
#include <string>

namespace frames {

// Per curve: the view shows each curve and pending messages run after it;
// whole: the figure is drawn at once and a message is thrown instead of shown.
enum class Pacing { PerCurve, Whole };

// What a drawing needs of the program around it: a view window and the
// message loop. One per view; it counts the drawings started in it.
class DrawingHost {
 public:
  DrawingHost() = default;
  DrawingHost(const DrawingHost&) = delete;
  DrawingHost& operator=(const DrawingHost&) = delete;
  virtual ~DrawingHost() = default;

  // Shows at once what was drawn since the view last showed it.
  virtual void ShowDrawn() = 0;
  // Lets the view show what was drawn at its next repaint.
  virtual void ShowDrawnLater() = 0;
  // Runs the pending messages; a click among them may start another drawing.
  virtual void ProcessMessages() = 0;
  // The error box.
  virtual void ShowError(const std::string& text) = 0;

 private:
  friend class DrawingRun;
  std::uint64_t started_ = 0;  // drawings started; the latest is the one that goes on
};

// Lets the view show what a handler drew when the handler ends, also when a
// fault ends it.
class ShowWhenDone {
 public:
  explicit ShowWhenDone(DrawingHost& host) : host_(host) {}
  ShowWhenDone(const ShowWhenDone&) = delete;
  ShowWhenDone& operator=(const ShowWhenDone&) = delete;
  ~ShowWhenDone() { host_.ShowDrawnLater(); }

 private:
  DrawingHost& host_;
};

class DrawingRun {
 public:
  // A new drawing in host: one still running there ends at its next pause.
  DrawingRun(DrawingHost& host, Pacing pacing);
  DrawingRun(const DrawingRun&) = delete;
  DrawingRun& operator=(const DrawingRun&) = delete;

  Pacing GetPacing() const { return pacing_; }
  // After a curve: the view shows it, `shown` runs, then the pending
  // messages. False when a newer drawing started meanwhile: this one ends.
  // A whole drawing goes on at once.
  bool Pause(const std::function<void()>& shown = {});
  // False once a newer drawing has started in the host.
  bool Current() const { return host_.started_ == number_; }
  // A message that ends the drawing: the error box, or in a whole drawing a
  // std::runtime_error.
  void Report(const std::string& text) const;
  // A newer drawing started in the host since: this one is to end.
  bool Superseded() const;

 private:
  DrawingHost& host_;
  const Pacing pacing_;
  const std::uint64_t number_;
  const ShowWhenDone show_;
};

}  // namespace frames
