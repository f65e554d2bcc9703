#!/usr/bin/env bash
# The page in headless Chromium (tests/web/browser_test.js), on phones and a
# laptop (tests/web/phone_test.js), where the browser keeps nothing for it
# (tests/web/storage_test.js), at a desktop's table from afar
# (tests/web/net_page_test.js), and the
# player's files through reloads in Firefox ESR and in Chromium on a slow
# line (tests/web/reload_test.js), side by side, after making sure the
# browsers are there. A browser is skipped, saying so, only when it is
# installed but cannot start on this machine.
#   tests/web/browser_test.sh WEB_BUILD_DIR NATIVE_GAME_DIR
set -euo pipefail
cd "$(dirname "$0")/../.."

web=${1:?usage: browser_test.sh WEB_BUILD_DIR NATIVE_GAME_DIR}
native=${2:?usage: browser_test.sh WEB_BUILD_DIR NATIVE_GAME_DIR}
scripts/install-deps.sh --web-test

profile=$(mktemp -d)
logs=$(mktemp -d)
trap 'rm -rf "$profile" "$logs"' EXIT
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
runs=()
if timeout 60 chromium --headless=new --no-first-run --disable-background-networking --disable-component-update \
  --disable-sync --disable-gpu "${sandbox[@]}" --user-data-dir="$profile" --dump-dom about:blank \
  >/dev/null 2>&1; then
  runs+=("browser_test.js" "reload_test.js slow-chromium" "phone_test.js" "storage_test.js" "net_page_test.js")
else
  echo "browser test: SKIPPED in Chromium: chromium is installed but cannot start here" >&2
fi
# Firefox says itself whether it can start (reload_test.js).
runs+=("reload_test.js firefox")

pids=()
for i in "${!runs[@]}"; do
  read -r script browser <<<"${runs[$i]}"
  node "tests/web/$script" "$web/site" "$native" ${browser:+"$browser"} >"$logs/$i.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!runs[@]}"; do
  wait "${pids[$i]}" || failed=1
  cat "$logs/$i.log"
done
exit "$failed"
