#include "pantry/make_new_foods.h"

#include <cctype>
#include <optional>
#include <string>

#include "console/parse_amount.h"
#include "console/primitives.h"
#include "console/write_failure.h"
#include "core/format.h"
#include "pantry/editor_screen.h"
#include "pantry/pantry_foods.h"
#include "pantry/usda_search.h"
#include "platform/files.h"
#include "records/sort_key.h"

namespace {

constexpr int kPromptRow = 23;
constexpr int kMessageRow = 24;
constexpr int kAnswerRoom = FoodText::kCapacity;

// "Select ingredient or press 'Q' to exit ": true when Q was pressed (and taken).
bool AskForIngredient(Store& store, Console& con, EditorState& editor) {
  ClearLineAt(con, 1, kPromptRow);
  CursorOn(con);
  con.Write("Select ingredient or press 'Q' to exit ");
  PageSearchList(store, con, editor, LibraryListMode::kWhole);
  store.LastKey = static_cast<char>(std::toupper(KeyChar(PeekKey(con))));
  CursorOff(con);
  if (store.LastKey != 'Q') return false;
  con.ReadKeyCode();  // the Q
  return true;
}

void AskAmount(Store& store, Console& con, EditorState& editor) {
  // The ingredient has to be in its slot, with WorkCount already raised, before this is called;
  // its amount goes under the same index.
  const FoodRecord& food = editor.WorkRecords[editor.WorkCount];
  ClearLineAt(con, 1, kPromptRow);
  con.Write("How much " + food.Name.str() + " at " + food.Serving.str() + " each? ");
  // A long question leaves the answer no room on its row: it is typed on the next one.
  if (con.WhereX() + kAnswerRoom > ScreenMemory::kCols) con.GotoXY(1, kPromptRow + 1);
  CursorOn(con);
  store.InputLine = con.ReadLine(kAnswerRoom);
  CursorOff(con);
  editor.WorkAmounts[editor.WorkCount] = ParseAmount(store.InputLine, store.ValErrorPos);
}

void ShowIngredients(Console& con, const EditorState& editor) {
  con.ClearScreen();
  TabTo(con, 6);
  con.WriteLn("CUMULATIVE INGREDIENTS");
  con.WriteLn();
  for (int k = 1; k <= editor.WorkCount; ++k) {
    const FoodRecord& food = editor.WorkRecords[k];
    con.WriteLn(FormatReal(editor.WorkAmounts[k], 4, 2) + " X " + food.Serving.str() +
                " of " + food.Name.str());
  }
  con.GotoXY(1, 23);
  con.WriteLn("Press any key to continue.");
  WaitForAnyKey(con);
}

// The ingredients of one library, until Q.
void ChooseIngredients(Store& store, Console& con, EditorState& editor) {
  for (;;) {
    store.InputLine = "";
    ShowLibraryList(store, con, editor, LibraryListMode::kWhole);
    if (AskForIngredient(store, con, editor)) return;
    CursorOn(con);
    store.InputLine = con.ReadLine(FoodText::kCapacity);
    CursorOff(con);
    editor.ChosenEntry = EntryNumber(ParseAmount(store.InputLine, store.ValErrorPos));
    if (!ChosenEntryValid(editor)) continue;
    if (editor.WorkCount >= WorkCapacity) {
      ClearLineAt(con, 1, kMessageRow);
      con.Write("Ingredient count at maximum--" + FormatInt(WorkCapacity) +
                " ingredients make one food.\a");
      con.Delay(kMessagePauseMs);
      continue;
    }
    const std::optional<FoodRecord> food = TakeChosenFood(store, con, editor);
    if (!food) continue;
    ++editor.WorkCount;
    editor.WorkRecords[editor.WorkCount] = *food;
    AskAmount(store, con, editor);
    ShowIngredients(con, editor);
  }
}

// A line typed into a reverse-video field at column 10 of row 12; nothing when Esc gives
// it up.
std::optional<std::string> AskField(Console& con) {
  CursorOn(con);
  con.GotoXY(10, 12);
  MarkInputField(con, FoodText::kCapacity);
  std::optional<std::string> text = con.ReadLineOrEscape(FoodText::kCapacity);
  CursorOff(con);
  return text;
}

// A food is known by its name in every list, so a name that shows nothing (empty, or
// blanks only) is asked for again. Esc at the name or the serving abandons the new food:
// false.
bool NameNewFood(Console& con, EditorState& editor) {
  FoodRecord& food = editor.WorkRecords[0];
  do {
    con.ClearScreen();
    WriteAtKeepCursor(con, "Enter name of new fooditem.", 10, 10, kStyleNormal);
    const std::optional<std::string> name = AskField(con);
    if (!name) return false;
    food.Name = *name;
  } while (food.Name.str().find_first_not_of(' ') == std::string::npos);
  con.ClearScreen();
  con.GotoXY(10, 10);
  con.WriteLn("Enter serving size of " + food.Name.str());
  con.WriteLn();
  const std::optional<std::string> serving = AskField(con);
  if (!serving) return false;
  food.Serving = *serving;
  food.Nutrient = RecipeTotals(editor);
  food.Today = RecipeToday(editor);
  return true;
}

// Stores the new food into a library the user picks, the one highlighted being Quit.
void StoreInLibrary(Console& con, FileList& files, EditorState& editor) {
  PickFile(con, files, "Edit Library List");
  if (files.QuitChosen()) return;
  const std::string fileName = files.Names[files.Cursor].str() + ".lib";
  {
    std::optional<InFile> file = InFile::Open(fileName);
    if (!file) return;
    editor.Results.reset();
    ReadLibrary(con, *file, editor.Library);
  }
  if (editor.Library.LibraryCount >= LibraryCapacity) {
    con.GotoXY(10, 10);
    con.Write("Library count at maximum--the new food was not stored.\a");
    con.Delay(kMessagePauseMs);
    return;
  }
  InsertIntoLibrary(editor.Library, editor.WorkRecords[0]);
  WriteOrReport(con, [&] { WriteLibraryFile(fileName, editor.Library); });
}

}  // namespace

NutrientRow RecipeTotals(const EditorState& editor) {
  // All totals start at 0. Amounts 2 and 0.5 of foods with 3 g and 4 g give 2 x 3 + 0.5 x 4 = 8 g.
  // Saturated fat can be summed this way only in grams; percentages of different fats do not add
  // up.
  NutrientRow totals{};
  for (int j = 1; j <= kNutrientCount; ++j)
    for (int k = 1; k <= editor.WorkCount; ++k)
      totals[j] += editor.WorkAmounts[k] * editor.WorkRecords[k].Nutrient[j];
  return totals;
}

TodayFigures RecipeToday(const EditorState& editor) {
  TodayFigures today;
  today.Known = true;
  for (int k = 1; k <= editor.WorkCount; ++k) {
    const FoodRecord& food = editor.WorkRecords[k];
    AddTodayFigures(today, TodayOf(food.Today, food.Nutrient), editor.WorkAmounts[k]);
  }
  return today;
}

int InsertIntoLibrary(LibraryList& library, const FoodRecord& food) {
  int p = 1;
  // The walk relies on the library being sorted. It stops at the first entry of an equal key, so
  // inserting Corn into Apple, Corn, Rice gives p = 2.
  while (p <= library.LibraryCount && SortsBefore(library.Entries[p].Name, food.Name))
    ++p;
  // Runs from the end down so that each entry is copied before it is overwritten. With three
  // entries and p = 2, entry 3 moves to 4, then 2 to 3; with p past the end nothing moves.
  for (int i = library.LibraryCount + 1; i >= p + 1; --i)
    library.Entries[i] = library.Entries[i - 1];
  library.Entries[p] = ToFileForm(food);
  ++library.LibraryCount;
  return p;
}

void MakeNewFood(Store& store, Console& con, FileList& files, EditorState& editor) {
  editor.WorkCount = 0;
  LibraryPicks picks(files);
  do {
    if (picks.Next(con, editor)) ChooseIngredients(store, con, editor);
  } while (!picks.Done());
  if (editor.WorkCount < 1) return;

  if (!NameNewFood(con, editor)) return;
  AskQuestion(con, store, "Include in current foodlist? ");
  if (store.LastKey == 'Y') {
    if (PantryFull(store)) {
      con.GotoXY(10, 12);
      ShowPantryFull(con);
    } else {
      editor.PantryModified = true;
      InsertIntoPantry(store, editor.WorkRecords[0]);
    }
  }
  AskQuestion(con, store, "Save in a permanent library? ");
  CursorOff(con);
  if (store.LastKey != 'Y') return;
  StoreInLibrary(con, files, editor);
}
