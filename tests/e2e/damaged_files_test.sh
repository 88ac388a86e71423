#!/usr/bin/env bash
# Damaged files and names in a real terminal: a pantry cut short loads its whole foods
# after a notice and is left as it is; a name that is a folder is said so and asked
# again, and Esc at the name prompt ends the program cleanly.
source "$(dirname "$0")/lib.sh"

SAMPLE="$MENUTROVE_DATA/sample.flb"
FOODS=$(($(stat -c %s "$SAMPLE") / 184))
head -c -100 "$SAMPLE" > "$E2E_DIR/JOE.flb"
cp "$E2E_DIR/JOE.flb" "$E2E_DIR/JOE.flb.before"
head -c 132 /dev/zero > "$E2E_DIR/JOE"

start JOE
wait_for "JOE.FLB is damaged: its last 84 bytes are not a whole food."
wait_for "$((FOODS - 1)) foods were read.  The file was left as it is."
keys Space
wait_for "MAIN MENU"
keys u
wait_for "UTILITY MENU"
keys e
wait_for "Foodedit Submenu"
type_text 1
wait_for "Edit Library List"
keys Enter
wait_for "permissible entries"
wait_for "which has $((FOODS - 1)) of 150 permissible entries"
keys q
wait_for "Edit Library List"
keys q
wait_for "Foodedit Submenu"
type_text 4
wait_for "UTILITY MENU"
keys q
wait_for "MAIN MENU"
keys q
confirm_quit
cmp -s "$E2E_DIR/JOE.flb" "$E2E_DIR/JOE.flb.before" || fail "JOE.flb was rewritten"

# A folder of the name given on the command line: the name question comes back.
tmux kill-server
rm -f "$E2E_DIR/exit_code" "$E2E_DIR/stty_after"
mkdir "$E2E_DIR/Music"
start Music
wait_for "Music is a folder here, not a person's goals file."
wait_for "What is your name?"
keys Escape
expect_exit 0
[ -d "$E2E_DIR/Music" ] || fail "the folder Music is gone"
echo "damaged files: ok"
