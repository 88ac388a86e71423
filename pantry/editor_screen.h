// What the pantry editor's screens share: the open library listed with the pantry's
// foods highlighted, the entry number asked for, and the pantry-full message.
#pragma once

#include <string_view>

#include "console/console.h"
#include "core/store.h"
#include "pantry/editor_state.h"

// How long the editor's messages stand before the screen goes on.
inline constexpr int kMessagePauseMs = 2000;

// Where entry k of a library of `count` entries is listed (its number column). Up to 44
// entries: two columns, k <= count div 2 at column 4 of row k, the rest at column 44.
// From 45 entries on: three columns of ceil(count / 3) rows at columns 1, 28 and 55
// (names cut to kThreeColumnNameWidth), so that rows 23 to 25 stay free for the prompts.
struct LibraryCell {
  int row = 0;
  int column = 0;
  friend bool operator==(const LibraryCell&, const LibraryCell&) = default;
};
inline constexpr int kTwoColumnEntries = 44;
inline constexpr int kThreeColumnNameWidth = 23;
LibraryCell LibraryCellOf(int count, int entry);

// The typed entry number: the nearest integer, halves away from zero; 0 (no entry) for
// a value that is not a number or lies beyond any integer.
int EntryNumber(double value);

// What ShowLibraryList draws: the whole list (the screen cleared, numbers and names,
// pantry foods reversed), or only the number column, with the numbers of the foods that
// may be added (those not in the pantry) or deleted (those in it).
enum class LibraryListMode { kWhole, kAddable, kDeletable };

// The list of the open library in that mode. Clears rows 24 and 25.
void ShowLibraryList(const Store& store, Console& con, const EditorState& editor,
                     LibraryListMode mode);

// `verb` ("ADD", "DELETE" or "EXAMINE") and " which entry above? " at the cursor, and
// the typed number into ChosenEntry.
void AskEntryNumber(Store& store, Console& con, EditorState& editor,
                    std::string_view verb);
bool ChosenEntryValid(const EditorState& editor);

// The pantry-full message with bell and pause, written at the cursor.
void ShowPantryFull(Console& con);
