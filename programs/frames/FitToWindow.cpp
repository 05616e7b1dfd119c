// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/frames/FitToWindow.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/Fault.h"
#include "view3d/core/FitWindow.h"

namespace frames {

void TypeFittedWindow(const view3d::FigureExtent& extent, const view3d::WorldRect& window,
                      int width, int height, const ScaleFields& fields) {
  // The window's shape: the image's where the top is derived, else the
  // shape of the window as typed.
  const double image = static_cast<double>(height) / width;
  // A window 6 wide and 3 high gives 0.5. Equal x limits give an infinity or NaN and one reversed
  // axis a negative value; !(typed > 0) is also true for NaN, so each of these falls back to the
  // image's shape.
  const double typed = (window.Y2() - window.Y1()) / (window.X2() - window.X1());
  const bool derived = !fields.y2->Enabled();
  const view3d::FittedWindow fitted =
      view3d::FitWindow(extent, derived || !(typed > 0) || !std::isfinite(typed) ? image : typed);
  const std::pair<platform::EditField*, const std::string*> typedFields[] = {
      {fields.x1, &fitted.x1},
      {fields.x2, &fitted.x2},
      {fields.y1, &fitted.y1},
      {fields.y2, &fitted.y2}};
  for (const auto& [field, text] : typedFields) {
    // A disabled field is the derived top, which the panel works out itself when the other fields
    // are left.
    if (!field->Enabled()) continue;
    field->SetText(*text);
    field->Leave();
  }
}

void FitToWindow(platform::Application& app, view3d::Graph3d& view, const ScaleFields& fields,
                 const std::function<bool()>& drawWhole, const std::function<void()>& start) {
  bool drawn = false;
  view.StartExtent();
  try {
    drawn = drawWhole();
  } catch (const platform::Fault&) {
    // A fault travels on to the caller, while a message caught below is shown here; both handlers
    // first end the extent begun above.
    view.EndExtent();
    throw;
  } catch (const std::runtime_error& message) {
    view.EndExtent();
    app.ShowError(message.what());
    return;
  }
  const std::optional<view3d::FigureExtent> extent = view.EndExtent();
  if (!drawn) {
    start();  // the set-up's fault, as "Start" shows it
    return;
  }
  // No extent was recorded, so there is nothing to fit and the fields keep their text.
  if (!extent) return;
  TypeFittedWindow(*extent, view.Window(), view.Bitmap().Width(), view.Bitmap().Height(), fields);
  start();
}

}  // namespace frames
