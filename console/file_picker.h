// The one file chooser: the files of the current directory (and the data directory) that
// match a mask, shown without extension in two columns with "Quit" after them, a
// highlight moved with the arrow keys, the choice left in Cursor.
#pragma once

#include <array>
#include <string_view>

#include "console/console.h"
#include "console/menus.h"
#include "core/counted_string.h"
#include "core/store.h"

// Files a list can offer: one of its FileListCapacity slots is taken by "Quit".
inline constexpr int kPickableFiles = FileListCapacity - 1;

struct FileList {
  int Count = 0;  // files listed, 0..39
  // [1..Count]: the names found, extension removed; [Count + 1]: "Quit" while a pick
  // runs.
  std::array<CountedString<12>, FileListCapacity + 1> Names{};
  // The highlighted entry; after a pick the choice: 1..Count a file, Count + 1 Quit.
  // Kept between picks until a caller sets it.
  int Cursor = 0;
  int LeftOut = 0;  // matching files beyond the first 39, which are not offered
  // The last pick ended with the key S, which a caller may offer for a search of its
  // own; Cursor is then left where it was.
  bool SearchChosen = false;

  bool QuitChosen() const { return Cursor == Count + 1; }
};

// Rebuilds Names, Count and LeftOut from the files matching mask ("*.lib", "*.flb",
// "*.std"), in the order FindFiles gives (sorted without regard to case). Cursor is kept.
void ListFiles(FileList& list, std::string_view mask);

// The geometry of a pick over `count` files: entries 1..half in the left column, the
// rest and "Quit" in the right one, with half = (count + 1) div 2.
int PickerHalf(int count);
struct PickerCell {
  int row = 0;
  int column = 0;
  friend bool operator==(const PickerCell&, const PickerCell&) = default;
};
PickerCell PickerCellOf(int count, int entry);

// Where an arrow moves the highlight among entries 1..count + 1: Up and Down step and
// wrap round, Left and Right jump between the columns.
int PickerMove(int count, int cursor, Arrow arrow);

// Shows the list under the boxed title and runs the key loop until Enter or "Q". A
// Cursor of 0 (or one outside the list) starts on "Quit". With a searchNote, row 25
// shows it and the key S ends the pick as well, with SearchChosen set.
void PickFile(Console& con, FileList& list, std::string_view title,
              std::string_view searchNote = {});
