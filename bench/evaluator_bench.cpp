// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Evaluations per second of the two surface formulas, side by side in one
// run: our evaluator reading the text afresh at every call (BM_Calcul) and a
// formula read once and evaluated many times (BM_Formula, what the drawings
// do), muparser parsed once and evaluated many times (the same work as
// BM_Formula), muparser parsed again at every call (the same work as
// BM_Calcul), and the expressions written directly in C++: in doubles
// (BM_Direct) and with the evaluator's own extended-precision functions and
// roundings (BM_DirectExtended, the floor of what its arithmetic allows). The
// variables change at every call. Compare items_per_second between rows;
// allocs_per_item counts the heap allocations of each call.

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>

#include "evaluator/Calcul.h"
#include "evaluator/Circular.h"
#include "evaluator/Formula.h"
#include "platform/core/ExtendedMath.h"
#include "platform/core/Fault.h"

#ifdef DG_HAVE_MUPARSER
#include <muParser.h>
#endif

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Every heap allocation of the program passes here and is counted.
[[gnu::noinline]] void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

// Reports the allocations made while the timed loop ran, per item.
class AllocationCount {
 public:
  AllocationCount() : start_(allocations.load()) {}
  void Report(benchmark::State& state) const {
    state.counters["allocs_per_item"] = benchmark::Counter(
        static_cast<double>(allocations.load() - start_), benchmark::Counter::kAvgIterations);
  }

 private:
  long start_;
};

constexpr const char* kTorus = "sin(r)*(4+2*cos(s))";
constexpr const char* kBell = "exp(-x^2-y^2)";

// Argument pairs: the torus's (r, s) over a full turn each, the bell's
// (x, y) over its drawing window.
constexpr std::size_t kSamples = 4096;
struct Sample {
  double a, b;
};

std::array<Sample, kSamples> MakeSamples(double from, double to) {
  std::array<Sample, kSamples> samples{};
  const double step = (to - from) / 64;
  for (std::size_t i = 0; i < kSamples; ++i)
    samples[i] = {from + step * static_cast<double>(i % 64),
                  from + step * static_cast<double>(i / 64)};
  return samples;
}

const std::array<Sample, kSamples>& TorusSamples() {
  static const auto samples = MakeSamples(0.0, 6.28);
  return samples;
}
const std::array<Sample, kSamples>& BellSamples() {
  static const auto samples = MakeSamples(-2.0, 2.0);
  return samples;
}

// Sets the formula's two variables to the sample.
void SetVariables(evaluator::TCalculForm& form, const Sample& s, bool torus) {
  (torus ? form.R : form.X) = s.a;
  (torus ? form.S : form.Y) = s.b;
}

// Our evaluator: the text at every call, or (once) a Formula read before
// the loop; torus selects the formula and its variables.
void Evaluations(benchmark::State& state, bool torus, bool once) {
  const auto& samples = torus ? TorusSamples() : BellSamples();
  const char* text = torus ? kTorus : kBell;
  const evaluator::Formula formula(text);
  evaluator::TCalculForm form;
  std::string errorText;
  double value = 0;
  std::size_t i = 0;
  const AllocationCount count;
  for (auto _ : state) {
    SetVariables(form, samples[i++ % kSamples], torus);
    if (once)
      formula.Evaluate(form, value, errorText);
    else
      evaluator::EvaluateFormula(form, text, value, errorText);
    benchmark::DoNotOptimize(value);
  }
  count.Report(state);
  if (!errorText.empty()) state.SkipWithError(errorText.c_str());
  state.SetItemsProcessed(state.iterations());
}

void BM_Calcul(benchmark::State& state, bool torus) {
  Evaluations(state, torus, false);
}
void BM_Formula(benchmark::State& state, bool torus) {
  Evaluations(state, torus, true);
}

// The formulas as the evaluator computes them: its sine, cosine and e^x,
// extended intermediates, every result rounded to double where the
// evaluator stores one.
double TorusExtended(double r, double s) {
  using platform::Stored;
  const double sine = Stored(evaluator::Sine(r));
  const double cosine = Stored(evaluator::Cosine(s));
  const double twice = Stored(2.0L * cosine);
  const double sum = Stored(4.0L + twice);
  return Stored(static_cast<long double>(sine) * sum);
}
double BellExtended(double x, double y) {
  using platform::Stored;
  const double x2 = Stored(static_cast<long double>(x) * x);
  const double y2 = Stored(static_cast<long double>(y) * y);
  const double exponent = Stored(static_cast<long double>(-x2) - y2);
  return Stored(platform::ExpL(exponent));
}

void BM_DirectExtended(benchmark::State& state, bool torus) {
  const auto& samples = torus ? TorusSamples() : BellSamples();
  std::size_t i = 0;
  for (auto _ : state) {
    const Sample& s = samples[i++ % kSamples];
    benchmark::DoNotOptimize(s);
    const double value = torus ? TorusExtended(s.a, s.b) : BellExtended(s.a, s.b);
    benchmark::DoNotOptimize(value);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_Direct(benchmark::State& state, bool torus) {
  const auto& samples = torus ? TorusSamples() : BellSamples();
  std::size_t i = 0;
  for (auto _ : state) {
    const Sample& s = samples[i++ % kSamples];
    benchmark::DoNotOptimize(s);
    const double value =
        torus ? std::sin(s.a) * (4 + 2 * std::cos(s.b)) : std::exp(-s.a * s.a - s.b * s.b);
    benchmark::DoNotOptimize(value);
  }
  state.SetItemsProcessed(state.iterations());
}

#ifdef DG_HAVE_MUPARSER
// eachCall: SetExpr before every Eval, so the text is parsed every time.
void Muparser(benchmark::State& state, bool torus, bool eachCall) {
  const auto& samples = torus ? TorusSamples() : BellSamples();
  const std::string formula = torus ? kTorus : kBell;
  double a = 0, b = 0;
  mu::Parser parser;
  parser.DefineVar(torus ? "r" : "x", &a);
  parser.DefineVar(torus ? "s" : "y", &b);
  parser.SetExpr(formula);
  std::size_t i = 0;
  const AllocationCount count;
  try {
    for (auto _ : state) {
      const Sample& s = samples[i++ % kSamples];
      a = s.a;
      b = s.b;
      if (eachCall) parser.SetExpr(formula);
      benchmark::DoNotOptimize(parser.Eval());
    }
  } catch (const mu::Parser::exception_type& e) {
    state.SkipWithError(e.GetMsg().c_str());
  }
  count.Report(state);
  state.SetItemsProcessed(state.iterations());
}

void BM_MuparserOnce(benchmark::State& state, bool torus) {
  Muparser(state, torus, false);
}
void BM_MuparserEachCall(benchmark::State& state, bool torus) {
  Muparser(state, torus, true);
}

BENCHMARK_CAPTURE(BM_MuparserOnce, torus, true);
BENCHMARK_CAPTURE(BM_MuparserOnce, exp, false);
BENCHMARK_CAPTURE(BM_MuparserEachCall, torus, true);
BENCHMARK_CAPTURE(BM_MuparserEachCall, exp, false);
#endif

BENCHMARK_CAPTURE(BM_Calcul, torus, true);
BENCHMARK_CAPTURE(BM_Calcul, exp, false);
BENCHMARK_CAPTURE(BM_Formula, torus, true);
BENCHMARK_CAPTURE(BM_Formula, exp, false);
BENCHMARK_CAPTURE(BM_DirectExtended, torus, true);
BENCHMARK_CAPTURE(BM_DirectExtended, exp, false);
BENCHMARK_CAPTURE(BM_Direct, torus, true);
BENCHMARK_CAPTURE(BM_Direct, exp, false);

}  // namespace
