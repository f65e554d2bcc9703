#!/usr/bin/env bash
# clang-tidy (the checks of .clang-tidy) on the game's own sources: the six
# layers and the data tools, with their headers. Tests, benchmarks and
# fuzzers are left out: they would triple the time for code the tests
# themselves exercise. Needs a configured build folder for its
# compile_commands.json.
#   scripts/run-clang-tidy.sh [BUILD_FOLDER]   (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${LEXITURA_TIDY_JOBS:-$(nproc)}

tidy=$(command -v run-clang-tidy || command -v run-clang-tidy-14 || true)
if [ -z "$tidy" ]; then
  echo "run-clang-tidy is missing: run scripts/install-deps.sh --test" >&2
  exit 1
fi
if [ ! -f "$build/compile_commands.json" ]; then
  echo "no $build/compile_commands.json: configure the build first" >&2
  exit 1
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
if "$tidy" -p "$build" -j "$jobs" -quiet "$(pwd)/(platform|core|lang|game|opponent|net|shell|tools)/([a-z_]+/)?[^/]*\.cpp$" >"$log" 2>&1; then
  echo "clang-tidy: no findings"
else
  grep -E "(warning|error):" "$log" | sed 's/\x1b\[[0-9;]*m//g' | sort -u >&2 || cat "$log" >&2
  echo "clang-tidy: findings above (checks in .clang-tidy)" >&2
  exit 1
fi
