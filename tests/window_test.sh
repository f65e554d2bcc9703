#!/usr/bin/env bash
# The real game in a real SDL window under Xvfb: the window appears with its
# title, a key moves the menu marker, F12 writes a 480x272 screenshot, and
# L+R (Q and W) ends the game with status 0.
# Usage: tests/window_test.sh path/to/build/game/lexitura
set -u

game="${1:?usage: window_test.sh path/to/lexitura}"
[ -x "$game" ] || { echo "window test: no game at $game" >&2; exit 1; }

# Run ourselves again inside a fresh virtual display.
if [ -z "${LEXITURA_WINDOW_TEST_DISPLAY:-}" ]; then
    command -v xvfb-run >/dev/null || { echo "window test: xvfb-run is missing" >&2; exit 1; }
    exec timeout 120 xvfb-run -a -s "-screen 0 1280x800x24" \
        env LEXITURA_WINDOW_TEST_DISPLAY=1 bash "$0" "$@"
fi

command -v xdotool >/dev/null || { echo "window test: xdotool is missing" >&2; exit 1; }
command -v python3 >/dev/null || { echo "window test: python3 is missing" >&2; exit 1; }

# A copy of the game folder, so screenshots and settings stay out of the build.
work="$(mktemp -d)"
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
cp -r "$(dirname "$game")" "$work/game"

fail() {
    echo "window test: $*" >&2
    echo "--- game standard error:" >&2
    cat "$work/err.txt" >&2 2>/dev/null
    exit 1
}

# Waits up to $1 tenths of a second for the command in the rest of the arguments.
wait_for() {
    local tries="$1"
    shift
    for ((i = 0; i < tries; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

press() {  # holds a key for a few frames, so every read sees it
    xdotool keydown "$1"
    sleep 0.15
    xdotool keyup "$1"
    sleep 0.3
}

SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 "$work/game/lexitura" --scale 2 >"$work/out.txt" 2>"$work/err.txt" &
game_pid=$!

wait_for 200 xdotool search --name '^Lexitura' || fail "the window never appeared"
window="$(xdotool search --name '^Lexitura' | head -n 1)"
title="$(xdotool getwindowname "$window")"
case "$title" in
    Lexitura*Z\ cross*F12\ screenshot*) ;;
    *) fail "unexpected window title: $title" ;;
esac
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"

# The title menus are up once the start-up self-test line is out.
wait_for 300 grep -q '^ciao ' "$work/out.txt" || fail "start-up never finished"
sleep 1

press F12
wait_for 50 test -f "$work/game/lexitura-1.png" || fail "F12 wrote no screenshot"
press Down
press F12
wait_for 50 test -f "$work/game/lexitura-2.png" || fail "the second F12 wrote no screenshot"

python3 - "$work/game/lexitura-1.png" "$work/game/lexitura-2.png" <<'PY' || fail "the screenshots are wrong"
import struct, sys, zlib

def decode(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour = header[:4]
    assert (width, height) == (480, 272), f"{path} is {width}x{height}"
    assert depth == 8 and colour == 6, "expected 8-bit RGBA"
    raw, stride, rows, prev = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - 4] if x >= 4 else 0
            b = prev[x]
            c = prev[x - 4] if x >= 4 else 0
            if f == 1: line[x] = (line[x] + a) & 255
            elif f == 2: line[x] = (line[x] + b) & 255
            elif f == 3: line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return b"".join(rows)

before, after = decode(sys.argv[1]), decode(sys.argv[2])
colours = {before[i:i + 4] for i in range(0, len(before), 4)}
assert len(colours) > 1, "the screenshot is all one colour"
assert before != after, "Down changed nothing on the screen"
PY

# L and R together (Q and W) end the game from the title.
xdotool keydown q keydown w
wait_for 100 bash -c "! kill -0 $game_pid" || fail "L+R did not end the game"
xdotool keyup q keyup w 2>/dev/null
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "window test: passed"
