// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a picture shows the parts of its lines that the drawn body or surface
// hides from the eye: every line solid as it has always been drawn (the
// default), hidden parts dashed, or hidden parts left out. The numbers are
// what settings files keep.

namespace platform {

enum class VisibilityMode { AllLines = 0, HiddenDashed = 1, HiddenRemoved = 2 };

inline constexpr int kVisibilityModes = 3;

}  // namespace platform
