// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One frame of turning each turnable program's default picture by hand (an
// arrow key in the view: the fields change, the whole figure is drawn at
// once and the image repainted) against the evaluations of its points alone.
// Counters: eval_ms (the evaluations), frame/eval (the frame's cost in
// evaluations; goal at most 3) and fps (frames per second; goal 30 or more).
// The argument is the View menu's mode: 0 all lines, 2 hidden lines removed.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <array>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "evaluator/Calcul.h"
#include "platform/Application.h"
#include "platform/ViewForm.h"
#include "platform/VisibilityChoice.h"
#include "platform/core/NumberText.h"
#include "platform/qt/FormWidget.h"
#include "programs/NormalSphere/ControlPanel.h"
#include "programs/frames/box/BoxConstructionPanel.h"
#include "programs/frames/surface/SurfacePanel.h"
#include "programs/frames/surface/SurfaceSampling.h"

#define DECLARE_PROGRAM(name)                 \
  namespace name {                            \
  void CreateProgram(platform::Application&); \
  }
DECLARE_PROGRAM(PerspectiveSheet)
DECLARE_PROGRAM(NormalSheet)
DECLARE_PROGRAM(PerspectiveRelief)
DECLARE_PROGRAM(NormalRelief)
DECLARE_PROGRAM(PerspectiveCuboid)
DECLARE_PROGRAM(GlobeCuboid)
DECLARE_PROGRAM(NormalCuboid)
DECLARE_PROGRAM(NormalCuboidAlt)

namespace {

int argc = 1;
char name[] = "turn_bench";
char* argv[] = {name, nullptr};

platform::Application& App() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Never destroyed: at exit it would go after Qt's own statics.
  static platform::Application* const app = new platform::Application(argc, argv);
  return *app;
}

// The forms a program created: its panel and its view window.
template <class Panel>
std::pair<Panel*, platform::ViewForm*> Create(void (*create)(platform::Application&)) {
  const std::size_t before = App().Forms().size();
  create(App());
  Panel* panel = nullptr;
  platform::ViewForm* view = nullptr;
  for (std::size_t k = before; k < App().Forms().size(); ++k) {
    platform::Form* form = App().Forms()[k].get();
    if (auto* p = dynamic_cast<Panel*>(form)) panel = p;
    if (auto* v = dynamic_cast<platform::ViewForm*>(form)) view = v;
  }
  if (panel == nullptr || view == nullptr) std::abort();
  return {panel, view};
}

// The formula evaluations of a surface panel's default drawing, both
// families, as its drawing makes them.
void SurfaceEvaluations(const frames::SurfacePanel& panel) {
  const frames::SurfaceTable& t = panel.Table();
  const bool graph = t.kind == frames::SurfaceKind::Graph;
  std::array<double, 4> limits{};
  for (int k = 0; k < 4; ++k) limits[k] = platform::ReadNumber(t.limits[k]);
  const double step1 = frames::SamplingStep(limits[0], limits[1], t.stepFactor);
  const double step2 = frames::SamplingStep(limits[2], limits[3], t.stepFactor);
  evaluator::TCalculForm form;
  double& u = graph ? form.X : form.R;
  double& w = graph ? form.Y : form.S;
  std::string error;
  double value = 0;
  for (int family = 1; family <= 2; ++family) {
    double& outer = family == 1 ? u : w;
    double& inner = family == 1 ? w : u;
    const double outerTo = family == 1 ? limits[1] : limits[3];
    const double outerStep = family == 1 ? step1 : step2;
    const double innerFrom = family == 1 ? limits[2] : limits[0];
    const double innerTo = family == 1 ? limits[3] : limits[1];
    const double innerStep = family == 1 ? step2 : step1;
    for (outer = family == 1 ? limits[0] : limits[2]; !(outer > outerTo);
         outer = frames::NextSample(outer, outerStep))
      for (inner = innerFrom; !(inner > innerTo); inner = frames::NextSample(inner, innerStep))
        for (int k = 0; k < (graph ? 1 : 3); ++k) {
          evaluator::EvaluateFormula(form, std::string(t.formulas[k]), value, error);
          benchmark::DoNotOptimize(value);
        }
  }
}

// The sphere's points of its default net: 51 meridians and 51 parallels of 51 points.
void SphereEvaluations() {
  const double fiStep = frames::SamplingStep(0, 6.28, 0.02L);
  const double psiStep = frames::SamplingStep(-1.57, 1.57, 0.02L);
  view3d::TPoint3D point;
  for (int family = 1; family <= 2; ++family)
    for (double fi = 0; !(fi > 6.28); fi = frames::NextSample(fi, fiStep))
      for (double psi = -1.57; !(psi > 1.57); psi = frames::NextSample(psi, psiStep)) {
        NormalSphere::SpherePoint(fi, psi, point);
        benchmark::DoNotOptimize(point);
      }
}

// A box's points: its eight vertices read from the fields and projected as
// its drawing projects the ends of the twelve edges.
void BoxEvaluations(frames::BoxConstructionPanel& panel) {
  const view3d::BoxVertices box = panel.ReadVertices();
  view3d::TDraw3D& view = *panel.Draw3D;
  for (const auto& edge : view3d::kBoxEdges)
    for (int end : edge) {
      view3d::TPoint3D p = box[end];
      if (view.Kind() == view3d::ProjectionKind::Central) p = view.CentralProject(p);
      if (view.Kind() == view3d::ProjectionKind::Sphere) p = view.SphereProject(p);
      benchmark::DoNotOptimize(view.ParallelProject(p));
    }
}

double MillisecondsPer(const std::function<void()>& work, int times) {
  const auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < times; ++k) work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
             .count() /
         times;
}

// Frames turning the view one step right, then back left, for as long as the
// benchmark runs, and the evaluations timed alone.
void TurnFrames(benchmark::State& state, platform::ViewForm& view,
                const std::function<void()>& evaluations) {
  auto frame = [&view, right = true]() mutable {
    QKeyEvent key(QEvent::KeyPress, right ? Qt::Key_Right : Qt::Key_Left, Qt::ShiftModifier);
    QCoreApplication::sendEvent(&view.Widget(), &key);
    right = !right;
  };
  frame();  // the first frame sets up the images
  const double evaluationMs = MillisecondsPer(evaluations, 20);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) frame();
  const double frameMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
      static_cast<double>(state.iterations());
  state.counters["eval_ms"] = evaluationMs;
  state.counters["frame/eval"] = frameMs / evaluationMs;
  state.counters["fps"] = 1000 / frameMs;
}

void Surface(benchmark::State& state, void (*create)(platform::Application&)) {
  static std::map<void (*)(platform::Application&),
                  std::pair<frames::SurfacePanel*, platform::ViewForm*>>
      made;
  if (!made.count(create)) made[create] = Create<frames::SurfacePanel>(create);
  auto [panel, view] = made[create];
  panel->Visibility()->Set(static_cast<platform::VisibilityMode>(state.range(0)));
  TurnFrames(state, *view, [panel = panel] { SurfaceEvaluations(*panel); });
}

void Box(benchmark::State& state, void (*create)(platform::Application&)) {
  static std::map<void (*)(platform::Application&),
                  std::pair<frames::BoxConstructionPanel*, platform::ViewForm*>>
      made;
  if (!made.count(create)) made[create] = Create<frames::BoxConstructionPanel>(create);
  auto [panel, view] = made[create];
  panel->Visibility()->Set(static_cast<platform::VisibilityMode>(state.range(0)));
  TurnFrames(state, *view, [panel = panel] { BoxEvaluations(*panel); });
}

void Sphere(benchmark::State& state) {
  static const auto made = Create<NormalSphere::TControl_Panel>(&NormalSphere::CreateProgram);
  made.first->Visibility()->Set(static_cast<platform::VisibilityMode>(state.range(0)));
  TurnFrames(state, *made.second, [] { SphereEvaluations(); });
}

}  // namespace

BENCHMARK_CAPTURE(Surface, PerspectiveSheet, &PerspectiveSheet::CreateProgram)
    ->Arg(0)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Surface, NormalSheet, &NormalSheet::CreateProgram)
    ->Arg(0)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Surface, PerspectiveRelief, &PerspectiveRelief::CreateProgram)
    ->Arg(0)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Surface, NormalRelief, &NormalRelief::CreateProgram)
    ->Arg(0)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(Sphere)
    ->Name("Sphere/NormalSphere")
    ->Arg(0)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Box, PerspectiveCuboid, &PerspectiveCuboid::CreateProgram)
    ->Arg(0)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Box, GlobeCuboid, &GlobeCuboid::CreateProgram)
    ->Arg(0)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Box, NormalCuboid, &NormalCuboid::CreateProgram)
    ->Arg(0)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Box, NormalCuboidAlt, &NormalCuboidAlt::CreateProgram)
    ->Arg(0)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
