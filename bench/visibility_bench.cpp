// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the hidden-line computation costs against drawing with all lines:
// the default torus of PerspectiveSheet (central) and NormalSheet
// (orthographic), and the default boxes of PerspectiveCuboid, GlobeCuboid and
// NormalCuboid. The torus drawing is the one of "Start" without its repaints:
// 15,000 formula evaluations (every point of the 50 x 50 grid for each of
// the two families) and 100 polylines; the hidden parts are computed from the
// grid's 2,500 points (triangulating the cells, building the grid over the
// picture, testing the 4,900 segments).
//
// Then the programs themselves: each surface program's and NormalSphere's
// default drawing, whole (the drawing of a frame of turning, without the
// repaint), with all lines, hidden lines dashed and hidden lines removed.
// Counter vs_all: the drawing's processor time over that of all lines (goal
// at most 3). StartDrawing: the same for the whole of "Start" as a student
// presses it, with the view's repaints after each curve. ContourStart: "Start"
// with the contour in the mode range(0) against "Start" without it in that
// mode (counter vs_without, goal at most 2); ContourFrame: a frame of turning
// with the contour and hidden lines removed (counter fps, goal at least 30).

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "evaluator/Calcul.h"
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/VisibilityChoice.h"
#include "programs/NormalSphere/ControlPanel.h"
#include "programs/frames/surface/SurfacePanel.h"
#include "programs/frames/surface/SurfaceSampling.h"
#include "view3d/core/Graph3d.h"
#include "view3d/core/Visibility.h"

namespace {

using view3d::Graph3d;
using view3d::TPoint3D;

const std::array<std::string, 3> kTorus = {"sin(r)*(4+2*cos(s))", "cos(r)*(4+2*cos(s))",
                                           "2*sin(s)"};
constexpr double kFrom1 = 0, kTo1 = 6.28, kFrom2 = 3.14, kTo2 = 6.28;

// 0: PerspectiveSheet's defaults, 1: NormalSheet's.
void SetUpTorusView(Graph3d& g, int which) {
  g.SetImageSize(750, 500);
  g.FillBackground(255, 255, 255);
  if (which == 0) {
    g.SetWorldWindow(view3d::WorldRect::FromEdges(-7.5, 7.5, -7.5, 2.5));
    g.SetProjection(view3d::Projection::Central(30, 35, 10));
  } else {
    g.SetWorldWindow(view3d::WorldRect::FromEdges(-7, 7, -4.2, 5.13));
    g.SetProjection(view3d::Projection::Orthographic(30, 20));
  }
}

TPoint3D Evaluate(evaluator::TCalculForm& form, double r, double s) {
  form.R = r;
  form.S = s;
  std::string error;
  TPoint3D p{0, 0, 0, 1};
  evaluator::EvaluateFormula(form, kTorus[0], p.x, error);
  evaluator::EvaluateFormula(form, kTorus[1], p.y, error);
  evaluator::EvaluateFormula(form, kTorus[2], p.z, error);
  return p;
}

// Both families as the surface programs draw them: every curve evaluated and
// drawn as a polyline.
void DrawTorus(Graph3d& g) {
  const double step1 = frames::SamplingStep(kFrom1, kTo1, 0.02L);
  const double step2 = frames::SamplingStep(kFrom2, kTo2, 0.02L);
  evaluator::TCalculForm form;
  for (int family = 0; family < 2; ++family) {
    const double outerFrom = family == 0 ? kFrom1 : kFrom2, outerTo = family == 0 ? kTo1 : kTo2;
    const double innerFrom = family == 0 ? kFrom2 : kFrom1, innerTo = family == 0 ? kTo2 : kTo1;
    const double outerStep = family == 0 ? step1 : step2, innerStep = family == 0 ? step2 : step1;
    for (double outer = outerFrom; !(outer > outerTo);
         outer = frames::NextSample(outer, outerStep)) {
      int n = 0;
      for (double inner = innerFrom; !(inner > innerTo);
           inner = frames::NextSample(inner, innerStep), ++n)
        g.PointBuffer[n] =
            family == 0 ? Evaluate(form, outer, inner) : Evaluate(form, inner, outer);
      g.DrawPolyline3D(g.PointBuffer, static_cast<std::uint16_t>(n), 255, 0, 0);
    }
  }
}

const view3d::SurfaceGrid& TorusGrid() {
  static const view3d::SurfaceGrid grid = [] {
    const double step1 = frames::SamplingStep(kFrom1, kTo1, 0.02L);
    const double step2 = frames::SamplingStep(kFrom2, kTo2, 0.02L);
    view3d::SurfaceGrid g(frames::SampleCount(kFrom1, kTo1, step1),
                          frames::SampleCount(kFrom2, kTo2, step2));
    evaluator::TCalculForm form;
    double r = kFrom1;
    for (int i = 0; i < g.Rows(); ++i, r = frames::NextSample(r, step1)) {
      double s = kFrom2;
      for (int j = 0; j < g.Columns(); ++j, s = frames::NextSample(s, step2))
        g.At(i, j) = Evaluate(form, r, s);
    }
    return g;
  }();
  return grid;
}

const char* TorusLabel(int which) {
  return which == 0 ? "PerspectiveSheet" : "NormalSheet";
}

// "Start" without its repaints: clear, set up, evaluate and draw 100 curves.
void BM_TorusAllLines(benchmark::State& state) {
  state.SetLabel(TorusLabel(static_cast<int>(state.range(0))));
  Graph3d g;
  for (auto _ : state) {
    SetUpTorusView(g, static_cast<int>(state.range(0)));
    DrawTorus(g);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TorusAllLines)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The grid's 2,500 points alone, evaluated once each.
void BM_TorusGridPoints(benchmark::State& state) {
  evaluator::TCalculForm form;
  for (auto _ : state) {
    double sum = 0;
    const double step1 = frames::SamplingStep(kFrom1, kTo1, 0.02L);
    const double step2 = frames::SamplingStep(kFrom2, kTo2, 0.02L);
    for (double r = kFrom1; !(r > kTo1); r = frames::NextSample(r, step1))
      for (double s = kFrom2; !(s > kTo2); s = frames::NextSample(s, step2))
        sum += Evaluate(form, r, s).z;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_TorusGridPoints)->Unit(benchmark::kMillisecond);

// The hidden parts of all 4,900 segments of the net.
void BM_TorusHiddenParts(benchmark::State& state) {
  state.SetLabel(TorusLabel(static_cast<int>(state.range(0))));
  Graph3d g;
  SetUpTorusView(g, static_cast<int>(state.range(0)));
  const view3d::Eye eye = view3d::EyeOf(g);
  const double depth = view3d::PixelDepth(g);
  for (auto _ : state) benchmark::DoNotOptimize(view3d::HiddenNetParts(TorusGrid(), eye, depth));
}
BENCHMARK(BM_TorusHiddenParts)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The same without the grid over the picture: every segment against every
// one of the 4,802 triangles.
void BM_TorusHiddenPartsEveryTriangle(benchmark::State& state) {
  state.SetLabel(TorusLabel(static_cast<int>(state.range(0))));
  Graph3d g;
  SetUpTorusView(g, static_cast<int>(state.range(0)));
  const std::vector<view3d::Triangle> triangles = view3d::SurfaceTriangles(TorusGrid());
  const view3d::Occluders surface(triangles, view3d::EyeOf(g), view3d::PixelDepth(g));
  const view3d::SurfaceGrid& grid = TorusGrid();
  for (auto _ : state)
    for (int i = 0; i < grid.Rows(); ++i)
      for (int j = 0; j + 1 < grid.Columns(); ++j) {
        benchmark::DoNotOptimize(surface.HiddenByEvery(grid.At(i, j), grid.At(i, j + 1)));
        benchmark::DoNotOptimize(surface.HiddenByEvery(grid.At(j, i), grid.At(j + 1, i)));
      }
}
BENCHMARK(BM_TorusHiddenPartsEveryTriangle)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

// --- boxes ---

constexpr view3d::BoxVertices kCube{{{0, 0, 0, 1},
                                     {5, 0, 0, 1},
                                     {5, 5, 0, 1},
                                     {0, 5, 0, 1},
                                     {0, 0, 5, 1},
                                     {5, 0, 5, 1},
                                     {5, 5, 5, 1},
                                     {0, 5, 5, 1}}};
constexpr view3d::BoxVertices kCentredCube{{{0, 0, -2.5, 1},
                                            {5, 0, -2.5, 1},
                                            {5, 5, -2.5, 1},
                                            {0, 5, -2.5, 1},
                                            {0, 0, 2.5, 1},
                                            {5, 0, 2.5, 1},
                                            {5, 5, 2.5, 1},
                                            {0, 5, 2.5, 1}}};

// 0: PerspectiveCuboid, 1: GlobeCuboid, 2: NormalCuboid, each with its defaults.
const view3d::BoxVertices& SetUpBoxView(Graph3d& g, int which) {
  if (which == 0) {
    g.SetImageSize(500, 500);
    g.SetWorldWindow(view3d::WorldRect::FromEdges(-4, 8, -6, 6));
    g.SetProjection(view3d::Projection::Central(20, 30, 15));
    return kCube;
  }
  if (which == 1) {
    g.SetImageSize(500, 500);
    g.SetWorldWindow(view3d::WorldRect::FromEdges(-4, 7, -7, 4));
    g.SetProjection(view3d::Projection::Sphere(20, 30, 9));
    return kCentredCube;
  }
  g.SetImageSize(400, 400);
  g.SetWorldWindow(view3d::WorldRect::FromEdges(-3, 6, -4, 5));
  g.SetProjection(view3d::Projection::Orthographic(20, 30));
  return kCube;
}

const char* BoxLabel(int which) {
  return which == 0 ? "PerspectiveCuboid" : which == 1 ? "GlobeCuboid" : "NormalCuboid";
}

// "Start" of a box program: clear, set up, draw the twelve edges.
void BM_BoxAllLines(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  state.SetLabel(BoxLabel(which));
  Graph3d g;
  for (auto _ : state) {
    const view3d::BoxVertices& box = SetUpBoxView(g, which);
    g.FillBackground(255, 255, 255);
    g.DrawBox(box, 255, 0, 0);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BoxAllLines)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The hidden parts of the twelve edges behind the six faces.
void BM_BoxHiddenEdges(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  state.SetLabel(BoxLabel(which));
  Graph3d g;
  const view3d::BoxVertices& box = SetUpBoxView(g, which);
  const view3d::Eye eye = view3d::EyeOf(g);
  for (auto _ : state) benchmark::DoNotOptimize(view3d::HiddenBoxEdges(box, eye));
}
BENCHMARK(BM_BoxHiddenEdges)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

// --- the programs' default drawings ---

#define DECLARE_PROGRAM(name)                 \
  namespace name {                            \
  void CreateProgram(platform::Application&); \
  }
DECLARE_PROGRAM(PerspectiveSheet)
DECLARE_PROGRAM(NormalSheet)
DECLARE_PROGRAM(ObliqueSheet)
DECLARE_PROGRAM(PerspectiveRelief)
DECLARE_PROGRAM(NormalRelief)
DECLARE_PROGRAM(ObliqueRelief)

namespace {

int argc = 1;
char name[] = "visibility_bench";
char* argv[] = {name, nullptr};

platform::Application& App() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Never destroyed: at exit it would go after Qt's own statics.
  static platform::Application* const app = new platform::Application(argc, argv);
  return *app;
}

// The program's panel, made once; its drawing of a turning frame.
platform::Form& Panel(platform::CreateProgramFunction create) {
  static std::map<platform::CreateProgramFunction, platform::Form*> made;
  if (!made.count(create)) {
    const std::size_t before = App().Forms().size();
    create(App());
    for (std::size_t k = before; k < App().Forms().size(); ++k)
      if (App().Forms()[k]->Visibility() != nullptr) made[create] = App().Forms()[k].get();
    if (!made.count(create)) std::abort();
  }
  return *made[create];
}

std::function<void()> DrawingOf(platform::Form& panel) {
  if (auto* surface = dynamic_cast<frames::SurfacePanel*>(&panel))
    return [surface] { surface->TurnFrame(); };
  auto* sphere = dynamic_cast<NormalSphere::TControl_Panel*>(&panel);
  if (sphere == nullptr) std::abort();
  return [sphere] { sphere->TurnFrame(); };
}

// Processor milliseconds: the machine may be shared, and waiting is no cost.
double ProcessorMs(std::clock_t from, std::clock_t to) {
  return 1000.0 * static_cast<double>(to - from) / CLOCKS_PER_SEC;
}

double MillisecondsPer(const std::function<void()>& work, int times) {
  const std::clock_t start = std::clock();
  for (int k = 0; k < times; ++k) work();
  return ProcessorMs(start, std::clock()) / times;
}

// The benchmark's loop of work: processor milliseconds an iteration.
double TimedMs(benchmark::State& state, const std::function<void()>& work) {
  const std::clock_t start = std::clock();
  for (auto _ : state) work();
  return ProcessorMs(start, std::clock()) / static_cast<double>(state.iterations());
}

// range(0): 0 all lines, 1 hidden lines dashed, 2 hidden lines removed.
void SetModeLabel(benchmark::State& state) {
  state.SetLabel(state.range(0) == 0   ? "all lines"
                 : state.range(0) == 1 ? "hidden dashed"
                                       : "hidden removed");
}

void DefaultDrawing(benchmark::State& state, platform::CreateProgramFunction create) {
  platform::Form& panel = Panel(create);
  const std::function<void()> draw = DrawingOf(panel);
  panel.Visibility()->Set(platform::VisibilityMode::AllLines);
  draw();
  const double allLinesMs = MillisecondsPer(draw, 5);
  panel.Visibility()->Set(static_cast<platform::VisibilityMode>(state.range(0)));
  draw();
  const double ms = TimedMs(state, draw);
  state.counters["vs_all"] = ms / allLinesMs;
  SetModeLabel(state);
}

// The whole of "Start" in the mode range(0), against "Start" with all lines.
void StartDrawing(benchmark::State& state, platform::CreateProgramFunction create) {
  platform::Form& panel = Panel(create);
  platform::Button& start = *panel.EnterButton();
  const std::function<void()> press = [&start] { start.Click(); };
  panel.Visibility()->Set(platform::VisibilityMode::AllLines);
  press();
  const double allLinesMs = MillisecondsPer(press, 5);
  panel.Visibility()->Set(static_cast<platform::VisibilityMode>(state.range(0)));
  press();
  const double ms = TimedMs(state, press);
  state.counters["vs_all"] = ms / allLinesMs;
  SetModeLabel(state);
}

// "Start" with the contour in the mode range(0) against "Start" without it.
void ContourStart(benchmark::State& state, platform::CreateProgramFunction create) {
  platform::Form& panel = Panel(create);
  platform::Button& start = *panel.EnterButton();
  const std::function<void()> press = [&start] { start.Click(); };
  platform::VisibilityChoice& choice = *panel.Visibility();
  choice.Set(static_cast<platform::VisibilityMode>(state.range(0)));
  choice.SetContour(false);
  press();
  const double withoutMs = MillisecondsPer(press, 5);
  choice.SetContour(true);
  press();
  const double ms = TimedMs(state, press);
  choice.SetContour(false);
  state.counters["vs_without"] = ms / withoutMs;
  SetModeLabel(state);
}

// A frame of turning with the contour and hidden lines removed.
void ContourFrame(benchmark::State& state, platform::CreateProgramFunction create) {
  platform::Form& panel = Panel(create);
  const std::function<void()> draw = DrawingOf(panel);
  platform::VisibilityChoice& choice = *panel.Visibility();
  choice.Set(platform::VisibilityMode::HiddenRemoved);
  choice.SetContour(true);
  draw();
  const double ms = TimedMs(state, draw);
  choice.SetContour(false);
  state.counters["fps"] = 1000 / ms;
}

}  // namespace

#define DRAWING(program)                                              \
  BENCHMARK_CAPTURE(DefaultDrawing, program, &program::CreateProgram) \
      ->DenseRange(0, 2)                                              \
      ->Unit(benchmark::kMillisecond)
DRAWING(PerspectiveSheet);
DRAWING(NormalSheet);
DRAWING(ObliqueSheet);
DRAWING(PerspectiveRelief);
DRAWING(NormalRelief);
DRAWING(ObliqueRelief);
DRAWING(NormalSphere);

#define START(program)                                              \
  BENCHMARK_CAPTURE(StartDrawing, program, &program::CreateProgram) \
      ->DenseRange(0, 2)                                            \
      ->Unit(benchmark::kMillisecond)
START(PerspectiveSheet);
START(NormalSheet);
START(ObliqueSheet);
START(PerspectiveRelief);
START(NormalRelief);
START(ObliqueRelief);
START(NormalSphere);

#define CONTOUR(program)                                                      \
  BENCHMARK_CAPTURE(ContourStart, program, &program::CreateProgram)           \
      ->DenseRange(0, 2)                                                      \
      ->Unit(benchmark::kMillisecond);                                        \
  BENCHMARK_CAPTURE(ContourFrame, program, &program::CreateProgram)           \
      ->Unit(benchmark::kMillisecond)
CONTOUR(PerspectiveSheet);
CONTOUR(NormalSheet);
CONTOUR(ObliqueSheet);
CONTOUR(PerspectiveRelief);
CONTOUR(NormalRelief);
CONTOUR(ObliqueRelief);
CONTOUR(NormalSphere);
