// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing run without a window: the pauses of a paced drawing, a newer
// drawing ending the one it interrupted, where messages go, and the view
// asked to show the drawing however it ends.

#include "programs/frames/DrawingRun.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace frames {
namespace {

// Writes down what the drawings ask of it; the pending messages may run a
// click.
class Host : public DrawingHost {
 public:
  void ShowDrawn() override { calls.push_back("show"); }
  void ShowDrawnLater() override { calls.push_back("show later"); }
  void ProcessMessages() override {
    calls.push_back("messages");
    if (auto click = std::exchange(pending, nullptr)) click();
  }
  void ShowError(const std::string& text) override { calls.push_back("error " + text); }

  std::vector<std::string> calls;
  std::function<void()> pending;
};

using Calls = std::vector<std::string>;

TEST(DrawingRun, APacedDrawingShowsEachCurveThenRunsThePendingMessages) {
  Host host;
  {
    DrawingRun run(host, Pacing::PerCurve);
    EXPECT_TRUE(run.Pause([&] { host.calls.push_back("curve 1"); }));
    EXPECT_TRUE(run.Pause());
    run.Report("Děleni nulou");
    EXPECT_EQ(host.calls,
              (Calls{"show", "curve 1", "messages", "show", "messages", "error Děleni nulou"}));
    host.calls.clear();
  }
  EXPECT_EQ(host.calls, Calls{"show later"});
}

TEST(DrawingRun, AWholeDrawingNeitherPausesNorShowsItsMessage) {
  Host host;
  try {
    DrawingRun run(host, Pacing::Whole);
    EXPECT_TRUE(run.Pause([&] { host.calls.push_back("curve"); }));
    EXPECT_TRUE(host.calls.empty());
    run.Report("Floating point overflow");
    ADD_FAILURE() << "the message was not thrown";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), "Floating point overflow");
  }
  EXPECT_EQ(host.calls, Calls{"show later"});  // also when the message ends it
}

// A "Start" among the pending messages draws the whole new figure; the
// interrupted drawing learns at its pause that it has to end, and stays
// ended. Drawings in another view do not count.
TEST(DrawingRun, ANewerDrawingEndsTheOneItInterrupted) {
  Host host, other;
  std::vector<bool> inner;
  DrawingRun outer(host, Pacing::PerCurve);
  EXPECT_TRUE(outer.Pause());
  { DrawingRun elsewhere(other, Pacing::PerCurve); }
  EXPECT_TRUE(outer.Pause());
  host.pending = [&] {
    DrawingRun newer(host, Pacing::PerCurve);
    inner.push_back(newer.Pause());
    inner.push_back(newer.Pause());
  };
  host.calls.clear();
  EXPECT_FALSE(outer.Pause());
  EXPECT_EQ(inner, (std::vector<bool>{true, true}));
  EXPECT_EQ(host.calls,
            (Calls{"show", "messages", "show", "messages", "show", "messages", "show later"}));
  EXPECT_FALSE(outer.Pause());
  // A frame of turning during the drawing ends it too.
  host.pending = [&] { DrawingRun frame(host, Pacing::Whole); };
  DrawingRun next(host, Pacing::PerCurve);
  EXPECT_FALSE(next.Pause());
}

}  // namespace
}  // namespace frames
