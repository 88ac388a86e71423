// The speed guard of the diet builder: its whole search against GLPK's primal simplex on
// the same programme, over 60 pantries of 150 foods drawn from the shipped libraries
// and over the sample pantry, timed in turn in one run. The goals are an adult man's
// as the questionnaire makes them (30 years, the reference weight, activity 3, no
// smoking); every food limit is 3 and the sodium rule the normal one. The run ends with
//   builder/glpk over 60 library pantries: median R, p90 P, worst W; slowest search T ms
// R, P and W of the ratios builder time / GLPK time, one per pantry, and T the slowest
// builder search; each pantry's times are the medians of its rounds.
#if MENUTROVE_HAVE_GLPK

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench/summary_lines.h"
#include "builder/build_program_diet.h"
#include "builder/builder_run.h"
#include "person/questionnaire.h"
#include "platform/scripted_backend.h"
#include "tests/builder/builder_fixtures.h"
#include "tests/builder/glpk_programme.h"

namespace {

constexpr int kLibraryPantries = 60;
constexpr int kPantryFoods = 150;
constexpr double kLimit = 3;
constexpr int kRounds = 41;

const std::string kData = std::string(MENUTROVE_BINARY_DIR) + "/data/";

const char* const kLibraries[] = {"breads",  "dairy", "fats",   "fish",    "fruits",
                                  "legumes", "meats", "sweets", "vegetabl"};

struct Food {
  std::string name, serving;
  NutrientRow amounts;
};

// Every food of the shipped libraries, library by library in file order.
std::vector<Food> LibraryFoods() {
  std::vector<Food> foods;
  for (const char* library : kLibraries) {
    const std::optional<Store> file =
        builder_test::PantryFromFile(kData + library + ".lib");
    if (!file) continue;
    for (int i = 1; i <= file->FoodCount; ++i)
      foods.push_back(
          {file->FoodName[i].str(), file->ServingText[i].str(), file->NutrientMatrix[i]});
  }
  return foods;
}

// The goals the questionnaire gives a man of 30 at the reference weight, activity 3, not
// smoking: the base table Mf scaled by factors of 1.
std::optional<NutrientRow> AdultManGoals() {
  GoalAnswers answers;
  answers.sex = 'M';
  answers.band = AgeBand(30);
  answers.weightFactor = WeightFactor('M', 154);
  answers.activityFactor = ActivityFactor(3);
  std::ifstream table(kData + BaseTableName(answers));
  if (!table) return std::nullopt;
  NutrientRow base{};
  std::string line;
  for (int j = 1; j <= kNutrientCount && std::getline(table, line); ++j)
    base[j] = BaseTableValue(line);
  return GoalsFromBase(base, answers);
}

// kPantryFoods of `foods` drawn without repeats by a generator of `seed`, in the order
// drawn. The draw takes the generator's raw output, the same with every library.
Store DrawPantry(const std::vector<Food>& foods, uint64_t seed,
                 const NutrientRow& goals) {
  std::mt19937_64 rng(seed);
  std::vector<int> order(foods.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  Store store;
  store.NutrientMatrix[0] = goals;
  for (int i = 0; i < kPantryFoods; ++i) {
    const size_t pick = i + rng() % (order.size() - i);
    std::swap(order[i], order[pick]);
    const Food& food = foods[order[i]];
    const int slot = ++store.FoodCount;
    store.FoodName[slot] = food.name;
    store.ServingText[slot] = food.serving;
    store.NutrientMatrix[slot] = food.amounts;
  }
  return store;
}

// A run over the store with every limit at kLimit; false when the pantry falls short.
bool Prepare(BuilderRun& run, Store& store) {
  LoadFoods(run.Tableau, store);
  for (int i = 1; i <= store.FoodCount; ++i) SetFoodLimit(run.Tableau, store, i, kLimit);
  run.SodiumFactor = kSodiumNormal;
  run.CheckEveryExchange = false;
  return PrepareRightHandSides(run.Tableau, store).empty();
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// The builder from the pantry to its result: tableau, limits, right-hand sides, search.
double TimeBuilder(const Store& pantry, int& pivots) {
  Store store = pantry;
  ScriptedBackend backend;
  backend.SetSeed(7);
  Console con(backend);
  const Clock::time_point start = Clock::now();
  BuilderRun run(store.FoodCount);
  Prepare(run, store);
  SearchProgramDiet(run, store, con);
  const Clock::time_point end = Clock::now();
  benchmark::DoNotOptimize(store.ProgramDiet);
  pivots = run.PivotCount;
  return Seconds(start, end);
}

// GLPK from the same pantry and limits to its optimum.
double TimeGlpk(const Store& limited, const DietTableau& t) {
  const Clock::time_point start = Clock::now();
  const builder_test::GlpkSolution solution = builder_test::SolveWithGlpk(limited, t);
  const Clock::time_point end = Clock::now();
  benchmark::DoNotOptimize(solution.calories);
  return Seconds(start, end);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The value at or below which `share` of the values lie (nearest rank).
double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  size_t rank =
      static_cast<size_t>(share * static_cast<double>(values.size()) + 0.999999);
  rank = std::clamp<size_t>(rank, 1, values.size());
  return values[rank - 1];
}

struct GuardPantry {
  Store pantry;                       // as drawn, with the goals
  Store limited;                      // with the limits set, for GLPK
  std::optional<BuilderRun> run;      // its tableau tells GLPK the removed foods (none)
  std::vector<double> builder, glpk;  // seconds, one per round
  int pivots = 0;
};

void BM_BuilderAgainstGlpk(benchmark::State& state) {
  const std::vector<Food> foods = LibraryFoods();
  const std::optional<NutrientRow> goals = AdultManGoals();
  const std::optional<Store> sample = builder_test::PantryFromFile(kData + "sample.flb");
  if (static_cast<int>(foods.size()) < kPantryFoods || !goals || !sample) {
    state.SkipWithError("the shipped libraries, goal tables or sample pantry not built");
    return;
  }
  // Pantries 0..59 from the libraries, pantry 60 the sample.
  std::vector<GuardPantry> pantries(kLibraryPantries + 1);
  for (int p = 0; p <= kLibraryPantries; ++p) {
    GuardPantry& g = pantries[p];
    if (p < kLibraryPantries) {
      g.pantry = DrawPantry(foods, static_cast<uint64_t>(p + 1), *goals);
    } else {
      g.pantry = *sample;
      g.pantry.NutrientMatrix[0] = *goals;
    }
    g.limited = g.pantry;
    g.run.emplace(g.limited.FoodCount);
    if (!Prepare(*g.run, g.limited)) {
      state.SkipWithError(("pantry " + std::to_string(p + 1) + " falls short").c_str());
      return;
    }
  }

  // Round by round every pantry, the builder and GLPK in turn, which of them first
  // changing from round to round.
  int round = 0;
  for (auto _ : state) {
    for (GuardPantry& g : pantries) {
      const bool builderFirst = round % 2 == 0;
      if (!builderFirst) g.glpk.push_back(TimeGlpk(g.limited, g.run->Tableau));
      g.builder.push_back(TimeBuilder(g.pantry, g.pivots));
      if (builderFirst) g.glpk.push_back(TimeGlpk(g.limited, g.run->Tableau));
    }
    ++round;
  }

  std::vector<double> ratios;
  double slowest = 0, pivots = 0;
  for (int p = 0; p < kLibraryPantries; ++p) {
    const GuardPantry& g = pantries[p];
    const double builder = Median(g.builder);
    ratios.push_back(builder / Median(g.glpk));
    slowest = std::max(slowest, builder);
    pivots += g.pivots;
  }
  const GuardPantry& s = pantries[kLibraryPantries];
  const double median = Median(ratios), p90 = Percentile(ratios, 0.9),
               worst = *std::max_element(ratios.begin(), ratios.end());
  state.counters["median"] = median;
  state.counters["p90"] = p90;
  state.counters["worst"] = worst;
  state.counters["slowest_ms"] = slowest * 1e3;
  state.counters["mean_pivots"] = pivots / kLibraryPantries;
  state.counters["sample_ratio"] = Median(s.builder) / Median(s.glpk);
  state.counters["sample_ms"] = Median(s.builder) * 1e3;
  state.counters["sample_pivots"] = s.pivots;
  char line[200];
  std::snprintf(line, sizeof line,
                "builder/glpk over %d library pantries: median %.2f, p90 %.2f, worst "
                "%.2f; slowest search %.2f ms",
                kLibraryPantries, median, p90, worst, slowest * 1e3);
  SetSummaryLine("builder/glpk", line);
}
BENCHMARK(BM_BuilderAgainstGlpk)->Iterations(kRounds)->Unit(benchmark::kMillisecond);

}  // namespace

#endif  // MENUTROVE_HAVE_GLPK
