// The test diet: the question on entry when servings are left from before, and the test
// diet menu that runs food entry and every analysis of the diet.
#pragma once

#include "console/console.h"
#include "core/store.h"
#include "platform/printer.h"

// The actions of the test diet menu, its items in order: SubMenuChoice names the one
// RunTestDiet performs first.
enum TestDietAction {
  kQuit = 1,
  kGraphDiet = 2,
  kAddFood = 3,
  kReviewDiet = 4,
  kListNutrients = 5,
  kMaximizeNutrients = 6,
};

// Asks whether to keep a diet left from before (and clears it on "N"); sets
// SubMenuChoice to kListNutrients for a kept diet, else kAddFood.
void AskKeepPreviousTestDiet(Store& store, Console& con);

// Runs the action in SubMenuChoice first, then the test diet menu until Quit. The
// printer serves "Review diet".
void RunTestDiet(Store& store, Console& con, Printer& printer);
