// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A projection as a panel chooses it: its kind with the two angles (degrees)
// and the centre distance, or the images of the three unit vectors of a
// general axonometry. Graph3d::SetProjection sets the view up from it.

#include <cstdint>

#include "view3d/core/Point3D.h"

namespace view3d {

enum class ProjectionKind : std::uint8_t {
  Parallel,      // the image axes as given (general axonometry); a view's kind at creation
  Orthographic,  // parallel along the direction of the two angles
  Central,       // from the centre at the distance under the two angles
  Sphere,        // onto the sphere about that centre, then orthographic
};

// The images i', j', k' of the unit vectors of x, y and z in the picture plane.
struct ImageAxes {
  PlanePoint i, j, k;
  friend bool operator==(const ImageAxes&, const ImageAxes&) = default;
};

class Projection {
 public:
  static constexpr Projection Axonometric(const ImageAxes& axes) {
    return {ProjectionKind::Parallel, 0, 0, 0, axes};
  }
  static constexpr Projection Orthographic(double alpha, double beta) {
    return {ProjectionKind::Orthographic, alpha, beta, 0, {}};
  }
  static constexpr Projection Central(double alpha, double beta, double distance) {
    return {ProjectionKind::Central, alpha, beta, distance, {}};
  }
  static constexpr Projection Sphere(double alpha, double beta, double distance) {
    return {ProjectionKind::Sphere, alpha, beta, distance, {}};
  }

  ProjectionKind Kind() const { return kind_; }
  double Alpha() const { return alpha_; }
  double Beta() const { return beta_; }
  double Distance() const { return distance_; }    // 0 but for central and sphere
  const ImageAxes& Axes() const { return axes_; }  // zero but for a general axonometry
  friend bool operator==(const Projection&, const Projection&) = default;

 private:
  constexpr Projection(ProjectionKind kind, double alpha, double beta, double distance,
                       const ImageAxes& axes)
      : kind_(kind), alpha_(alpha), beta_(beta), distance_(distance), axes_(axes) {}

  ProjectionKind kind_;
  double alpha_, beta_, distance_;
  ImageAxes axes_;
};

}  // namespace view3d
