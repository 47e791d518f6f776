#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file names the licence, and the licence text, the package's copyright file and
# the software-centre metadata agree on it.
#   licence_test.sh SOURCE_DIR
set -uo pipefail

cd "$1" || exit 1
tag="SPDX-License-Identifier: GPL-3.0-or-later"
missing=$(find src tests bench fuzz scripts packaging docs/man .ci \
  -path fuzz/corpus -prune -o -path fuzz/regressions -prune -o -path tests/data -prune -o \
  -type f \( -name '*.cc' -o -name '*.h' -o -name 'CMakeLists.txt' -o -name '*.cmake' \
  -o -name '*.sh' -o -name '*.1' -o -name '*.6' -o -perm -u+x \) -print |
  while read -r file; do
    grep -q "$tag" "$file" || echo "$file"
  done)
if [[ -n "$missing" ]]; then
  echo "licence_test: no \"$tag\" in:" >&2
  echo "$missing" >&2
  exit 1
fi
grep -q "GNU GENERAL PUBLIC LICENSE" COPYING && grep -q "Version 3" COPYING ||
  { echo "licence_test: COPYING is not the GPL version 3" >&2; exit 1; }
grep -q "^License: GPL-3+" packaging/copyright ||
  { echo "licence_test: the copyright file does not say GPL-3+" >&2; exit 1; }
grep -q "<project_license>GPL-3.0-or-later</project_license>" \
  data/desktop/org.zentha.Sudoku.metainfo.xml ||
  { echo "licence_test: the metainfo does not say GPL-3.0-or-later" >&2; exit 1; }
echo "licence_test: passed"
