// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The browser's side of the application: the elements and timers by their
// ids on the page, and the one place that takes the page's events from the
// queue and hands them on. Pictures reach the page's canvases only when the
// module gives the browser its turn, so images ask to be shown and are
// shown then.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/Application.h"

namespace platform {

class Element;
class ImageWidget;

struct Application::Toolkit {
  std::unordered_map<int, Element*> elements;
  std::unordered_map<int, std::function<void()>> timers;
  int nextTimer = 1;
  std::unordered_set<ImageWidget*> unshown;  // images to show at the next turn
  double lastTurn = 0;                       // when the browser last had its turn, ms
  // The test hook (window.dg.run): runs the actions and gives the lines printed.
  std::function<std::string(std::string_view)> runActions;

  // Runs every event queued now; how many there were. The test hook's runs
  // wait for the message loop itself: one that arrives while a handler
  // processes messages (a drawing) runs once the handler has ended.
  int DispatchQueued(Application& app);
  void RunDeferred(Application& app);
  // Shows the images that asked for it, then lets the browser work: at most
  // ms milliseconds, or until an event arrives when ms < 0.
  void GiveTurn(int ms);
  void ShowImages();

 private:
  struct Run {
    int id;
    std::string actions;
  };
  void Dispatch(Application& app, const int (&event)[5]);
  void RunActions(const Run& run);

  int depth_ = 0;  // handlers running
  std::vector<Run> deferred_;
};

}  // namespace platform
