#include "pantry/edit_food_library.h"

#include <cerrno>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "console/menus.h"
#include "console/parse_amount.h"
#include "console/primitives.h"
#include "console/write_failure.h"
#include "core/format.h"
#include "pantry/examine_and_compare.h"
#include "pantry/make_new_foods.h"
#include "pantry/usda_search.h"
#include "platform/files.h"
#include "records/sort_key.h"

namespace {

constexpr int kCountRow = 23;
constexpr int kPromptRow = 24;
constexpr int kMenuRow = 25;
constexpr int kMessagePauseMs = 2000;
constexpr int kNumberWidth = 2;
constexpr char kBlankNumber[] = "   ";

constexpr int kPickAdd = 1, kPickDelete = 2, kPickExamine = 3, kPickQuit = 4;

void WriteNumberColumn(Console& con, int entry) {
  con.Write(FormatInt(entry, kNumberWidth) + " ");
}

std::string ShownName(int count, std::string_view name) {
  return count > kTwoColumnEntries ? CutTo(name, kThreeColumnNameWidth)
                                   : std::string(name);
}

void WriteCountLine(const Store& store, Console& con) {
  con.GotoXY(1, kCountRow);
  con.Write("Highlighted foods are in your database, which has " +
            FormatInt(store.FoodCount) + " of " + FormatInt(PantryCapacity) +
            " permissible entries");
}

void DrawSubmenu(Console& con) {
  con.ClearScreen();
  con.GotoXY(20, 9);
  con.WriteLn("Foodedit Submenu");
  con.WriteLn();
  for (const char* choice : {"1 Add/delete/examine existing foods", "2 Make new foods",
                             "3 Compare foods", "4 Quit"}) {
    TabTo(con, 15);
    con.WriteLn(choice);
  }
  FrameScreenContent(con, kStyleNormal);
}

char ReadSubmenuChoice(Store& store, Console& con) {
  ReadSubmenuChoiceKey(con, "1234amcqAMCQ", store.LastKey, store.LastExtKey);
  switch (store.LastKey) {
    case '2':
    case 'm':
    case 'M':
      return '2';
    case '3':
    case 'c':
    case 'C':
      return '3';
    case '4':
    case 'q':
    case 'Q':
      return '4';
    default:
      return '1';
  }
}

// Choice 1: libraries picked (or searches made) one after another, each worked on with
// the bar menu.
void EditFromLibraries(Store& store, Console& con, FileList& files, EditorState& editor) {
  do {
    ++files.Cursor;
    if (!PickFoodLibrary(store, con, files, editor)) continue;
    do {
      store.SubMenuChoice = 0;
      ShowLibraryList(store, con, editor);
      WriteCountLine(store, con);
      store.SubMenuChoice = kPickAdd;
      DrawBarMenu(con, PantryEditMenu, kMenuRow, kPickAdd);
      PageSearchList(store, con, editor, 0);
      RunBarMenu(con, PantryEditMenu, kMenuRow, store.SubMenuChoice, "", 1, 1);
      switch (store.SubMenuChoice) {
        case kPickAdd:
          AddFood(store, con, editor);
          break;
        case kPickDelete:
          DeleteFood(store, con, editor);
          break;
        case kPickExamine:
          ExamineFood(store, con, editor);
          break;
      }
    } while (store.SubMenuChoice != kPickQuit);
  } while (!files.QuitChosen());
}

}  // namespace

LibraryCell LibraryCellOf(int count, int entry) {
  if (count <= kTwoColumnEntries) {
    const int half = count / 2;
    if (entry <= half) return {entry, 4};
    return {entry - half, 44};
  }
  constexpr int kColumns[] = {1, 28, 55};
  const int rows = (count + 2) / 3;
  return {(entry - 1) % rows + 1, kColumns[(entry - 1) / rows]};
}

int EntryNumber(double value) {
  if (!std::isfinite(value)) return 0;
  const double rounded = std::round(value);  // halves away from zero
  if (rounded < std::numeric_limits<int>::min() ||
      rounded > std::numeric_limits<int>::max())
    return 0;
  return static_cast<int>(rounded);
}

bool InPantry(const Store& store, std::string_view name) {
  for (int i = 1; i <= store.FoodCount; ++i)
    if (store.FoodName[i] == name) return true;
  return false;
}

int InsertIntoPantry(Store& store, const FoodRecord& food) {
  const int n = store.FoodCount;
  int p = 1;
  for (int i = 1; i <= n - 1; ++i)
    if (SortsBefore(store.FoodName[i], food.Name)) ++p;
  for (int i = n; i >= p + 1; --i) {
    store.FoodName[i] = store.FoodName[i - 1];
    store.ServingText[i] = store.ServingText[i - 1];
    store.NutrientMatrix[i] = store.NutrientMatrix[i - 1];
    store.FoodFigures[i] = store.FoodFigures[i - 1];
    store.TestDiet[i] = store.TestDiet[i - 1];
  }
  PutPantryFood(store, p, food);
  store.TestDiet[p] = 0;
  return p;
}

void DeleteFromPantry(Store& store, int food) {
  for (int i = food; i <= store.FoodCount - 1; ++i) {
    store.FoodName[i] = store.FoodName[i + 1];
    store.ServingText[i] = store.ServingText[i + 1];
    store.TestDiet[i] = store.TestDiet[i + 1];
    store.NutrientMatrix[i] = store.NutrientMatrix[i + 1];
    store.FoodFigures[i] = store.FoodFigures[i + 1];
  }
  // Servings stay with positions when another pantry is loaded: the freed slot must not
  // hand the moved food's servings to whatever food comes to stand there.
  store.TestDiet[store.FoodCount] = 0;
  --store.FoodCount;
}

bool AcceptablePantryName(std::string_view name) {
  return name.find('.') != std::string_view::npos && name.size() <= 12;
}

void ShowLibraryList(Store& store, Console& con, const EditorState& editor) {
  const int mode = store.SubMenuChoice;
  const LibraryList& library = editor.Library;
  const bool drawNames = mode != kPickAdd && mode != kPickDelete;
  if (drawNames) con.ClearScreen();
  if (ShowSearchList(store, con, editor, mode)) {
    ClearLineAt(con, 1, kPromptRow);
    ClearLineAt(con, 1, kMenuRow);
    return;
  }
  for (int k = 1; k <= library.LibraryCount; ++k) {
    const LibraryCell cell = LibraryCellOf(library.LibraryCount, k);
    con.GotoXY(cell.column, cell.row);
    const FoodText& name = library.Entries[k].Name;
    const bool inPantry = InPantry(store, name);
    if (drawNames) {
      WriteNumberColumn(con, k);
      SetTextStyle(con, inPantry ? kStyleReverse : kStyleNormal);
      con.Write(ShownName(library.LibraryCount, name));
      SetTextStyle(con, kStyleNormal);
    } else if (inPantry == (mode == kPickDelete)) {
      WriteNumberColumn(con, k);
    } else {
      con.Write(kBlankNumber);
    }
  }
  ClearLineAt(con, 1, kPromptRow);
  ClearLineAt(con, 1, kMenuRow);
}

void AskEntryNumber(Store& store, Console& con, EditorState& editor) {
  CursorOn(con);
  static constexpr const char* kVerbs[] = {"", "ADD", "DELETE", "EXAMINE"};
  const int mode = store.SubMenuChoice;
  con.Write(std::string(mode >= 1 && mode <= 3 ? kVerbs[mode] : "") +
            " which entry above? ");
  PageSearchList(store, con, editor, mode);
  store.InputLine = con.ReadLine(FoodText::kCapacity);
  CursorOff(con);
  editor.ChosenEntry = EntryNumber(ParseAmount(store.InputLine, store.ValErrorPos));
}

bool ChosenEntryValid(const EditorState& editor) {
  return editor.ChosenEntry >= 1 && editor.ChosenEntry <= editor.Library.LibraryCount;
}

void ShowPantryFull(Console& con) {
  con.Write("Food count at maximum--Delete some foods first.\a");
  con.Delay(kMessagePauseMs);
}

void AddFood(Store& store, Console& con, EditorState& editor) {
  ShowLibraryList(store, con, editor);
  con.GotoXY(1, kPromptRow);
  if (store.FoodCount >= PantryCapacity) {
    ShowPantryFull(con);
    return;
  }
  AskEntryNumber(store, con, editor);
  if (!ChosenEntryValid(editor)) return;
  store.InputLine = editor.Library.Entries[editor.ChosenEntry].Name;
  if (InPantry(store, store.InputLine)) {
    ClearLineAt(con, 1, kMenuRow);
    SetTextStyle(con, kStyleReverse);
    con.Write(store.InputLine.str() + " already in database.\a");
    con.Delay(kMessagePauseMs);
    SetTextStyle(con, kStyleNormal);
    return;
  }
  const std::optional<FoodRecord> food = TakeChosenFood(store, con, editor);
  if (!food) return;
  con.ClearScreen();
  ++store.FoodCount;
  editor.PantryModified = true;
  editor.WorkRecords[0] = *food;
  InsertIntoPantry(store, editor.WorkRecords[0]);
}

void DeleteFood(Store& store, Console& con, EditorState& editor) {
  ShowLibraryList(store, con, editor);
  con.GotoXY(1, kPromptRow);
  AskEntryNumber(store, con, editor);
  ClearLineAt(con, 1, kPromptRow);
  if (!ChosenEntryValid(editor)) return;
  const FoodText& name = editor.Library.Entries[editor.ChosenEntry].Name;
  int found = 0;
  for (int i = 1; i <= store.FoodCount; ++i)
    if (store.FoodName[i] == name) found = i;
  if (found == 0) {
    con.Write(name.str() + " not in the database.\a");
    con.Delay(kMessagePauseMs);
    return;
  }
  editor.PantryModified = true;
  DeleteFromPantry(store, found);
}

void SavePantryDialog(Store& store, Console& con) {
  AskQuestion(con, store, "Save edited file? (y/n) ");
  con.ClearScreen();
  if (store.LastKey != 'Y') return;
  const std::string defaultName = store.PersonName.str() + ".flb";
  // Why the last try failed: the name screen comes back saying so, and Esc leaves.
  std::string why;
  for (;;) {
    con.ClearScreen();
    con.GotoXY(10, 10);
    con.WriteLn("Enter file name.  Default is chosen by <ENTER>.");
    for (const std::string& line :
         {"Default will be " + defaultName + ", which will",
          std::string("be loaded automatically when you sign in to the"),
          std::string("program.  Name must comply with DOS file-naming rules."),
          std::string("Extension must be .flb for change library function.")}) {
      TabTo(con, 10);
      con.WriteLn(line);
    }
    FrameScreenContent(con, kStyleNormal);
    do {
      ClearLineAt(con, 10, 17);
      MarkInputField(con, 12);
      CursorOn(con);
      const std::optional<std::string> typed =
          ReadSaveName(con, FoodText::kCapacity, why);
      CursorOff(con);
      if (!typed) return;  // left with Esc: the pantry stays in memory only
      store.InputLine = typed->empty() ? defaultName : *typed;
    } while (!AcceptablePantryName(store.InputLine));
    ClearRetryNotice(con);
    con.Write("Opening file " + store.InputLine.str());
    int error = 0;
    std::optional<OutFile> file = OutFile::Create(store.InputLine, &error);
    if (!file) {
      why = CannotCreateText(store.InputLine, error, errno);
      continue;
    }
    con.GotoXY(1, con.WhereY());
    con.Write("Saving ");
    // A disk that fills up while saving brings the name screen back.
    if (WriteOrReport(con, [&] { WritePantryFile(store, *file, store.InputLine); }))
      return;
    why = NotWrittenText(store.InputLine);
  }
}

void TakeAnyKey(Store& store, Console& con) {
  char key = con.ReadKey();
  if (key == 0) key = con.ReadKey();
  store.LastExtKey = key;
}

void FoodEditMenu(Store& store, Console& con, FileList& files) {
  EditorState editor;
  editor.EditChoice = '1';
  editor.PantryModified = false;
  do {
    DrawSubmenu(con);
    editor.EditChoice = ReadSubmenuChoice(store, con);
    ListFiles(files, "*.lib");
    files.Cursor = 0;
    switch (editor.EditChoice) {
      case '1':
        EditFromLibraries(store, con, files, editor);
        break;
      case '2':
        MakeNewFood(store, con, files, editor);
        break;
      case '3':
        CompareFoods(store, con, files, editor);
        break;
    }
  } while (editor.EditChoice != '4');
  if (editor.PantryModified) SavePantryDialog(store, con);
  CursorOff(con);
}
