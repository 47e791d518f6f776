#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game session shows only messages of its list (src/play/session_messages.h), which the
# window's list of texts to translate is checked against when built: a message written as a
# literal where it is shown would reach the window untranslated.
#   session_messages_test.sh SOURCE_DIR
set -uo pipefail

cd "$1/src/play" || exit 1
found=$(perl -0777 -ne '
  while (/(ShowMessage|AskYesNo)\s*\(\s*(?:MessageText\s*\{\s*|std::string\s*\(\s*)?"|MessageText\s*\{\s*"/g) {
    my $line = 1 + (substr($_, 0, pos) =~ tr/\n//);
    print "$ARGV:$line\n";
  }' ./*.cc ./*.h)
if [[ -n "$found" ]]; then
  echo "session_messages_test: a message written where it is shown, not taken from" \
    "session_messages.h:" >&2
  echo "$found" >&2
  exit 1
fi
echo "session_messages_test: passed"
