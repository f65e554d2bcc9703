#!/usr/bin/env bash
# Builds the benchmarks in BUILD_DIR (configured with -DLEXITURA_BENCH=ON),
# runs every one of them and ends with a short summary of the figures:
# start-up against the dictionary load, the start-up in a window (under
# a virtual display when there is none), the worst move, the busiest frame,
# the title screen's frame rate, the dictionary's load, lookups and memory,
# the computer's word index, move listing and best move, and the kept game's
# write and continue, long texts cut to the panel, and the review of a game.
# Extra arguments for every benchmark program may be given in BENCH_ARGS
# (for example BENCH_ARGS=--benchmark_repetitions=5). Exits 1 when a figure
# is over its limit (TOO SLOW, TOO BIG) or missing.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 1 ]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
build=$1
jobs=$(nproc)
benchmarks=(bench_startup bench_play_move bench_draw_frame bench_title_frames bench_dictionary bench_window_startup bench_opponent
  bench_best_move bench_kept_game bench_panel_text bench_game_review bench_net_turn)

# A fresh folder gets an optimised build; an existing one keeps its type.
if [ -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DLEXITURA_BENCH=ON >/dev/null
else
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DLEXITURA_BENCH=ON >/dev/null
fi
cmake --build "$build" -j "$jobs" --target "${benchmarks[@]}"

summary=""
for name in "${benchmarks[@]}"; do
  printf '\n==== %s ====\n' "$name"
  # shellcheck disable=SC2086  # BENCH_ARGS is a list of options
  run=("$build/bench/$name")
  # The window start-up needs a display: a virtual one unless there is one.
  if [ "$name" = bench_window_startup ] && [ -z "${DISPLAY:-}" ]; then
    run=(scripts/with-display.sh 1280x800 "${run[@]}")
  fi
  output=$("${run[@]}" ${BENCH_ARGS:-} 2>&1 | sed 's/\x1b\[[0-9;]*m//g')
  printf '%s\n' "$output"
  summary+=$(grep -E '^(start-up|window start-up|separately|playMove worst|busiest|title frames|dictionary load|lookup|dictionary memory|index|list moves|best move|kept game|continue|long text|game review)' <<<"$output" || echo "$name: no figure (see above)")
  summary+=$'\n'
done

printf '\n==== summary (%s build) ====\n%s' \
  "$(grep -E '^CMAKE_BUILD_TYPE:' "$build/CMakeCache.txt" | cut -d= -f2)" "$summary"
if grep -q 'TOO SLOW\|TOO BIG\|no figure' <<<"$summary"; then
  exit 1
fi
