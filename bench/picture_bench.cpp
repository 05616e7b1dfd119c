// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures leaving the window, for the default pictures of
// PerspectiveSheet, NormalSphere, CuboidSpin and TriangleTurn: the time of
// "Start" (computing and drawing the picture; CuboidSpin's includes its
// frame clock), the drawing record painted at 1x, 2x and 4x (also with
// every line dashed, the pattern running on along each polyline), and the
// SVG and PDF written. The counters give the record's live items and the
// SVG's size in bytes.

#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>
#include <cstdlib>
#include <string>

#include "features/PictureExport.h"
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/RecordPainter.h"
#include "programs/CuboidSpin/ControlPanel.h"
#include "programs/NormalSphere/ControlPanel.h"
#include "programs/PerspectiveSheet/ControlPanel.h"
#include "programs/TriangleTurn/ControlPanel.h"

namespace {

int argc = 1;
char name[] = "picture_bench";
char* argv[] = {name, nullptr};

platform::Application& App() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Never destroyed: at exit it would go after Qt's own statics.
  static platform::Application* const app = new platform::Application(argc, argv);
  return *app;
}

// One program's panel and view window, created once.
struct Program {
  platform::Form* view = nullptr;
  platform::Button* start = nullptr;
};

Program Load(void (*create)(platform::Application&)) {
  const std::size_t before = App().Forms().size();
  create(App());
  Program program;
  for (std::size_t i = before; i < App().Forms().size(); ++i) {
    platform::Form& form = *App().Forms()[i];
    if (form.ShownRecord() != nullptr) program.view = &form;
    if (auto* start = form.Find<platform::Button>("Start_Button")) program.start = start;
    if (auto* track = form.Find<platform::TrackBar>("TrackBar1")) track->SetPosition(1);
  }
  if (program.view == nullptr || program.start == nullptr) std::abort();
  return program;
}

const Program& Get(int index) {
  static const Program programs[] = {
      Load(PerspectiveSheet::CreateProgram), Load(NormalSphere::CreateProgram),
      Load(CuboidSpin::CreateProgram), Load(TriangleTurn::CreateProgram)};
  return programs[index];
}

// Draws the default picture once, so that the record is there.
const Program& Drawn(int index) {
  static bool drawn[4] = {};
  const Program& program = Get(index);
  if (!drawn[index]) {
    program.start->Click();
    drawn[index] = true;
  }
  return program;
}

void Start(benchmark::State& state) {
  const Program& program = Get(static_cast<int>(state.range(0)));
  for (auto _ : state) program.start->Click();
  state.counters["items"] = static_cast<double>(program.view->ShownRecord()->LiveCount());
}

void Render(benchmark::State& state) {
  const platform::DrawingRecord& record =
      *Drawn(static_cast<int>(state.range(0))).view->ShownRecord();
  const double scale = static_cast<double>(state.range(1));
  for (auto _ : state) benchmark::DoNotOptimize(platform::RenderRecord(record, scale));
}

// The record with every line dashed as hidden lines are, the phase running
// on where a line begins at the end of the one before.
platform::DrawingRecord AllDashed(const platform::DrawingRecord& record) {
  platform::DrawingRecord dashed;
  dashed.Clear(record.Width(), record.Height(), platform::kWhite);
  platform::Dash dash{platform::kHiddenLineDashes, 0};
  platform::PointF last{-1e9, -1e9};
  for (const platform::DrawingItem& item : record.Items()) {
    if (item.erased) continue;
    switch (item.kind) {
      case platform::ItemKind::Fill:
        dashed.Fill(static_cast<int>(item.from.x), static_cast<int>(item.from.y),
                    static_cast<int>(item.to.x), static_cast<int>(item.to.y), item.colour);
        break;
      case platform::ItemKind::Text:
        dashed.Text(static_cast<int>(item.from.x), static_cast<int>(item.from.y), item.text,
                    item.colour, item.background);
        break;
      case platform::ItemKind::Line:
        if (!(item.from == last)) dash.phase = 0;
        dashed.Line(item.from, item.to, {item.pixels[0], item.pixels[1]},
                    {item.pixels[2], item.pixels[3]}, item.colour, item.width, item.mode,
                    item.endPixel, dash);
        dash.Advance(std::hypot(item.to.x - item.from.x, item.to.y - item.from.y));
        last = item.to;
        break;
    }
  }
  return dashed;
}

void RenderDashed(benchmark::State& state) {
  const platform::DrawingRecord record =
      AllDashed(*Drawn(static_cast<int>(state.range(0))).view->ShownRecord());
  const double scale = static_cast<double>(state.range(1));
  for (auto _ : state) benchmark::DoNotOptimize(platform::RenderRecord(record, scale));
}

void Write(benchmark::State& state, platform::PictureFormat format) {
  const Program& program = Drawn(static_cast<int>(state.range(0)));
  std::size_t size = 0;
  for (auto _ : state)
    size = platform::PictureBytes(format, *program.view->ShownBitmap(),
                                  *program.view->ShownRecord(), "picture")
               .size();
  state.counters["bytes"] = static_cast<double>(size);
}

void Svg(benchmark::State& state) {
  Write(state, platform::PictureFormat::Svg);
}
void Pdf(benchmark::State& state) {
  Write(state, platform::PictureFormat::Pdf);
}

// 0 PerspectiveSheet, 1 NormalSphere, 2 CuboidSpin, 3 TriangleTurn.
BENCHMARK(Start)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(Render)->ArgsProduct({{0, 1, 2, 3}, {1, 2, 4}})->Unit(benchmark::kMillisecond);
BENCHMARK(RenderDashed)->ArgsProduct({{0, 1}, {1, 2, 4}})->Unit(benchmark::kMillisecond);
BENCHMARK(Svg)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(Pdf)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
