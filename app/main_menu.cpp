#include "app/main_menu.h"

#include <algorithm>

#include "app/banner.h"
#include "builder/build_program_diet.h"
#include "console/menus.h"
#include "console/primitives.h"
#include "console/text_viewer.h"
#include "core/food_units.h"
#include "diet/test_diet.h"
#include "diet/totals.h"
#include "pantry/edit_food_library.h"
#include "pantry/file_utilities.h"
#include "pantry/pantry_files.h"
#include "person/goals_editor.h"
#include "person/sign_in.h"

namespace {

// The screen given back as the program ends.
void EndProgram(Console& con) {
  con.ClearScreen();
  CursorRestore(con);
  con.Show();
}

// False when the person leaves at the name prompt: the program ends.
bool StartUp(Store& store, Console& con) {
  con.ClearScreen();
  CursorOff(con);
  store.TakesMultivitamin = false;
  ShowBanner(con);
  con.GotoXY(12, 12);
  con.WriteLn("OPALGRAIN MENUTROVE 2.2");
  CursorOn(con);
  if (!SignIn(store, con, true)) return false;
  CursorOff(con);
  store.InputLine = store.PersonName.str() + ".flb";
  LoadPantry(store, con);
  store.TestDiet.fill(0.0);
  return true;
}

}  // namespace

int RunMainMenu(Store& store, Console& con, Printer& printer) {
  if (!StartUp(store, con)) {
    EndProgram(con);
    return 0;
  }
  for (;;) {
    con.ClearScreen();
    store.ProgramDiet.fill(0.0);
    DrawDiamondMenu(con, MainMenu, kTestDietItem);
    FrameScreenContent(con, kStyleNormal);
    store.MainMenuChoice = kTestDietItem;
    RunDiamondMenu(con, MainMenu, store.MainMenuChoice,
                   "Select activity with arrow keys and <enter>", 19, 15);
    switch (store.MainMenuChoice) {
      case kTestDietItem:
        ClearNutrientTotals(store);
        AskKeepPreviousTestDiet(store, con);
        RunTestDiet(store, con, printer);
        break;
      case kBuildProgramDietItem:
        BuildProgramDiet(store, con, printer);
        break;
      case kDescribeProgramItem:
        CursorOff(con);
        ViewTextFile(con, "infodupe.txt");
        CursorOff(con);
        break;
      case kUtilitiesItem:
        RunUtilityMenu(store, con);
        break;
      case kQuitMainMenuItem:
        if (QuitProgram(store, con)) {
          EndProgram(con);
          return 0;
        }
        break;
    }
  }
}

void RunUtilityMenu(Store& store, Console& con) {
  FileList files;  // the picker's list, kept while the menu runs
  for (;;) {
    con.ClearScreen();
    DrawDiamondMenu(con, UtilityMenu, kEditFoodLibraryItem);
    FrameScreenContent(con, kStyleNormal);
    int choice = kEditFoodLibraryItem;
    RunDiamondMenu(con, UtilityMenu, choice, "", 0, 0);
    switch (choice) {
      case kChangePersonItem:
        con.ClearScreen();
        CursorOn(con);
        SignIn(store, con, false);  // Esc keeps the person signed in
        // The pantry stays: its figures follow the (new) person's standard.
        ApplyIntakeStandard(store);
        CursorOff(con);
        break;
      case kEditFoodLibraryItem:
        FoodEditMenu(store, con, files);
        break;
      case kAlterRdasItem:
        EditGoals(store, con);
        break;
      case kFileUtilitiesItem:
        FileUtilities(store, con, files);
        break;
      case kQuitUtilityMenuItem:
        return;
    }
  }
}

bool QuitProgram(Store& store, Console& con) {
  store.ScratchFlag = TestDietHasServings(store);
  if (store.ScratchFlag) {
    con.ClearScreen();
    AskQuestion(con, store, "Do you want to save your test diet?");
    if (store.LastKey == 'Y') SaveTestDiet(store, con);
    CursorOff(con);
  }
  con.ClearScreen();
  con.GotoXY(10, 10);
  WriteBoxed(con, "Do you really want to quit Menutrove? (y/n)", kStyleNormal);
  AskYesNo(con, store);
  if (store.LastKey == 'N') {
    store.MainMenuChoice = 1;
    return false;
  }
  return true;
}
