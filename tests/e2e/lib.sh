# Helpers for the end-to-end tests: the real program in an 80 x 25 tmux window, in a
# scratch directory. Source this with the program path and the build directory.
set -euo pipefail

E2E_BIN=$(realpath "$1")
E2E_BUILD=$(realpath "$2")
E2E_DIR=$(mktemp -d)
E2E_SESSION="menutrove-e2e-$$-$RANDOM"
# Each test has a tmux server of its own, so tests never meet each other's sessions.
tmux() { command tmux -L "$E2E_SESSION" "$@"; }
export MENUTROVE_DATA="$E2E_BUILD/data"

e2e_cleanup() {
  tmux kill-server 2>/dev/null || true
  rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- screen ---" >&2
  screen_text >&2 || true
  exit 1
}

# Writes a person's goals file: make_goals NAME V1 .. V22 (catalogue order).
make_goals() {
  local name=$1
  shift
  "$E2E_BUILD/menutrove-foods" make-goals "$E2E_DIR/$name" "$@" || fail "could not write goals"
}

# Starts the program with the given arguments. When it ends, the shell left in the
# window records its exit code and the terminal's state.
start() {
  local args=""
  for a in "$@"; do args+=" $(printf '%q' "$a")"; done
  tmux new-session -d -s "$E2E_SESSION" -x 80 -y 25 -c "$E2E_DIR" \
    "MENUTROVE_DATA=$(printf '%q' "$MENUTROVE_DATA") $(printf '%q' "$E2E_BIN")$args; \
     echo \$? > exit_code; stty -a > stty_after; sleep 600"
}

screen_text() { tmux capture-pane -p -t "$E2E_SESSION"; }

# Waits until the screen shows the text (a fixed string), at most $2 seconds (30: a
# loaded machine, a sanitizer build and the 10-second pantry notice all take time).
wait_for() {
  local text=$1 limit=${2:-30} i
  for ((i = 0; i < limit * 20; i++)); do
    if screen_text | grep -qF -- "$text"; then return 0; fi
    sleep 0.05
  done
  fail "timed out waiting for: $text"
}

# The sample-pantry notice of a person with no pantry, ended at once by a key, which must
# not act in the main menu that follows.
end_sample_notice() {
  wait_for "I don't have a customized personal food library"
  keys Space
  wait_for "MAIN MENU"
  expect_absent "I don't have a customized personal food library"
}

# Answers the goals questionnaire of a new person, from the choice of goals to the
# smoking question: answer_questionnaire CHOICE AGE SEX WEIGHT ACTIVITY SMOKES [chart]
# (a woman is neither pregnant nor nursing; "chart" looks at the height and weight chart
# before the weight is typed). Typed text is sent as it stands, blanks included.
answer_questionnaire() {
  local choice=$1 age=$2 sex=$3 weight=$4 activity=$5 smokes=$6 chart=${7:-}
  wait_for "Which goals shall I set for you?"
  type_text "$choice"
  wait_for "What is your age in years?"
  type_text "$age"
  keys Enter
  wait_for "What is your sex (m or f)?"
  type_text "$sex"
  if [ "$sex" = f ]; then
    wait_for "Are you pregnant? (y/n)"
    type_text "n"
    wait_for "Are you nursing? (y/n)"
    type_text "n"
  fi
  if [ "$chart" = chart ]; then
    wait_for "Enter '0' for height and weight information"
    type_text "0"
    keys Enter
    wait_for "HEIGHT AND WEIGHT CHART"
    keys q
  fi
  wait_for "what do you think you should weigh?"
  type_text "$weight"
  keys Enter
  wait_for "rate your level of activity."
  type_text "$activity"
  keys Enter
  wait_for "Do you smoke? (y/n)"
  type_text "$smokes"
}

# Fails when the screen shows the text.
expect_absent() {
  if screen_text | grep -qF -- "$1"; then fail "unexpected on screen: $1"; fi
}

# Types keys: tmux key names (Enter, Up, Down, Left, Right, PageDown, F1, ...) or text.
keys() { tmux send-keys -t "$E2E_SESSION" "$@"; }
type_text() { tmux send-keys -t "$E2E_SESSION" -l "$1"; }

# Waits for the program to end and checks its exit code and the restored terminal.
expect_exit() {
  local code=$1 i
  for ((i = 0; i < 600; i++)); do
    [ -f "$E2E_DIR/stty_after" ] && break
    sleep 0.05
  done
  [ -f "$E2E_DIR/exit_code" ] || fail "the program did not end"
  local got
  got=$(cat "$E2E_DIR/exit_code")
  [ "$got" = "$code" ] || fail "exit code $got, expected $code"
  grep -qw -- "-icanon" "$E2E_DIR/stty_after" && fail "terminal left without icanon"
  grep -qw -- "-echo" "$E2E_DIR/stty_after" && fail "terminal left without echo"
  [ "$(tmux display -p -t "$E2E_SESSION" '#{alternate_on}')" = "0" ] ||
    fail "terminal left on the alternate screen"
  [ "$(tmux display -p -t "$E2E_SESSION" '#{cursor_flag}')" = "1" ] ||
    fail "cursor left hidden"
}

# Answers the quit question with yes and checks the clean end: exit code 0, the
# terminal restored.
confirm_quit() {
  wait_for "Do you really want to quit Menutrove? (y/n)"
  keys y
  expect_exit 0
}

# From the Foodedit Submenu: 4 leaves, the pantry is saved under the person's default
# name, and the program is left from the utility and main menus.
save_pantry_and_quit() {
  type_text 4
  wait_for "Save edited file? (y/n)"
  keys y
  wait_for "Default will be $1.flb, which will"
  keys Enter
  wait_for "UTILITY MENU"
  keys q
  wait_for "MAIN MENU"
  keys q
  confirm_quit
}

# From a submenu of the main menu: back to it, quit, and no saving of the test diet.
quit_without_saving_diet() {
  keys q
  wait_for "MAIN MENU"
  keys q
  wait_for "Do you want to save your test diet?"
  keys n
  confirm_quit
}
