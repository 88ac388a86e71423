#include "console/file_picker.h"

#include <string>
#include <vector>

#include "console/primitives.h"
#include "core/format.h"
#include "platform/files.h"
#include "platform/keys.h"

namespace {

constexpr int kLeftColumn = 20;
constexpr int kRightColumn = 50;
constexpr int kFirstRow = 3;
constexpr int kLeftOutRow = 23;  // below the longest column (rows 3..22)
constexpr int kHelpRow = 24;
constexpr int kSearchNoteRow = 25;
constexpr int kTitleColumn = 30;
constexpr int kHighlightStyle = kStyleReverseBlinking;

void DrawEntry(Console& con, const FileList& list, int entry, int style) {
  const PickerCell cell = PickerCellOf(list.Count, entry);
  SetTextStyle(con, style);
  con.GotoXY(cell.column, cell.row);
  con.Write(list.Names[entry]);
  SetTextStyle(con, kStyleNormal);
}

// Starts on the cursor's row, so the caller must place the cursor first. An empty range draws
// nothing: with no files the left column is 1..0 and only "Quit" appears, at the top of the right
// one.
void DrawColumn(Console& con, const FileList& list, int first, int last, int column) {
  for (int k = first; k <= last; ++k) {
    TabTo(con, column);
    SetTextStyle(con, k == list.Cursor ? kHighlightStyle : kStyleNormal);
    con.Write(list.Names[k]);
    con.WriteLn();
    SetTextStyle(con, kStyleNormal);
  }
}

std::string LeftOutNotice(int leftOut) {
  return "Only the first " + FormatInt(kPickableFiles) + " files are listed; " +
         FormatInt(leftOut) + (leftOut == 1 ? " more was" : " more were") + " left out.";
}

}  // namespace

void ListFiles(FileList& list, std::string_view mask) {
  const std::vector<std::string> found = FindFiles(mask);
  const int count = static_cast<int>(found.size());
  list.Count = count < kPickableFiles ? count : kPickableFiles;
  list.LeftOut = count - list.Count;
  for (int k = 1; k <= list.Count; ++k) {
    std::string name = found[k - 1];
    // The dot and a three-letter extension go.
    if (const size_t dot = name.find('.'); dot != std::string::npos) name.erase(dot, 4);
    list.Names[k] = name;
  }
}

// Rounds up, so the left column takes the odd file: 5 files give 3 on the left, and files 4 and 5
// with "Quit" on the right.
int PickerHalf(int count) { return (count + 1) / 2; }

PickerCell PickerCellOf(int count, int entry) {
  const int half = PickerHalf(count);
  if (entry <= half) return {entry + kFirstRow - 1, kLeftColumn};
  // With 5 files, "Quit" is entry 6 and lands on row 6 - 3 + 3 - 1 = 5.
  return {entry - half + kFirstRow - 1, kRightColumn};
}

int PickerMove(int count, int cursor, Arrow arrow) {
  const int quit = count + 1, half = PickerHalf(count);
  switch (arrow) {
    case Arrow::kUp:
    case Arrow::kDown:
      cursor += arrow == Arrow::kUp ? -1 : 1;
      if (cursor <= 0) cursor = quit;
      if (cursor > quit) cursor = 1;
      return cursor;
    case Arrow::kLeft:
    case Arrow::kRight:
      // With 5 files, entry 2 goes to 5 and entry 5 back to 2, whichever of the two arrows was
      // pressed.
      return cursor > half ? cursor - half : cursor + half;
    case Arrow::kNone:
      break;
  }
  return cursor;
}

void PickFile(Console& con, FileList& list, std::string_view title,
              std::string_view searchNote) {
  list.SearchChosen = false;
  con.ClearScreen();
  WriteAtKeepCursor(con, "Use cursor keys to highlight library, then <ENTER> to select",
                    kHelpRow, 5, kStyleNormal);
  if (!searchNote.empty())
    WriteAtKeepCursor(con, searchNote, kSearchNoteRow, 5, kStyleNormal);
  con.GotoXY(kTitleColumn, 1);
  WriteBoxed(con, title, kStyleBright);  // on row 1 the box has no top edge
  con.WriteLn();
  con.WriteLn();
  const int quit = list.Count + 1;
  if (list.Cursor <= 0 || list.Cursor > quit) list.Cursor = quit;
  list.Names[quit] = "Quit";
  const int half = PickerHalf(list.Count);
  DrawColumn(con, list, 1, half, kLeftColumn);
  con.GotoXY(1, kFirstRow);
  DrawColumn(con, list, half + 1, quit, kRightColumn);
  if (list.LeftOut > 0)
    WriteAt(con, LeftOutNotice(list.LeftOut), kLeftOutRow, 5, kStyleNormal);

  for (;;) {
    const MenuKey key = ReadMenuKey(con);
    if (key.kind == MenuKeyKind::kEnter) return;
    if (key.kind == MenuKeyKind::kCharacter) {
      // Esc leaves as the Quit item does.
      if (key.ch == 'Q' || key.ch == static_cast<char>(kCharEsc)) {
        list.Cursor = quit;
        return;
      }
      if (key.ch == 'S' && !searchNote.empty()) {
        list.SearchChosen = true;
        return;
      }
      con.Write("\a");
      continue;
    }
    DrawEntry(con, list, list.Cursor, kStyleNormal);
    list.Cursor = PickerMove(list.Count, list.Cursor, key.arrow);
    DrawEntry(con, list, list.Cursor, kHighlightStyle);
  }
}
