#!/usr/bin/env bash
# The page's sealed lines against the desktop's: a box the desktop seals to
# a key the page's build made opens in the page's build, and the other way
# round; a box with one character changed, or opened with another key,
# does not open. The page's build runs in node.
#   tests/web/seal_test.sh NATIVE_SEAL_PROBE NODE_SEAL_PROBE_JS
set -euo pipefail

native=${1:?usage: seal_test.sh NATIVE_SEAL_PROBE NODE_SEAL_PROBE_JS}
page=(node --no-experimental-fetch "${2:?usage: seal_test.sh NATIVE_SEAL_PROBE NODE_SEAL_PROBE_JS}")
line='rack 1 ABCDEF0.'
fail() { echo "seal test: FAILED: $*" >&2; exit 1; }

# sealed_and_opened NAME SEALER... -- OPENER...
sealed_and_opened() {
  local name=$1
  shift
  local sealer=() opener=()
  while [ "$1" != -- ]; do sealer+=("$1"); shift; done
  shift
  opener=("$@")
  local public secret box opened
  read -r public secret < <("${opener[@]}" keys)
  box=$("${sealer[@]}" seal "$public" "$line")
  opened=$("${opener[@]}" open "$public" "$secret" "$box") || fail "$name: the box does not open"
  [ "$opened" = "$line" ] || fail "$name: the box holds \"$opened\""
  # One character of the box changed: it must not open.
  local last=${box: -2:1} changed
  changed=${box:0:${#box}-2}$([ "$last" = A ] && echo B || echo A)${box: -1}
  if "${opener[@]}" open "$public" "$secret" "$changed" >/dev/null; then fail "$name: a changed box opens"; fi
  # Another key pair must not open it either.
  local other_public other_secret
  read -r other_public other_secret < <("${opener[@]}" keys)
  if "${opener[@]}" open "$other_public" "$other_secret" "$box" >/dev/null; then
    fail "$name: the box opens with another key"
  fi
  echo "seal test: $name: ${#box} characters, opened as sealed"
}

sealed_and_opened "desktop to page" "$native" -- "${page[@]}"
sealed_and_opened "page to desktop" "${page[@]}" -- "$native"
