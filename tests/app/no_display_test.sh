#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Both programs answer --version and --help without any display, and a wrong option is a
# usage error (exit 2) there too, as on a server or in a package build.
#   no_display_test.sh ZENTHA_SUDOKU ZSUDOKU
set -uo pipefail

fail() {
  echo "no_display_test: $*" >&2
  exit 1
}
bare() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@"; }

for program in "$1" "$2"; do
  name=$(basename "$program")
  out=$(bare "$program" --version 2>&1) || fail "$name --version: exit $?: $out"
  [[ "$out" == "$name 2."* ]] || fail "$name --version printed: $out"
  out=$(bare "$program" --help 2>&1) || fail "$name --help: exit $?: $out"
  grep -qi "usage" <<<"$out" || fail "$name --help printed no usage: $out"
  out=$(bare "$program" --no-such-option 2>&1)
  status=$?
  [[ $status == 2 ]] || fail "$name --no-such-option: exit $status: $out"
done
echo "no_display_test: passed"
