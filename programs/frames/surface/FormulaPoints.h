// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The point function of a surface typed as formulas, for its net of curves.

#include <array>
#include <memory>
#include <string>

#include "evaluator/Calcul.h"
#include "evaluator/FormulaError.h"
#include "programs/frames/surface/CurveNet.h"

namespace frames {

// Parametric: x(r,s), y(r,s), z(r,s) in the variables R and S.
// Graph: the point (x, y, f(x,y)) in the variables X and Y.
enum class SurfaceKind { Parametric, Graph };

// (u, w) -> the point of the formulas (the graph's f in the first): u and w
// go to the store's variables (R and S, or X and Y), where the formulas read
// them. Each formula is read once, when the function is made. A failing
// formula gives the evaluator's message with the line about a name read by
// position, in the interface's wording; failed, where given, then holds the
// index of the formula that failed (it is left alone otherwise).
PointFunction FormulaPoints(SurfaceKind kind, evaluator::TCalculForm& store,
                            const std::array<std::string, 3>& formulas, evaluator::Wording wording,
                            std::shared_ptr<int> failed = {});

// What decides the points of FormulaPoints besides u and w, as bytes: the
// formulas' texts and the store's variables other than the two that the
// points set (a formula may read any of them). Equal bytes, equal points.
std::string FormulaSource(SurfaceKind kind, const evaluator::TCalculForm& store,
                          const std::array<std::string, 3>& formulas);

}  // namespace frames
