// The two menu forms: a bar menu on one row under a double rule, moved with Left and
// Right; a diamond of five boxed captions, moved with all four arrows. A hot-key letter
// chooses at once, Enter chooses the highlighted item. Callers draw, may add text, run.
#pragma once

#include <string_view>

#include "console/console.h"
#include "core/menu_tables.h"

enum class MenuKeyKind { kNone = 0, kArrow = 1, kCharacter = 2, kEnter = 3 };
enum class Arrow { kNone = 0, kLeft = 1, kRight = 2, kDown = 3, kUp = 4 };

struct MenuKey {
  MenuKeyKind kind = MenuKeyKind::kNone;
  Arrow arrow = Arrow::kNone;
  char ch = ' ';  // upper-cased
};

// Waits for an arrow, a character or Enter; other extended keys sound the bell.
MenuKey ReadMenuKey(Console& con);

// Where an arrow moves the diamond's selection (1 top, 2 left, 3 bottom, 4 right,
// 5 centre); opposite edges wrap through the centre.
int DiamondMove(int from, Arrow arrow);

// The "Enter choice " prompt of the numbered submenus (Foodedit Submenu, File
// Utilities), at column 17 of row 16; the cursor shows while a key of `allowed` is read
// into key and ext.
void ReadSubmenuChoiceKey(Console& con, std::string_view allowed, char& key, char& ext);

void DrawBarMenu(Console& con, const MenuTable& menu, int row, int selected);
void RunBarMenu(Console& con, const MenuTable& menu, int row, int& selection,
                std::string_view prompt, int promptRow, int promptColumn);
void DrawDiamondMenu(Console& con, const MenuTable& menu, int selected);
void RunDiamondMenu(Console& con, const MenuTable& menu, int& selection,
                    std::string_view prompt, int promptRow, int promptColumn);
