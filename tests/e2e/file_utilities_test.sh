#!/usr/bin/env bash
# The file utilities in a real terminal: switch to another pantry file, retrieve a saved
# test diet into an empty diet, add it again, save under a name that is asked again, replace
# it, save on quitting; then save an empty diet, retrieve it, and end on a saved diet cut
# short (run-time error 100). The files written are checked byte for byte.
source "$(dirname "$0")/lib.sh"
TOOL="$E2E_BUILD/menutrove-foods"

# Food files from CSV, with the food tool.
HEADER="Name,Serving,Calories,Protein,Carbohydrates,Fat,Saturated fat,Cholesterol,Dietary fiber"
HEADER+=",Vitamin A,Vitamin C,Thiamin,Riboflavin,Niacin,Vitamin B6,Vitamin B12,Folacin"
HEADER+=",Sodium,Calcium,Iron,Potassium,Zinc,Magnesium,Vitamin E"
food_file() {
  local file=$1 name
  shift
  {
    echo "$HEADER"
    for name in "$@"; do echo "$name,1 each=100 g.,50$(printf ',1%.0s' {1..21})"; done
  } > "$E2E_DIR/$file.csv"
  "$TOOL" from-csv "$E2E_DIR/$file.csv" "$E2E_DIR/$file" || fail "food tool: $file"
}

# One 32-byte saved-diet record as hexadecimal: the length byte, the name's characters,
# zeros to byte 26, then the six bytes of the servings as given.
record() {
  local text=$1 servings=$2 hex
  hex=$(printf '%02x' "${#text}")$(printf '%s' "$text" | od -An -v -tx1 | tr -d ' \n')
  while [ ${#hex} -lt 52 ]; do hex+=00; done
  echo -n "$hex$servings"
}
hex_of() { od -An -v -tx1 "$1" | tr -d ' \n'; }
write_hex() { echo -n "$2" | xxd -r -p > "$E2E_DIR/$1"; }
expect_file() {
  [ -f "$E2E_DIR/$1" ] || fail "no file $1"
  [ "$(hex_of "$E2E_DIR/$1")" = "$2" ] || fail "$1 holds $(hex_of "$E2E_DIR/$1"), expected $2"
}

# Real48 bytes of the servings used.
ZERO=000000000000
HALF=800000000000 # 0.5
ONE=810000000000
TWO=820000000000
FOUR=830000000000

head -c 132 /dev/zero > "$E2E_DIR/MaryAnn"
food_file MaryAnn.flb "Apple" "Bread" "Milk"
food_file OTHER.flb "Almonds" "Apple" "Eggs" "Milk"
write_hex LUNCH.std "$(record "Lunch at work" $ZERO)$(record "Apple" $TWO)$(record "Caviar" $ONE)$(
  record "Eggs" $ONE)$(record "Milk" $HALF)"

start
wait_for "What is your name?"
type_text "Mary Ann"
keys Enter
wait_for "MAIN MENU"
expect_absent "I don't have a customized personal food library"

# Utilities -> File utilities -> 1: the pantry files, the shipped sample among them.
keys u
wait_for "UTILITY MENU"
keys f
wait_for "FILE UTILITIES"
wait_for "3. Retrieve prior test diet"
wait_for "Enter choice"
keys 1
wait_for "Change Library List"
wait_for "MaryAnn"
wait_for "OTHER"
wait_for "sample"
keys Down Enter
wait_for "UTILITY MENU"

# Retrieving into an empty diet asks nothing; Caviar is in no pantry, Eggs only in OTHER.
keys f
wait_for "FILE UTILITIES"
keys 3
wait_for "Retrieve Test Diet List"
wait_for "LUNCH"
keys Enter
wait_for "Test diet retrieved successfully."
wait_for "File comment-- Lunch at work"
wait_for "Press any key to continue"
[ "$(screen_text | grep -c "ERROR--Mismatch between test diet and food pantry!")" = 1 ] ||
  fail "one mismatch expected"
expect_absent "ADD to or REPLACE"
keys Space
wait_for "UTILITY MENU"

# Again, added to what is there.
keys f
wait_for "FILE UTILITIES"
keys r
wait_for "Retrieve Test Diet List"
keys Enter
wait_for "ADD to or REPLACE test diet in memory? [A/R]"
keys x a
wait_for "Test diet retrieved successfully."
keys Space
wait_for "UTILITY MENU"

# Saving: a name with a blank is no 8.3 name, so the question comes back on a cleared
# screen, saying why and how to leave.
keys f
wait_for "FILE UTILITIES"
keys s
wait_for "Enter name of file to save diet to:"
type_text "two lunch"
wait_for "two lunch"
keys Enter
wait_for "Cannot create two lunch.std: it is not a valid DOS file name."
wait_for "or press Esc to leave unsaved: nothing in memory is lost."
expect_absent "save diet to: two lunch"
wait_for "Enter name of file to save diet to:"
expect_absent "Enter description of file."
type_text "DOUBLE"
keys Enter
wait_for "Enter description of file."
type_text "Two lunches"
keys Enter
wait_for "UTILITY MENU"
# In the order of the OTHER pantry: Apple 4, Eggs 2, Milk 1.
expect_file DOUBLE.std "$(record "Two lunches" $ZERO)$(record "Apple" $FOUR)$(
  record "Eggs" $TWO)$(record "Milk" $ONE)"
[ ! -e "$E2E_DIR/two lunch.std" ] || fail "a file was written under the bad name"

# Replace: back to one lunch.
keys f
wait_for "FILE UTILITIES"
keys 3
wait_for "Retrieve Test Diet List"
wait_for "DOUBLE"
# DOUBLE, LUNCH and Quit: LUNCH is the second entry.
keys Down Enter
wait_for "ADD to or REPLACE test diet in memory? [A/R]"
keys R
wait_for "File comment-- Lunch at work"
keys Space
wait_for "UTILITY MENU"

# Quitting with a diet offers the save.
keys q
wait_for "MAIN MENU"
keys Q
wait_for "Do you want to save your test diet?"
keys y
wait_for "Enter name of file to save diet to:"
type_text "again"
keys Enter
wait_for "Enter description of file."
type_text "Back to one"
keys Enter
confirm_quit
expect_file again.std "$(record "Back to one" $ZERO)$(record "Apple" $TWO)$(
  record "Eggs" $ONE)$(record "Milk" $HALF)"
"$TOOL" list-diet "$E2E_DIR/again.std" > "$E2E_DIR/listed" || fail "food tool: list-diet"
diff -u - "$E2E_DIR/listed" <<'TXT' || fail "list-diet of again.std"
Description: Back to one
Servings  Food
       2  Apple
       1  Eggs
     0.5  Milk
TXT

# A second run: an empty diet saved holds its description only, and retrieving it adds
# nothing; then a saved diet cut short inside a record is said to be damaged, and its
# whole records are retrieved.
write_hex BROKEN.std "$(record "Lunch at work" $ZERO)$(record "Apple" $TWO | head -c 20)"
tmux kill-server
rm -f "$E2E_DIR/exit_code" "$E2E_DIR/stty_after"
start "Mary Ann"
wait_for "MAIN MENU"
keys u
wait_for "UTILITY MENU"
keys f
wait_for "FILE UTILITIES"
keys 2
wait_for "Enter name of file to save diet to:"
type_text "EMPTY"
keys Enter
wait_for "Enter description of file."
type_text "Nothing yet"
keys Enter
wait_for "UTILITY MENU"
expect_file EMPTY.std "$(record "Nothing yet" $ZERO)"

# again, BROKEN, DOUBLE, EMPTY, LUNCH: EMPTY heads the right-hand column.
keys f
wait_for "FILE UTILITIES"
keys 3
wait_for "Retrieve Test Diet List"
wait_for "EMPTY"
keys Right Enter
wait_for "Test diet retrieved successfully."
wait_for "File comment-- Nothing yet"
expect_absent "ERROR--Mismatch"
keys Space
wait_for "UTILITY MENU"

keys f
wait_for "FILE UTILITIES"
keys 3
wait_for "BROKEN"
keys Down Enter
wait_for "BROKEN.STD is damaged: its last 10 bytes are not a whole food."
wait_for "Only its description was read.  The file was left as it is."
keys Space
wait_for "Test diet retrieved successfully."
wait_for "File comment-- Lunch at work"
expect_absent "ERROR--Mismatch"
keys Space
wait_for "UTILITY MENU"
keys q
wait_for "MAIN MENU"
keys q
confirm_quit
echo "file utilities: ok"
