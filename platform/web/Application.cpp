// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Application.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Form.h"
#include "platform/Texts.h"
#include "platform/web/Application.h"
#include "platform/web/Element.h"
#include "platform/web/FormWidget.h"
#include "platform/web/ImageWidget.h"
#include "platform/web/Page.h"
#include "platform/web/TurnInput.h"
#include "platform/web/Translation.h"

namespace platform {
namespace {

// The browser gets its turn at least this often while a handler runs: a
// drawing grows visibly (25 pictures a second) and the panel stays usable,
// and a turn (the picture copied to its canvas and painted, a few
// milliseconds) stays a small part of the time.
constexpr double kTurnEveryMs = 40;

}  // namespace

void Application::Toolkit::ShowImages() {
  // Showing one may not add another, but copy first all the same.
  const auto images = unshown;
  unshown.clear();
  for (ImageWidget* image : images) image->Show();
}

void Application::Toolkit::GiveTurn(int ms) {
  ShowImages();
  dg_wait(ms);
  lastTurn = dg_now_ms();
}

int Application::Toolkit::DispatchQueued(Application& app) {
  int count = 0;
  int event[5];
  while (dg_next_event(event) != 0) {
    ++depth_;
    Dispatch(app, event);
    --depth_;
    ++count;
  }
  return count;
}

void Application::Toolkit::RunDeferred(Application&) {
  while (depth_ == 0 && !deferred_.empty()) {
    const Run run = deferred_.front();
    deferred_.erase(deferred_.begin());
    RunActions(run);
  }
}

void Application::Toolkit::RunActions(const Run& run) {
  ++depth_;
  const std::string output = runActions ? runActions(run.actions) : std::string();
  --depth_;
  ShowImages();
  dg_run_done(run.id, output.c_str());
}

void Application::Toolkit::Dispatch(Application& app, const int (&event)[5]) {
  const int kind = event[0], id = event[1], a = event[2], b = event[3], c = event[4];
  if (kind == page::kWake) return;
  if (kind == page::kTimer) {
    const auto timer = timers.find(id);
    if (timer != timers.end()) {
      const auto handler = timer->second;  // the handler may stop or restart it
      handler();
    }
    return;
  }
  if (kind == page::kRun) {
    char* text = dg_event_text();
    Run run{id, text};
    std::free(text);
    if (depth_ > 1)  // this event's own dispatch is one
      deferred_.push_back(std::move(run));
    else
      RunActions(run);
    return;
  }
  const auto found = elements.find(id);
  if (found == elements.end()) return;  // gone since the event was queued
  Element& element = *found->second;
  switch (kind) {
    case page::kClick:
      element.OnClick();
      break;
    case page::kLeave:
      element.OnLeave();
      break;
    case page::kEnter:
      element.OnEnterKey();
      break;
    case page::kClose:
      element.OnClose();
      break;
    case page::kDrag:
      if (TurnInput* turn = element.Turning())
        turn->Drag(a, b, c != 0);
      break;
    case page::kWheel:
      if (TurnInput* turn = element.Turning()) turn->Wheel(a);
      break;
    case page::kKey:
      if (TurnInput* turn = element.Turning()) turn->Key(a, b != 0);
      break;
    case page::kTurnEnd:
      if (TurnInput* turn = element.Turning()) turn->End();
      break;
    case page::kCommand:
      element.OnCommand(a);
      break;
    case page::kRefit:
      element.OnRefit();
      break;
    default:
      break;
  }
  (void)app;
}

Application::Application(int&, char**) : toolkit_(std::make_unique<Toolkit>()) {
  toolkit_->lastTurn = dg_now_ms();
}

Application::~Application() {
  forms_.clear();
}

void Application::SetProgramName(std::string name) {
  programName_ = std::move(name);
}

int Application::Run() {
  if (main_ != nullptr) main_->Widget().MarkMain();
  dg_ready();
  for (;;) {
    WaitForMessages();
    toolkit_->RunDeferred(*this);
  }
}

void Application::ProcessMessages() {
  if (dg_now_ms() - toolkit_->lastTurn >= kTurnEveryMs) toolkit_->GiveTurn(0);
  toolkit_->DispatchQueued(*this);
}

void Application::WaitForMessages() {
  while (toolkit_->DispatchQueued(*this) == 0) toolkit_->GiveTurn(-1);
}

int Application::ScreenRefreshMs() const {
  return dg_refresh_ms();
}

void Application::Terminate() {
  if (main_ != nullptr) main_->Hide();
  std::fflush(nullptr);
  // Back to the list of programs; nothing of this page runs any more.
  dg_leave_page();
  for (;;) dg_wait(-1);
}

void Application::ShowError(std::string_view utf8Text) {
  const std::string text = Translated(kErrorContext, utf8Text);
  if (errorPresenter_) {
    errorPresenter_(text);
    return;
  }
  // Modal: the page under it takes no input, timers go on.
  const std::string caption = Translated(kErrorContext, "Error");
  dg_error_open(caption.c_str(), text.c_str());
  while (dg_error_is_open() != 0) {
    toolkit_->GiveTurn(-1);
    toolkit_->DispatchQueued(*this);
  }
}

}  // namespace platform
