#!/usr/bin/env bash
# A timed game's clock against the wall clock, in a real window under Xvfb:
# a timed game of 10 minutes, the person to move waits (its clock runs),
# then exchanges its rack; the clock the trace gives for the turn is set
# against the wall-clock time between the trace's line of the deal and its
# line of the turn, each stamped as it arrives. Target: within 50 ms over
# 10 minutes. Prints one line and exits 1 when over the target.
# Usage: scripts/measure-clock.sh [path/to/build/game/lexitura] [seconds]
set -u

game="${1:-build/game/lexitura}"
seconds="${2:-600}"
[ -x "$game" ] || { echo "measure-clock: no game at $game" >&2; exit 1; }
game="$(cd "$(dirname "$game")" && pwd)/$(basename "$game")"

if [ -z "${LEXITURA_MEASURE_DISPLAY:-}" ]; then
    exec "$(dirname "$0")/with-display.sh" 1280x800 \
        env LEXITURA_MEASURE_DISPLAY=1 bash "$0" "$game" "$seconds"
fi
command -v xdotool >/dev/null || { echo "measure-clock: xdotool is missing" >&2; exit 1; }

# shellcheck source=lib/game_scratch_copy.sh
. "$(cd "$(dirname "$0")" && pwd)/lib/game_scratch_copy.sh"
export SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"

# The trace's lines of the timed game and the start-up's last, each with the
# steady time it arrived at.
mkfifo "$work/trace"
python3 -c '
import sys, time
out = open(sys.argv[1], "w")
for line in sys.stdin:
    if line.startswith(("timed", "clock", "ciao")):
        out.write("%.6f %s" % (time.monotonic(), line))
        out.flush()
' "$work/stamps.txt" <"$work/trace" &
stamper=$!
"$work/game/lexitura" --state-dir "$work/kept" >"$work/trace" 2>"$work/err.txt" &
game_pid=$!
wait_for 300 grep -q ' ciao ' "$work/stamps.txt" || { echo "measure-clock: start-up never finished" >&2; exit 1; }
sleep 1
window="$(xdotool search --name '^Lexitura$' | head -n 1)"
xdotool windowfocus "$window" 2>/dev/null

press() {  # held a few frames, so that a read sees it
    xdotool keydown "$1"
    sleep 0.15
    xdotool keyup "$1"
    sleep 0.4
}
press z     # the game-mode menu
press Down  # the timed game
press z     # its clock screen
press z     # 10 minutes: the game is dealt, the person to move
wait_for 100 grep -q ' timed game' "$work/stamps.txt" || { echo "measure-clock: no timed game" >&2; exit 1; }
sleep "$seconds"
# R held, TRIANGLE: the rack exchanged, the turn's clock line written.
xdotool keydown w
sleep 0.3
xdotool keydown s
sleep 0.15
xdotool keyup s
sleep 0.2
xdotool keyup w
wait_for 100 grep -q ' clock player 1: .* used' "$work/stamps.txt" || { echo "measure-clock: no turn" >&2; exit 1; }
kill -TERM "$game_pid"
wait "$game_pid"
game_pid=""
wait "$stamper"

python3 - "$work/stamps.txt" <<'PY'
import re, sys
start = end = used = None
for line in open(sys.argv[1]):
    stamp, text = line.split(" ", 1)
    if text.startswith("timed game"):
        start = float(stamp)
    found = re.match(r"clock player 1: (-?)(\d+):(\d+)\.(\d+) used", text)
    if found and end is None:
        end = float(stamp)
        used = int(found.group(2)) * 60 + int(found.group(3)) + int(found.group(4)) / 1000
wall = end - start
difference = (wall - used) * 1000
print("measure-clock: wall %.3f s, the seat's clock %.3f s, difference %.1f ms (target 50)" % (wall, used, difference))
sys.exit(0 if abs(difference) <= 50 else 1)
PY
