// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Figures of the frame clock on the real timer: for 100 frames at the
// fastest (20 ms) and the slowest (200 ms) pace, the mean period, the mean
// and the worst deviation of a period from the nominal one, and the CPU the
// process used meanwhile; and the CPU share of a whole CuboidSpin run.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "programs/CuboidSpin/ControlPanel.h"
#include "view3d/FrameClock.h"

namespace {

int argc = 1;
char name[] = "frame_clock_bench";
char* argv[] = {name, nullptr};

using Clock = std::chrono::steady_clock;

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

class Panel : public platform::Form {
 public:
  using platform::Form::Form;
};

// state.range(0): the track bar's position (1 = 20 ms, 10 = 200 ms).
void BM_FramePeriod(benchmark::State& state) {
  constexpr int kFrames = 100;
  const int position = static_cast<int>(state.range(0));
  const double nominal = position * view3d::FrameClock::kMsPerPosition;
  platform::Application app(argc, argv);
  Panel& panel = app.CreateForm<Panel>();
  auto& bar = platform::TrackBar::Create(panel, "TrackBar1", platform::BarOrientation::Horizontal,
                                         1, 10, position);
  view3d::FrameClock clock(panel, bar);
  clock.WaitForTick();  // the first period, 1000 ms
  clock.WaitForTick();  // the first period at the track bar's pace
  for (auto _ : state) {
    double sum = 0, deviationSum = 0, worst = 0;
    std::array<double, kFrames> offsets{};  // tick time minus its place on the ideal schedule
    const double cpuBefore = CpuSeconds();
    const auto start = Clock::now();
    auto last = start;
    for (int frame = 0; frame < kFrames; ++frame) {
      clock.WaitForTick();
      const auto now = Clock::now();
      offsets[frame] = Milliseconds(now - start) - (frame + 1) * nominal;
      const double period = Milliseconds(now - last);
      last = now;
      sum += period;
      deviationSum += std::abs(period - nominal);
      worst = std::max(worst, std::abs(period - nominal));
    }
    const double wall = Milliseconds(Clock::now() - start) / 1000;
    const double cpu = CpuSeconds() - cpuBefore;
    // Lateness against the schedule of the earliest tick: a late tick that the
    // next one makes up for counts once here, twice in the period deviations.
    const double earliest = *std::min_element(offsets.begin(), offsets.end());
    double lateSum = 0, worstLate = 0;
    for (const double offset : offsets) {
      lateSum += offset - earliest;
      worstLate = std::max(worstLate, offset - earliest);
    }
    // The period of the least-squares line through the tick times, which the
    // lateness of the first and the last tick moves far less than the mean.
    double meanK = 0, meanOffset = 0;
    for (int k = 0; k < kFrames; ++k) {
      meanK += k;
      meanOffset += offsets[k];
    }
    meanK /= kFrames;
    meanOffset /= kFrames;
    double covariance = 0, variance = 0;
    for (int k = 0; k < kFrames; ++k) {
      covariance += (k - meanK) * (offsets[k] - meanOffset);
      variance += (k - meanK) * (k - meanK);
    }
    state.counters["fit_period_ms"] = nominal + covariance / variance;
    state.counters["mean_late_ms"] = lateSum / kFrames;
    state.counters["worst_late_ms"] = worstLate;
    state.counters["mean_period_ms"] = sum / kFrames;
    state.counters["mean_error_pct"] = 100 * (sum / kFrames - nominal) / nominal;
    state.counters["mean_dev_ms"] = deviationSum / kFrames;
    state.counters["worst_dev_ms"] = worst;
    state.counters["cpu_s"] = cpu;
    state.counters["wall_s"] = wall;
    state.counters["cpu_pct"] = 100 * cpu / wall;
  }
}
BENCHMARK(BM_FramePeriod)->Arg(1)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);

// A whole CuboidSpin turn with the default fields, from "Start" to its end.
void BM_CuboidSpinRun(benchmark::State& state) {
  const int position = static_cast<int>(state.range(0));
  platform::Application app(argc, argv);
  CuboidSpin::CreateProgram(app);
  auto& panel = dynamic_cast<CuboidSpin::TControl_Panel&>(*app.Forms().front());
  panel.TrackBar1->SetPosition(position);
  panel.Clock.WaitForTick();  // past the first period, so the run is all frames
  for (auto _ : state) {
    const double cpuBefore = CpuSeconds();
    const auto start = Clock::now();
    panel.Start_Button->Click();
    const double wall = Milliseconds(Clock::now() - start) / 1000;
    const double cpu = CpuSeconds() - cpuBefore;
    state.counters["cpu_s"] = cpu;
    state.counters["wall_s"] = wall;
    state.counters["cpu_pct"] = 100 * cpu / wall;
  }
}
BENCHMARK(BM_CuboidSpinRun)->Arg(1)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
