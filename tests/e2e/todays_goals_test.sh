#!/usr/bin/env bash
# A new person on today's reference intakes in a real terminal: the choice offered
# first, the goals of a woman of 40 in the goals editor with sodium a limit, the choice
# kept beside the goals file, F2 changing to the 1989 allowances, and the next sign-in
# following the changed choice.
source "$(dirname "$0")/lib.sh"

start Ann Lee
wait_for "I have no nutritional requirements file for you."
keys Space
wait_for "Which goals shall I set for you?"
wait_for "1.  Today's Dietary Reference Intakes"
answer_questionnaire 1 40 f 120 3 n

wait_for "I don't have a customized personal food library"
[ "$(stat -c %s "$E2E_DIR/AnnLee")" = 132 ] || fail "goals file is not 132 bytes"
grep -q "^standard DRI" "$E2E_DIR/AnnLee.ref" || fail "the choice is not kept"
grep -q "^age 40" "$E2E_DIR/AnnLee.ref" || fail "the age is not kept"
end_sample_notice
wait_for "Select activity with arrow keys and <enter>"

keys u
wait_for "UTILITY MENU"
keys a
wait_for "Goals for AnnLee: today's Dietary Reference Intakes"
screen_text | grep -q "^Vitamin C  *75.00 mg" || fail "vitamin C goal is not 75"
screen_text | grep -q "^Calcium  *1000.00 mg" || fail "calcium goal is not 1000"
screen_text | grep -q "^Sodium limit  *2300.00 mg" || fail "sodium is not a limit of 2300"
wait_for "F2 changes to the 1989 Recommended Dietary Allowances"

keys F2
wait_for "Change to the 1989 Recommended Dietary Allowances? (y/n)"
keys y
wait_for "Your goals now follow the 1989 Recommended Dietary Allowances,"
wait_for "set for a woman of 40."
keys Space
wait_for "RDA values for AnnLee: the 1989 Recommended Dietary Allowances"
screen_text | grep -q "^Sodium  *3000.00 mg" || fail "sodium is not 3000 for the 1989 allowances"
grep -q "^standard RDA1989" "$E2E_DIR/AnnLee.ref" || fail "the changed choice is not kept"
keys PageDown
wait_for "UTILITY MENU"
expect_absent "Save revised RDAs"

# Change person to Ann Lee again: the kept choice is the 1989 allowances.
keys c
wait_for "What is your name?"
type_text "Ann Lee"
keys Enter
wait_for "UTILITY MENU"
keys a
wait_for "RDA values for AnnLee: the 1989 Recommended Dietary Allowances"
screen_text | grep -q "^Vitamin C  *60.00 mg" || fail "vitamin C goal is not the 1989 60"
keys PageDown
wait_for "UTILITY MENU"
keys q
wait_for "MAIN MENU"
keys Q
confirm_quit
echo "todays_goals: ok"
