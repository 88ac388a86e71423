// What the pantry editor's screens share: the open library listed with the pantry's
// foods highlighted, the entry number asked for, and the pantry-full message.
#pragma once

#include <string_view>

#include "console/console.h"
#include "core/store.h"
#include "pantry/editor_state.h"
#include "pantry/library_list_mode.h"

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

// The list of the open library in that mode. Clears rows 24 and 25.
void ShowLibraryList(const Store& store, Console& con, const EditorState& editor,
                     LibraryListMode mode);

// `verb` ("ADD", "DELETE" or "EXAMINE") and " which entry above? " at the cursor, and
// the typed number into ChosenEntry; before it, PgDn and PgUp turn the pages of a
// search's list, drawn in `mode`.
void AskEntryNumber(Store& store, Console& con, EditorState& editor, LibraryListMode mode,
                    std::string_view verb);
bool ChosenEntryValid(const EditorState& editor);

// The pantry-full message with bell and pause, written at the cursor.
void ShowPantryFull(Console& con);

// The library list of a search (rows 1..22) in the mode of ShowLibraryList; false, and
// nothing drawn, when the library open is not a search.
bool ShowSearchList(const Store& store, Console& con, const EditorState& editor,
                    LibraryListMode mode);

// Turns the pages of a search's list while PgDn or PgUp waits (PageUsdaResults), the
// list drawn in `mode`; nothing for a library read from a file.
void PageSearchList(const Store& store, Console& con, EditorState& editor,
                    LibraryListMode mode);
