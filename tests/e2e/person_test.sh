#!/usr/bin/env bash
# A new person in a real terminal: the questionnaire with the height and weight chart,
# the goals file it writes, the sample pantry notice, the main menu, and the goals
# editor showing the goals with sodium at 3000.
source "$(dirname "$0")/lib.sh"

start Pat Lee
wait_for "I have no nutritional requirements file for you."
wait_for "delete PatLee from the DOS prompt."
keys Space

# The 1989 allowances, the second choice.
wait_for "Which goals shall I set for you?"
wait_for "2.  The 1989 Recommended Dietary Allowances"
# A woman of 30 who looks at the chart, weighs 132, rates her activity 4 (typed with
# blanks around it) and smokes.
answer_questionnaire 2 30 f 132 "  4  " y chart

wait_for "I don't have a customized personal food library"
[ -f "$E2E_DIR/PatLee" ] || fail "no goals file PatLee"
[ "$(stat -c %s "$E2E_DIR/PatLee")" = 132 ] || fail "goals file is not 132 bytes"
grep -q "^standard RDA1989" "$E2E_DIR/PatLee.ref" || fail "no choice of the 1989 allowances kept"

# The goals from FfNN.rda: calories scaled by 132/120 for the weight and 1.1 for the
# activity, carbohydrates and fat 0.12 and 0.0333 of them, then the smoker's additions.
python3 - "$E2E_DIR/PatLee" "$MENUTROVE_DATA/FfNN.rda" <<'PY' || fail "goals file values"
import sys
raw = open(sys.argv[1], "rb").read()
def real48(b):
    if b[0] == 0:
        return 0.0
    f = int.from_bytes(b[1:6], "little") & ((1 << 39) - 1)
    v = 2.0 ** (b[0] - 129) * (1 + f / 2.0 ** 39)
    return -v if b[5] & 0x80 else v
got = [real48(raw[6 * i:6 * i + 6]) for i in range(22)]
base = []
for line in open(sys.argv[2]).read().splitlines()[:22]:
    line = line.strip()
    base.append(float("0" + line if line.startswith(".") else line))
want = list(base)
calories = base[0] * (132 / 120) * 1.1
want[0] = calories + 100
want[2] = calories * 0.12
want[3] = calories * 0.0333
want[8] += 30
want[9] += 0.2
want[16] += 200
for j, (g, w) in enumerate(zip(got, want), 1):
    if abs(g - w) > 1e-9 * max(1.0, abs(w)):
        sys.exit(f"goal {j}: file holds {g}, expected {w}")
PY

# A key ends the notice and is taken: t, the hot key of Test diet, does not act.
keys t
wait_for "MAIN MENU"
expect_absent "I don't have a customized personal food library"
sleep 0.5
screen_text | grep -qF "MAIN MENU" || fail "the key that ended the notice acted in the menu"
wait_for "Select activity with arrow keys and <enter>"

# Alter RDAs shows the goals just computed, with sodium at 3000.
keys u
wait_for "UTILITY MENU"
keys a
wait_for "RDA values for PatLee"
screen_text | grep -q "^Sodium  *3000.00 mg" || fail "sodium goal is not 3000"
keys PageDown
wait_for "UTILITY MENU"
expect_absent "Save revised RDAs"
keys q
wait_for "MAIN MENU"
keys Q
confirm_quit
echo "person: ok"
