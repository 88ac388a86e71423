#include "pantry/editor_screen.h"

#include <cmath>
#include <limits>
#include <string>

#include "console/parse_amount.h"
#include "console/primitives.h"
#include "core/format.h"
#include "pantry/pantry_foods.h"
#include "pantry/usda_results.h"

namespace {

constexpr int kPromptRow = 24;
constexpr int kMenuRow = 25;
constexpr int kNumberWidth = 2;
constexpr char kBlankNumber[] = "   ";

void WriteNumberColumn(Console& con, int entry) {
  con.Write(FormatInt(entry, kNumberWidth) + " ");
}

std::string ShownName(int count, std::string_view name) {
  return count > kTwoColumnEntries ? CutTo(name, kThreeColumnNameWidth)
                                   : std::string(name);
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

void ShowLibraryList(const Store& store, Console& con, const EditorState& editor,
                     LibraryListMode mode) {
  const LibraryList& library = editor.Library;
  const bool drawNames = mode == LibraryListMode::kWhole;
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
    } else if (inPantry == (mode == LibraryListMode::kDeletable)) {
      WriteNumberColumn(con, k);
    } else {
      con.Write(kBlankNumber);
    }
  }
  ClearLineAt(con, 1, kPromptRow);
  ClearLineAt(con, 1, kMenuRow);
}

void AskEntryNumber(Store& store, Console& con, EditorState& editor, LibraryListMode mode,
                    std::string_view verb) {
  CursorOn(con);
  con.Write(std::string(verb) + " which entry above? ");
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

bool ShowSearchList(const Store& store, Console& con, const EditorState& editor,
                    LibraryListMode mode) {
  if (!editor.Results || !editor.UsdaTable) return false;
  DrawUsdaResults(store, con, *editor.Results, *editor.UsdaTable, mode);
  return true;
}

void PageSearchList(const Store& store, Console& con, EditorState& editor,
                    LibraryListMode mode) {
  if (editor.Results && editor.UsdaTable)
    PageUsdaResults(store, con, *editor.Results, *editor.UsdaTable, mode);
}
