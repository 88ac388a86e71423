#!/usr/bin/env bash
# The Debian package made from the build tree with cpack: what it holds, and that the
# program unpacked from it runs, finds its own data and was built for where the package
# puts it.
set -euo pipefail
BIN=$(realpath "$1")
BUILD=$(realpath "$2")
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

(cd "$BUILD" && cpack -G DEB -B "$OUT/package" > "$OUT/cpack.log" 2>&1) ||
  { cat "$OUT/cpack.log"; fail "cpack"; }
deb=$(ls "$OUT"/package/*.deb)
version=$("$BIN" --version)
[ "$(dpkg-deb -f "$deb" Package) $(dpkg-deb -f "$deb" Version)" = "$version" ] ||
  fail "package $(dpkg-deb -f "$deb" Package) $(dpkg-deb -f "$deb" Version), program $version"
dpkg-deb -f "$deb" Depends | grep -q libncursesw || fail "no dependency on ncursesw"

prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$BUILD/CMakeCache.txt")
dpkg-deb -x "$deb" "$OUT/root"
root=$OUT/root$prefix
for f in bin/menutrove bin/menutrove-foods share/man/man1/menutrove.1.gz \
  share/man/man1/menutrove-foods.1.gz share/menutrove/sample.flb share/menutrove/fruits.lib \
  share/menutrove/Md.rda share/menutrove/htwt.txt share/menutrove/infodupe.txt \
  share/doc/menutrove/copyright share/doc/menutrove/changelog.gz; do
  [ -f "$root/$f" ] || fail "the package has no $prefix/$f"
done
# Installed or unpacked elsewhere, the program looks for its data beside itself, and never
# in the build tree. (The compiled-in fallback cannot be read from the stripped binary:
# the compiler may write a short path as immediate stores rather than as one string.)
[ "$("$root/bin/menutrove" --version)" = "$version" ] || fail "the packaged program's version"
env -u MENUTROVE_DATA "$root/bin/menutrove" --help | grep -qF "(now $root/share/menutrove)" ||
  fail "the unpacked program does not use its own data: $(env -u MENUTROVE_DATA "$root/bin/menutrove" --help | grep MENUTROVE_DATA)"
# Into a file first: with pipefail, head closing the pipe early would fail the tool.
"$root/bin/menutrove-foods" to-csv "$root/share/menutrove/sample.flb" "$OUT/sample.csv" &&
  head -n 1 "$OUT/sample.csv" | grep -q '^Name,Serving,Calories' ||
  fail "the packaged tool does not read sample.flb"
# Debian's own checks, where lintian is installed: no error in the package of the usual
# kind, under /usr (every path the tree installs is relative to the prefix, and the
# program finds its data beside its bin/, so the same tree makes it).
if command -v lintian >/dev/null; then
  (cd "$BUILD" && cpack -G DEB -B "$OUT/usr" -D CPACK_PACKAGING_INSTALL_PREFIX=/usr \
    > "$OUT/cpack-usr.log" 2>&1) || { cat "$OUT/cpack-usr.log"; fail "cpack under /usr"; }
  lintian --fail-on error "$OUT"/usr/*.deb > "$OUT/lintian.log" 2>&1 ||
    { cat "$OUT/lintian.log"; fail "lintian finds errors in the package"; }
fi
echo "package $version: $(dpkg-deb -c "$deb" | wc -l) entries"
