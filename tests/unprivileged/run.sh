#!/usr/bin/env bash
# The tests that root would pass without trying (a read-only folder, an unreadable file)
# skip themselves as root. Their names end in "AsUser"; run as root (as CI is), this
# runs them again as the unprivileged user nobody, on a copy of the test program that
# user can read, so that they pass or fail rather than skip. Run as another user, they
# have run already with the others, and this is skipped (77).
#
# run.sh TEST_PROGRAM TESTS_SOURCE_DIR
set -euo pipefail
program=$1
sources=$2

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The convention itself: a test that skips as root must end in "AsUser", or it would
# never run in CI.
misnamed=$(find "$sources" -name '*_test.cpp' -print0 | xargs -0 awk '
  FNR == 1 { name = "" }
  /^TEST(_F|_P)?\(/ {
    header = $0
    if (header !~ /\)/) { getline more; header = header more }
    sub(/^TEST(_F|_P)?\([^,]*,[ \t]*/, "", header)
    sub(/\).*/, "", header)
    name = header
  }
  /geteuid\(\)/ && /GTEST_SKIP/ && name !~ /AsUser$/ { print FILENAME ":" FNR ": " name }
')
[ -z "$misnamed" ] || fail "tests that skip as root must have names ending in AsUser:
$misnamed"

if [ "$(id -u)" != 0 ]; then
  echo "not root: the tests ending in AsUser ran with the others"
  exit 77
fi
command -v setpriv >/dev/null || fail "setpriv (util-linux) is needed to run as nobody"
uid=$(id -u nobody) || fail "there is no user nobody"
gid=$(id -g nobody)

# The build may lie in a folder only root may enter (CI clones as root): a copy of the
# program in a scratch folder of its own, and a scratch folder for the tests' files.
work=$(mktemp -d /tmp/menutrove-as-user.XXXXXX)  # TMPDIR may lie where nobody cannot go
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cp "$program" "$work/tests"
chmod 755 "$work/tests"
mkdir "$work/scratch"
chown "$uid:$gid" "$work/scratch"

set +e
output=$(cd "$work/scratch" && setpriv --reuid="$uid" --regid="$gid" --clear-groups \
  env HOME="$work/scratch" TMPDIR="$work/scratch" "$work/tests" \
  --gtest_filter='*.*AsUser' --gtest_color=no 2>&1)
status=$?
set -e
echo "$output"
[ "$status" = 0 ] || fail "the tests run as nobody failed (status $status)"
ran=$(sed -nE 's/^\[  PASSED  \] ([0-9]+) tests?\.$/\1/p' <<<"$output")
[ "${ran:-0}" -gt 0 ] || fail "no test ends in AsUser"
! grep -q '^\[  SKIPPED \]' <<<"$output" || fail "a test skipped as nobody"
echo "$ran tests run as nobody"
