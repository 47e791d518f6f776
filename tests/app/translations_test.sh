#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every text of the window is in every translation, and none is left unfinished: lupdate runs
# over the window's sources into copies of the .ts files, which must come out the same and
# without an unfinished entry.
#   translations_test.sh CMAKE GENERATOR_SCRIPT PROJECT_CMAKE LUPDATE TS_FILE...
set -euo pipefail

cmake=$1 generator=$2 project_in=$3 lupdate=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

project=$work/project.json
"$cmake" -DIN_FILE="$project_in" -DOUT_FILE="$project" -P "$generator"
copies=()
for ts in "$@"; do
  cp "$ts" "$work/"
  copies+=("$work/$(basename "$ts")")
done
if ! "$lupdate" -project "$project" -no-obsolete -locations none -ts "${copies[@]}" \
    >"$work/lupdate.log" 2>&1; then
  cat "$work/lupdate.log" >&2
  exit 1
fi

status=0
for ts in "$@"; do
  copy=$work/$(basename "$ts")
  unfinished=$(grep -c 'type="unfinished"' "$copy" || true)
  if ((unfinished > 0)); then
    echo "$(basename "$ts"): $unfinished texts without a finished translation, among them:" >&2
    grep -A1 '<source>' "$copy" | grep -B1 'type="unfinished"' | grep '<source>' | head -10 >&2
    status=1
  elif ! cmp -s "$ts" "$copy"; then
    echo "$(basename "$ts") is not what scripts/translations makes of the code:" >&2
    diff "$ts" "$copy" | head -20 >&2
    status=1
  fi
done
exit $status
