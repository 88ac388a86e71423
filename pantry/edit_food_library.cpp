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
#include "pantry/editor_screen.h"
#include "pantry/examine_and_compare.h"
#include "pantry/make_new_foods.h"
#include "pantry/pantry_foods.h"
#include "pantry/usda_search.h"
#include "platform/files.h"
#include "records/sort_key.h"

namespace {

constexpr int kCountRow = 23;
constexpr int kPromptRow = 24;
constexpr int kMenuRow = 25;

constexpr int kPickAdd = 1, kPickDelete = 2, kPickExamine = 3, kPickQuit = 4;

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
    // Stands for '1', 'a' and 'A', the remaining keys of the list given to the reader.
    default:
      return '1';
  }
}

// Choice 1: libraries picked (or searches made) one after another, each worked on with
// the bar menu.
void EditFromLibraries(Store& store, Console& con, FileList& files, EditorState& editor) {
  LibraryPicks picks(files);
  do {
    if (!picks.Next(con, editor)) continue;
    int choice = kPickAdd;
    do {
      ShowLibraryList(store, con, editor, LibraryListMode::kWhole);
      WriteCountLine(store, con);
      choice = kPickAdd;
      DrawBarMenu(con, PantryEditMenu, kMenuRow, kPickAdd);
      PageSearchList(store, con, editor, LibraryListMode::kWhole);
      RunBarMenu(con, PantryEditMenu, kMenuRow, choice, "", 1, 1);
      switch (choice) {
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
    } while (choice != kPickQuit);
  } while (!picks.Done());
}

}  // namespace

// Twelve characters are a full DOS 8.3 name: eight, the dot and three.
bool AcceptablePantryName(std::string_view name) {
  return name.find('.') != std::string_view::npos && name.size() <= 12;
}

void AddFood(Store& store, Console& con, EditorState& editor) {
  ShowLibraryList(store, con, editor, LibraryListMode::kAddable);
  con.GotoXY(1, kPromptRow);
  if (PantryFull(store)) {
    ShowPantryFull(con);
    return;
  }
  AskEntryNumber(store, con, editor, LibraryListMode::kAddable, "ADD");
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
  editor.PantryModified = true;
  editor.WorkRecords[0] = *food;
  InsertIntoPantry(store, editor.WorkRecords[0]);
}

void DeleteFood(Store& store, Console& con, EditorState& editor) {
  ShowLibraryList(store, con, editor, LibraryListMode::kDeletable);
  con.GotoXY(1, kPromptRow);
  AskEntryNumber(store, con, editor, LibraryListMode::kDeletable, "DELETE");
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

void FoodEditMenu(Store& store, Console& con, FileList& files) {
  EditorState editor;
  editor.EditChoice = '1';
  editor.PantryModified = false;
  do {
    DrawSubmenu(con);
    editor.EditChoice = ReadSubmenuChoice(store, con);
    ListFiles(files, "*.lib");
    // EditFromLibraries raises the cursor before each pick, so its first pick starts at 1.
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
  // Asked once, after the menu is left, however many foods were changed.
  if (editor.PantryModified) SavePantryDialog(store, con);
  CursorOff(con);
}
