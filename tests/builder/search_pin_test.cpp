// The whole search pinned against a plain restatement of it: the tests' dense tableau
// and exchange (plain_tableau.h), and kept here the totals, the ratio test and every
// screen write of a pivot step in their plain form, exactly as the algorithm reads. The
// real search must make the same exchanges with the same bits in every coefficient, total
// and result, and leave the same screen after every step and at every show; the two
// pantries of the benchmark are also pinned by a digest recorded from the search.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "builder/build_program_diet.h"
#include "builder/builder_run.h"
#include "builder/pivot_rules.h"
#include "builder/pivot_step.h"
#include "builder/search_screen.h"
#include "builder/tableau.h"
#include "console/primitives.h"
#include "core/format.h"
#include "core/nutrients.h"
#include "platform/scripted_backend.h"
#include "tests/builder/builder_fixtures.h"
#include "tests/builder/plain_tableau.h"
#include "tests/support/screen_text.h"

namespace {

using builder_test::SameBits;

// ---- The plain search ----------------------------------------------------------------

// The tableau and its exchange are the tests' plain ones (plain_tableau.h).
struct PlainRun : builder_test::PlainTableau {
  std::vector<int> rowVariable, columnVariable, scanOrder;
  std::array<double, kBuilderPositions + 1> maxTotals{};
  int enteringColumn = 0, pivotRow = 0, markedPosition = 0, pivotCount = 0,
      roundRobinPosition = 0;
  double sodiumRatio = kStartSodiumRatio, sodiumFactor = kSodiumNormal;
  double minCalories = kNoCaloriesSeen, startMinutes = 0;
  bool calorieNoticePending = true;
  // Hundredths of a second since midnight; below 0 until the first show, which is therefore made
  // at once.
  long lastShownAt = -1;
  // The exchange of the last step.
  int lastColumn = 0, lastRow = 0;
};

double Amount(const Store& store, int food, int nutrient) {
  return store.NutrientMatrix[food][nutrient];
}

// The programme from the pantry, the limits u (0 for a removed food) and TestDiet.
PlainRun PlainProgramme(const Store& store, const std::vector<double>& u,
                        const std::vector<bool>& removed) {
  PlainRun run;
  const int n = store.FoodCount;
  const int nr = n + kNutrientRows;
  static_cast<builder_test::PlainTableau&>(run) = builder_test::PlainOfSize(n);
  run.rowVariable.assign(nr + 1, 0);
  run.columnVariable.assign(n + 1, 0);
  for (int i = 1; i <= n; ++i) {
    run.columnVariable[i] = i;
    // A removed food keeps a column of zeros. Its objective value is 0 and exchanges leave it so,
    // and as only values above 0 may enter, the column is never chosen.
    if (removed[i]) continue;
    for (int r = 1; r <= kNutrientRows; ++r)
      run.a[r][i] = Amount(store, i, BuilderNutrientOrder[r]);
    // Row kNutrientRows + i caps the reduction of food i at its limit u[i].
    run.a[kNutrientRows + i][i] = 1;
    run.objective[i] = Amount(store, i, kCalories);
  }
  // At the start no food stands in a row, which means that no food has been reduced yet.
  for (int q = 1; q <= nr; ++q) run.rowVariable[q] = n + q;
  for (int i = 1; i <= n; ++i) run.rhs[kNutrientRows + i] = u[i];
  // The foods are summed from the last to the first. Floating-point addition depends on its order,
  // so another direction could change the last bits and fail the comparison.
  for (int i = n; i >= 1; --i) {
    // The search starts from the most that can be eaten, the limit plus the test diet, and works
    // downwards.
    const double full = u[i] + store.TestDiet[i];
    for (int r = kNutrientRows; r >= 1; --r)
      run.rhs[r] += Amount(store, i, BuilderNutrientOrder[r]) * full;
    for (int p = kBuilderPositions; p >= 1; --p)
      run.maxTotals[p] += Amount(store, i, BuilderNutrientOrder[p]) * full;
  }
  // What is left on the right is the surplus over the goal, the amount that reductions may still
  // take away. With 3 units per serving, a limit of 3 and 1 serving in the test diet, the food
  // supplies 12; against a goal of 8 the row starts at 4.
  for (int r = 1; r <= kNutrientRows; ++r)
    run.rhs[r] -= store.RdaTable(BuilderNutrientOrder[r]);
  // The credit goes to the rows from 5 on and only to the right-hand sides; maxTotals leaves the
  // multivitamin out.
  if (store.TakesMultivitamin)
    for (int r = 5; r <= kNutrientRows; ++r) run.rhs[r] += BuilderMultivitaminCredit[r];
  return run;
}

// Works the totals out afresh from maxTotals. The right-hand side of a food's row is the servings
// taken off that food, so each such row subtracts amount times servings. Foods that stand in a
// column are at their full amount and need no correction. The direction of both loops is part of
// the bits being compared.
void PlainTotals(const PlainRun& t, Store& store) {
  for (int p = 1; p <= kBuilderPositions; ++p) store.NutrientTotals[p] = t.maxTotals[p];
  for (int q = t.nr; q >= 1; --q) {
    const int v = t.rowVariable[q];
    if (v > t.n) continue;
    const double y = t.rhs[q];
    for (int p = kBuilderPositions; p >= 1; --p)
      store.NutrientTotals[p] =
          store.NutrientTotals[p] - Amount(store, v, BuilderNutrientOrder[p]) * y;
  }
}

// A food without calories cannot be divided by them: it ranks as unbounded if it has any of the
// nutrient and as 0 if it has none.
double PlainPerCalorie(double amount, double calories) {
  if (calories > 0) return amount / calories;
  return amount > 0 ? kUnboundedDensity : 0;
}

// Shows the screen on the first call and then only when kShowEveryHundredths have passed since the
// last show. A call that comes too early leaves lastShownAt alone, so the wait is measured between
// shows and not between calls.
void PlainShowIfDue(PlainRun& run, Console& con, const DateTime& now) {
  const long at =
      ((now.hour * 60L + now.minute) * 60L + now.second) * 100L + now.hundredths;
  long since = at - run.lastShownAt;
  // Past midnight the difference turns negative and a day of 8640000 hundredths is added: a show
  // at 8639990 and a call at 10 give -8639980, which becomes 20.
  if (since < 0) since += 24L * 60 * 60 * 100;
  if (run.lastShownAt >= 0 && since < kShowEveryHundredths) return;
  con.Show();
  run.lastShownAt = at;
}

bool PlainStep(PlainRun& run, Store& store, Console& con) {
  const int n = run.n;
  const double calorieGoal = store.RdaTable(kCalories);
  run.sodiumRatio = run.sodiumRatio / run.sodiumFactor;
  const double divided = run.sodiumRatio;

  // The entering column.
  bool sodiumMarked = false;
  int column = kNoColumnChosen;
  double best = 0;
  if (run.sodiumRatio > 0.9) {
    if (run.pivotCount > 10) {
      sodiumMarked = true;
      WriteAtKeepCursor(con, "*", 20, 23, kStyleNormal);
      if (run.enteringColumn != kNoColumnChosen)
        WriteAtKeepCursor(con, " ", run.markedPosition + 1, 23, kStyleNormal);
    }
    for (int j = 1; j <= n; ++j) {
      const int k = run.scanOrder[j];
      if (!(run.objective[k] > 0)) continue;
      const int v = run.columnVariable[k];
      if (v > n) {
        if (column == kNoColumnChosen) column = k;
      } else {
        const double q =
            PlainPerCalorie(Amount(store, v, kSodium), Amount(store, v, kCalories));
        if (q > best) best = q, column = k;
      }
    }
  } else if (run.enteringColumn == kRoundRobinNext) {
    int position = run.roundRobinPosition;
    for (int visited = 0; visited < n; ++visited) {
      position = position % n + 1;
      if (run.objective[run.scanOrder[position]] > 0) {
        column = run.scanOrder[position];
        break;
      }
    }
    run.roundRobinPosition = position;
  } else if (run.enteringColumn != kNoColumnChosen) {
    column = run.enteringColumn;
  } else {
    for (int j = n; j >= 1; --j) {
      const int k = run.scanOrder[j];
      if (run.objective[k] > best) best = run.objective[k], column = k;
    }
  }
  if (column == kNoColumnChosen) return false;
  run.enteringColumn = column;

  // The ratio test.
  int row = kNoRowChosen;
  double least = kNoRatio;
  for (int q = run.nr; q >= 1; --q) {
    const double e = run.a[q][column];
    if (!(e > 0)) continue;
    const double ratio = run.rhs[q] / e;
    if (ratio < least) least = ratio, row = q;
  }
  if (row == kNoRowChosen) return false;
  run.pivotRow = row;

  // The announcement and the exchange.
  const int leaving = run.rowVariable[row], entering = run.columnVariable[column];
  ClearLineAt(con, 40, 1);
  if (leaving <= n) con.Write("Increasing " + store.FoodName[leaving].str());
  run.rowVariable[row] = entering;
  ClearLineAt(con, 40, 2);
  if (entering <= n) con.Write("Reducing " + store.FoodName[entering].str());
  run.columnVariable[column] = leaving;
  builder_test::PlainExchange(run, row, column);
  run.lastColumn = column;
  run.lastRow = row;

  ++run.pivotCount;
  const DateTime now = con.Now();
  ClearLineAt(con, 1, 25);
  con.Write("Pivot No. " + FormatInt(run.pivotCount) + ": Cum. time=" +
            FormatReal(ElapsedMinutes(run.startMinutes, now), 1, 2) + " minutes");
  run.enteringColumn = kNoColumnChosen;
  if (run.pivotCount <= 10) {
    PlainShowIfDue(run, con, now);
    return true;
  }

  // The totals display and the most oversupplied nutrient.
  con.GotoXY(1, 1);
  PlainTotals(run, store);
  con.WriteLn();
  for (int p = 1; p <= kBuilderPositions; ++p) {
    const int nutrient = BuilderNutrientOrder[p];
    con.Write(NutrientNames[nutrient]);
    TabTo(con, 17);
    const double goal = store.RdaTable(nutrient);
    con.Write(goal == 0 ? "   --" : FormatReal(store.NutrientTotals[p] / goal, 5, 2));
    con.Write("    ");
    con.WriteLn();
  }
  const double calories = store.NutrientTotals[kBuilderPositions];
  run.markedPosition = kNoNutrientMarked;
  if (calories > 0 && calorieGoal > 0) {
    double most = 1.0;
    for (int p = 1; p <= kNutrientRows; ++p) {
      const double goal = store.RdaTable(BuilderNutrientOrder[p]);
      if (goal == 0) continue;
      const double w = store.NutrientTotals[p] / goal / calories * calorieGoal;
      if (w > most) most = w, run.markedPosition = p;
    }
  }
  if (sodiumMarked) WriteAtKeepCursor(con, "*", 20, 23, kStyleNormal);

  // The density choice.
  if (run.markedPosition != kNoNutrientMarked && con.Rand().Real() > 0.7) {
    const int nutrient = BuilderNutrientOrder[run.markedPosition];
    double richest = PlainPerCalorie(store.RdaTable(nutrient), calorieGoal);
    int chosen = kNoColumnChosen;
    for (int j = 1; j <= n; ++j) {
      const int k = run.scanOrder[j];
      const int v = run.columnVariable[k];
      if (!(run.objective[k] > 0) || v > n) continue;
      const double d =
          PlainPerCalorie(Amount(store, v, nutrient), Amount(store, v, kCalories));
      if (d > richest) chosen = k, richest = d;
    }
    if (chosen != kNoColumnChosen) {
      run.enteringColumn = chosen;
      WriteAtKeepCursor(con, "*", run.markedPosition + 1, 23, kStyleNormal);
    } else {
      run.enteringColumn = kRoundRobinNext;
    }
  }

  // The sodium pressure.
  store.RunningTotal = calories;
  const double sodiumGoal = store.RdaTable(kSodium);
  run.sodiumRatio = 0;
  if (divided > run.sodiumFactor && calories > 0 && sodiumGoal > 0 && calorieGoal > 0)
    run.sodiumRatio = (store.NutrientTotals[kBuilderPositions - 1] / sodiumGoal) /
                      calories * calorieGoal;

  // The stop rules.
  bool goOn = true;
  if (calorieGoal > 0 && store.RunningTotal / calorieGoal < 1) {
    const double proteinGoal = store.RdaTable(kProtein),
                 protein = store.NutrientTotals[1];
    if (!(proteinGoal > 0 ? protein / proteinGoal > 1 : protein > proteinGoal)) {
      goOn = false;
    } else {
      if (run.calorieNoticePending) {
        run.calorieNoticePending = false;
        con.ClearScreen();
        con.GotoXY(40, 8);
        for (const char* line :
             {"Calories have now been reduced to", "less than goal.  You may now halt",
              "this routine by pressing a key.  ", "It will otherwise continue until",
              "protein has been reduced to goal ", "or calories have been minimized."}) {
          TabTo(con, 40);
          con.Write(line);
          con.WriteLn();
        }
        FrameScreenContent(con, 3);
        for (int i = 1; i <= 5; ++i) {
          con.Tone(250 * i, 75);
          con.Delay(75);
        }
      }
      if (con.KeyPressed()) {
        store.LastKey = static_cast<char>(KeyChar(con.ReadKeyCode()));
        goOn = false;
      }
    }
  }
  if (store.RunningTotal < run.minCalories) {
    run.minCalories = store.RunningTotal;
  } else {
    con.Tone(125, 1000);
    goOn = false;
  }
  PlainShowIfDue(run, con, now);
  return goOn;
}

// ProgramDiet must hold the limits beforehand. Each food standing in a row loses its right-hand
// side: a limit of 3 with 1.25 taken off leaves 1.75. Foods in the columns keep their limit.
void PlainExtract(const PlainRun& t, Store& store) {
  for (int q = 1; q <= t.nr; ++q) {
    const int v = t.rowVariable[q];
    if (v <= t.n) store.ProgramDiet[v] = store.ProgramDiet[v] - t.rhs[q];
  }
}

// ---- Comparing ----------------------------------------------------------------------

uint64_t Fnv(uint64_t h, uint64_t word) {
  // Takes the word byte by byte from the low end by shifting, so the digest does not depend on the
  // byte order of the machine.
  for (int i = 0; i < 8; ++i) h = (h ^ ((word >> (8 * i)) & 0xFF)) * 0x100000001B3ull;
  return h;
}
uint64_t Bits(double x) {
  uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

// The first difference between two screens, "" when they are the same.
std::string ScreenDifference(const ScreenMemory& got, const ScreenMemory& want) {
  for (int r = 1; r <= ScreenMemory::kRows; ++r)
    for (int c = 1; c <= ScreenMemory::kCols; ++c)
      if (!(got.At(r, c) == want.At(r, c)))
        return "row " + std::to_string(r) + " column " + std::to_string(c) +
               ":\n  got  [" + RowText(got, r) + "]\n  want [" + RowText(want, r) + "]";
  // The cursor and the current attribute count too, since they decide where and how the next write
  // lands.
  if (got.cursorRow != want.cursorRow || got.cursorCol != want.cursorCol ||
      got.attr != want.attr)
    return "cursor or attribute";
  return "";
}

// The first difference between the real run and the plain one after a step, "" when
// every coefficient, right-hand side, objective value, variable, total and the run
// state agree bit for bit.
std::string StepDifference(const BuilderRun& run, const Store& store,
                           const PlainRun& plain, const Store& plainStore, bool totals) {
  const DietTableau& t = run.Tableau;
  std::ostringstream out;
  for (int q = 1; q <= plain.nr; ++q) {
    if (t.RowVariable[q] != plain.rowVariable[q]) out << "RowVariable " << q;
    if (!SameBits(t.RightHandSide[q], plain.rhs[q])) out << "RightHandSide " << q;
    for (int k = 1; k <= plain.n && out.str().empty(); ++k)
      if (!SameBits(t.Coefficient(q, k), plain.a[q][k]))
        out << "coefficient (" << q << ", " << k << ") " << t.Coefficient(q, k)
            << " want " << plain.a[q][k];
    if (!out.str().empty()) return out.str();
  }
  for (int k = 1; k <= plain.n; ++k) {
    if (t.ColumnVariable[k] != plain.columnVariable[k]) out << "ColumnVariable " << k;
    if (!SameBits(t.Objective[k], plain.objective[k])) out << "Objective " << k;
    if (!out.str().empty()) return out.str();
  }
  if (totals)
    for (int p = 1; p <= kBuilderPositions; ++p)
      if (!SameBits(store.NutrientTotals[p], plainStore.NutrientTotals[p]))
        return "NutrientTotals " + std::to_string(p);
  if (run.PivotCount != plain.pivotCount || run.EnteringColumn != plain.enteringColumn ||
      run.PivotRow != plain.pivotRow || run.MarkedPosition != plain.markedPosition ||
      run.RoundRobinPosition != plain.roundRobinPosition)
    return "run state";
  if (!SameBits(run.SodiumRatio, plain.sodiumRatio) ||
      !SameBits(run.MinCalories, plain.minCalories) ||
      !SameBits(store.RunningTotal, plainStore.RunningTotal))
    return "sodium ratio, least calories or running total";
  return "";
}

// ---- The cases ----------------------------------------------------------------------

// Small whole amounts and goals, so that ratios, objective values and densities tie
// and every tie rule is taken.
Store WholeNumberPantry(int n, uint64_t seed) {
  Store store;
  std::mt19937_64 rng(seed);
  std::uniform_int_distribution<int> amount(0, 3), calories(1, 4);
  // Whole-number division: 60 foods give goals of 40. This sets every nutrient, so the calorie and
  // sodium goals have to be written after it.
  for (int j = 1; j <= kNutrientCount; ++j) store.RdaTable(j) = 2 * n / 3;
  store.RdaTable(kCalories) = 100 * n;
  store.RdaTable(kSodium) = n / 2;
  for (int i = 1; i <= n; ++i) {
    store.FoodName[i] = "Food " + std::to_string(i);
    store.NutrientMatrix[i][kCalories] = 100 * calories(rng);
    for (int j = 2; j <= kNutrientCount; ++j) store.NutrientMatrix[i][j] = amount(rng);
  }
  store.FoodCount = n;
  return store;
}

// One search to compare. The fields with defaults can be left out of the table, but designated
// initializers must follow the order of declaration.
struct PinCase {
  const char* name;
  int foods;  // 0: the sample pantry; below 0: -foods made by WholeNumberPantry
  uint64_t pantrySeed;
  double limit;
  double sodiumFactor;
  uint64_t clockSeed;
  bool multivitamin = false;
  std::vector<int> testDiet = {};  // one serving each
  std::vector<int> removed = {};   // given a limit of 0
  double calorieGoal = 0;          // 0: the typical goal
  int zeroCaloriesEvery = 0;       // every such food has no calories
  std::vector<int> zeroGoals = {};
  const char* keys = "";  // typed before the search; the first one ends it
  bool notice = false;    // the calorie notice is shown on the way
  // Recorded from the search: its exchanges and a digest of them, of the calories and
  // of the program diet; 0 where the case is not pinned so.
  int pivots = 0;
  uint64_t digest = 0;
};

// Googletest finds this by its name and prints the case by its title instead of as raw bytes.
void PrintTo(const PinCase& c, std::ostream* os) { *os << c.name; }

class SearchPinTest : public testing::TestWithParam<PinCase> {};

// Builds the pantry and then applies the changes of the case, so they work on all three kinds. It
// returns nothing only if the sample file cannot be loaded, and the test is then skipped.
std::optional<Store> PinPantry(const PinCase& c) {
  Store store;
  if (c.foods == 0) {
    std::optional<Store> sample = builder_test::PantryFromFile(
        std::string(MENUTROVE_BINARY_DIR) + "/data/sample.flb");
    if (!sample) return std::nullopt;
    store = *sample;
  } else if (c.foods < 0) {
    store = WholeNumberPantry(-c.foods, c.pantrySeed);
  } else {
    store = builder_test::RandomPantry(c.foods, c.pantrySeed);
  }
  store.TakesMultivitamin = c.multivitamin;
  for (int i : c.testDiet) store.TestDiet[i] = 1;
  if (c.calorieGoal > 0) store.RdaTable(kCalories) = c.calorieGoal;
  if (c.zeroCaloriesEvery > 0)
    for (int i = 1; i <= store.FoodCount; i += c.zeroCaloriesEvery)
      store.NutrientMatrix[i][kCalories] = 0;
  for (int j : c.zeroGoals) store.RdaTable(j) = 0;
  return store;
}

// The real run prepared as the builder prepares it; false when the case falls short.
bool PrepareRun(const PinCase& c, BuilderRun& run, Store& store) {
  LoadFoods(run.Tableau, store);
  for (int i = 1; i <= store.FoodCount; ++i) SetFoodLimit(run.Tableau, store, i, c.limit);
  for (int i : c.removed) {
    // Matches the plain side, where a removed food has both a limit of 0 and an empty column.
    SetFoodLimit(run.Tableau, store, i, 0);
    RemoveFood(run.Tableau, i);
  }
  run.SodiumFactor = c.sodiumFactor;
  run.CheckEveryExchange = false;
  return PrepareRightHandSides(run.Tableau, store).empty();
}

// Keeps a copy of the screen at every show. The callback holds a pointer to this object, so it
// must neither move nor go away while its backend can still show.
struct Shows {
  std::vector<ScreenMemory> screens;
  void Record(ScriptedBackend& backend) {
    backend.onShow = [this](const ScreenMemory& s) { screens.push_back(s); };
  }
};

TEST_P(SearchPinTest, SearchMatchesThePlainSearchBitForBit) {
  const PinCase& c = GetParam();
  const std::optional<Store> pantry = PinPantry(c);
  if (!pantry) GTEST_SKIP() << "build/data/sample.flb not built";
  const int n = pantry->FoodCount;

  Store store = *pantry;
  BuilderRun run(n);
  ASSERT_TRUE(PrepareRun(c, run, store)) << "the case falls short";

  Store plainStore = *pantry;
  std::vector<double> u(n + 1, c.limit);
  std::vector<bool> removed(n + 1, false);
  for (int i : c.removed) u[i] = 0, removed[i] = true;
  for (int i = 1; i <= n; ++i) plainStore.ProgramDiet[i] = u[i];
  PlainRun plain = PlainProgramme(plainStore, u, removed);
  plain.sodiumFactor = c.sodiumFactor;
  ASSERT_EQ(StepDifference(run, store, plain, plainStore, false), "");

  ScriptedBackend backend, plainBackend;
  Shows shows, plainShows;
  for (ScriptedBackend* b : {&backend, &plainBackend}) {
    b->SetSeed(c.clockSeed);
    b->Type(c.keys);
  }
  shows.Record(backend);
  plainShows.Record(plainBackend);
  Console con(backend), plainCon(plainBackend);

  // SearchProgramDiet's start, then its steps one at a time to compare each.
  run.StartMinutes = MinutesOfDay(con.Now());
  con.Randomize();
  ShuffleScanOrder(run, con.Rand());
  plain.startMinutes = MinutesOfDay(plainCon.Now());
  plainCon.Randomize();
  plain.scanOrder.assign(n + 1, 0);
  for (int i = 1; i <= n; ++i) plain.scanOrder[i] = i;
  for (int i = 1; i <= n / 2; ++i)
    std::swap(plain.scanOrder[i], plain.scanOrder[plainCon.Rand().Below(n) + 1]);

  uint64_t digest = 0xCBF29CE484222325ull;
  bool goOn = true;
  while (goOn) {
    ASSERT_LT(plain.pivotCount, 5000) << "the search does not end";
    goOn = PivotStep(run, store, con);
    DrawSearchScreen(run.Screen, store, con);
    const int before = plain.pivotCount;
    ASSERT_EQ(goOn, PlainStep(plain, plainStore, plainCon)) << "step " << before + 1;
    if (plain.pivotCount > before) {
      digest = Fnv(Fnv(digest, plain.lastColumn), plain.lastRow);
    }
    ASSERT_EQ(StepDifference(run, store, plain, plainStore, plain.pivotCount > 10), "")
        << "after step " << before + 1;
    ASSERT_EQ(ScreenDifference(con.Screen(), plainCon.Screen()), "")
        << "after step " << before + 1;
  }
  ExtractProgramDiet(run.Tableau, store);
  PlainExtract(plain, plainStore);
  for (int i = 1; i <= n; ++i) {
    ASSERT_TRUE(SameBits(store.ProgramDiet[i], plainStore.ProgramDiet[i]))
        << "food " << i;
    digest = Fnv(digest, Bits(plainStore.ProgramDiet[i]));
  }
  digest = Fnv(digest, Bits(plainStore.RunningTotal));
  EXPECT_EQ(store.LastKey, plainStore.LastKey);
  if (*c.keys != 0) {
    EXPECT_EQ(store.LastKey, *c.keys);
  }
  EXPECT_EQ(backend.Tones().size() >= 5 && backend.Tones()[0].hz == 250, c.notice);
  EXPECT_EQ(backend.KeysLeft(), plainBackend.KeysLeft());

  ASSERT_EQ(shows.screens.size(), plainShows.screens.size());
  for (size_t i = 0; i < shows.screens.size(); ++i)
    ASSERT_EQ(ScreenDifference(shows.screens[i], plainShows.screens[i]), "")
        << "show " << i + 1;
  ASSERT_EQ(backend.Tones().size(), plainBackend.Tones().size());
  for (size_t i = 0; i < backend.Tones().size(); ++i) {
    EXPECT_EQ(backend.Tones()[i].hz, plainBackend.Tones()[i].hz);
    EXPECT_EQ(backend.Tones()[i].atMs, plainBackend.Tones()[i].atMs);
  }
  EXPECT_EQ(backend.Delays(), plainBackend.Delays());

  // The search as the builder runs it gives the same.
  Store whole = *pantry;
  BuilderRun wholeRun(n);
  ASSERT_TRUE(PrepareRun(c, wholeRun, whole));
  ScriptedBackend wholeBackend;
  wholeBackend.SetSeed(c.clockSeed);
  wholeBackend.Type(c.keys);
  Shows wholeShows;
  wholeShows.Record(wholeBackend);
  Console wholeCon(wholeBackend);
  SearchProgramDiet(wholeRun, whole, wholeCon);
  EXPECT_EQ(wholeRun.PivotCount, plain.pivotCount);
  for (int i = 1; i <= n; ++i)
    ASSERT_TRUE(SameBits(whole.ProgramDiet[i], plainStore.ProgramDiet[i]))
        << "food " << i;
  ASSERT_EQ(wholeShows.screens.size(), plainShows.screens.size());
  for (size_t i = 0; i < wholeShows.screens.size(); ++i)
    ASSERT_EQ(ScreenDifference(wholeShows.screens[i], plainShows.screens[i]), "")
        << "show " << i + 1;

  std::printf("  %-36s %4d pivots, digest 0x%016llX\n", c.name, plain.pivotCount,
              static_cast<unsigned long long>(digest));
  if (c.pivots != 0) {
    EXPECT_EQ(plain.pivotCount, c.pivots);
    EXPECT_EQ(digest, c.digest);
  }
}

const PinCase kPinCases[] = {
    // The benchmark's two searches.
    {.name = "benchSamplePantry",
     .foods = 0,
     .pantrySeed = 0,
     .limit = 3,
     .sodiumFactor = kSodiumNormal,
     .clockSeed = 7,
     .notice = true,
     .pivots = 98,
     .digest = 0x5284E0FA13429BF0},
    {.name = "bench150Foods",
     .foods = 150,
     .pantrySeed = 11,
     .limit = 3,
     .sodiumFactor = kSodiumNormal,
     .clockSeed = 7,
     .pivots = 292,
     .digest = 0xB9AC9D1A71CFEC6D},
    {.name = "sampleNoSodiumLimitMultivitamin",
     .foods = 0,
     .pantrySeed = 0,
     .limit = 1,
     .sodiumFactor = kSodiumNoLimit,
     .clockSeed = 3,
     .multivitamin = true,
     .testDiet = {1, 5},
     .removed = {2},
     .notice = true},
    {.name = "random150RestrictedWithRemovedFoods",
     .foods = 150,
     .pantrySeed = 5,
     .limit = 0.5,
     .sodiumFactor = kSodiumRestricted,
     .clockSeed = 5,
     .multivitamin = true,
     .testDiet = {10, 20},
     .removed = {30, 31, 150}},
    {.name = "random150CalorieNoticeThenKey",
     .foods = 150,
     .pantrySeed = 6,
     .limit = 10,
     .sodiumFactor = kSodiumRestricted,
     .clockSeed = 6,
     .calorieGoal = 9000,
     .keys = "x",
     .notice = true},
    {.name = "random150CalorieNoticeNoKey",
     .foods = 150,
     .pantrySeed = 6,
     .limit = 10,
     .sodiumFactor = kSodiumNoLimit,
     .clockSeed = 8,
     .calorieGoal = 9000,
     .notice = true},
    {.name = "random40NoCaloriesAndGoalsOfZero",
     .foods = 40,
     .pantrySeed = 1,
     .limit = 2,
     .sodiumFactor = kSodiumRestricted,
     .clockSeed = 1,
     .zeroCaloriesEvery = 4,
     .zeroGoals = {kVitaminC, kCalcium},
     .notice = true},
    {.name = "wholeNumbersWithTies",
     .foods = -60,
     .pantrySeed = 2,
     .limit = 1,
     .sodiumFactor = kSodiumNormal,
     .clockSeed = 2},
    {.name = "wholeNumbersWithTiesNoSodiumLimit",
     .foods = -150,
     .pantrySeed = 3,
     .limit = 2,
     .sodiumFactor = kSodiumNoLimit,
     .clockSeed = 4},
};

INSTANTIATE_TEST_SUITE_P(Pantries, SearchPinTest, testing::ValuesIn(kPinCases),
                         [](const testing::TestParamInfo<PinCase>& info) {
                           // Googletest accepts only letters, digits and underscores here and
                           // needs each name to be unique, which limits what a case may be called.
                           return std::string(info.param.name);
                         });

}  // namespace
