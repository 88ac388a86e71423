// The search over the USDA table against SQLite's full-text search (FTS5, ranked by
// bm25) on the same texts (each food's description, name and group) and the same
// everyday queries, each word a prefix as the program takes it, every match fetched in
// rank order. Timed in turn, query by query, in one run; the run ends with
//   search/fts5 over N queries: median R, p90 P, worst W; narrow query T us (FTS5 F us)
// R, P and W of the ratios search time / FTS5 time, one per query (each the median of
// its rounds), and T and F the times of a narrow query ("kohlrabi").
#if MENUTROVE_HAVE_SQLITE

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/summary_lines.h"
#include "search/food_table_load.h"

namespace {

constexpr int kRounds = 31;
constexpr char kNarrowQuery[] = "kohlrabi";

// What people type: foods, dishes, drinks, makers, two words and three.
const char* const kQueries[] = {
    "kohlrabi",
    "milk",
    "apple",
    "banana",
    "chicken",
    "chicken breast",
    "ground beef",
    "cheddar cheese",
    "bread",
    "white bread",
    "rice",
    "brown rice",
    "egg",
    "scrambled eggs",
    "orange juice",
    "yogurt",
    "ice cream",
    "pizza",
    "hamburger",
    "french fries",
    "potato",
    "sweet potato",
    "broccoli",
    "carrots",
    "tomato",
    "spinach",
    "salmon",
    "tuna",
    "shrimp",
    "bacon",
    "sausage",
    "ham",
    "peanut butter",
    "olive oil",
    "butter",
    "coffee",
    "tea",
    "beer",
    "red wine",
    "soy milk",
    "oatmeal",
    "pasta",
    "spaghetti",
    "cookies",
    "chocolate cake",
    "mcdonalds",
    "burger king",
    "strawberries",
    "blueberries",
    "lettuce",
    "onion",
    "garlic",
    "chicken soup",
    "chicken breast roasted",
    "beans",
    "lentils",
    "tofu",
    "cereal",
    "bagel",
    "pork chop",
};

struct Fts5 {
  sqlite3* db = nullptr;
  sqlite3_stmt* query = nullptr;
  ~Fts5() {
    sqlite3_finalize(query);
    sqlite3_close(db);
  }
};

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// An in-memory FTS5 table of the foods' texts, rowid = index in the table.
bool FillFts5(const FoodIndex& index, Fts5& fts) {
  if (sqlite3_open(":memory:", &fts.db) != SQLITE_OK) return false;
  if (!Exec(fts.db, "CREATE VIRTUAL TABLE foods USING fts5(description, name, grp)"))
    return false;
  sqlite3_stmt* insert = nullptr;
  if (sqlite3_prepare_v2(fts.db,
                         "INSERT INTO foods(rowid, description, name, grp) "
                         "VALUES(?, ?, ?, ?)",
                         -1, &insert, nullptr) != SQLITE_OK)
    return false;
  Exec(fts.db, "BEGIN");
  bool ok = true;
  for (size_t k = 0; k < index.Foods.size() && ok; ++k) {
    const TableFood& food = index.Foods[k];
    const std::string name = food.Record.Name.str();
    sqlite3_bind_int64(insert, 1, static_cast<sqlite3_int64>(k));
    sqlite3_bind_text(insert, 2, food.Description.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 3, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 4, food.Group.c_str(), -1, SQLITE_TRANSIENT);
    ok = sqlite3_step(insert) == SQLITE_DONE;
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  Exec(fts.db, "COMMIT");
  Exec(fts.db, "INSERT INTO foods(foods) VALUES('optimize')");
  return ok && sqlite3_prepare_v2(fts.db,
                                  "SELECT rowid FROM foods WHERE foods MATCH ? "
                                  "ORDER BY bm25(foods)",
                                  -1, &fts.query, nullptr) == SQLITE_OK;
}

// The FTS5 query of typed words: each word a prefix, all of them required.
std::string MatchText(const char* typed) {
  std::string match;
  for (const std::string& word : SearchWords(typed))
    match += (match.empty() ? "\"" : " \"") + word + "\"*";
  return match;
}

size_t RunFts5(Fts5& fts, const std::string& match) {
  sqlite3_bind_text(fts.query, 1, match.c_str(), -1, SQLITE_STATIC);
  size_t rows = 0;
  while (sqlite3_step(fts.query) == SQLITE_ROW) {
    benchmark::DoNotOptimize(sqlite3_column_int64(fts.query, 0));
    ++rows;
  }
  sqlite3_reset(fts.query);
  return rows;
}

template <typename Run>
double Seconds(const Run& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_SearchAgainstFts5(benchmark::State& state) {
  static const FoodTableLoad load = LoadFoodTable();
  if (!load.Index) {
    state.SkipWithError(load.Problem.c_str());
    return;
  }
  const FoodIndex& index = *load.Index;
  Fts5 fts;
  if (!FillFts5(index, fts)) {
    state.SkipWithError("SQLite cannot make the FTS5 table");
    return;
  }
  constexpr size_t kCount = std::size(kQueries);
  std::vector<std::string> matches;
  for (const char* typed : kQueries) matches.push_back(MatchText(typed));
  std::vector<std::vector<double>> ours(kCount), theirs(kCount);
  int round = 0;
  for (auto _ : state) {
    for (size_t q = 0; q < kCount; ++q) {
      const auto search = [&] {
        benchmark::DoNotOptimize(SearchFoods(index, kQueries[q]).Foods.data());
      };
      const auto fts5 = [&] { benchmark::DoNotOptimize(RunFts5(fts, matches[q])); };
      if (round % 2 == 0) ours[q].push_back(Seconds(search));
      theirs[q].push_back(Seconds(fts5));
      if (round % 2 != 0) ours[q].push_back(Seconds(search));
    }
    ++round;
  }
  std::vector<double> ratios;
  double narrow = 0, narrowFts5 = 0;
  for (size_t q = 0; q < kCount; ++q) {
    const double mine = Median(ours[q]), fts5 = Median(theirs[q]);
    ratios.push_back(mine / fts5);
    if (std::string(kQueries[q]) == kNarrowQuery) narrow = mine, narrowFts5 = fts5;
  }
  std::vector<double> sorted = ratios;
  std::sort(sorted.begin(), sorted.end());
  const double median = Median(ratios), p90 = sorted[sorted.size() * 9 / 10],
               worst = sorted.back();
  state.counters["median"] = median;
  state.counters["p90"] = p90;
  state.counters["worst"] = worst;
  state.counters["narrow_us"] = narrow * 1e6;
  state.counters["narrow_fts5_us"] = narrowFts5 * 1e6;
  char line[200];
  std::snprintf(line, sizeof line,
                "search/fts5 over %zu queries: median %.2f, p90 %.2f, worst %.2f; narrow "
                "query %.1f us (FTS5 %.1f us)",
                kCount, median, p90, worst, narrow * 1e6, narrowFts5 * 1e6);
  SetSummaryLine("search/fts5", line);
}
BENCHMARK(BM_SearchAgainstFts5)->Iterations(kRounds)->Unit(benchmark::kMillisecond);

}  // namespace

#endif  // MENUTROVE_HAVE_SQLITE
