// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The layout check of a program's panels: what a student would see cut off
// or covered.

#include <string>
#include <vector>

#include "platform/Application.h"

namespace snapshot {

// One line per fault in every form that holds controls, each control named
// with its place "NAME (x,y WxH)": "outside NAME" for a
// control not wholly inside the client area (with a margin of kLayoutMargin
// at the right and bottom), "overlap NAME NAME" for two controls on top of
// each other, "cut NAME" for a caption wider or taller than its control.
std::vector<std::string> LayoutFaults(const platform::Application& app);

inline constexpr int kLayoutMargin = 3;

}  // namespace snapshot
