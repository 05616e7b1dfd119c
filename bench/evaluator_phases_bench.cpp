// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where one evaluation's time goes, for the surface programs' default
// formulas: reading and encoding the text (blanks, upper case, names,
// operands), the syntax check, and the reduction of the encoded text with the
// variables' values; then a whole call of EvaluateFormula against the same
// formula read once (evaluator::Formula) and evaluated for each pair of
// values. The variables change at every call. Prints figures only.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "evaluator/Calcul.h"
#include "evaluator/Formula.h"
#include "evaluator/WorkingText.h"

namespace {

using evaluator::TCalculForm;
using evaluator::WorkingText;

// The torus's three formulas (variables r, s) and the relief's bell (x, y).
struct Case {
  std::string_view formula;
  bool graph;
};
constexpr std::array<Case, 4> kCases = {{{"sin(r)*(4+2*cos(s))", false},
                                         {"cos(r)*(4+2*cos(s))", false},
                                         {"2*sin(s)", false},
                                         {"exp(-x^2-y^2)", true}}};

// Values over a 64 x 64 net: a full turn for r and s, [-2, 2] for x and y.
constexpr std::size_t kSamples = 4096;
TCalculForm Sample(std::size_t i, bool graph) {
  TCalculForm form;
  const double from = graph ? -2.0 : 0.0;
  const double step = (graph ? 4.0 : 6.28) / 64;
  const double a = from + step * static_cast<double>(i % 64);
  const double b = from + step * static_cast<double>((i / 64) % 64);
  if (graph) {
    form.X = a;
    form.Y = b;
  } else {
    form.R = a;
    form.S = b;
  }
  return form;
}

std::array<TCalculForm, kSamples> Samples(bool graph) {
  std::array<TCalculForm, kSamples> samples{};
  for (std::size_t i = 0; i < kSamples; ++i) samples[i] = Sample(i, graph);
  return samples;
}

void Finish(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(std::string(kCases[static_cast<std::size_t>(state.range(0))].formula));
}

// Blanks, upper case, function names, operands and their slots.
void BM_Encode(benchmark::State& state) {
  const Case& c = kCases[static_cast<std::size_t>(state.range(0))];
  const auto samples = Samples(c.graph);
  std::size_t i = 0;
  for (auto _ : state) {
    WorkingText text;
    evaluator::WrapWithoutBlanks(text, c.formula);
    benchmark::DoNotOptimize(evaluator::EncodeNames(text));
    benchmark::DoNotOptimize(evaluator::EncodeOperands(text, samples[i++ % kSamples]));
    benchmark::DoNotOptimize(text.slots.data());
  }
  Finish(state);
}

// The syntax check of the encoded text.
void BM_Check(benchmark::State& state) {
  const Case& c = kCases[static_cast<std::size_t>(state.range(0))];
  WorkingText text;
  if (!evaluator::PrepareText(text, c.formula, TCalculForm{}).empty()) state.SkipWithError("");
  for (auto _ : state) {
    benchmark::DoNotOptimize(text.chars.data());
    benchmark::DoNotOptimize(evaluator::CheckSyntax(text));
  }
  Finish(state);
}

// The reduction of the encoded text, whose used positions are copied afresh
// for each call (the reduction rewrites them), the variables' values in
// their slots.
void BM_Reduce(benchmark::State& state) {
  const Case& c = kCases[static_cast<std::size_t>(state.range(0))];
  const auto samples = Samples(c.graph);
  std::array<WorkingText, 64> prepared;
  for (std::size_t k = 0; k < prepared.size(); ++k)
    evaluator::PrepareText(prepared[k], c.formula, samples[k * 65 % kSamples]);
  std::size_t i = 0;
  double value = 0;
  for (auto _ : state) {
    const WorkingText& from = prepared[i++ % prepared.size()];
    WorkingText text;
    text.length = from.length;
    const auto used = static_cast<std::size_t>(from.length) + 1;
    std::copy_n(from.chars.begin(), used, text.chars.begin());
    std::copy_n(from.slots.begin(), used, text.slots.begin());
    benchmark::DoNotOptimize(evaluator::ReduceText(text, value));
    benchmark::DoNotOptimize(value);
  }
  Finish(state);
}

// A whole call: the text read, encoded and checked every time.
void BM_EvaluateFormula(benchmark::State& state) {
  const Case& c = kCases[static_cast<std::size_t>(state.range(0))];
  const auto samples = Samples(c.graph);
  std::string errorText;
  double value = 0;
  std::size_t i = 0;
  for (auto _ : state) {
    evaluator::EvaluateFormula(samples[i++ % kSamples], c.formula, value, errorText);
    benchmark::DoNotOptimize(value);
  }
  Finish(state);
}

// The formula read once, evaluated for each pair of values.
void BM_FormulaEvaluate(benchmark::State& state) {
  const Case& c = kCases[static_cast<std::size_t>(state.range(0))];
  const auto samples = Samples(c.graph);
  const evaluator::Formula formula(c.formula);
  std::string errorText;
  double value = 0;
  std::size_t i = 0;
  for (auto _ : state) {
    formula.Evaluate(samples[i++ % kSamples], value, errorText);
    benchmark::DoNotOptimize(value);
  }
  Finish(state);
}

BENCHMARK(BM_Encode)->DenseRange(0, kCases.size() - 1);
BENCHMARK(BM_Check)->DenseRange(0, kCases.size() - 1);
BENCHMARK(BM_Reduce)->DenseRange(0, kCases.size() - 1);
BENCHMARK(BM_EvaluateFormula)->DenseRange(0, kCases.size() - 1);
BENCHMARK(BM_FormulaEvaluate)->DenseRange(0, kCases.size() - 1);

}  // namespace
