#!/usr/bin/env bash
# The page's program unwinds at every wait, and only where it may have to:
# the functions scripts/web-asyncify.js found (from the program linked with
# none instrumented) hold the known ways to a wait, through function
# pointers too, and none of the work that never waits; the program with
# nothing instrumented fails the check, naming a function on the way.
#   tests/web/asyncify_test.sh WEB_BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/../.."

web=${1:?usage: asyncify_test.sh WEB_BUILD_DIR}
list=$web/wasm/asyncify/waiting.txt
failures=0
fail() {
  echo "asyncify test: FAILED: $*" >&2
  failures=$((failures + 1))
}

# Each way to a wait: the frame itself (the backend's, called through a
# pointer), the frame loop, the load-failure box (a language's files), and
# the player's files written through to the browser's storage (fsync waits
# for it), also from the exit check, called through a pointer.
for name in 'main' 'kit::syncFrame()' 'kit::failLoad(char const*)' 'switchSessionLanguage(Session&, short)' \
  'kit::exitProgram(int)' 'keepingAtExit(Session&)' 'fsync' \
  'kit::detail::(anonymous namespace)::WebBackend::presentFrame(unsigned int const*, unsigned int const*, long)'; do
  grep -qxF "$name" "$list" || fail "\"$name\" may wait but is not in $list"
done
# The work that never waits stays as it is: the dictionary's lookups, the
# trace's writes, the computer's search, the pictures and the faces.
for prefix in 'lookupWord(' 'traceBytes(' 'fwrite' 'startMoveSearch(' 'buildLexiconFromDictionary(' \
  'inflate' 'png_read_row' 'FT_Load_Glyph'; do
  if grep -qF -- "$prefix" <(cut -c1-${#prefix} "$list"); then fail "\"$prefix...\" never waits but is in $list"; fi
done

node scripts/web-asyncify.js check "$web/wasm/page/lexitura.wasm" 2>/dev/null ||
  fail "the page's program does not unwind everywhere it may wait"
if out=$(node scripts/web-asyncify.js check "$web/wasm/asyncify/call-graph.wasm" 2>&1); then
  fail "the check passes a program with nothing instrumented"
elif ! grep -qF 'kit::syncFrame()' <<<"$out"; then
  fail "the check on a program with nothing instrumented does not name kit::syncFrame(): $out"
fi

if [ "$failures" -gt 0 ]; then
  echo "asyncify test: $failures failures" >&2
  exit 1
fi
echo "asyncify test: passed ($(wc -l <"$list") functions may wait)"
