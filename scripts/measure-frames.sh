#!/usr/bin/env bash
# The longest frames with the largest legal data files, in a window under
# Xvfb. The game's test build reports what each frame's work took (from the
# end of the last frame's wait to the present), and this prints, per case,
# the frames measured, the worst frame and how many went over the frame's
# 16.7 ms:
#   - title: the title screen with a menu text whose first line is
#     1,000,000 bytes long (the file within its 1 MiB);
#   - rules: the rules page with a body line of 1,000,000 bytes;
#   - index: a game of four computer seats on the largest legal dictionary
#     (every two-letter word, then random 13-letter words up to the limit),
#     from the new game to the computer's first move: the frames while its
#     word index is built;
#   - meanings: two computer seats in English with the companion panel
#     shown, 30 s of moves, each word played looked up in the installed
#     WordNet on the frame after it (and the same with no dictionary, as
#     "nomean", to compare).
# A check to run by hand, like the benchmarks: its figures are in
# docs/testing.md. Needs Xvfb, xdotool and python3.
#   - kept: a game of two computer seats for 20 s, the game kept in the
#     state folder after every turn.
#   - review: the replay of a whole game of two computer seats (played
#     headless first) with the companion panel shown, while the review of
#     every turn runs beside the frames.
# Usage: scripts/measure-frames.sh [build folder, default build] [cases, default "title rules kept review meanings index"]
set -u

build="${1:-build}"
cases=" ${2:-title rules kept review meanings index} "
build="$(cd "$build" && pwd)"
seams_game="$build/test-seams/lexitura-with-seams"
[ -x "$seams_game" ] || { echo "measure-frames: no $seams_game (build with tests on)" >&2; exit 1; }

if [ -z "${LEXITURA_MEASURE_DISPLAY:-}" ]; then
    exec "$(dirname "$0")/with-display.sh" 1280x800 env LEXITURA_MEASURE_DISPLAY=1 bash "$0" "$build" "$cases"
fi
command -v xdotool >/dev/null || { echo "measure-frames: xdotool is missing" >&2; exit 1; }

game="$build/game/lexitura"
# shellcheck source=lib/game_scratch_copy.sh
. "$(cd "$(dirname "$0")" && pwd)/lib/game_scratch_copy.sh"
cp "$seams_game" "$work/game/lexitura-with-seams"
pristine="$work/pristine"
cp -r "$work/game" "$pristine"

limit_bytes=${LEXITURA_MEASURE_DICTIONARY_BYTES:-}
[ -n "$limit_bytes" ] || limit_bytes=$(awk '/constexpr std::size_t MaxDictionaryBytes/ { gsub(/[^0-9*]/, "", $0); split($0, f, "*"); print f[1] * 1048576 }' \
    "$(dirname "$0")/../lang/text_file.h")

key() {
    xdotool keydown "$1"
    sleep 0.12
    xdotool keyup "$1"
    sleep 0.25
}

start() {
    rm -f "$work/out.txt" "$work/err.txt"
    (cd "$work/game" && exec env ${start_env:-} SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 LEXITURA_TEST_FRAME_WORK=1 \
        ./lexitura-with-seams ${start_args:-} >"$work/out.txt" 2>"$work/err.txt") &
    game_pid=$!
    wait_for 300 grep -q '^ciao ' "$work/out.txt" || { echo "measure-frames: the start-up never finished" >&2; exit 1; }
    local window
    window="$(xdotool search --name '^Lexitura$' | head -n 1)"
    xdotool windowfocus --sync "$window" 2>/dev/null
    sleep 0.5
}

stop() {
    kill -TERM "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
    game_pid=""
}

# From the title: the first SEATS players to CPU in the options, the
# players' count RIGHTS steps up, and back to the game-mode menu once the
# language has reloaded.
computer_seats() {  # computer_seats SEATS [RIGHTS]
    key Down
    key Down
    key z                # the options
    local seat step
    for ((seat = 1; seat <= $1; seat++)); do
        [ "$seat" -gt 1 ] && key Down
        key Left         # this player: CPU
    done
    if [ "${2:-0}" -gt 0 ]; then
        key Down
        for ((step = 0; step < $2; step++)); do key Right; done
    fi
    key x                # leave: the language reloads
    wait_for 1200 bash -c "[ \$(grep -c 'Charged Dictionary' '$work/out.txt') -ge 2 ]" ||
        { echo "measure-frames: the dictionary did not reload; the game's last words:" >&2; tail -n 3 "$work/err.txt" >&2; tail -c 300 "$work/out.txt" >&2; exit 1; }
    sleep 1
    key Up
    key Up
    key z
}

mark() { from_line=$(wc -l <"$work/err.txt"); }

# report NAME: the frames reported since the mark.
report() {
    tail -n +"$((from_line + 1))" "$work/err.txt" | awk -v name="$1" '
        / worked / {
            n++; us = $(NF - 1); if (us > worst) worst = us
            if (us > 16667 && over++ < 5) late = late sprintf(" %d (%.1f ms)", n, us / 1000)
        }
        END {
            printf "%-6s %6d frames, worst %8.2f ms, %d over 16.7 ms%s\n", name, n, worst / 1000, over,
                (over > 0 ? ": frames" late : "")
        }'
}

# ---- The title screen with a 1,000,000-byte menu line.
if [[ "$cases" == *" title "* ]]; then
rm -rf "$work/game" && cp -r "$pristine" "$work/game"
python3 - "$work/game/sys/lang/mnu.ita" <<'EOF'
import sys
path = sys.argv[1]
lines = open(path, 'rb').read().split(b'\n')
lines[0] = lines[0] + b'W' * (1000000 - len(lines[0]))
open(path, 'wb').write(b'\n'.join(lines))
EOF
start
mark
sleep 3
report title
stop
fi

# ---- The rules page with a 1,000,000-byte body line.
if [[ "$cases" == *" rules "* ]]; then
rm -rf "$work/game" && cp -r "$pristine" "$work/game"
python3 - "$work/game/sys/lang/rul.ita" <<'EOF'
import sys
open(sys.argv[1], 'wb').write(b'Regole\n' + b'W' * 1000000 + b'\nriga\n---\nDue\nriga\n')
EOF
start
key Down
key z
mark
sleep 3
report rules
stop
fi

# ---- The replay of a whole game while its review runs.
if [[ "$cases" == *" review "* ]]; then
rm -rf "$work/game" && cp -r "$pristine" "$work/game"
printf '%s\n' '3 DOWN' 4 '5 DOWN' 6 '7 CROSS' 8 '9 LEFT' 10 '11 CIRCLE' 12 '13 UP' 14 '15 UP' 16 '17 CROSS' 18 \
    '19 CROSS' 20 '10005 quit' >"$work/computer.script"
(cd "$work/game" && ./lexitura --headless --script "$work/computer.script" --state-dir "$work/played" >/dev/null 2>&1)
record=$(ls "$work"/played/records/game-*.txt 2>/dev/null | head -n 1)
if [ -z "$record" ]; then
    echo "measure-frames: the headless game filed no record" >&2
else
    echo "review $(grep -c '^turn ' "$record") turns in the record"
    start_args="--replay $record"
    start
    start_args=""
    mark
    sleep 8
    report review
    stop
fi
fi

# ---- Two computer seats playing for 20 s, the game kept after every turn.
if [[ "$cases" == *" kept "* ]]; then
rm -rf "$work/game" && cp -r "$pristine" "$work/game"
start
computer_seats 2
mark
key z                    # the new game
sleep 20
kept="$work/game/state/kept-game.txt"
turns=$(grep -c "^turn " "$kept" 2>/dev/null)
echo "kept   ${turns:-0} turns kept in 20 s"
[ "${turns:-0}" -gt 0 ] || echo "measure-frames: no turn was kept (a key missed under load?): run it again" >&2
report kept
stop
fi

# ---- Two computer seats in English, the panel naming each word's meaning.
measure_meanings() {  # measure_meanings NAME [ENV...]
    local name="$1"
    shift
    rm -rf "$work/game" && cp -r "$pristine" "$work/game"
    echo 1 >"$work/game/sys/lang.cfg"
    start_env="$*" start
    computer_seats 2
    mark
    key z                # the new game
    sleep 30
    report "$name"
    stop
}
if [[ "$cases" == *" meanings "* ]]; then
    if [ -f /usr/share/wordnet/index.noun ]; then
        measure_meanings meanings
        measure_meanings nomean LEXITURA_WORDNET_DIR=
    else
        echo "meanings: wordnet-base is not installed (scripts/install-deps.sh --test)"
    fi
fi

# ---- Four computer seats on the largest legal dictionary.
[[ "$cases" == *" index "* ]] || exit 0
rm -rf "$work/game" && cp -r "$pristine" "$work/game"
python3 - "$work/game/sys/lang/dic.ita" "$limit_bytes" <<'EOF'
import random, sys
random.seed(20261221)
letters = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ'
# Every two-letter word, so the computer always has a move, then random
# 13-letter words up to the limit: the file is filed by length, then letter.
short = [a + b for a in letters for b in letters]
count = (int(sys.argv[2]) - 3 * len(short)) // 14
words = short + sorted(''.join(random.choices(letters, k=13)) for _ in range(count))
open(sys.argv[1], 'w').write('\n'.join(words) + '\n')
EOF
start
computer_seats 4 2
mark
key z                    # the new game
began=$SECONDS
wait_for 100 grep -qE '^[0-9]{17}$' "$work/out.txt" || { echo "measure-frames: no game started" >&2; exit 1; }
bytes_at_start=$(stat -c %s "$work/out.txt")
# The first computer move writes its lookups on the trace.
wait_for 1200 bash -c "[ \$(stat -c %s '$work/out.txt') -gt $((bytes_at_start + 40)) ]" ||
    echo "measure-frames: no computer move within 120 s" >&2
echo "index  first computer move $((SECONDS - began)) s after the new game"
report index
stop
