// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Raster core figures: DrawPixelLine pixels per second for each slope class
// of the line, and one whole box drawing with the PerspectiveCuboid defaults.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

#include "view3d/core/Graph3d.h"
#include "view3d/core/PixelLine.h"

namespace {

using view3d::PixelPoint;

struct SlopeLine {
  const char* name;
  PixelPoint from, to;
};

// One 400-pixel line per case of the rasteriser, in a 500 x 500 image.
constexpr SlopeLine kLines[] = {
    {"1_vertical_down", {250, 50}, {250, 449}}, {"2_vertical_up", {250, 449}, {250, 50}},
    {"3_diagonal_down", {50, 50}, {449, 449}},  {"4_diagonal_up", {50, 449}, {449, 50}},
    {"5_steep_down", {100, 50}, {250, 449}},    {"6_shallow_down", {50, 100}, {449, 250}},
    {"7_steep_up", {100, 449}, {250, 50}},      {"8_shallow_up", {50, 250}, {449, 100}},
    {"9_horizontal", {50, 250}, {449, 250}},
};

void BM_DrawPixelLine(benchmark::State& state) {
  const SlopeLine& line = kLines[state.range(0)];
  state.SetLabel(line.name);
  platform::Bitmap bitmap(500, 500);
  const std::int64_t pixels =
      std::max(std::abs(line.to.x - line.from.x), std::abs(line.to.y - line.from.y)) + 1;
  std::uint8_t shade = 0;
  for (auto _ : state) {
    view3d::DrawPixelLine(bitmap, line.from, line.to, {shade, 0, 0});
    ++shade;
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(bitmap.Data());
  state.SetItemsProcessed(state.iterations() * pixels);
}
BENCHMARK(BM_DrawPixelLine)->DenseRange(0, 8);

constexpr view3d::BoxVertices kCube{{{0, 0, 0, 1},
                                     {5, 0, 0, 1},
                                     {5, 5, 0, 1},
                                     {0, 5, 0, 1},
                                     {0, 0, 5, 1},
                                     {5, 0, 5, 1},
                                     {5, 5, 5, 1},
                                     {0, 5, 5, 1}}};

// What "Start" does in PerspectiveCuboid: clear, world window, set-up, box.
void BM_PerspectiveCuboidDefaultBox(benchmark::State& state) {
  view3d::Graph3d g;
  g.SetImageSize(500, 500);
  for (auto _ : state) {
    g.FillBackground(255, 255, 255);
    g.SetWorldWindow(view3d::WorldRect::FromEdges(-4, 8, -6, 6));
    g.SetProjection(view3d::Projection::Central(20, 30, 15));
    g.DrawBox(kCube, 255, 0, 0);
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(g.Bitmap().Data());
}
BENCHMARK(BM_PerspectiveCuboidDefaultBox);

// The twelve edges alone, without clearing the 500 x 500 image.
void BM_PerspectiveCuboidDrawBoxOnly(benchmark::State& state) {
  view3d::Graph3d g;
  g.SetImageSize(500, 500);
  g.SetWorldWindow(view3d::WorldRect::FromEdges(-4, 8, -6, 6));
  g.SetProjection(view3d::Projection::Central(20, 30, 15));
  for (auto _ : state) {
    g.DrawBox(kCube, 255, 0, 0);
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(g.Bitmap().Data());
}
BENCHMARK(BM_PerspectiveCuboidDrawBoxOnly);

}  // namespace
