#!/usr/bin/env bash
# The page's build name comes from its contents: building the same tree
# again gives the same name and the same files, byte for byte, so a player
# whose offline copy is of that name downloads nothing again.
#   tests/web/build_name_test.sh WEB_BUILD_DIR NATIVE_BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/../.."

web=$(realpath "${1:?usage: build_name_test.sh WEB_BUILD_DIR NATIVE_BUILD_DIR}")
native=${2:?usage: build_name_test.sh WEB_BUILD_DIR NATIVE_BUILD_DIR}
name_of() { sed -n "s/^var CACHE = 'lexitura-\(.*\)';$/\1/p" "$web/site/sw.js"; }
sums_of() { (cd "$web/site" && sha256sum -- *); }

first=$(name_of)
first_sums=$(sums_of)
[ -n "$first" ] || { echo "build name test: no build name in $web/site/sw.js" >&2; exit 1; }
LEXITURA_NATIVE_BUILD=$native LEXITURA_WEB_OUT=$web scripts/build-web.sh >/dev/null 2>&1 ||
  { echo "build name test: the second build failed" >&2; exit 1; }
second=$(name_of)
if [ "$first" != "$second" ] || [ "$first_sums" != "$(sums_of)" ]; then
  echo "build name test: the same tree built twice is named $first, then $second" >&2
  diff <(echo "$first_sums") <(sums_of) >&2 || true
  exit 1
fi
echo "build name test: passed (the same tree builds as $first twice)"
