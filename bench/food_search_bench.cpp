// The search over the whole USDA table, as the first search of a run meets it: reading
// and indexing the table file (target under 50 ms), then one search of one word and one
// of three (target under 2 ms each), and what the loaded table costs in memory (target:
// the peak at most 20 MB above the program's without it). The table is the build's, in
// its data directory; without it the benchmarks say so and are skipped.
#include <benchmark/benchmark.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <fstream>
#include <optional>
#include <string>

#include "search/food_table_load.h"

namespace {

const FoodIndex* Table(benchmark::State& state) {
  static const FoodTableLoad load = LoadFoodTable();
  if (!load.Index) state.SkipWithError(load.Problem.c_str());
  return load.Index ? &*load.Index : nullptr;
}

void BM_LoadFoodTable(benchmark::State& state) {
  for (auto _ : state) {
    FoodTableLoad load = LoadFoodTable();
    if (!load.Index) {
      state.SkipWithError(load.Problem.c_str());
      break;
    }
    benchmark::DoNotOptimize(load.Index->Words.data());
  }
}
BENCHMARK(BM_LoadFoodTable)->Unit(benchmark::kMillisecond);

void BM_SearchFoods(benchmark::State& state, const char* typed) {
  const FoodIndex* table = Table(state);
  if (!table) return;
  size_t found = 0;
  for (auto _ : state) {
    const std::vector<int> result = SearchFoods(*table, typed).Foods;
    found = result.size();
    benchmark::DoNotOptimize(result.data());
  }
  state.counters["found"] = static_cast<double>(found);
}
BENCHMARK_CAPTURE(BM_SearchFoods, OneWord, "milk")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchFoods, ThreeWords, "chicken breast roasted")
    ->Unit(benchmark::kMicrosecond);
// The widest search there is: one letter begins a word of most foods.
BENCHMARK_CAPTURE(BM_SearchFoods, OneLetter, "c")->Unit(benchmark::kMicrosecond);

// Kilobytes from a line of /proc/self/status ("VmHWM:  12888 kB"); 0 where there is none.
double StatusKb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string name;
  double kb = 0;
  while (status >> name) {
    if (name == field + ":" && status >> kb) return kb;
    status.ignore(1 << 10, '\n');
  }
  return 0;
}

#if defined(__GLIBC__)
// Bytes allocated and not freed: from the heap's arenas and as blocks of their own.
size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}
#endif

// heldMB: the bytes the loaded table keeps allocated. peakMB: how far the process's peak
// resident size rose while reading and indexing it, the peak first set back to the
// present size; run this benchmark alone (--benchmark_filter=FoodTableMemory) so that
// memory freed by the others cannot be reused and hide part of it.
void BM_FoodTableMemory(benchmark::State& state) {
  for (auto _ : state) {
    std::ofstream("/proc/self/clear_refs") << "5";  // resets the peak to the present size
    const double peakBefore = StatusKb("VmHWM");
#if defined(__GLIBC__)
    const size_t heapBefore = HeapInUse();
#endif
    std::optional<FoodTableLoad> load(LoadFoodTable());
    if (!load->Index) {
      state.SkipWithError(load->Problem.c_str());
      break;
    }
    state.counters["peakMB"] = (StatusKb("VmHWM") - peakBefore) / 1024;
#if defined(__GLIBC__)
    state.counters["heldMB"] = static_cast<double>(HeapInUse() - heapBefore) / (1 << 20);
#endif
    load.reset();
  }
}
BENCHMARK(BM_FoodTableMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
