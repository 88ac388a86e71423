/*
 * Pure data, where one item's number links its parts across a table. Captions and positions start
 * with a placeholder so that item n sits at index n, while its hot key is character n - 1 of the
 * key string. Adding or moving an item means changing the count, key, caption and position
 * together.
 */
#include "core/menu_tables.h"

// Diamond menus: item 1 top, 2 left, 3 bottom, 4 right, 5 centre.
const MenuTable MainMenu = {
    5,
    "TBDUQ",
    "   MAIN MENU",
    {"", "Test diet", "Build program diet", "Describe program", "Utilities", "Quit"},
    {8, 31},
    {{{0, 0}, {10, 34}, {13, 17}, {16, 31}, {13, 47}, {13, 38}}}};

// The layout of MainMenu three rows lower; the item order must stay that of UtilityMenuItem.
const MenuTable UtilityMenu = {
    5,
    "CEAFQ",
    " UTILITY MENU",
    {"", "Change person", "Edit food library", "Alter RDAs", "File utilities", "Quit"},
    {11, 31},
    {{{0, 0}, {13, 31}, {16, 15}, {19, 33}, {16, 45}, {16, 36}}}};

// Each column has to clear the caption before it: "Graph diet" at 12 ends at 21, and "Add food"
// starts at 24.
const MenuTable TestDietMenu = {
    6,
    "QGARLM",
    "",
    {"", "Quit", "Graph diet", "Add food", "Review diet", "List nutrs", "Maximize nutrs"},
    {0, 0},
    {{{0, 0}, {0, 5}, {0, 12}, {0, 24}, {0, 34}, {0, 47}, {0, 60}}}};

const MenuTable MaximizeMenu = {
    3,      "EAL",
    "",     {"", "Exit", "Analyze another nutrient", "List next best"},
    {0, 0}, {{{0, 0}, {0, 5}, {0, 11}, {0, 37}}}};

// Items 1 and 2 keep the keys and numbers they have in MaximizeMenu.
const MenuTable MaximizeEndMenu = {2,      "EA",
                                   "",     {"", "Exit", "Analyze another nutrient"},
                                   {0, 0}, {{{0, 0}, {0, 10}, {0, 16}}}};

const MenuTable BuilderEndMenu = {
    2,      "RG",
    "",     {"", "Return to main menu", "Go to test diet (keep data)"},
    {0, 0}, {{{0, 0}, {0, 3}, {0, 35}}}};

const MenuTable PantryEditMenu = {
    4,      "ADEQ",
    "",     {"", "Add food", "Delete food", "Examine food", "Quit"},
    {0, 0}, {{{0, 0}, {0, 6}, {0, 20}, {0, 34}, {0, 48}}}};
