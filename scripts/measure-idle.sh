#!/usr/bin/env bash
# The load a window puts on the machine, under Xvfb: processor time of the
# whole process (every thread) over 10 s, and its resident memory, on
#   - the title screen left alone, at scale 2 and at scale 4;
#   - a game screen whose board cursor keeps moving, at scale 2;
#   - the title screen at scale 2 through SDL's OpenGL renderer (what SDL
#     would pick by itself; without a GPU that is a software pipeline).
# Targets: idle title at most 3% of one core, moving cursor at most 10%,
# resident memory at most 48 MiB. Prints one line per case and exits 1 when
# a case is over its target (the OpenGL case is for comparison only).
# Usage: scripts/measure-idle.sh [path/to/build/game/lexitura] [seconds]
set -u

game="${1:-build/game/lexitura}"
seconds="${2:-10}"
[ -x "$game" ] || { echo "measure-idle: no game at $game" >&2; exit 1; }
game="$(cd "$(dirname "$game")" && pwd)/$(basename "$game")"

if [ -z "${LEXITURA_MEASURE_DISPLAY:-}" ]; then
    exec "$(dirname "$0")/with-display.sh" 1920x1200 \
        env LEXITURA_MEASURE_DISPLAY=1 bash "$0" "$game" "$seconds"
fi
command -v xdotool >/dev/null || { echo "measure-idle: xdotool is missing" >&2; exit 1; }

# shellcheck source=lib/game_scratch_copy.sh
. "$(cd "$(dirname "$0")" && pwd)/lib/game_scratch_copy.sh"
ticks_per_second=$(getconf CLK_TCK)
over=0

cpu_ticks() {  # utime + stime of the whole process, in clock ticks
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}
status_field() {  # a field of /proc/PID/status, in kB
    awk -v name="$2:" '$1 == name { print $2 }' "/proc/$1/status"
}

start_game() {  # start_game SCALE [environment...]
    local scale="$1"
    shift
    rm -f "$work/out.txt"
    env SDL_AUDIODRIVER=dummy "$@" "$work/game/lexitura" --scale "$scale" >"$work/out.txt" 2>"$work/err.txt" &
    game_pid=$!
    for ((i = 0; i < 300; i++)); do
        grep -q '^ciao ' "$work/out.txt" 2>/dev/null && break
        sleep 0.1
    done
    window="$(xdotool search --sync --name '^Lexitura' | head -n 1)"
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    sleep 1
}

stop_game() {
    kill "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
    game_pid=""
}

# measure NAME LIMIT_PERCENT [command run in the background while measuring]
measure() {
    local name="$1" limit="$2"
    shift 2
    local mover=""
    if [ $# -gt 0 ]; then
        "$@" &
        mover=$!
    fi
    local before after
    before=$(cpu_ticks "$game_pid")
    sleep "$seconds"
    after=$(cpu_ticks "$game_pid")
    [ -n "$mover" ] && { kill "$mover" 2>/dev/null; wait "$mover" 2>/dev/null; }
    local rss peak threads percent verdict="ok"
    rss=$(status_field "$game_pid" VmRSS)
    peak=$(status_field "$game_pid" VmHWM)
    threads=$(status_field "$game_pid" Threads)
    percent=$(awk -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$seconds" \
        'BEGIN { printf "%.1f", 100 * t / hz / s }')
    if [ "$limit" != "-" ]; then
        if awk -v p="$percent" -v l="$limit" -v r="$peak" 'BEGIN { exit !(p > l || r > 48 * 1024) }'; then
            verdict="OVER TARGET"
            over=1
        fi
    else
        verdict="comparison"
    fi
    printf '%-44s %5s%% of a core  resident %5.1f MiB (peak %5.1f MiB)  %s threads  %s\n' \
        "$name" "$percent" "$(awk -v k="$rss" 'BEGIN { print k / 1024 }')" \
        "$(awk -v k="$peak" 'BEGIN { print k / 1024 }')" "$threads" "$verdict"
}

# Right for a second, left for a second, and so on: the auto-repeat moves
# the board cursor ten squares a second.
move_cursor() {
    while :; do
        xdotool keydown Right; sleep 1; xdotool keyup Right
        xdotool keydown Left; sleep 1; xdotool keyup Left
    done
}

echo "measure-idle: $seconds s a case, Xvfb 1920x1200, $(nproc) cores"

start_game 2
measure "title, scale 2" 3
stop_game

start_game 4
measure "title, scale 4" 3
stop_game

start_game 2
xdotool key Return; sleep 0.3; xdotool key Return; sleep 1  # the first entry, then the first mode: a game
grep -qE '^[0-9]{17}$' "$work/out.txt" || { echo "measure-idle: Enter, Enter started no game" >&2; exit 1; }
measure "game screen, cursor moving, scale 2" 10 move_cursor
stop_game

start_game 2 SDL_RENDER_DRIVER=opengl
measure "title, scale 2, SDL's OpenGL renderer" -
stop_game

exit "$over"
