// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The drawing host of a panel's view window: the image shows what the
// record says was drawn, the application runs the messages and shows the
// error box.

#include <string>

#include "platform/Application.h"
#include "platform/ViewForm.h"
#include "programs/frames/DrawingRun.h"

namespace frames {

class ViewDrawingHost final : public DrawingHost {
 public:
  ViewDrawingHost(platform::Application& app, platform::ViewForm& view) : app_(app), view_(view) {}

  void ShowDrawn() override { view_.Image().RepaintDrawn(); }
  void ShowDrawnLater() override { view_.Image().UpdateDrawn(); }
  void ProcessMessages() override { app_.ProcessMessages(); }
  void ShowError(const std::string& text) override { app_.ShowError(text); }

 private:
  platform::Application& app_;
  platform::ViewForm& view_;
};

}  // namespace frames
