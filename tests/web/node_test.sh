#!/usr/bin/env bash
# The WebAssembly build against the native one: each scripted headless game
# below runs in both, on copies of the same game folder, and everything it
# leaves must match byte for byte: the trace, standard error, the exit
# status, every picture and the files the game wrote.
#   tests/web/node_test.sh NATIVE_GAME_DIR NODE_PROGRAM_JS
set -euo pipefail

native_dir=$(realpath "${1:?usage: node_test.sh NATIVE_GAME_DIR NODE_PROGRAM_JS}")
node_program=$(realpath "${2:?usage: node_test.sh NATIVE_GAME_DIR NODE_PROGRAM_JS}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LEXITURA_FONT_DIR=/usr/share/fonts/truetype/dejavu
export NODE_PATH=/usr/share/nodejs

# Main menu to the options, player 1 to the computer (player 2 already is
# one), back, and the game started.
both_computers='3 DOWN\n4\n5 DOWN\n6\n7 CROSS\n8\n9 LEFT\n10\n11 CIRCLE\n12\n13 UP\n14\n15 UP\n16\n17 CROSS\n18\n19 CROSS\n20\n'
# The same seats in a timed game: the game-mode menu's second mode, its
# clock screen, and the game with its clocks.
timed_computers='3 DOWN\n4\n5 DOWN\n6\n7 CROSS\n8\n9 LEFT\n10\n11 CIRCLE\n12\n13 UP\n14\n15 UP\n16\n17 CROSS\n18\n19 DOWN\n20\n21 CROSS\n22\n25 CROSS\n26\n'
# name | language setting | script | shot frames
runs=(
  "title-screens|0|3 CROSS\n4\n5 DOWN\n6\n7 CROSS\n8\n11 CROSS\n12\n15 CROSS\n16\n18 quit\n|1 2 3 6 9 13 14 16"
  "options-to-english|0|3 DOWN\n4\n5 DOWN\n6\n7 CROSS\n8\n9 UP\n10\n11 RIGHT\n12\n13 CIRCLE\n14\n16 quit\n|8 12 14"
  "rules-pages|1|3 DOWN\n4\n5 CROSS\n6\n8 DOWN\n9\n11 DOWN\n12\n14 CIRCLE\n15\n17 quit\n|6 9 12 15"
  "computers-italian|0|${both_computers}3000 quit\n|23 400 1500 2999"
  "computers-english|1|${both_computers}3000 quit\n|23 400 1500 2999"
  "timed-computers-italian|0|${timed_computers}2000 quit\n|23 400 1999"
  "human-seat-pauses|0|3 CROSS\n4\n5 CROSS\n6\n40 START\n41\n60 CIRCLE\n61\n70 quit\n|30 45 65"
)

# One run of one side, in its own folder.
play() {
  local name=$1 side=$2 language=$3 script=$4 frames=$5
  local dir=$work/$name/$side
  mkdir -p "$dir/game" "$dir/shots"
  cp -r "$native_dir/sys" "$native_dir/img" "$dir/game/"
  printf '%s' "$language" >"$dir/game/sys/lang.cfg"
  printf "$script" >"$dir/script.txt"
  local shots=() frame program status=0
  for frame in $frames; do shots+=(--shot "$frame=shots/$frame.png"); done
  if [ "$side" = native ]; then
    program=("$native_dir/lexitura")
  else
    program=(node --no-experimental-fetch "$node_program")
  fi
  (cd "$dir" && HOME=$dir/home XDG_CONFIG_HOME= XDG_STATE_HOME= "${program[@]}" --headless --data game \
    --script script.txt "${shots[@]}" >trace.txt 2>errors.txt) || status=$?
  echo "$status" >"$dir/status"
  rm -f "$dir/script.txt"
  # The modes of what it wrote, too: a file nobody may read is no file kept.
  (cd "$dir" && find game home -printf '%m %y %p\n' 2>/dev/null | sort >modes.txt) || true
}

# Every run at once: each is one process waiting on nothing but itself.
for run in "${runs[@]}"; do
  IFS='|' read -r name language script frames <<<"$run"
  for side in native node; do play "$name" "$side" "$language" "$script" "$frames" & done
done
wait

failures=0
for run in "${runs[@]}"; do
  IFS='|' read -r name language script frames <<<"$run"
  if diff -r "$work/$name/native" "$work/$name/node" >"$work/$name.diff"; then
    echo "web node test: $name: the same trace ($(wc -l <"$work/$name/native/trace.txt") lines), pictures and files"
  else
    echo "web node test: $name: the WebAssembly build differs from the native one:" >&2
    head -n 20 "$work/$name.diff" >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || { echo "web node test: $failures of ${#runs[@]} runs differ" >&2; exit 1; }
echo "web node test: all ${#runs[@]} runs match"
