// `menutrove-foods find WORDS...`: the program's search over the USDA food table, every
// match in the program's order, one line each: NDB number, name, serving and calories
// per serving. The table is found as the program finds it: in the current directory,
// else in the data directory (MENUTROVE_DATA, else the build tree's data/, else the
// installed share/menutrove).
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "records/food_table.h"

// The exit code: 0 when some food matches; 1 when none does or the table cannot be
// read, said on err. Words searched instead of those typed (a slip forgiven) are said
// on err too: `menutrove-foods: searched "broccoli" for "brocoli"`.
int FindFoods(const std::vector<std::string>& words, std::ostream& out,
              std::ostream& err);

// One line of the list (without its line end).
std::string FoundFoodLine(const TableFood& food);
