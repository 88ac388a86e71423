#!/usr/bin/env bash
# Saving a test diet in a real terminal when the run is cut short: under a file-size
# limit the save fails as on a full disk (message, old file kept, the run goes on, and
# saves once there is room again); kill, hang-up and interrupt while the file is being
# written end the run with the terminal given back and no temporary file left.
source "$(dirname "$0")/lib.sh"

head -c 132 /dev/zero > "$E2E_DIR/JOE"
cp "$E2E_BUILD/data/sample.flb" "$E2E_DIR/JOE.flb"
printf 'old diet' > "$E2E_DIR/DIET.std"

# Starts the program for JOE after the command words given (a limit); the pid file holds
# its process id.
start_with() {
  {
    echo 'echo $$ > pid'
    echo "MENUTROVE_DATA=$(printf '%q' "$MENUTROVE_DATA") exec $* $(printf '%q' "$E2E_BIN") JOE"
  } > "$E2E_DIR/run.sh"
  rm -f "$E2E_DIR/exit_code" "$E2E_DIR/stty_after" "$E2E_DIR/pid"
  tmux new-session -d -s "$E2E_SESSION" -x 80 -y 25 -c "$E2E_DIR" \
    "sh run.sh; echo \$? > exit_code; stty -a > stty_after; sleep 600"
  wait_for "MAIN MENU"
}

# Utilities, File utilities, Save test diet, the name DIET: the file is open for writing
# while the description is asked.
ask_description() {
  keys u
  wait_for "UTILITY MENU"
  keys f
  wait_for "FILE UTILITIES"
  wait_for "Enter choice"
  keys 2
  wait_for "Enter name of file to save diet to:"
  type_text "DIET"
  keys Enter
  wait_for "Enter description of file."
}

no_temporary_file() {
  if ls -A "$E2E_DIR" | grep -q '\.tmp'; then fail "temporary file left: $(ls -A "$E2E_DIR")"; fi
}

# 32 bytes, the first record, are more than the limit allows.
start_with prlimit --fsize=20:unlimited
ask_description
type_text "Lunch"
keys Enter
wait_for "could not be written"
[ "$(cat "$E2E_DIR/DIET.std")" = "old diet" ] || fail "the old file was changed"
no_temporary_file
kill -0 "$(cat "$E2E_DIR/pid")" || fail "the program ended"
keys Space
wait_for "Enter name of file to save diet to:"
prlimit --pid "$(cat "$E2E_DIR/pid")" --fsize=unlimited:unlimited
type_text "DIET"
keys Enter
wait_for "Enter description of file."
type_text "Lunch"
keys Enter
wait_for "UTILITY MENU"
saved=$(od -An -v -tx1 -N6 "$E2E_DIR/DIET.std" | tr -d ' \n')
[ "$saved" = "054c756e6368" ] || fail "DIET.std begins $saved, not the description Lunch"
[ "$(stat -c %s "$E2E_DIR/DIET.std")" = 32 ] || fail "DIET.std is not one record"
no_temporary_file
keys q
wait_for "MAIN MENU"
keys Q
confirm_quit
cp "$E2E_DIR/DIET.std" "$E2E_DIR/saved"

for sig in TERM HUP INT; do
  tmux kill-server
  start_with
  ask_description
  ls -A "$E2E_DIR" | grep -q '^\.DIET\.std\.tmp' || fail "no temporary file while writing"
  kill -s "$sig" "$(cat "$E2E_DIR/pid")"
  expect_exit $((128 + $(kill -l "$sig")))
  cmp -s "$E2E_DIR/DIET.std" "$E2E_DIR/saved" || fail "SIG$sig: DIET.std was changed"
  no_temporary_file
done
