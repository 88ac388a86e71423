#include "console/menus.h"

#include <cctype>
#include <string>

#include "console/primitives.h"

namespace {

int Normalised(const MenuTable& menu, int selection) {
  return selection < 1 || selection > menu.MenuItemCount ? 1 : selection;
}

// The position of an upper-cased key among the hot keys (1-based), 0 if none.
int HotKeyItem(const MenuTable& menu, char ch) {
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

}  // namespace

MenuKey ReadMenuKey(Console& con) {
  MenuKey key;
  for (;;) {
    const char c = con.ReadKey();
    if (c == kCharEnter) {
      key.kind = MenuKeyKind::kEnter;
      return key;
    }
    if (c != 0) {
      key.kind = MenuKeyKind::kCharacter;
      key.ch = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return key;
    }
    switch (static_cast<uint8_t>(con.ReadKey())) {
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
  con.GotoXY(1, row - 1);
  con.Write(std::string(79, static_cast<char>(0xCD)));
  WriteAt(con, menu.title, row, menu.titlePosition.col, kStyleNormal);
  for (int i = 1; i <= menu.MenuItemCount; ++i) DrawBarCaption(con, menu, row, i, kHotLetter);
  DrawBarCaption(con, menu, row, selected, kStyleReverse);
}

void RunBarMenu(Console& con, const MenuTable& menu, int row, int& selection,
                std::string_view prompt, int promptRow, int promptColumn) {
  WriteAt(con, prompt, promptRow, promptColumn, kStyleNormal);
  WriteAt(con, menu.title, row, menu.titlePosition.col, kStyleBright);
  selection = Normalised(menu, selection);
  DrawBarCaption(con, menu, row, selection, kStyleBlinkReverse);
  for (bool done = false; !done;) {
    const MenuKey key = ReadMenuKey(con);
    switch (key.kind) {
      case MenuKeyKind::kArrow:
        if (key.arrow == Arrow::kLeft || key.arrow == Arrow::kRight) {
          DrawBarCaption(con, menu, row, selection, kHotLetter);
          if (key.arrow == Arrow::kLeft)
            selection = selection == 1 ? menu.MenuItemCount : selection - 1;
          else
            selection = selection == menu.MenuItemCount ? 1 : selection + 1;
          DrawBarCaption(con, menu, row, selection, kStyleBlinkReverse);
        } else {
          con.Bell();
        }
        break;
      case MenuKeyKind::kCharacter:
        if (int item = HotKeyItem(menu, key.ch)) {
          selection = item;
          done = true;
        } else {
          con.Bell();
        }
        break;
      case MenuKeyKind::kEnter:
        done = true;
        break;
      case MenuKeyKind::kNone:
        break;
    }
  }
  WriteAt(con, menu.title, row, menu.titlePosition.col, kStyleNormal);
}

void DrawDiamondMenu(Console& con, const MenuTable& menu, int selected) {
  selected = Normalised(menu, selected);
  WriteAt(con, menu.title, menu.titlePosition.row, menu.titlePosition.col, kStyleNormal);
  for (int i = 1; i <= menu.MenuItemCount; ++i) {
    con.GotoXY(menu.positions[i].col - 1, menu.positions[i].row);
    WriteBoxed(con, menu.captions[i], kHotLetter);
  }
  DrawDiamondCaption(con, menu, selected, kStyleBlinkReverse);
}

void RunDiamondMenu(Console& con, const MenuTable& menu, int& selection,
                    std::string_view prompt, int promptRow, int promptColumn) {
  WriteAt(con, prompt, promptRow, promptColumn, kStyleReverse);
  WriteAt(con, menu.title, menu.titlePosition.row, menu.titlePosition.col, kStyleBright);
  selection = Normalised(menu, selection);
  DrawDiamondCaption(con, menu, selection, kStyleBlinkReverse);
  for (bool done = false; !done;) {
    const MenuKey key = ReadMenuKey(con);
    switch (key.kind) {
      case MenuKeyKind::kArrow:
        DrawDiamondCaption(con, menu, selection, kHotLetter);
        selection = DiamondMove(selection, key.arrow);
        DrawDiamondCaption(con, menu, selection, kStyleBlinkReverse);
        break;
      case MenuKeyKind::kCharacter:
        if (int item = HotKeyItem(menu, key.ch)) {
          selection = item;
          done = true;
        } else {
          con.Bell();
        }
        break;
      case MenuKeyKind::kEnter:
        done = true;
        break;
      case MenuKeyKind::kNone:
        break;
    }
  }
  WriteAt(con, menu.title, menu.titlePosition.row, menu.titlePosition.col, kHotLetter);
}
