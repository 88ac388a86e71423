#!/usr/bin/env bash
# The diet builder in a real terminal, on the sample pantry: no individual limits, a
# general limit of 3, the normal sodium rule; the search shown while it runs, its review,
# and "Go to test diet (keep data)" carrying the program diet into the test diet.
source "$(dirname "$0")/lib.sh"

# Builder has goals but no pantry of its own: the sample pantry is loaded.
make_goals Builder 2000 56 300 65 20 300 25 1000 60 2 2 19 2 2 200 3000 800 10 3500 15 350 10

# The food lines of a review ("servings X serving food"), in screen order.
diet_lines() { screen_text | grep -E '^ *[0-9]+\.[0-9]{2} X ' | sed 's/ *$//'; }
# Pages through a review until the screen shows the text.
review_to() {
  local i
  for ((i = 0; i < 10; i++)); do
    screen_text | grep -qF -- "$1" && break
    if screen_text | grep -qF "Press key to see remainder of diet."; then keys Space; fi
    sleep 0.2
  done
  wait_for "$1"
}

start Builder
end_sample_notice

keys b
wait_for "Will you take an A to Z type multivitamin each day? (y/n)"
expect_absent "Do you want to start with your test diet?"
keys n
wait_for "Do you want to set individual food limits? (y/n)"
keys n
wait_for "What general limit for foods?"
type_text "3"
keys Enter
wait_for "Select sodium rule"
wait_for "2.  Normal allowance"
keys 2
# The search takes moments on this pantry, so its first screens pass too quickly to be
# caught; calories fall below the goal with protein above it, and the notice with its
# beeps stays while the search goes on to protein's goal, with the totals beside it.
wait_for "Calories have now been reduced to" 60
wait_for "or calories have been minimized."
wait_for "Pivot No. "
wait_for "Calories         "
wait_for "Also print list? (y/n)" 60
keys n
# The review: the program diet, the day's calories and the end menu.
review_to "Go to test diet (keep data)"
wait_for "Return to main menu"
wait_for " calories"
program=$(diet_lines)
[ -n "$program" ] || fail "the review lists no food"
# No value is written as "nan" or "inf" (as whole words: "Banana" may be listed).
if screen_text | grep -qwiE -- 'nan|inf'; then fail "a value that is not a number"; fi

# Into the test diet: its menu begins with the nutrient list of the merged diet.
keys g
wait_for "% of calories"
wait_for "Maximize nutrs"
wait_for "Protein            gm"
# The test diet's review lists the same servings.
keys r
wait_for "Also print list? (y/n)"
keys n
review_to "Maximize nutrs"
tested=$(diet_lines)
[ "$tested" = "$program" ] ||
  fail "test diet differs from the program diet: '$tested' against '$program'"

quit_without_saving_diet
echo "builder: ok"
