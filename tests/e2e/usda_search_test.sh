#!/usr/bin/env bash
# The USDA table searched from the pantry editor in a real terminal: the library picker's
# S, the words "kohlrabi", Kohlrabi, raw added from the matches, and the pantry saved
# with it. Needs the food table the build makes; without it the test is skipped.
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
type_text kohlrabi
keys Enter
wait_for "Kohlrabi, raw"
wait_for "which has 2 of 150 permissible entries"
entry=$(screen_text | grep -oE "[0-9]+ Kohlrabi, raw" | head -1 | cut -d' ' -f1)
[ -n "$entry" ] || fail "no entry number for Kohlrabi, raw"
keys a
wait_for "ADD which entry above?"
type_text "$entry"
keys Enter
wait_for "which has 3 of 150 permissible entries"
keys q
wait_for "Edit Library List"
keys q
wait_for "Foodedit Submenu"
save_pantry_and_quit Pat

# The saved pantry holds the food as the table gives it (find's first line for the
# same words: NDB number, name, serving, calories).
(cd "$E2E_DIR" && "$FOODS" to-csv Pat.flb pat.out.csv) || fail "could not read the pantry"
"$FOODS" find kohlrabi | head -1 > "$E2E_DIR/found.txt" || fail "find kohlrabi"
python3 - "$E2E_DIR" <<'PY' || fail "the saved pantry"
import csv, os, sys
d = sys.argv[1]
with open(os.path.join(d, "pat.out.csv"), newline="") as f:
    pantry = list(csv.DictReader(f))
found = open(os.path.join(d, "found.txt")).read()
name, serving, kcal = found[7:32].rstrip(), found[34:59].rstrip(), float(found[59:].split()[0])
assert name == "Kohlrabi, raw", found
assert [r["Name"] for r in pantry] == ["Apple", "Corn", "Kohlrabi, raw"], pantry
kohlrabi = pantry[2]
assert kohlrabi["Serving"] == serving, (kohlrabi, found)
assert abs(float(kohlrabi["Calories"]) - kcal) <= 0.05, (kohlrabi, found)
PY
echo "usda search: ok"
