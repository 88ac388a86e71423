#!/usr/bin/env bash
# The spine in a real terminal: the title, both menus with arrows and hot keys, the
# program description in the viewer, and the quit path with exit code 0 and the terminal
# restored.
source "$(dirname "$0")/lib.sh"

# Mary Ann has goals and an empty pantry already, so sign-in goes straight on.
head -c 132 /dev/zero > "$E2E_DIR/MaryAnn"
: > "$E2E_DIR/MaryAnn.flb"
start
wait_for "OPALGRAIN MENUTROVE 2.2"
wait_for "What is your name?"
type_text "Mary Ann"
keys Enter
wait_for "MAIN MENU"
wait_for "Select activity with arrow keys and <enter>"

# Arrows: top -> right (Utilities) -> Enter opens the utility menu.
keys Right
keys Enter
wait_for "UTILITY MENU"
wait_for "Edit food library"
# Hot key q (lower case) goes back to the main menu.
keys q
wait_for "MAIN MENU"

# Describe program shows the description page by page.
keys d
wait_for "Q to exit  PgDn for more text"
keys PageDown
wait_for "PgUp"
keys q
wait_for "MAIN MENU"

# Quit, cancel, then quit for real.
keys Q
wait_for "Do you really want to quit Menutrove? (y/n)"
keys n
wait_for "MAIN MENU"
keys Down Enter
confirm_quit
echo "spine: ok"

# Standard output that is not a terminal: refused in one line on standard error with
# status 1, nothing drawn and no run-time error.
tmux kill-server 2>/dev/null || true
rm -f "$E2E_DIR/exit_code" "$E2E_DIR/stty_after"
tmux new-session -d -s "$E2E_SESSION" -x 80 -y 25 -c "$E2E_DIR" \
  "MENUTROVE_DATA=$(printf '%q' "$MENUTROVE_DATA") $(printf '%q' "$E2E_BIN") Mary \
   >out.txt 2>err.txt; echo \$? > exit_code; stty -a > stty_after; sleep 600"
expect_exit 1
[ "$(cat "$E2E_DIR/err.txt")" = "menutrove: standard output is not a terminal" ] ||
  fail "standard error: $(cat "$E2E_DIR/err.txt")"
[ ! -s "$E2E_DIR/out.txt" ] || fail "standard output: $(cat -v "$E2E_DIR/out.txt")"
