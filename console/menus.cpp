#include "console/menus.h"

#include <cctype>
#include <string>

#include "console/primitives.h"

namespace {

// A selection outside the menu becomes item 1, so the drawing code never indexes captions or
// positions with it.
int Normalised(const MenuTable& menu, int selection) {
  return selection < 1 || selection > menu.MenuItemCount ? 1 : selection;
}

// The position of an upper-cased key among the hot keys (1-based), 0 if none.
int HotKeyItem(const MenuTable& menu, char ch) {
  // The position in HotKeys serves as the item number, so its letters must stand in the order of
  // the captions. The search is case-sensitive and ReadMenuKey delivers upper case, so a
  // lower-case letter in the table would never match.
  const size_t at = menu.HotKeys.find(ch);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

void DrawBarCaption(Console& con, const MenuTable& menu, int row, int item, int style) {
  WriteAt(con, menu.captions[item], row, menu.positions[item].col, style);
}

void DrawDiamondCaption(Console& con, const MenuTable& menu, int item, int style) {
  WriteAt(con, menu.captions[item], menu.positions[item].row, menu.positions[item].col,
          style);
}

// The key loop both menu forms share. move(arrow, from) gives the item an arrow leads
// to, or 0 when that arrow only beeps. A hot key chooses at once, without moving the
// highlight; Enter chooses the highlighted item.
template <typename Draw, typename Move>
void RunMenuKeys(Console& con, const MenuTable& menu, int& selection, Draw draw,
                 Move move) {
  selection = Normalised(menu, selection);
  draw(selection, kStyleBlinkReverse);
  for (;;) {
    const MenuKey key = ReadMenuKey(con);
    if (key.kind == MenuKeyKind::kEnter) return;
    if (key.kind == MenuKeyKind::kCharacter) {
      if (int item = HotKeyItem(menu, key.ch)) {
        selection = item;
        return;
      }
      con.Bell();
    } else if (key.kind == MenuKeyKind::kArrow) {
      const int to = move(key.arrow, selection);
      if (to == 0) {
        con.Bell();
        continue;
      }
      // The old caption is repainted while selection still names it; only then does the highlight
      // move.
      draw(selection, kHotLetter);
      selection = to;
      draw(selection, kStyleBlinkReverse);
    }
  }
}

}  // namespace

MenuKey ReadMenuKey(Console& con) {
  MenuKey key;
  for (;;) {
    const KeyCode code = con.ReadKeyCode();
    const char c = static_cast<char>(KeyChar(code));
    if (c == kCharEnter) {
      key.kind = MenuKeyKind::kEnter;
      return key;
    }
    if (c != 0) {
      key.kind = MenuKeyKind::kCharacter;
      key.ch = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return key;
    }
    switch (KeyScan(code)) {
      case kScanLeft:
        key.arrow = Arrow::kLeft;
        break;
      case kScanRight:
        key.arrow = Arrow::kRight;
        break;
      case kScanDown:
        key.arrow = Arrow::kDown;
        break;
      case kScanUp:
        key.arrow = Arrow::kUp;
        break;
      default:
        con.Bell();
        continue;
    }
    key.kind = MenuKeyKind::kArrow;
    return key;
  }
}

void ReadSubmenuChoiceKey(Console& con, std::string_view allowed, char& key, char& ext) {
  con.GotoXY(17, 16);
  con.Write("Enter choice ");
  // The shape is part of the screen memory, so it must be set before the read, which shows the
  // screen when it has to wait.
  CursorOn(con);
  ReadKeyFrom(con, allowed, key, ext);
  CursorOff(con);
}

// Index 0 of each table is a filler, so item numbers index directly. Up from the bottom (3) gives
// 5, then 1, then 3 again; from either side caption, 2 or 4, Up leads to 1 and Down to 3.
int DiamondMove(int from, Arrow arrow) {
  //                          from: 1  2  3  4  5
  static constexpr int kUp[] = {0, 3, 1, 5, 1, 1};
  static constexpr int kDown[] = {0, 5, 3, 1, 3, 3};
  static constexpr int kLeft[] = {0, 2, 4, 2, 5, 2};
  static constexpr int kRight[] = {0, 4, 5, 4, 2, 4};
  if (from < 1 || from > 5) return 1;
  switch (arrow) {
    case Arrow::kUp:
      return kUp[from];
    case Arrow::kDown:
      return kDown[from];
    case Arrow::kLeft:
      return kLeft[from];
    case Arrow::kRight:
      return kRight[from];
    default:
      return from;
  }
}

void DrawBarMenu(Console& con, const MenuTable& menu, int row, int selected) {
  selected = Normalised(menu, selected);
  // The rule takes the row above the captions, so row must be at least 2: GotoXY would clamp row 0
  // to 1 and the captions would overwrite the rule.
  con.GotoXY(1, row - 1);
  con.Write(std::string(79, static_cast<char>(0xCD)));
  WriteAt(con, menu.title, row, menu.titlePosition.col, kStyleNormal);
  for (int i = 1; i <= menu.MenuItemCount; ++i)
    DrawBarCaption(con, menu, row, i, kHotLetter);
  // Comes after the loop, which has just painted this caption as an unselected one.
  DrawBarCaption(con, menu, row, selected, kStyleReverse);
}

void RunBarMenu(Console& con, const MenuTable& menu, int row, int& selection,
                std::string_view prompt, int promptRow, int promptColumn) {
  WriteAt(con, prompt, promptRow, promptColumn, kStyleNormal);
  WriteAt(con, menu.title, row, menu.titlePosition.col, kStyleBright);
  const auto draw = [&](int item, int style) {
    DrawBarCaption(con, menu, row, item, style);
  };
  // Left and Right step through the items, wrapping at both ends; Up and Down beep.
  const auto move = [&](Arrow arrow, int from) {
    // In a menu of 4 items, Left from 1 gives 4 and Right from 4 gives 1.
    if (arrow == Arrow::kLeft) return from == 1 ? menu.MenuItemCount : from - 1;
    if (arrow == Arrow::kRight) return from == menu.MenuItemCount ? 1 : from + 1;
    return 0;
  };
  RunMenuKeys(con, menu, selection, draw, move);
  WriteAt(con, menu.title, row, menu.titlePosition.col, kStyleNormal);
}

void DrawDiamondMenu(Console& con, const MenuTable& menu, int selected) {
  selected = Normalised(menu, selected);
  WriteAt(con, menu.title, menu.titlePosition.row, menu.titlePosition.col, kStyleNormal);
  for (int i = 1; i <= menu.MenuItemCount; ++i) {
    // WriteBoxed puts its left edge at the cursor and the text one column further. Starting one
    // column early places the caption exactly where DrawDiamondCaption later repaints it without
    // touching the box.
    con.GotoXY(menu.positions[i].col - 1, menu.positions[i].row);
    WriteBoxed(con, menu.captions[i], kHotLetter);
  }
  DrawDiamondCaption(con, menu, selected, kStyleBlinkReverse);
}

void RunDiamondMenu(Console& con, const MenuTable& menu, int& selection,
                    std::string_view prompt, int promptRow, int promptColumn) {
  WriteAt(con, prompt, promptRow, promptColumn, kStyleReverse);
  WriteAt(con, menu.title, menu.titlePosition.row, menu.titlePosition.col, kStyleBright);
  const auto draw = [&](int item, int style) {
    DrawDiamondCaption(con, menu, item, style);
  };
  // DiamondMove can return any item from 1 to 5, so the table needs five captions and positions.
  // It never returns 0, so no arrow beeps here.
  const auto move = [](Arrow arrow, int from) { return DiamondMove(from, arrow); };
  RunMenuKeys(con, menu, selection, draw, move);
  WriteAt(con, menu.title, menu.titlePosition.row, menu.titlePosition.col, kHotLetter);
}
