// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The parts of one evaluation as evaluator_phases_bench times them, without
// the benchmark library, so that the same program runs in the browser's
// engine: bench/evaluator_web.sh builds it with emscripten (long double in
// software) and runs it with node. Prints nanoseconds per call; asserts
// nothing.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "evaluator/Calcul.h"
#include "evaluator/Formula.h"
#include "evaluator/WorkingText.h"

namespace {

using evaluator::TCalculForm;
using evaluator::WorkingText;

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
  (graph ? form.X : form.R) = a;
  (graph ? form.Y : form.S) = b;
  return form;
}

// The best of many short runs of calls calls of one, in nanoseconds per
// call: on a shared machine the best run is the one least disturbed.
template <typename Call>
double NanosecondsPerCall(std::size_t calls, Call one) {
  double best = 1e300;
  for (int run = 0; run < 25; ++run) {
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < calls; ++i) one(i);
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count() / static_cast<double>(calls));
  }
  return best;
}

volatile double sink = 0;

// "each N" or "once N": N evaluations of every formula through
// EvaluateFormula or through a Formula, untimed, for a count of executed
// instructions (callgrind over node) that a busy machine does not disturb.
int Count(std::string_view path, std::size_t n) {
  for (const Case& c : kCases) {
    const evaluator::Formula formula(c.formula);
    std::string errorText;
    for (std::size_t i = 0; i < n; ++i) {
      double value = 0;
      const TCalculForm form = Sample(i, c.graph);
      if (path == "each")
        evaluator::EvaluateFormula(form, c.formula, value, errorText);
      else
        formula.Evaluate(form, value, errorText);
      sink = value;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3) return Count(argv[1], static_cast<std::size_t>(std::atoi(argv[2])));
  constexpr std::size_t kCalls = 8000;
  std::printf("%-22s %9s %9s %9s %9s %9s\n", "formula (ns per call)", "encode", "check", "reduce",
              "each", "once");
  for (const Case& c : kCases) {
    std::array<TCalculForm, kSamples> samples;
    for (std::size_t i = 0; i < kSamples; ++i) samples[i] = Sample(i, c.graph);
    const double encode = NanosecondsPerCall(kCalls, [&](std::size_t i) {
      WorkingText text;
      evaluator::WrapWithoutBlanks(text, c.formula);
      evaluator::EncodeNames(text);
      evaluator::EncodeOperands(text, samples[i % kSamples]);
      sink = text.slots[2];
    });
    WorkingText prepared;
    evaluator::PrepareText(prepared, c.formula, samples[0]);
    const double check = NanosecondsPerCall(kCalls, [&](std::size_t) {
      sink = static_cast<double>(evaluator::CheckSyntax(prepared).size());
    });
    // Preparation and reduction, less the preparation's parts.
    const double prepareAndReduce = NanosecondsPerCall(kCalls, [&](std::size_t i) {
      WorkingText text;
      evaluator::PrepareText(text, c.formula, samples[i % kSamples]);
      double value = 0;
      evaluator::ReduceText(text, value);
      sink = value;
    });
    const double reduce = prepareAndReduce - encode - check;
    std::string errorText;
    const double each = NanosecondsPerCall(kCalls, [&](std::size_t i) {
      double value = 0;
      evaluator::EvaluateFormula(samples[i % kSamples], c.formula, value, errorText);
      sink = value;
    });
    const evaluator::Formula formula(c.formula);
    const double once = NanosecondsPerCall(kCalls, [&](std::size_t i) {
      double value = 0;
      formula.Evaluate(samples[i % kSamples], value, errorText);
      sink = value;
    });
    std::printf("%-22s %9.0f %9.0f %9.0f %9.0f %9.0f\n", std::string(c.formula).c_str(), encode,
                check, reduce, each, once);
  }
  return 0;
}
