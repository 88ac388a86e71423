#!/usr/bin/env bash
# The USDA table searched from the pantry editor in a real terminal: the library picker's
# S, the words "milk", the results paged with PgDn, entry 21 (on the second page) added
# by its number at the serving of 100 g chosen on the servings screen, and the pantry
# saved with it. Needs the food table the build makes; without it the test is skipped.
source "$(dirname "$0")/lib.sh"

FOODS="$E2E_BUILD/menutrove-foods"
if [ ! -f "$MENUTROVE_DATA/usdasr26.tbl" ]; then
  echo "skipped: the build has made no $MENUTROVE_DATA/usdasr26.tbl"
  exit 77
fi

make_goals Pat 2000 $(printf '50 %.0s' {1..21})
{
  echo "Name,Serving,Calories,Protein,Carbohydrates,Fat,Saturated fat,Cholesterol,Dietary fiber,Vitamin A,Vitamin C,Thiamin,Riboflavin,Niacin,Vitamin B6,Vitamin B12,Folacin,Sodium,Calcium,Iron,Potassium,Zinc,Magnesium,Vitamin E"
  echo "Apple,1 medium,80,0.3,21,0.5,0.1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"
  echo "Corn,1 ear,90,3,19,1.2,0.2,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"
} > "$E2E_DIR/pantry.csv"
(cd "$E2E_DIR" && "$FOODS" from-csv pantry.csv Pat.flb) || fail "could not make the pantry"

start Pat
wait_for "MAIN MENU"
keys u
wait_for "UTILITY MENU"
keys e
wait_for "Enter choice"
type_text 1
wait_for "Edit Library List"
wait_for "S searches all 8,463 foods of the USDA table"
keys s
wait_for "Search the USDA table for:"
type_text milk
keys Enter
wait_for "foods of the USDA table match: milk"
wait_for "page 1 of 3, PgDn"
wait_for "which has 2 of 150 permissible entries"
keys PageDown
wait_for "page 2 of 3, PgDn, PgUp"
row5=$(screen_text | sed -n 5p)
[ "${row5:0:3}" = "21 " ] || fail "entry 21 is not on row 5 of the second page: $row5"
keys a
wait_for "ADD which entry above?"
type_text 21
keys Enter
wait_for "Servings of"
wait_for "Which serving? Enter takes"
measure=$(screen_text | grep -E "^ ?[0-9]+  100 g=100 g\." | head -1)
[ -n "$measure" ] || fail "no serving of 100 g offered"
number=$(echo "$measure" | awk '{print $1}')
kcal=$(echo "${measure% (Enter)}" | awk '{print $NF}')
type_text "$number"
keys Enter
wait_for "which has 3 of 150 permissible entries"
keys q
wait_for "Edit Library List"
keys q
wait_for "Foodedit Submenu"
save_pantry_and_quit Pat

# The saved pantry holds the 21st food that find lists for the same words, at 100 g:
# its calories those of the table's serving scaled to 100 g, as the servings screen
# showed them.
(cd "$E2E_DIR" && "$FOODS" to-csv Pat.flb pat.out.csv) || fail "could not read the pantry"
"$FOODS" find milk | sed -n 21p > "$E2E_DIR/found.txt" || fail "find milk"
python3 - "$E2E_DIR" "$kcal" <<'PY' || fail "the saved pantry"
import csv, os, re, sys
d, shown = sys.argv[1], float(sys.argv[2])
with open(os.path.join(d, "pat.out.csv"), newline="") as f:
    pantry = list(csv.DictReader(f))
found = open(os.path.join(d, "found.txt")).read()
name, serving, kcal = found[7:32].rstrip(), found[34:59].rstrip(), float(found[59:].split()[0])
grams = float(re.search(r"=([0-9.]+) g\.$", serving).group(1))
names = sorted(r["Name"] for r in pantry)
assert names == sorted(["Apple", "Corn", name]), (names, found)
food = next(r for r in pantry if r["Name"] == name)
assert food["Serving"] == "100 g=100 g.", food
per100 = kcal * 100 / grams
assert abs(float(food["Calories"]) - per100) <= 0.06 + per100 * 1e-3, (food, found)
assert abs(float(food["Calories"]) - shown) <= 0.5, (food, shown)
PY
echo "usda search: ok"
