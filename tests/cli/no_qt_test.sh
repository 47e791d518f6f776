#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# zsudoku's commands start without Qt: only the print program it runs links Qt.
#   no_qt_test.sh ZSUDOKU
set -euo pipefail

libraries=$(ldd "$1") || {
  echo "no_qt_test: ldd $1 failed" >&2
  exit 1
}
if grep -i 'libqt' <<<"$libraries"; then
  echo "no_qt_test: $1 loads Qt" >&2
  exit 1
fi
echo "no_qt_test: passed"
