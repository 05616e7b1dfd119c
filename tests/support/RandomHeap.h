// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A heap of random triangles in the cube from -5 to 5, each with its other
// corners within 0.8 of its first in every coordinate, and random points to
// test them with: for the hidden-line tests against triangles.

#include <random>
#include <vector>

#include "view3d/core/Occluders.h"

namespace test_support {

class RandomHeap {
 public:
  explicit RandomHeap(unsigned seed) : random_(seed) {}

  view3d::TPoint3D Point() {
    return {coordinate_(random_), coordinate_(random_), coordinate_(random_), 1};
  }
  view3d::TPoint3D Near(const view3d::TPoint3D& p) {
    return {p.x + offset_(random_), p.y + offset_(random_), p.z + offset_(random_), 1};
  }
  std::vector<view3d::Triangle> Triangles(int count) {
    std::vector<view3d::Triangle> triangles;
    for (int k = 0; k < count; ++k) {
      const view3d::TPoint3D a = Point();
      triangles.push_back({a, Near(a), Near(a)});
    }
    return triangles;
  }

 private:
  std::mt19937 random_;
  std::uniform_real_distribution<double> coordinate_{-5, 5}, offset_{-0.8, 0.8};
};

}  // namespace test_support
