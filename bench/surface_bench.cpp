// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One whole default drawing of PerspectiveSheet (100 curves of 50 points,
// 15,000 formula evaluations, 100 repaints on the offscreen platform) and its
// parts measured alone: the evaluations (each text read at every call, and
// read once as the drawing reads it), the projection of the segment ends,
// the raster lines and the repaints. SurfaceDrawingBreakdown times all of
// them in the same run and reports the drawing's cost in evaluations.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "evaluator/Calcul.h"
#include "evaluator/Formula.h"
#include "platform/Application.h"
#include "programs/PerspectiveSheet/ControlPanel.h"
#include "programs/frames/surface/SurfacePanel.h"
#include "programs/frames/surface/SurfaceSampling.h"
#include "view3d/core/Graph3d.h"

namespace {

int argc = 1;
char name[] = "surface_bench";
char* argv[] = {name, nullptr};

const std::array<std::string, 3> kFormulas = {"sin(r)*(4+2*cos(s))", "cos(r)*(4+2*cos(s))",
                                              "2*sin(s)"};
constexpr double kFrom1 = 0, kTo1 = 6.28, kFrom2 = 3.14, kTo2 = 6.28;

platform::Application& App() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Never destroyed: at exit it would go after Qt's own statics, and closing
  // its forms then would touch what is gone.
  static platform::Application* const app = new platform::Application(argc, argv);
  return *app;
}

frames::SurfacePanel& Panel() {
  static frames::SurfacePanel* panel = [] {
    PerspectiveSheet::CreateProgram(App());
    for (const auto& form : App().Forms())
      if (auto* p = dynamic_cast<frames::SurfacePanel*>(form.get())) return p;
    std::abort();
  }();
  return *panel;
}

// The (r, s) samples of the two families in drawing order, as polylines.
std::vector<std::vector<std::array<double, 2>>> Curves() {
  const double step1 = frames::SamplingStep(kFrom1, kTo1, 0.02L);
  const double step2 = frames::SamplingStep(kFrom2, kTo2, 0.02L);
  std::vector<std::vector<std::array<double, 2>>> curves;
  for (int family = 1; family <= 2; ++family) {
    const double outerFrom = family == 1 ? kFrom1 : kFrom2, outerTo = family == 1 ? kTo1 : kTo2;
    const double innerFrom = family == 1 ? kFrom2 : kFrom1, innerTo = family == 1 ? kTo2 : kTo1;
    const double outerStep = family == 1 ? step1 : step2, innerStep = family == 1 ? step2 : step1;
    for (double outer = outerFrom; !(outer > outerTo);
         outer = frames::NextSample(outer, outerStep)) {
      curves.emplace_back();
      for (double inner = innerFrom; !(inner > innerTo);
           inner = frames::NextSample(inner, innerStep))
        curves.back().push_back(family == 1 ? std::array{outer, inner} : std::array{inner, outer});
    }
  }
  return curves;
}

// The 15,000 evaluations of a default drawing, evaluate(form, k, value,
// error) evaluating formula k; returns a checksum.
template <typename Evaluate>
double EvaluateEach(const std::vector<std::vector<std::array<double, 2>>>& curves,
                    Evaluate evaluate) {
  evaluator::TCalculForm form;
  std::string error;
  double sum = 0;
  for (const auto& curve : curves)
    for (const auto& [r, s] : curve) {
      form.R = r;
      form.S = s;
      for (std::size_t k = 0; k < kFormulas.size(); ++k) {
        double value = 0;
        evaluate(form, k, value, error);
        sum += value;
      }
    }
  return sum;
}

// The texts read at every call.
double EvaluateAll(const std::vector<std::vector<std::array<double, 2>>>& curves) {
  return EvaluateEach(curves, [](const evaluator::TCalculForm& form, std::size_t k, double& value,
                                 std::string& error) {
    evaluator::EvaluateFormula(form, kFormulas[k], value, error);
  });
}

// Each formula read once, as a drawing reads it.
double EvaluateAllRead(const std::vector<std::vector<std::array<double, 2>>>& curves) {
  const std::array<evaluator::Formula, 3> formulas = {evaluator::Formula(kFormulas[0]),
                                                      evaluator::Formula(kFormulas[1]),
                                                      evaluator::Formula(kFormulas[2])};
  return EvaluateEach(curves,
                      [&](const evaluator::TCalculForm& form, std::size_t k, double& value,
                          std::string& error) { formulas[k].Evaluate(form, value, error); });
}

// The drawing's points and, for each segment, its two pixel ends.
struct Figure {
  std::vector<std::vector<view3d::TPoint3D>> points;
  std::vector<std::array<view3d::PixelPoint, 2>> segments;
};

void SetUpView(view3d::Graph3d& view) {
  view.SetImageSize(750, 500);
  view.SetWorldWindow(view3d::WorldRect::FromEdges(-7.5, 7.5, -7.5, 2.5));
  view.SetProjection(view3d::Projection::Central(30, 35, 10));
}

view3d::PixelPoint Project(const view3d::Graph3d& view, const view3d::TPoint3D& p) {
  const view3d::PlanePoint image = view.ParallelProject(view.CentralProject(p));
  return {view.ToPixelX(image.x), view.ToPixelY(image.y)};
}

// The projection as DrawSegment3D makes it: both ends of every segment.
long ProjectAll(const view3d::Graph3d& view, const Figure& figure) {
  long sum = 0;
  for (const auto& curve : figure.points)
    for (std::size_t k = 0; k + 1 < curve.size(); ++k) {
      const view3d::PixelPoint a = Project(view, curve[k]);
      const view3d::PixelPoint b = Project(view, curve[k + 1]);
      sum += a.x + a.y + b.x + b.y;
    }
  return sum;
}

void RasterAll(view3d::Graph3d& view, const Figure& figure) {
  for (const auto& [a, b] : figure.segments) view.DrawPixelLine(a, b, 255, 0, 0);
}

const Figure& DefaultFigure() {
  static const Figure figure = [] {
    Figure f;
    evaluator::TCalculForm form;
    std::string error;
    for (const auto& curve : Curves()) {
      f.points.emplace_back();
      for (const auto& [r, s] : curve) {
        form.R = r;
        form.S = s;
        view3d::TPoint3D p;
        evaluator::EvaluateFormula(form, kFormulas[0], p.x, error);
        evaluator::EvaluateFormula(form, kFormulas[1], p.y, error);
        evaluator::EvaluateFormula(form, kFormulas[2], p.z, error);
        f.points.back().push_back(p);
      }
    }
    view3d::Graph3d view;
    SetUpView(view);
    for (const auto& curve : f.points)
      for (std::size_t k = 0; k + 1 < curve.size(); ++k)
        f.segments.push_back({Project(view, curve[k]), Project(view, curve[k + 1])});
    return f;
  }();
  return figure;
}

// 100 repaints of the whole image, for comparison: the drawing repaints the
// whole image once and then only the box around each new curve.
void Repaints(frames::SurfacePanel& panel) {
  for (int curve = 0; curve < 100; ++curve) {
    panel.Draw3D->Image().Repaint();
    panel.App().ProcessMessages();
  }
}

void BM_PerspectiveSheetDrawing(benchmark::State& state) {
  frames::SurfacePanel& panel = Panel();
  for (auto _ : state) panel.Start_Button->Click();
}
BENCHMARK(BM_PerspectiveSheetDrawing)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Evaluations15000(benchmark::State& state) {
  const auto curves = Curves();
  for (auto _ : state) benchmark::DoNotOptimize(EvaluateAll(curves));
}
BENCHMARK(BM_Evaluations15000)->Unit(benchmark::kMillisecond);

void BM_Evaluations15000ReadOnce(benchmark::State& state) {
  const auto curves = Curves();
  for (auto _ : state) benchmark::DoNotOptimize(EvaluateAllRead(curves));
}
BENCHMARK(BM_Evaluations15000ReadOnce)->Unit(benchmark::kMillisecond);

void BM_Projection9800Ends(benchmark::State& state) {
  view3d::Graph3d view;
  SetUpView(view);
  const Figure& figure = DefaultFigure();
  for (auto _ : state) benchmark::DoNotOptimize(ProjectAll(view, figure));
}
BENCHMARK(BM_Projection9800Ends)->Unit(benchmark::kMillisecond);

void BM_RasterLines4900(benchmark::State& state) {
  view3d::Graph3d view;
  SetUpView(view);
  const Figure& figure = DefaultFigure();
  for (auto _ : state) {
    RasterAll(view, figure);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RasterLines4900)->Unit(benchmark::kMillisecond);

void BM_FullRepaints100(benchmark::State& state) {
  frames::SurfacePanel& panel = Panel();
  for (auto _ : state) Repaints(panel);
}
BENCHMARK(BM_FullRepaints100)->Unit(benchmark::kMillisecond)->UseRealTime();

// All parts in one run: each iteration times a whole drawing and then each
// part alone (the whole-image repaints are left out here: their painting
// threads would still be busy when the next drawing starts). The counters are milliseconds per
// drawing, of the wall clock and of the process's CPU time (Qt paints with helper threads, and the
// wall clock suffers most from a busy machine), the shares of the drawing's wall time, and the
// drawing's cost in units of its evaluations alone (to stay at most 3).
struct Elapsed {
  double wall = 0, cpu = 0;
};

double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

template <class Action>
void Time(Elapsed& total, Action&& action) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const double cpu = ProcessCpuMs();
  action();
  total.cpu += ProcessCpuMs() - cpu;
  total.wall += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_SurfaceDrawingBreakdown(benchmark::State& state) {
  frames::SurfacePanel& panel = Panel();
  const auto curves = Curves();
  const Figure& figure = DefaultFigure();
  view3d::Graph3d view;
  SetUpView(view);
  Elapsed drawing, evaluations, read, projection, raster;
  for (auto _ : state) {
    Time(drawing, [&] { panel.Start_Button->Click(); });
    Time(evaluations, [&] { benchmark::DoNotOptimize(EvaluateAll(curves)); });
    Time(read, [&] { benchmark::DoNotOptimize(EvaluateAllRead(curves)); });
    Time(projection, [&] { benchmark::DoNotOptimize(ProjectAll(view, figure)); });
    Time(raster, [&] { RasterAll(view, figure); });
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["drawing_ms"] = drawing.wall / n;
  state.counters["drawing_cpu_ms"] = drawing.cpu / n;
  state.counters["evaluator_ms"] = evaluations.wall / n;
  state.counters["evaluator_cpu_ms"] = evaluations.cpu / n;
  state.counters["projection_ms"] = projection.wall / n;
  state.counters["raster_ms"] = raster.wall / n;
  state.counters["evaluator_share"] = evaluations.wall / drawing.wall;
  // The evaluations as the drawing makes them, each formula read once.
  state.counters["formula_ms"] = read.wall / n;
  state.counters["formula_share"] = read.wall / drawing.wall;
  state.counters["projection_share"] = projection.wall / drawing.wall;
  state.counters["raster_share"] = raster.wall / drawing.wall;
  // The rest: repaints, messages, copies of the point buffer, the clearing.
  state.counters["rest_share"] =
      1 - (evaluations.wall + projection.wall + raster.wall) / drawing.wall;
  state.counters["drawing_per_evaluations"] = drawing.wall / evaluations.wall;
  state.counters["drawing_per_evaluations_cpu"] = drawing.cpu / evaluations.cpu;
}
BENCHMARK(BM_SurfaceDrawingBreakdown)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
