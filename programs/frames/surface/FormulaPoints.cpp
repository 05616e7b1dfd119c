// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/frames/surface/FormulaPoints.h"

#include <cstring>
#include <utility>

#include "evaluator/Formula.h"

namespace frames {

// The returned function holds the store by reference, so the store must outlive it, and each call
// leaves its u and w in the store. The texts, the read formulas and the error helper are copied
// into it.
PointFunction FormulaPoints(SurfaceKind kind, evaluator::TCalculForm& store,
                            const std::array<std::string, 3>& formulas,
                            evaluator::Wording wording, std::shared_ptr<int> failedIndex) {
  auto failed = [wording = std::move(wording), failedIndex = std::move(failedIndex)](
                    const std::string& message, const std::string& formula,
                    std::string_view variables, std::size_t index) -> std::optional<std::string> {
    if (failedIndex) *failedIndex = static_cast<int>(index);
    return evaluator::FormulaErrorText(message, formula, variables, wording);
  };
  if (kind == SurfaceKind::Graph) {
    return [&store, formula = formulas[0], read = evaluator::Formula(formulas[0]), failed](
               double x, double y, view3d::TPoint3D& point) -> std::optional<std::string> {
      store.X = x;
      store.Y = y;
      // x and y are set before the formula is evaluated, so a failing point has them changed
      // already.
      point.x = x;
      point.y = y;
      std::string error;
      read.Evaluate(store, point.z, error);
      if (!error.empty()) return failed(error, formula, "xy", 0);
      return std::nullopt;
    };
  }
  const std::array<evaluator::Formula, 3> read = {evaluator::Formula(formulas[0]),
                                                  evaluator::Formula(formulas[1]),
                                                  evaluator::Formula(formulas[2])};
  return [&store, formulas, read, failed](double r, double s,
                                          view3d::TPoint3D& point) -> std::optional<std::string> {
    store.R = r;
    store.S = s;
    // The coordinates are gathered here first, so a failing formula leaves the caller's point as
    // it was.
    std::array<double, 3> xyz{};
    std::string error;
    // The first failure ends the point: "r", "1/(s-1)", "ln(r)" at r = -1, s = 1 reports index 1,
    // and the logarithm is not evaluated.
    for (std::size_t k = 0; k < 3; ++k) {
      read[k].Evaluate(store, xyz[k], error);
      if (!error.empty()) return failed(error, formulas[k], "rs", k);
    }
    point.x = xyz[0];
    point.y = xyz[1];
    point.z = xyz[2];
    return std::nullopt;
  };
}

std::string FormulaSource(SurfaceKind kind, const evaluator::TCalculForm& store,
                          const std::array<std::string, 3>& formulas) {
  std::string source;
  for (const std::string& formula : formulas) {
    // The length keeps the texts apart: "r+", "s" gives 2:r+1:s, but "r", "+s" gives 1:r2:+s,
    // though both join to r+s.
    source += std::to_string(formula.size()) + ':';
    source += formula;
  }
  // The graph sets X and Y, the parametric surface R and S.
  const bool graph = kind == SurfaceKind::Graph;
  // The pair this kind leaves alone; including the pair it sets would change the bytes after every
  // point.
  const double first = graph ? store.R : store.X, second = graph ? store.S : store.Y;
  const double others[] = {first, second, store.T, store.J, store.C, static_cast<double>(store.N)};
  for (const double value : others) {
    char bytes[sizeof value];
    // Copying the bits tells -0 from 0 and loses no digits to rounding.
    std::memcpy(bytes, &value, sizeof value);
    // The size is passed because the bytes may hold zeros.
    source.append(bytes, sizeof bytes);
  }
  return source;
}

}  // namespace frames
