#!/usr/bin/env bash
# The test diet in a real terminal: sign in, add foods with fractions (one through F1 and
# its analysis), the nutrient list, the graph, the best sources of a nutrient, and the
# review printed to a file through MENUTROVE_PRINTER, compared line by line.
source "$(dirname "$0")/lib.sh"

PRINTED="$E2E_DIR/report.txt"

# Tester's goals (sign-in sets sodium to 3000 whatever the file says) and pantry.
make_goals Tester 2000 50 300 65 20 300 25 1000 60 2 2 20 2 2 200 2400 800 10 3500 15 350 10
cat > "$E2E_DIR/pantry.csv" <<'CSV'
Name,Serving,Calories,Protein,Carbohydrates,Fat,Saturated fat,Cholesterol,Dietary fiber,Vitamin A,Vitamin C,Thiamin,Riboflavin,Niacin,Vitamin B6,Vitamin B12,Folacin,Sodium,Calcium,Iron,Potassium,Zinc,Magnesium,Vitamin E
Bread,1 slice=28 g.,80,3,15,1,0,0,1,0,0,0.1,0.1,1,0.02,0,10,150,20,1,30,0.2,6,0.1
Milk,1 cup=244 g.,150,8,12,8,5,34,0,76,2,0.1,0.4,0.2,0.1,0.9,12,120,292,0.1,370,0.9,33,0.2
"Orange juice, frz",1 cup=249 g.,112,2,28,0,0,0,0,20,96,0.2,0.04,0.4,0.08,0,108,4,24,0.2,476,0.08,24,0.4
CSV
"$E2E_BUILD/menutrove-foods" from-csv "$E2E_DIR/pantry.csv" "$E2E_DIR/Tester.flb" ||
  fail "could not make the pantry"

tmux new-session -d -s "$E2E_SESSION" -x 80 -y 25 -c "$E2E_DIR" \
  "MENUTROVE_DATA=$(printf '%q' "$MENUTROVE_DATA") \
   MENUTROVE_PRINTER=$(printf '%q' "$PRINTED") $(printf '%q' "$E2E_BIN") Tester; \
   echo \$? > exit_code; stty -a > stty_after; sleep 600"
wait_for "MAIN MENU"

# Test diet: nothing left from before, so the entry screen comes first.
keys t
wait_for "Enter number of diet item (0 to exit) or <enter> for next screen"
# Three foods: the first page holds Bread, the second Milk, the third Orange juice.
wait_for "  1 Bread"
keys Enter
wait_for "  2 Milk"
keys Enter
wait_for "  3 Orange juice, frz"
type_text "3"
keys Enter
wait_for "How many servings of Orange juice, frozen at 1 cup each?"
wait_for "Serving size equals 249 grams or 8.8 ounces"
wait_for "press F1 to analyze Orange juice, frz"
keys F1
wait_for "Analysis of Orange juice, frz:"
wait_for "RANK"
wait_for "How many servings of Orange juice, frz at 1 cup=249 g. each?"
type_text "3/4"
keys Enter
wait_for "% of calories"
wait_for "Maximize nutrs"

# Add food comes back to the page last shown (the third); Bread is on the first.
keys a
wait_for "  3 Orange juice, frz"
keys Enter
wait_for "  1 Bread"
type_text "1"
keys Enter
wait_for "How many servings of Bread at 1 slice each?"
type_text "2"
keys Enter
wait_for "Maximize nutrs"
keys a
wait_for "  1 Bread"
keys Enter
wait_for "  2 Milk"
type_text "2"
keys Enter
wait_for "How many servings of Milk at 1 cup each?"
type_text "1/2"
keys Enter
wait_for "Maximize nutrs"

# The list: 319 kilocalories, 16% of the goal; 11.5 g protein is 14.4% of them.
keys l
wait_for "Calories           Kcal         319.00          15.95"
wait_for "Protein            gm            11.50          23.00─>  14.4%"
keys g
wait_for "Nutrient         %0   10   20   30   40   50   60   70   80   90   100"
# Vitamin C at 73 of 60 mg (121.7%): 61 blocks are more than the scale draws.
wait_for "Vitamin C         █████████████████████████████████████████████████████████PLUS"

# The best sources of vitamin C: only the orange juice gives more than 5% of the goal.
keys m
wait_for "What nutrient to maximize?"
type_text "9"
keys Enter
wait_for "Efficient sources of"
wait_for "10.000   Orange juice, frz      Daily needs -0.14 X 1 cup=249 g."
keys e
wait_for "Maximize nutrs"

# The review, printed with the analysis.
keys r
wait_for "Also print list? (y/n)"
keys y
wait_for "Also print analysis? (y/n)"
wait_for " 2.00 X 1 slice=28 g. Bread"
wait_for " 319.00 calories"
keys y
wait_for "Maximize nutrs"
expect_absent "Also print analysis? (y/n)"

quit_without_saving_diet

[ -f "$PRINTED" ] || fail "nothing was printed"
mapfile -t printed < "$PRINTED"
expected=(
  "     OPALGRAIN MENUTROVE"
  ""
  "HEADER"
  ""
  "         FOOD                    DAILY    WEEKLY   SERVING SIZE"
  ""
  "     Bread                       2.00     14.00    1 slice=28 g."
  "     Milk                        0.50      3.50    1 cup=244 g."
  "     Orange juice, frz           0.75      5.25    1 cup=249 g."
  "            319.00 calories"
  ""
  "     Nutritional Analysis"
  ""
  "     Nutrient              RDA            total        % of RDA"
  ""
  "     Calories           2000.00Kcal       319.00        15.95"
  "     Protein              50.00  gm        11.50        23.00"
  "     Carbohydrates       300.00  gm        57.00        19.00"
  "     Fat                  65.00  gm         6.00         9.23"
  "     Saturated fat        20.00  gm         2.50        12.50"
  "     Cholesterol         300.00  mg        17.00         5.67"
  "     Dietary fiber        25.00  gm         2.00         8.00"
  "     Vitamin A          1000.00  RE        53.00         5.30"
  "     Vitamin C            60.00  mg        73.00       121.67"
  "     Thiamin               2.00  mg         0.40        20.00"
  "     Riboflavin            2.00  mg         0.43        21.50"
  "     Niacin               20.00  mg         2.40        12.00"
  "     Vitamin B6            2.00  mg         0.15         7.50"
  "     Vitamin B12           2.00  µg         0.45        22.50"
  "     Folacin             200.00  µg       107.00        53.50"
  "     Sodium             3000.00  mg       363.00        12.10"
  "     Calcium             800.00  mg       204.00        25.50"
  "     Iron                 10.00  mg         2.20        22.00"
  "     Potassium          3500.00  mg       602.00        17.20"
  "     Zinc                 15.00  mg         0.91         6.07"
  "     Magnesium           350.00  mg        46.50        13.29"
  "     Vitamin E            10.00 αTE         0.60         6.00"
)
[ "${#printed[@]}" = "${#expected[@]}" ] ||
  fail "printed ${#printed[@]} lines, expected ${#expected[@]}: $(cat "$PRINTED")"
# The header carries the date and time of printing.
header_re='^     Test diet of TESTER    Date [0-9]{1,2}/[0-9]{1,2}/[0-9]{4}  Time [0-9]{1,2}:[0-9]{1,2}:[0-9]{1,2} [ap]\.m\.$'
[[ "${printed[2]}" =~ $header_re ]] || fail "header line: '${printed[2]}'"
for i in "${!expected[@]}"; do
  [ "$i" = 2 ] && continue
  [ "${printed[$i]}" = "${expected[$i]}" ] ||
    fail "printed line $((i + 1)): '${printed[$i]}', expected '${expected[$i]}'"
done
echo "diet: ok"
