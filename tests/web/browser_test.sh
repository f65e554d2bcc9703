#!/usr/bin/env bash
# The page in headless Chromium (tests/web/browser_test.js), after making
# sure the browser is there. Skipped, saying so, only when the browser is
# installed but cannot start on this machine.
#   tests/web/browser_test.sh WEB_BUILD_DIR NATIVE_GAME_DIR
set -euo pipefail
cd "$(dirname "$0")/../.."

web=${1:?usage: browser_test.sh WEB_BUILD_DIR NATIVE_GAME_DIR}
native=${2:?usage: browser_test.sh WEB_BUILD_DIR NATIVE_GAME_DIR}
scripts/install-deps.sh --web-test

profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
if ! timeout 60 chromium --headless=new --no-first-run --disable-background-networking --disable-component-update \
  --disable-sync --disable-gpu "${sandbox[@]}" --user-data-dir="$profile" --dump-dom about:blank \
  >/dev/null 2>&1; then
  echo "browser test: SKIPPED: chromium is installed but cannot start here" >&2
  exit 0
fi
node tests/web/browser_test.js "$web/site" "$native"
