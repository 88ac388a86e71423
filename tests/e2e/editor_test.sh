#!/usr/bin/env bash
# The pantry editor in a real terminal: a food added from a library and deleted again,
# one examined with its graph, a recipe made from two libraries and stored in one of
# them, two foods compared, and the pantry saved under the default name. The files
# written are read back as CSV with the food tool.
source "$(dirname "$0")/lib.sh"

FOODS="$E2E_BUILD/menutrove-foods"
# Only the files made here count: no shipped library may join the picker's list.
mkdir "$E2E_DIR/nodata"
export MENUTROVE_DATA="$E2E_DIR/nodata"

# Pat's goals (22 Real48 values): 2000 kcal, 50 of everything else.
make_goals Pat 2000 $(printf '50 %.0s' {1..21})

HEADER="Name,Serving,Calories,Protein,Carbohydrates,Fat,Saturated fat,Cholesterol,Dietary fiber,Vitamin A,Vitamin C,Thiamin,Riboflavin,Niacin,Vitamin B6,Vitamin B12,Folacin,Sodium,Calcium,Iron,Potassium,Zinc,Magnesium,Vitamin E"
ROW_TAIL="1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"  # cholesterol .. vitamin E: 17 values
food_csv() {  # name serving calories protein carbohydrates fat saturated-fat(g)
  echo "$1,$2,$3,$4,$5,$6,$7,$ROW_TAIL"
}
{
  echo "$HEADER"
  food_csv Apple "1 medium" 80 0.3 21 0.5 0.1
  food_csv Corn "1 ear" 90 3 19 1.2 0.2
} > "$E2E_DIR/pantry.csv"
{
  echo "$HEADER"
  food_csv Banana "1 medium" 105 1.3 27 0.4 0.1
  food_csv Orange "1 fruit" 62 1.2 15 0.2 0.02
} > "$E2E_DIR/fruit.csv"
{
  echo "$HEADER"
  food_csv "Beef stew" "1 cup" 220 16 15 11 4.4
  food_csv Chicken "3 oz" 140 26 0 3 0.9
} > "$E2E_DIR/meats.csv"
(cd "$E2E_DIR" && "$FOODS" from-csv pantry.csv Pat.flb && "$FOODS" from-csv fruit.csv fruit.lib &&
  "$FOODS" from-csv meats.csv meats.lib) || fail "could not make the food files"

start Pat
wait_for "MAIN MENU"
keys u
wait_for "UTILITY MENU"
keys e
wait_for "Foodedit Submenu"
wait_for "Enter choice"

# 1: the first library, fruit. Add Banana and Orange, delete Banana again.
type_text 1
wait_for "Edit Library List"
wait_for "meats"
keys Enter
wait_for "which has 2 of 150 permissible entries"
keys a
wait_for "ADD which entry above?"
type_text 1
keys Enter
wait_for "which has 3 of 150 permissible entries"
keys a
wait_for "ADD which entry above?"
type_text 2
keys Enter
wait_for "which has 4 of 150 permissible entries"
keys d
wait_for "DELETE which entry above?"
type_text 1
keys Enter
wait_for "which has 3 of 150 permissible entries"

# Examine Orange: the analysis with its ranks, then the graph.
keys e
wait_for "EXAMINE which entry above?"
type_text 2
keys Enter
wait_for "Analysis of Orange:"
wait_for "RANK"
wait_for "Press any key to display information graphically"
keys Space
wait_for "Nutrient         %0   10   20   30   40   50   60   70   80   90   100"
wait_for "Press any key to return to food selection menu."
screen_text | grep -q "^Calories  *██$" || fail "calorie bar of Orange (3.1% of the goal: 1.55 blocks)"
keys Space
wait_for "which has 3 of 150 permissible entries"
keys q
wait_for "Edit Library List"
keys q
wait_for "Foodedit Submenu"

# 2: a recipe of 2 Bananas and half a cup of Beef stew, stored in meats.
type_text 2
wait_for "Edit Library List"
keys Enter
wait_for "Select ingredient or press 'Q' to exit"
type_text 1
keys Enter
wait_for "How much Banana at 1 medium each?"
type_text 2
keys Enter
wait_for "CUMULATIVE INGREDIENTS"
keys Space
wait_for "Select ingredient or press 'Q' to exit"
keys q
wait_for "Edit Library List"
keys Enter  # meats is highlighted next
wait_for "Beef stew"
wait_for "Select ingredient or press 'Q' to exit"
type_text 1
keys Enter
wait_for "How much Beef stew at 1 cup each?"
type_text "1/2"
keys Enter
wait_for "0.50 X 1 cup of Beef stew"
screen_text | grep -qF "2.00 X 1 medium of Banana" || fail "cumulative list lost Banana"
keys Space
wait_for "Select ingredient or press 'Q' to exit"
keys q
wait_for "Edit Library List"
keys Enter  # Quit
wait_for "Enter name of new fooditem."
type_text "Stew mix"
keys Enter
wait_for "Enter serving size of Stew mix"
type_text "1 pot"
keys Enter
wait_for "Include in current foodlist?"
keys y
wait_for "Save in a permanent library?"
keys y
wait_for "Edit Library List"
keys Up Enter  # from Quit to meats
wait_for "Foodedit Submenu"

# 3: Orange from fruit against Chicken from meats.
type_text 3
wait_for "Edit Library List"
keys Enter
wait_for "Select comparison food or press 'Q' to exit"
type_text 2
keys Enter
wait_for "Select comparison food or press 'Q' to exit"
keys q
wait_for "Edit Library List"
keys Enter
wait_for "Chicken"
wait_for "Select comparison food or press 'Q' to exit"
type_text 2
keys Enter
wait_for "COMPARISON"
wait_for "Press any key to continue."
screen_text | grep -q "^1 fruit-Orange .*COMPARISON .*3 oz-Chicken$" || fail "comparison heading"
screen_text | grep -qE "^ 62.00 +3.10 +Calories +140.00 +7.00$" || fail "comparison calories row"
keys Space
wait_for "Foodedit Submenu"

# 4: leave and save under the default name.
save_pantry_and_quit Pat

# The files written, as CSV (saturated fat in grams).
(cd "$E2E_DIR" && "$FOODS" to-csv Pat.flb pat.out.csv && "$FOODS" to-csv meats.lib meats.out.csv &&
  "$FOODS" to-csv fruit.lib fruit.out.csv) || fail "could not read the files written"
python3 - "$E2E_DIR" <<'PY' || fail "files written"
import csv, os, sys
d = sys.argv[1]
def rows(name):
    with open(os.path.join(d, name), newline="") as f:
        return list(csv.DictReader(f))
pantry, meats, fruit = rows("pat.out.csv"), rows("meats.out.csv"), rows("fruit.out.csv")
names = [r["Name"] for r in pantry]
assert names == ["Apple", "Corn", "Orange", "Stew mix"], names
assert [r["Name"] for r in meats] == ["Beef stew", "Chicken", "Stew mix"], meats
assert [r["Name"] for r in fruit] == ["Banana", "Orange"], fruit  # read, never written
def near(a, b):
    return abs(float(a) - b) <= 1e-9 * max(1.0, abs(b))
for rec in (pantry[3], meats[2]):
    assert rec["Serving"] == "1 pot", rec
    assert near(rec["Calories"], 2 * 105 + 0.5 * 220), rec
    assert near(rec["Fat"], 2 * 0.4 + 0.5 * 11), rec
    assert near(rec["Saturated fat"], 2 * 0.1 + 0.5 * 4.4), rec
assert near(pantry[2]["Saturated fat"], 0.02), pantry[2]
assert near(pantry[0]["Saturated fat"], 0.1), pantry[0]
PY
echo "editor: ok"
