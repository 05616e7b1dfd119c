// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Fit to window" of the View menu, for every panel with scale fields and a
// 3-D view: the figure as the fields give it, drawn whole, then the scale
// fields typed and left as a user types them, so that the window holds it
// with a margin of 5 % (a derived top follows), and "Start".

#include <functional>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "view3d/core/Graph3d.h"

namespace frames {

// The View menu's caption (context "ViewMenu").
inline constexpr const char* kFitToWindow = QT_TRANSLATE_NOOP("ViewMenu", "Fit to window");

struct ScaleFields {
  platform::EditField* x1;
  platform::EditField* x2;
  platform::EditField* y1;
  platform::EditField* y2;  // disabled where the panel derives it
};

// Types and leaves the scale fields for the window around extent, in the
// shape of the image (width x height) where the top is derived, else of
// window.
void TypeFittedWindow(const view3d::FigureExtent& extent, const view3d::WorldRect& window,
                      int width, int height, const ScaleFields& fields);

// drawWhole draws the figure from the fields at once, throwing a message as
// std::runtime_error and a fault as it arises, and returns false when the
// projection's set-up refuses the fields (nothing drawn); start is the
// panel's "Start". A figure that cannot be drawn gives the error that "Start"
// gives and changes no field.
void FitToWindow(platform::Application& app, view3d::Graph3d& view, const ScaleFields& fields,
                 const std::function<bool()>& drawWhole, const std::function<void()>& start);

}  // namespace frames
