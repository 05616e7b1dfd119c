// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The picture commands of a view window in the browser, as on the desktop
// (features/PictureMenu.h): a right-click menu (a long press on a touch
// screen) and the desktop's shortcuts for "Save picture..." (a download of
// PNG, the bitmap, or SVG, the drawing record), "Copy picture", "Print...",
// "Zoom in", "Zoom out" and "Actual size". The page queues a command; it
// runs through the application's RunHandler, so it works while a drawing
// runs without disturbing it.

namespace platform {

class Form;

inline constexpr double kMinPictureZoom = 1;
inline constexpr double kMaxPictureZoom = 4;
inline constexpr double kPictureZoomStep = 0.5;
// A zoom held within the limits, in their steps.
double ClampPictureZoom(double k);

// Zooms the form's picture (clamped) and sizes the window for it.
void SetPictureZoom(Form& form, double k);

// Gives a form that shows a picture (Form::PictureImage) its commands.
void AddPictureCommands(Form& form);

}  // namespace platform
