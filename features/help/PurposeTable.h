// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What each field and button of a panel is for, in the program's own terms:
// one table per family of panels, in English, marked for translation in the
// context "Tooltip". Plain C++, so that every platform shows the same lines.

#include <string_view>

namespace help {

enum class PanelFamily {
  ParametricSurface,  // PerspectiveSheet, NormalSheet, ObliqueSheet
  GraphSurface,       // PerspectiveRelief, NormalRelief, ObliqueRelief
  Sphere,             // NormalSphere
  Box,                // the box-construction panels
  MongeBox,           // MongeCuboid: E, F, G, H over A, B, C, D
  BoxSpin,            // CuboidSpin
  BoxSteps,           // NormalCuboidMotion, ObliqueCuboidMotion
  Hyperboloid,
  Triangle,  // TriangleTurn, TriangleMirror
};

// The translation context of the purposes.
inline constexpr char kTooltipContext[] = "Tooltip";

// The English purpose of the control of that name in a panel of the family,
// or nullptr. A family's own entries come before those it shares with
// others (CuboidSpin's "Start" before every panel's).
const char* PurposeText(PanelFamily family, std::string_view control);

}  // namespace help
