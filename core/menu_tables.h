// The constant menu tables: a bar menu gives a column for its title and each item (the
// caller picks the row); a diamond menu gives a row and a column for each.
#pragma once

#include <array>
#include <string_view>

struct MenuPosition {
  int row = 0;  // unused by bar menus
  int col = 0;
};

struct MenuTable {
  int MenuItemCount = 0;
  std::string_view HotKeys;
  std::string_view title;
  std::array<std::string_view, 9> captions{};  // 1..8
  MenuPosition titlePosition{};
  std::array<MenuPosition, 9> positions{};  // 1..8
};

extern const MenuTable MainMenu;
extern const MenuTable UtilityMenu;

// The items of the main and utility menus, as their tables number them.
enum MainMenuItem {
  kTestDietItem = 1,
  kBuildProgramDietItem,
  kDescribeProgramItem,
  kUtilitiesItem,
  kQuitMainMenuItem,
};
enum UtilityMenuItem {
  kChangePersonItem = 1,
  kEditFoodLibraryItem,
  kAlterRdasItem,
  kFileUtilitiesItem,
  kQuitUtilityMenuItem,
};

extern const MenuTable TestDietMenu;
extern const MenuTable MaximizeMenu;
extern const MenuTable MaximizeEndMenu;
extern const MenuTable BuilderEndMenu;
extern const MenuTable PantryEditMenu;
