#include "diet/test_diet.h"

#include "console/menus.h"
#include "console/primitives.h"
#include "diet/diet_graph.h"
#include "diet/food_entry.h"
#include "diet/maximize.h"
#include "diet/nutrient_list.h"
#include "diet/review.h"

namespace {

constexpr int kMenuRow = 25;

}  // namespace

void AskKeepPreviousTestDiet(Store& store, Console& con) {
  bool kept = false;
  if (TestDietHasServings(store)) {
    AskQuestion(con, store, "Do you want to keep your previous test diet? (y/n) ");
    kept = store.LastKey == 'Y';
    if (!kept)
      for (int i = 1; i <= store.FoodCount; ++i) store.TestDiet[i] = 0;
  }
  store.SubMenuChoice = kept ? kListNutrients : kAddFood;
}

void RunTestDiet(Store& store, Console& con, Printer& printer) {
  CursorOff(con);
  con.ClearScreen();
  int page = 0;  // the entry screen comes back to the page last shown
  for (;;) {
    switch (store.SubMenuChoice) {
      case kGraphDiet:
        ShowDietGraph(store, con);
        break;
      case kAddFood:
        FoodEntryScreen(store, con, page);
        break;
      case kReviewDiet:
        ReviewDiet(store, con, printer, "Test diet of ");
        break;
      case kListNutrients:
        ShowNutrientList(store, con);
        break;
      case kMaximizeNutrients:
        MaximizeNutrient(store, con);
        break;
      default:
        break;
    }
    store.SubMenuChoice = kAddFood;
    DrawBarMenu(con, TestDietMenu, kMenuRow, kAddFood);
    RunBarMenu(con, TestDietMenu, kMenuRow, store.SubMenuChoice, "", kMenuRow, 1);
    if (store.SubMenuChoice == kQuit) return;
  }
}
