// The diet builder's speed: one exchange on a 150-food tableau against a plain dense
// multiply-subtract over the same 168 x 150 block (the bound it is held to), and whole
// searches on the sample pantry and on 150 made-up foods, with the calories of their
// results over GLPK's optimum (when GLPK is built in: MENUTROVE_HAVE_GLPK). The search
// against GLPK's time is builder_glpk_bench.cpp.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "builder/build_program_diet.h"
#include "builder/builder_run.h"
#include "builder/pivot_step.h"
#include "builder/tableau.h"
#include "platform/scripted_backend.h"
#include "tests/builder/builder_fixtures.h"
#if MENUTROVE_HAVE_GLPK
#include "tests/builder/glpk_programme.h"
#endif

namespace {

constexpr int kFoods = 150;
constexpr double kLimit = 3;

std::optional<Store> SamplePantry() {
  std::vector<std::string> places = {"build/data/sample.flb", "data/sample.flb",
                                     "../data/sample.flb"};
  if (const char* dir = std::getenv("MENUTROVE_DATA"))
    places.insert(places.begin(), std::string(dir) + "/sample.flb");
  for (const std::string& place : places)
    if (std::optional<Store> store = builder_test::PantryFromFile(place)) return store;
  return std::nullopt;
}

// A run over the store with every limit at kLimit and its right-hand sides prepared.
void Prepare(BuilderRun& run, Store& store) {
  LoadFoods(run.Tableau, store);
  for (int i = 1; i <= store.FoodCount; ++i) SetFoodLimit(run.Tableau, store, i, kLimit);
  PrepareRightHandSides(run.Tableau, store);
  run.SodiumFactor = kSodiumNormal;
  run.CheckEveryExchange = false;
}

// The tableau of the 150-food search after `steps` exchanges, and a pivot in its
// fullest column.
struct Pivot {
  int r = 0, s = 0;
};
Pivot SearchTableau(BuilderRun& run, Store& store, int steps) {
  ScriptedBackend backend;
  Console con(backend);
  Prepare(run, store);
  for (int i = 1; i <= kFoods; ++i) run.ScanOrder[i] = i;
  for (int step = 0; step < steps && PivotStep(run, store, con); ++step) {
  }
  const DietTableau& t = run.Tableau;
  Pivot p;
  int fullest = -1;
  for (int k = 1; k <= t.N(); ++k) {
    int nonzero = 0;
    for (int q = 1; q <= t.NR(); ++q) nonzero += t.Coefficient(q, k) != 0;
    if (nonzero > fullest) fullest = nonzero, p.s = k;
  }
  for (int q = 1; q <= t.NR(); ++q)
    if (p.r == 0 || std::fabs(t.Coefficient(q, p.s)) > std::fabs(t.Coefficient(p.r, p.s)))
      p.r = q;
  return p;
}

double Density(const DietTableau& t) {
  int nonzero = 0;
  for (int k = 1; k <= t.N(); ++k)
    for (int q = 1; q <= t.NR(); ++q) nonzero += t.Coefficient(q, k) != 0;
  return static_cast<double>(nonzero) / (t.N() * t.NR());
}

// Exchanging twice on the same pivot comes back to the same tableau, so the loop keeps
// one state and one cost.
void RunExchanges(benchmark::State& state, DietTableau& t, Pivot p) {
  for (auto _ : state) {
    Exchange(t, p.r, p.s);
    benchmark::ClobberMemory();
  }
  state.counters["density"] = Density(t);
}

void BM_ExchangeAfterSearchSteps(benchmark::State& state) {
  Store store = builder_test::RandomPantry(kFoods, 11);
  BuilderRun run(kFoods);
  const Pivot p = SearchTableau(run, store, static_cast<int>(state.range(0)));
  RunExchanges(state, run.Tableau, p);
  state.counters["pivots"] = run.PivotCount;  // the search may end before the steps
}
BENCHMARK(BM_ExchangeAfterSearchSteps)->Arg(20)->Arg(100)->Arg(400);

void BM_ExchangeDense(benchmark::State& state) {
  DietTableau t(kFoods);
  std::mt19937_64 rng(3);
  std::uniform_real_distribution<double> value(0.5, 2.0);
  for (int k = 1; k <= kFoods; ++k) {
    for (int q = 1; q <= t.NR(); ++q) t.SetCoefficient(q, k, value(rng));
    t.Objective[k] = value(rng);
  }
  for (int q = 1; q <= t.NR(); ++q) t.RightHandSide[q] = value(rng);
  RunExchanges(state, t, {84, 75});
}
BENCHMARK(BM_ExchangeDense);

// The bound: every coefficient of the 168 x 150 block updated once, column by column,
// with nothing skipped.
void BM_DenseMultiplySubtractBound(benchmark::State& state) {
  constexpr int kRows = kFoods + kNutrientRows;
  std::vector<double> block(static_cast<size_t>(kFoods) * (kRows + 1), 1.0);
  std::vector<double> f(kRows + 1, 1e-9), e(kFoods + 1, 1e-9);
  for (auto _ : state) {
    for (int j = 1; j <= kFoods; ++j) {
      double* __restrict column = block.data() + static_cast<size_t>(j - 1) * (kRows + 1);
      const double* __restrict factor = f.data();
      const double ej = e[j];
      for (int q = 1; q <= kRows; ++q) column[q] -= factor[q] * ej;
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DenseMultiplySubtractBound);

// A whole search from the pantry: tableau, right-hand sides, the pivot steps with their
// screen writes (to the scripted console), the result.
void RunSearches(benchmark::State& state, const Store& pantry) {
  double calories = 0;
  int pivots = 0;
  Store store;
  for (auto _ : state) {
    state.PauseTiming();  // a fresh pantry for each search, not part of it
    store = pantry;
    state.ResumeTiming();
    ScriptedBackend backend;
    backend.SetSeed(7);
    Console con(backend);
    BuilderRun run(store.FoodCount);
    Prepare(run, store);
    SearchProgramDiet(run, store, con);
    pivots = run.PivotCount;
    calories = 0;
    for (int i = 1; i <= store.FoodCount; ++i)
      calories += store.NutrientMatrix[i][kCalories] * store.ProgramDiet[i];
    benchmark::DoNotOptimize(calories);
  }
  state.counters["pivots"] = pivots;
  state.counters["kcal"] = calories;
#if MENUTROVE_HAVE_GLPK
  store = pantry;
  BuilderRun run(store.FoodCount);
  Prepare(run, store);
  const double optimum = builder_test::SolveWithGlpk(store, run.Tableau).calories;
  state.counters["kcal_over_glpk"] = calories / optimum;
#endif
}

void BM_SearchSamplePantry(benchmark::State& state) {
  std::optional<Store> pantry = SamplePantry();
  if (!pantry) {
    state.SkipWithError("sample.flb not found");
    return;
  }
  RunSearches(state, *pantry);
}
BENCHMARK(BM_SearchSamplePantry)->Unit(benchmark::kMicrosecond);

void BM_Search150Foods(benchmark::State& state) {
  RunSearches(state, builder_test::RandomPantry(kFoods, 11));
}
BENCHMARK(BM_Search150Foods)->Unit(benchmark::kMicrosecond);

}  // namespace
