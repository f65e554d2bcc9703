#!/usr/bin/env bash
# Builds and runs every test: the include check of the layers, the format
# check, the unit and scripted tests in the normal build (warnings as errors)
# with clang-tidy on its sources and the package check, again under
# AddressSanitizer + UndefinedBehaviorSanitizer, short fuzz runs, the window
# test under Xvfb, the hardening test, and the browser build with its tests.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
scripts/install-deps.sh --test

step() { printf '\n==== %s (at %d s) ====\n' "$*" "$SECONDS"; }

step "layer check"
scripts/check-layers.sh
step "format check"
scripts/check-format.sh

step "normal build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEXITURA_TESTS=ON -DLEXITURA_WERROR=ON
cmake --build build -j "$jobs"
step "tests (normal build)"
ctest --test-dir build --output-on-failure -j "$jobs"

step "static analysis (clang-tidy)"
scripts/run-clang-tidy.sh build

step "Debian package (from the normal build)"
scripts/check-package.sh build

step "sanitizer build"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DLEXITURA_SANITIZE=ON -DLEXITURA_TESTS=ON -DLEXITURA_WERROR=ON
cmake --build build-asan -j "$jobs"
step "tests (ASan + UBSan)"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

if [ -d fuzz ] && [ -f fuzz/CMakeLists.txt ]; then
  step "short fuzz runs"
  # One harness a core, at most four at a time.
  LEXITURA_FUZZ_JOBS="${LEXITURA_FUZZ_JOBS:-$((jobs < 4 ? jobs : 4))}" scripts/run-fuzzers.sh "${FUZZ_SECONDS:-20}"
fi

if [ -f tests/window_test.sh ]; then
  step "window test"
  tests/window_test.sh build/game/lexitura
fi

step "hardening test"
# Odd files, closed streams, signals, full disks: the sanitizer build's game,
# so a fault these surroundings provoke stops the run.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  tests/hardening_test.sh build-asan/game/lexitura

step "browser build and its tests"
# The WebAssembly build from the normal build's data; its scripted games in
# node against the native ones, then the page in a headless browser.
LEXITURA_NATIVE_BUILD=build scripts/build-web.sh
tests/web/asyncify_test.sh build-web
tests/web/node_test.sh build/game build-web/wasm/node/lexitura-node.js
tests/web/browser_test.sh build-web build/game

step "all tests passed"
