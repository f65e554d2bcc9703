#!/usr/bin/env bash
# Builds and runs every test: the include check of the layers, the format
# check, the unit and scripted tests in the normal build (warnings as errors)
# with clang-tidy on its sources and the package check, again under
# AddressSanitizer + UndefinedBehaviorSanitizer, short fuzz runs, the window
# test under Xvfb, the hardening test, and the browser build with its tests.
#
# Work that no later step needs at once runs in the background: the browser
# build's libraries (fetched and built from the start, at the lowest
# priority, on what the steps in front leave idle), the package check beside
# clang-tidy, and the fuzz harnesses' build and the browser build (lowest
# priority) while the window and hardening tests wait on their displays and
# timers. Each is waited for, its output shown, before what needs it.
# docs/testing.md has where each check runs and what it takes on two cores.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
scripts/install-deps.sh --test
scripts/install-deps.sh --web-test

step() { printf '\n==== %s (at %d s) ====\n' "$*" "$SECONDS"; }

logs=$(mktemp -d "${TMPDIR:-/tmp}/lexitura-tests-XXXXXX")
declare -A background_pids=()
cleanup() {
  local pid
  for pid in "${background_pids[@]}"; do kill -- "-$pid" 2>/dev/null || true; done
  rm -rf "$logs"
}
trap cleanup EXIT
# background NICENESS NAME COMMAND...: starts the command in the background
# (niceness 19: only on what the steps in front leave idle), in a process
# group of its own, so that a failed run stops all of it.
background() {
  local niceness=$1 name=$2
  shift 2
  setsid -w nice -n "$niceness" "$@" >"$logs/$name.log" 2>&1 &
  background_pids[$name]=$!
}
# finish NAME: waits for it, shows its output, fails as it failed.
finish() {
  local name=$1 status=0
  wait "${background_pids[$name]}" || status=$?
  unset "background_pids[$name]"
  printf -- '---- %s (in the background, waited for at %d s) ----\n' "$name" "$SECONDS"
  cat "$logs/$name.log"
  if [ "$status" -ne 0 ]; then
    echo "$name failed (status $status)" >&2
    exit "$status"
  fi
}

# The browser build's three libraries: Debian's sources over the network,
# then a build that is the same for every checkout (cached; see build-web.sh).
background 19 "browser libraries" scripts/build-web.sh --libs

step "layer check"
scripts/check-layers.sh
step "format check"
scripts/check-format.sh

step "normal build"
# Line tables only (-g1): a failing test's backtrace still names files and
# lines, and the build takes about a fifth less.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEXITURA_TESTS=ON -DLEXITURA_WERROR=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
cmake --build build -j "$jobs"
step "process-wide variables (scripts/process-wide.txt)"
scripts/check-globals.sh build
step "tests (normal build)"
ctest --test-dir build --output-on-failure -j "$jobs"

step "static analysis (clang-tidy), the Debian package check beside it"
# The package check (CPack reusing the normal build, then lintian) is mostly
# one process: it runs beside the analysis, at the same priority.
background 0 "Debian package (from the normal build)" scripts/check-package.sh build
scripts/run-clang-tidy.sh build
finish "Debian package (from the normal build)"

step "sanitizer build"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DLEXITURA_SANITIZE=ON -DLEXITURA_TESTS=ON -DLEXITURA_WERROR=ON
cmake --build build-asan -j "$jobs"
step "tests (ASan + UBSan)"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

# Behind the window and hardening tests, which mostly wait on displays and
# timers: the fuzz harnesses' build, then the browser build from the normal
# build's data.
finish "browser libraries"
fuzz=0
[ -d fuzz ] && [ -f fuzz/CMakeLists.txt ] && fuzz=1
background 19 "browser build" bash -c '
  if [ "$1" = 1 ]; then
    scripts/run-fuzzers.sh --build >"$2/fuzz-build.log" 2>&1
    echo $? >"$2/fuzz-build.status"
  fi
  LEXITURA_NATIVE_BUILD=build scripts/build-web.sh' build-behind "$fuzz" "$logs"

if [ -f tests/window_test.sh ]; then
  step "window test"
  tests/window_test.sh build/game/lexitura
fi

step "hardening test"
# Odd files, closed streams, signals, full disks: the sanitizer build's game,
# so a fault these surroundings provoke stops the run.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  tests/hardening_test.sh build-asan/game/lexitura

if [ "$fuzz" = 1 ]; then
  step "short fuzz runs"
  while [ ! -f "$logs/fuzz-build.status" ] && kill -0 "${background_pids[browser build]}" 2>/dev/null; do sleep 1; done
  if [ "$(cat "$logs/fuzz-build.status" 2>/dev/null)" != 0 ]; then
    cat "$logs/fuzz-build.log"
    echo "the fuzz harnesses did not build" >&2
    exit 1
  fi
  echo "fuzz harnesses built behind the tests above (at $SECONDS s)"
  # One harness a core, at most four at a time.
  LEXITURA_FUZZ_JOBS="${LEXITURA_FUZZ_JOBS:-$((jobs < 4 ? jobs : 4))}" scripts/run-fuzzers.sh "${FUZZ_SECONDS:-10}"
fi

step "browser build and its tests"
# The WebAssembly build from the normal build's data; its scripted games in
# node against the native ones, then the page in a headless browser.
finish "browser build"
node tests/web/layout_test.js
tests/web/asyncify_test.sh build-web
tests/web/node_test.sh build/game build-web/wasm/node/lexitura-node.js
tests/web/seal_test.sh build/tests/net/seal_probe build-web/wasm/node/seal-probe.js
tests/web/browser_test.sh build-web build/game
tests/web/build_name_test.sh build-web build

step "all tests passed"
