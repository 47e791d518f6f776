#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary DESTDIR and checks it as a packager and a new user
# would: the files, the desktop validators, and zsudoku run from the installed tree by a user
# whose book goes into their own data folder.
#   install_test.sh BUILD_DIR
set -euo pipefail

build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "install_test: $*" >&2
  exit 1
}

# A build of the two programs alone (scripts/run) makes every file the install copies.
if [[ -f "$build/build.ninja" ]]; then
  needed=$(ninja -C "$build" -t inputs zentha-sudoku zsudoku 2>/dev/null) ||
    fail "ninja cannot list what the programs are built from"
  # The sources of the compressed manual pages and changelog the install copies.
  for source in docs/man/zsudoku.1 docs/man/zentha-sudoku.6 packaging/changelog; do
    grep -q "/$source\$" <<<"$needed" || fail "building the programs does not make $source.gz"
  done
fi

DESTDIR=$work/root cmake --install "$build" --prefix /usr >"$work/install.log" ||
  fail "cmake --install failed: $(cat "$work/install.log")"
root=$work/root
# Where the build puts the desktop program: bin, or games in the Debian package's layout.
games=$(sed -n 's/^ZENTHA_GAMES_DIR:[A-Z]*=//p' "$build/CMakeCache.txt")
games=${games:-bin}

expected="$( (printf '%s\n' "usr/$games/zentha-sudoku" usr/bin/zsudoku
  cat <<'FILES'
usr/libexec/zentha-sudoku/zsudoku-print
usr/share/applications/org.zentha.Sudoku.desktop
usr/share/doc/zentha-sudoku/changelog.gz
usr/share/doc/zentha-sudoku/copyright
usr/share/icons/hicolor/16x16/apps/org.zentha.Sudoku.png
usr/share/icons/hicolor/32x32/apps/org.zentha.Sudoku.png
usr/share/icons/hicolor/48x48/apps/org.zentha.Sudoku.png
usr/share/icons/hicolor/scalable/apps/org.zentha.Sudoku.svg
usr/share/lintian/overrides/zentha-sudoku
usr/share/man/man1/zsudoku.1.gz
usr/share/man/man6/zentha-sudoku.6.gz
usr/share/metainfo/org.zentha.Sudoku.metainfo.xml
usr/share/mime/packages/org.zentha.Sudoku.xml
usr/share/zentha-sudoku/SudHelp.de.rtf
usr/share/zentha-sudoku/SudHelp.fr.rtf
usr/share/zentha-sudoku/SudHelp.rtf
usr/share/zentha-sudoku/Sudokubook.sbk
FILES
) | LC_ALL=C sort)"
actual=$(cd "$root" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[[ "$actual" == "$expected" ]] || fail "installed files differ:
$(diff <(echo "$expected") <(echo "$actual"))"

desktop-file-validate "$root/usr/share/applications/org.zentha.Sudoku.desktop" ||
  fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.zentha.Sudoku.metainfo.xml" \
  >"$work/appstream.log" 2>&1 || fail "appstreamcli: $(cat "$work/appstream.log")"
# What software centres show beside the description: no web address (the project has none of
# its own to name), the controls it is played with, a filled-in content rating, dated releases.
meta=$root/usr/share/metainfo/org.zentha.Sudoku.metainfo.xml
if grep -nE '(https?|ftp)://' "$meta"; then fail "the metainfo names a web address"; fi
for control in keyboard pointing; do
  grep -q "<control>$control</control>" "$meta" || fail "the metainfo does not name $control control"
done
grep -q '<content_attribute id="[a-z-]*">none</content_attribute>' "$meta" ||
  fail "the metainfo's content rating is not filled in"
grep -qE '<release version="[^"]+" date="[0-9]{4}-[0-9]{2}-[0-9]{2}"' "$meta" ||
  fail "the metainfo has no release with its date"
if command -v update-mime-database >/dev/null; then
  cp -r "$root/usr/share/mime" "$work/mime"
  update-mime-database "$work/mime" || fail "update-mime-database"
  grep -q 'application/x-zentha-sudoku' "$work/mime/globs2" || fail "no .sud file type"
fi
gzip -dc "$root/usr/share/man/man1/zsudoku.1.gz" | grep -q '^\.SH NAME' || fail "man page"

zsudoku=$root/usr/bin/zsudoku
[[ "$("$zsudoku" --version)" == "zsudoku "* ]] || fail "zsudoku --version"

# A user with their own home: the installed starter stays as it is, the book is theirs.
starter=$root/usr/share/zentha-sudoku/Sudokubook.sbk
before=$(sha256sum <"$starter")
home=$work/home
mkdir -p "$home"
run() { env -u XDG_DATA_HOME HOME="$home" "$zsudoku" "$@"; }
run book fetch --level Easy --seed 1 >"$work/fetch.out" 2>"$work/fetch.err" ||
  fail "book fetch: $(cat "$work/fetch.err")"
book=$home/.local/share/zentha-sudoku/Sudokubook.sbk
[[ -f "$book" ]] || fail "no book in the user's data folder"
cmp -s "$book" "$starter" || fail "the user's first book is not the starter book"
echo "0473982566824751935396127483782495619158673242645319877961548328537264194219836.5" |
  run book add --seed 1 >"$work/add.out" 2>"$work/add.err" || fail "book add: $(cat "$work/add.err")"
grep -q '"result":"saved"' "$work/add.out" || fail "book add did not save: $(cat "$work/add.out")"
[[ "$(sha256sum <"$starter")" == "$before" ]] || fail "the installed starter book changed"
cmp -s "$book" "$starter" && fail "the user's book did not grow"
run book list >"$work/list.out" 2>&1 || fail "book list: $(cat "$work/list.out")"
grep -q "$book" "$work/list.out" || fail "book list does not name the book it reads"

# XDG_DATA_HOME wins over HOME.
env XDG_DATA_HOME="$work/xdg" HOME="$home" "$zsudoku" book fetch --level 0 --seed 2 >/dev/null ||
  fail "book fetch with XDG_DATA_HOME"
[[ -f "$work/xdg/zentha-sudoku/Sudokubook.sbk" ]] || fail "XDG_DATA_HOME not used"
# Printing runs the installed print program, which takes the same user's book.
run print --pdf "$work/book.pdf" --book --levels Easy --count 2 --seed 3 >"$work/print.out" \
  2>"$work/print.err" || fail "print from the book: $(cat "$work/print.err")"
[[ $(grep -c '"level":0' "$work/print.out") == 2 ]] || fail "print: $(cat "$work/print.out")"
[[ "$(head -c 5 "$work/book.pdf")" == "%PDF-" ]] || fail "print wrote no PDF"
# A link the user put at the book's place that leads nowhere is theirs: refused, left as it is.
linked=$work/linked/zentha-sudoku
mkdir -p "$linked"
ln -s "$work/gone.sbk" "$linked/Sudokubook.sbk"
status=0
env XDG_DATA_HOME="$work/linked" "$zsudoku" book list >/dev/null 2>"$work/link.err" || status=$?
[[ $status == 1 ]] || fail "book list of a dangling link: exit status $status"
grep -qF "it is a link to $work/gone.sbk, which does not exist" "$work/link.err" ||
  fail "book list of a dangling link: $(cat "$work/link.err")"
[[ -L "$linked/Sudokubook.sbk" && ! -e "$work/gone.sbk" ]] || fail "the user's link was replaced"
# With neither HOME nor XDG_DATA_HOME (a bare service), the home folder of the user's account
# is used; "nobody" has none to write, which is told. Nothing goes beside the programs.
if [[ "$(id -u)" == 0 ]] && command -v setpriv >/dev/null; then
  chmod 755 "$work"
  status=0
  env -i setpriv --reuid=65534 --regid=65534 --clear-groups "$zsudoku" book list \
    >/dev/null 2>"$work/nohome.err" || status=$?
  [[ $status == 1 ]] || fail "book list without a home: exit status $status"
  grep -qF "$(getent passwd 65534 | cut -d: -f6)/.local/share/zentha-sudoku" "$work/nohome.err" ||
    fail "book list without a home: $(cat "$work/nohome.err")"
  beside=$(cd "$root/usr" && find bin "$games" -mindepth 1 | LC_ALL=C sort -u)
  [[ "$beside" == "$(printf '%s\n' "$games/zentha-sudoku" bin/zsudoku | LC_ALL=C sort -u)" ]] ||
    fail "something was written beside the programs: $beside"
fi
# Without it, zsudoku print says where it belongs.
rm "$root/usr/libexec/zentha-sudoku/zsudoku-print"
status=0
run print --pdf "$work/none.pdf" --book --levels 0 --count 1 >/dev/null 2>"$work/print.err" ||
  status=$?
[[ $status == 1 ]] || fail "print without the print program: exit status $status"
grep -qF "$root/usr/libexec/zentha-sudoku/zsudoku-print is missing" "$work/print.err" ||
  fail "print without the print program: $(cat "$work/print.err")"
echo "install_test: passed"
