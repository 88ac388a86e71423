#!/usr/bin/env bash
# Today's units in a real terminal: a new woman of 40 on today's intakes adds a serving
# of cooked spinach found in the USDA table (the sample pantry has the raw one), and its analysis and the nutrient list show its
# vitamin A in µg RAE and its folate in µg DFE as the table gives them for the serving;
# her vitamin C goal is 75 mg and sodium is said to be a limit. Needs the food table.
source "$(dirname "$0")/lib.sh"

if [ ! -f "$MENUTROVE_DATA/usdasr26.tbl" ]; then
  echo "skipped: the build has made no $MENUTROVE_DATA/usdasr26.tbl"
  exit 77
fi
# The table's own figures for 1 cup (180 g) of 11458, Spinach, cooked, boiled, drained.
read -r RAE DFE <<<"$(python3 - "$(dirname "$0")/../../data/src/usda-sr26/ABBREV.txt" <<'PY'
import sys
for line in open(sys.argv[1], encoding="latin-1"):
    f = [x.strip("~") for x in line.rstrip("\r\n").split("^")]
    if f[0] == "11458":
        print("%.2f %.2f" % (float(f[33]) * 180 / 100, float(f[29]) * 180 / 100))
PY
)"
[ -n "$RAE" ] || fail "no spinach in ABBREV.txt"

start Ann Lee
wait_for "I have no nutritional requirements file for you."
keys Space
wait_for "1.  Today's Dietary Reference Intakes"
answer_questionnaire 1 40 f 120 3 n
wait_for "I don't have a customized personal food library"
keys Space
wait_for "MAIN MENU"

# Her goals: vitamin C 75 mg, vitamin A in µg RAE.
keys u
wait_for "UTILITY MENU"
keys a
wait_for "Goals for AnnLee: today's Dietary Reference Intakes"
screen_text | grep -q "^Vitamin C  *75.00 mg" || fail "vitamin C goal is not 75"
screen_text | grep -q "^Vitamin A  *700.00 µg RAE" || fail "vitamin A goal is not 700 µg RAE"
keys PageDown
wait_for "UTILITY MENU"

# Spinach from the USDA table into her pantry (the sample pantry until now).
keys e
wait_for "Enter choice"
type_text 1
wait_for "S searches all 8,463 foods of the USDA table"
keys s
wait_for "Search the USDA table for:"
type_text "spinach cooked"
keys Enter
wait_for "Spinach, cooked, boiled, drained, without salt"
entry=$(screen_text | grep -E "^ ?[0-9]+ Spinach, cooked, boiled, drained, without salt" |
  head -1 | awk '{print $1}')
[ -n "$entry" ] || fail "no entry number for 11458, Spinach, cooked"
keys a
wait_for "ADD which entry above?"
type_text "$entry"
keys Enter
wait_for "Which serving? Enter takes"
screen_text | grep -qE "^ 1  1 cup=180 g\. .*\(Enter\)" || fail "the default serving is not 1 cup"
keys Enter
wait_for "which has 65 of 150 permissible entries"
keys q
wait_for "Edit Library List"
keys q
wait_for "Foodedit Submenu"
type_text 4
wait_for "Save edited file? (y/n)"
keys y
wait_for "Default will be AnnLee.flb, which will"
keys Enter
wait_for "UTILITY MENU"
[ -f "$E2E_DIR/AnnLee.flx" ] || fail "today's figures are not kept beside the pantry"
keys q
wait_for "MAIN MENU"

# One serving of it in the test diet: the analysis first, then the nutrient list.
keys t
wait_for "Enter number of diet item (0 to exit) or <enter> for next screen"
for page in 1 2 3; do
  screen_text | grep -qE "[0-9]+ Spinach, ckd( |$)" && break
  keys Enter
  sleep 0.3
done
number=$(screen_text | grep -oE "[0-9]+ Spinach, ckd( |$)" | head -1 | awk '{print $1}')
[ -n "$number" ] || fail "Spinach, ckd is not in the entry list"
type_text "$number"
keys Enter
wait_for "press F1 to analyze Spinach, ckd"
keys F1
wait_for "Analysis of Spinach, ckd:"
screen_text | grep -qE "^Vitamin A  *µg RAE  *$RAE " ||
  fail "the analysis does not show $RAE µg RAE"
wait_for "How many servings of Spinach, ckd at 1 cup=180 g. each?"
type_text "1"
keys Enter
wait_for "Maximize nutrs"
screen_text | grep -qE "^Vitamin A  *µg RAE  *$RAE " || fail "the list does not show $RAE µg RAE"
screen_text | grep -qE "^Folacin  *µg DFE  *$DFE " || fail "the list does not show $DFE µg DFE"
screen_text | grep -qE "^Sodium .*a limit: stay below" || fail "sodium is not said to be a limit"
expect_absent "≈"
quit_without_saving_diet
echo "todays_units: ok"
