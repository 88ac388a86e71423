// The food tool's `make` reading the USDA abbreviated table: only the picked rows are
// split, and reading stops at the last of them. 150 picks spread over the table, and
// every row (what the food table's build reads), from the file as the tool reads it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "tools/tables/usda_abbrev.h"

namespace {

const std::string kAbbrev = MENUTROVE_SOURCE_DIR "/data/src/usda-sr26/ABBREV.txt";

// `count` numbers of the table spread evenly over it.
NdbSet Numbers(size_t count) {
  std::vector<std::string> all;
  std::ifstream in(kAbbrev, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    all.push_back(line.substr(1, line.find('~', 1) - 1));
  }
  count = std::min(count, all.size());
  NdbSet numbers;
  for (size_t k = 0; k < count; ++k) {
    numbers.insert(all[k * all.size() / count]);
  }
  return numbers;
}

void ReadRows(benchmark::State& state, const NdbSet& wanted) {
  for (auto _ : state) {
    std::ifstream in(kAbbrev, std::ios::binary);
    TextError error;
    const auto rows = ReadAbbrevRows(in, wanted, error);
    if (!rows || rows->size() != wanted.size()) state.SkipWithError("rows missing");
    benchmark::DoNotOptimize(rows);
  }
  state.SetLabel(std::to_string(wanted.size()) + " rows of ABBREV.txt");
}

void BM_AbbrevRows150Picks(benchmark::State& state) { ReadRows(state, Numbers(150)); }
BENCHMARK(BM_AbbrevRows150Picks)->Unit(benchmark::kMillisecond);

void BM_AbbrevRowsAll(benchmark::State& state) { ReadRows(state, Numbers(SIZE_MAX)); }
BENCHMARK(BM_AbbrevRowsAll)->Unit(benchmark::kMillisecond);

}  // namespace
