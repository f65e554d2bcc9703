#!/usr/bin/env bash
# The real game in real SDL windows, driven by xdotool:
#   - without a display it says so and ends at once with status 3;
#   - under Xvfb (1280x800): the window's title is "Lexitura" in UTF-8, a key
#     moves the menu marker, F12 writes a 480x272 screenshot, Enter and the
#     keypad's Enter work as CROSS, Escape goes back on the title screens and
#     pauses and resumes a game (never leaving it), the rules page turns and
#     goes back, L+R (Q and W) ends the game from the pause overlay with
#     status 0; the load-failure box closes
#     with Escape and with the window's close button (status 1); a virtual
#     game controller's buttons reach the game as the README's table says;
#     the companion panel is shown at first (800x272), Tab hides it and
#     shows it again and the choice is kept, the O key is CIRCLE, P's pace
#     of the computer's turns is kept and taken up at the next start; the
#     installed game started by its desktop entry's command (as root when
#     the test runs as root) writes its trace to the state folder, replaced
#     at the next start, and nothing under its prefix;
#   - under a small Xvfb screen (1024x600) the panel's first window is
#     800x272, and without the panel --scale 4 opens at scale 2;
#   - a lost display (its server killed, or the game's connection killed)
#     ends the game at once with status 6; SIGTERM ends it while a display
#     takes the connection and never answers.
# Usage: tests/window_test.sh path/to/build/game/lexitura
set -u

game="${1:?usage: window_test.sh path/to/lexitura}"
[ -x "$game" ] || { echo "window test: no game at $game" >&2; exit 1; }
game="$(cd "$(dirname "$game")" && pwd)/$(basename "$game")"
# The same game with the window's test seams (the virtual controller), which
# the game itself does not have.
seams_game="${LEXITURA_SEAMS_GAME:-$(dirname "$game")/../test-seams/lexitura-with-seams}"
here="$(cd "$(dirname "$0")" && pwd)"
phase="${LEXITURA_WINDOW_TEST_PHASE:-}"

# A copy of the game folder, so screenshots and settings stay out of the build.
# shellcheck source=../scripts/lib/game_scratch_copy.sh
. "$here/../scripts/lib/game_scratch_copy.sh"

fail() {
    echo "window test ($phase): $*" >&2
    echo "--- game standard error:" >&2
    cat "$work/err.txt" >&2 2>/dev/null
    exit 1
}

# ---- No display: one sentence on standard error, status 3, within a second.
if [ -z "$phase" ]; then
    phase="no display"
    began=$(date +%s%N)
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$work" SDL_AUDIODRIVER=dummy \
        timeout 10 "$work/game/lexitura" >"$work/out.txt" 2>"$work/err.txt"
    status=$?
    elapsed_ms=$((($(date +%s%N) - began) / 1000000))
    [ "$status" -eq 3 ] || fail "the game ended with status $status, not 3"
    [ "$elapsed_ms" -lt 1000 ] || fail "the game took $elapsed_ms ms to give up"
    grep -q '^lexitura: cannot open a window.*display.*--headless' "$work/err.txt" ||
        fail "no plain message about the missing display"
    [ ! -s "$work/out.txt" ] || fail "the game wrote a trace before giving up"

    # ---- The display lost under a running game: its X server killed. The
    # game ends at once with status 6 and one line, touching nothing of the
    # dead connection (it used to spin for ever). A server of its own, as
    # this one dies.
    phase="display lost"
    mkfifo "$work/display-number"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display-number" 2>/dev/null &
    server=$!
    read -r -t 60 number <"$work/display-number" || fail "the display for the lost-display case did not start"
    DISPLAY=":$number" SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 "$work/game/lexitura" >"$work/out.txt" 2>"$work/err.txt" &
    game_pid=$!
    wait_for 300 grep -q '^ciao ' "$work/out.txt" || { kill -KILL "$server"; fail "start-up never finished"; }
    sleep 0.3
    kill -KILL "$server"
    wait "$server" 2>/dev/null
    wait_for 20 bash -c "! kill -0 $game_pid" || fail "the game was still running 2 s after its display died"
    wait "$game_pid"
    status=$?
    game_pid=""
    [ "$status" -eq 6 ] || fail "the lost display ended the game with status $status, not 6"
    [ "$(cat "$work/err.txt")" = "lexitura: the connection to the display was lost, so the game ends" ] ||
        fail "not the one line about the lost display"

    # ---- A display that takes the connection and never answers: the quit
    # signal still ends the game within about a second (the watchdog).
    phase="display never answers"
    python3 -c '
import socket, sys, time
for number in range(60, 100):
    listener = socket.socket()
    try:
        listener.bind(("127.0.0.1", 6000 + number))
        break
    except OSError:
        listener.close()
listener.listen(4)
print(number, flush=True)
held = []
while True:
    held.append(listener.accept()[0])
' >"$work/silent-display" &
    silent=$!
    wait_for 50 test -s "$work/silent-display" || { kill "$silent"; fail "the silent display did not start"; }
    DISPLAY="127.0.0.1:$(cat "$work/silent-display")" SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 \
        "$work/game/lexitura" >"$work/out.txt" 2>"$work/err.txt" &
    game_pid=$!
    sleep 1
    kill -TERM "$game_pid"
    wait_for 25 bash -c "! kill -0 $game_pid" || { kill "$silent"; fail "the game was still running 2.5 s after SIGTERM"; }
    wait "$game_pid"
    status=$?
    game_pid=""
    kill "$silent"
    [ "$status" -eq 0 ] || fail "SIGTERM on a silent display ended the game with status $status, not 0"
    grep -q "could not end within a second of the quit signal" "$work/err.txt" || fail "no line about the quit"

    LEXITURA_WINDOW_TEST_PHASE=main timeout 240 "$here/../scripts/with-display.sh" 1280x800 \
        bash "$0" "$game" || exit 1
    LEXITURA_WINDOW_TEST_PHASE=small timeout 60 "$here/../scripts/with-display.sh" 1024x600 \
        bash "$0" "$game" || exit 1
    echo "window test: passed"
    exit 0
fi

command -v xdotool >/dev/null || { echo "window test: xdotool is missing" >&2; exit 1; }
command -v xprop >/dev/null || { echo "window test: xprop is missing" >&2; exit 1; }
command -v python3 >/dev/null || { echo "window test: python3 is missing" >&2; exit 1; }

# start_game FOLDER [environment...] -- [options...]: the game in a window,
# focused; $window is its X window.
start_game() {
    local folder="$1"
    shift
    local environment=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        environment+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    env SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 "${environment[@]}" "$folder/${program:-lexitura}" "$@" \
        >"$work/out.txt" 2>"$work/err.txt" &
    game_pid=$!
    wait_for 200 xdotool search --name '^Lexitura$' || fail "the window never appeared"
    window="$(xdotool search --name '^Lexitura$' | head -n 1)"
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
}

wait_for_start_up() {  # the title menus are up once the start-up self-test line is out
    wait_for 300 grep -q '^ciao ' "$work/out.txt" || fail "start-up never finished"
    sleep 0.5
}

# Waits for the game to end; its status in $status.
wait_for_end() {
    wait_for 100 bash -c "! kill -0 $game_pid" || fail "$1"
    wait "$game_pid"
    status=$?
    game_pid=""
}

press() {  # holds a key for a few frames, so every read sees it
    xdotool keydown "$1"
    sleep 0.15
    xdotool keyup "$1"
    sleep 0.3
}

# shot NAME: F12, then the picture as $work/NAME.png.
shots_taken=0
shot() {
    # A loaded machine may still be on the frame of the key before: F12 in
    # the same read would picture the screen before that key took effect.
    sleep 0.3
    press F12
    shots_taken=$((shots_taken + 1))
    local file="$work/game/lexitura-$shots_taken.png"
    wait_for 50 test -f "$file" || fail "F12 wrote no screenshot for $1"
    sleep 0.1
    mv "$file" "$work/$1.png"
}

pictures() { python3 "$here/window/shots.py" "$@" || fail "pictures: $*"; }

game_started() { grep -qE '^[0-9]{17}$' "$work/out.txt"; }

if [ "$phase" = small ]; then
    # ---- With the panel shown the first window is the largest whole scale
    # at which picture and panel fit: 800 x 272 on 1024 x 600 (below, 480 x
    # 544, fits at 1 too, and the screen is wider than tall).
    start_game "$work/game" --
    wait_for_start_up
    geometry="$(xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }')"
    [ "$geometry" = 800x272 ] || fail "the window with the panel is $geometry, not 800x272"
    python3 "$here/window/close_window.py" "$window"
    wait_for_end "the window's close did not end the game"

    # ---- Hidden: a window too big for the screen opens at the largest scale that fits.
    printf 'panel 0\n' >"$work/game/sys/panel.cfg"
    start_game "$work/game" -- --scale 4
    wait_for_start_up
    grep -q 'does not fit the screen.*opens at scale 2$' "$work/err.txt" || fail "no line about the reduced scale"
    [ "$(grep -c . "$work/err.txt")" -eq 1 ] || fail "more than one line on standard error"
    geometry="$(xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }')"
    [ "$geometry" = 960x544 ] || fail "the window is $geometry, not 960x544"
    python3 "$here/window/close_window.py" "$window"
    wait_for_end "the window's close did not end the game"
    [ "$status" -eq 0 ] || fail "closing the window ended the game with status $status"
    exit 0
fi

# ---- The window's title: "Lexitura", valid UTF-8 in the window manager's property.
start_game "$work/game" --
title="$(xprop -id "$window" _NET_WM_NAME)"
[ "$title" = '_NET_WM_NAME(UTF8_STRING) = "Lexitura"' ] || fail "unexpected window title: $title"
xdotool getwindowname "$window" | python3 -c 'import sys; sys.stdin.buffer.read().decode("utf-8")' ||
    fail "the window title is not valid UTF-8"
wait_for_start_up

# ---- The menus: a key moves the marker; Enter, keypad Enter and Escape.
shot title
pictures check "$work/title.png"
press Down
shot title-down
pictures differ "$work/title.png" "$work/title-down.png"
press Up
press Return
shot modes
pictures differ "$work/title.png" "$work/modes.png"
press Escape
shot title-again
pictures same "$work/title.png" "$work/title-again.png"
# The second entry opens the rules: Down turns a page, Up turns it back,
# Escape goes back to the main menu with the marker on that entry.
press Down
press Return
shot rules
pictures differ "$work/title-down.png" "$work/rules.png"
press Down
shot rules-next
pictures differ "$work/rules.png" "$work/rules-next.png"
press Up
shot rules-again
pictures same "$work/rules.png" "$work/rules-again.png"
press Escape
shot rules-left
pictures same "$work/title-down.png" "$work/rules-left.png"
press Up
press KP_Enter
shot modes-again
pictures same "$work/modes.png" "$work/modes-again.png"

# ---- In a game Escape pauses and resumes; it never leaves the game.
press Return
wait_for 50 game_started || fail "Enter on the first mode started no game"
sleep 0.3
shot playing
press Escape
shot paused
pictures differ "$work/playing.png" "$work/paused.png"
press Escape
shot playing-again
pictures same "$work/playing.png" "$work/playing-again.png"
press Escape
kill -0 "$game_pid" 2>/dev/null || fail "Escape ended the game"

# L and R together (Q and W) end the game from the pause overlay.
xdotool keydown q keydown w
wait_for_end "L+R did not end the game"
xdotool keyup q keyup w 2>/dev/null
[ "$status" -eq 0 ] || fail "the game ended with status $status"

# ---- The companion panel: shown at first, Tab hides it (the window
# shrinks to the picture alone) and shows it again, and the choice is kept;
# the O key is CIRCLE (back from the game modes). At 1280 x 800 picture and
# panel fit at scale 1 only: 800 x 272.
geometry_is() { [ "$(xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }')" = "$1" ]; }
rm -f "$work/game/sys/panel.cfg"
shots_taken=0  # a new game numbers its screenshots from 1 again
start_game "$work/game" --
wait_for_start_up
wait_for 20 geometry_is 800x272 || fail "the first window with the panel is not 800x272"
press Tab
wait_for 20 geometry_is 480x272 || fail "Tab did not leave the picture alone"
grep -qx 'panel 0' "$work/game/sys/panel.cfg" || fail "hiding the panel was not kept"
shot o-title
press Return
press o
shot o-back
pictures same "$work/o-title.png" "$work/o-back.png"
press Tab
wait_for 20 geometry_is 800x272 || fail "Tab did not show the panel again"
grep -qx 'panel 1' "$work/game/sys/panel.cfg" || fail "showing the panel was not kept"
# P: the computer's pace, normal to quick, kept; the next start takes it
# up, so P there goes on to instant.
press p
wait_for 20 grep -qx 'pace quick' "$work/game/sys/panel.cfg" || fail "P did not keep the quick pace"
python3 "$here/window/close_window.py" "$window"
wait_for_end "the window's close did not end the game"
start_game "$work/game" --
wait_for_start_up
press p
wait_for 20 grep -qx 'pace instant' "$work/game/sys/panel.cfg" || fail "the kept pace was not taken up at the next start"
python3 "$here/window/close_window.py" "$window"
wait_for_end "the window's close did not end the game"

# ---- The installed game, started as its desktop entry says, as root when
# the test runs as root: the trace goes to trace.txt in the state folder
# (replaced at the next start), and nothing is written under the prefix,
# though the panel, the language and a screenshot are all changed.
build="$(cd "$(dirname "$game")/.." && pwd)"
DESTDIR="$work/installed" cmake --install "$build" --prefix /usr >/dev/null || fail "cmake --install failed"
prefix="$work/installed/usr"
entry="$(find "$prefix/share/applications" -name '*.desktop' | head -n 1)"
[ -n "$entry" ] || fail "no desktop entry installed"
read -r -a command <<<"$(sed -n 's/^Exec=//p' "$entry")"
[ "${command[0]}" = lexitura ] || fail "the desktop entry starts ${command[0]}, not lexitura"
mkdir -p "$work/player/Pictures"
listing() { find "$prefix" -printf '%P %s %T@ %m\n' | sort; }
before="$(listing)"
desktop_start() {
    env -u XDG_CONFIG_HOME SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 HOME="$work/player" \
        XDG_STATE_HOME="$work/player/state" PATH="$prefix/games:$PATH" "${command[@]}" >"$work/out.txt" \
        2>"$work/err.txt" &
    game_pid=$!
    wait_for 200 xdotool search --name '^Lexitura$' || fail "the installed game's window never appeared"
    window="$(xdotool search --name '^Lexitura$' | head -n 1)"
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    wait_for 300 grep -q '^ciao ' "$work/player/state/lexitura/trace.txt" || fail "no trace in the state folder"
    sleep 0.5
}
desktop_start
[ ! -s "$work/out.txt" ] || fail "the desktop start wrote its trace to standard output"
press Tab
press F12
wait_for 50 bash -c "ls '$work/player/Pictures/'lexitura-*.png" || fail "F12 wrote no screenshot in the pictures folder"
press Down
press Down
press Return  # the options
press Up      # the language row
press Right
press Escape  # leaves the options: the language is saved
wait_for 300 test -f "$work/player/.config/lexitura/lang.cfg" || fail "the language was not kept in the user's folder"
grep -qx 'panel 0' "$work/player/.config/lexitura/panel.cfg" || fail "the panel's choice was not kept in the user's folder"
python3 "$here/window/close_window.py" "$window"
wait_for_end "the installed game did not end"
[ "$status" -eq 0 ] || fail "the installed game ended with status $status"
[ "$(listing)" = "$before" ] || fail "the installed game wrote under its prefix: $(diff <(echo "$before") <(listing))"
echo 'an earlier start' >>"$work/player/state/lexitura/trace.txt"
desktop_start
python3 "$here/window/close_window.py" "$window"
wait_for_end "the installed game did not end"
! grep -qx 'an earlier start' "$work/player/state/lexitura/trace.txt" || fail "the trace was added to, not replaced"
grep -q '^ciao ' "$work/player/state/lexitura/trace.txt" || fail "the second start left no trace"

# ---- The load-failure box closes with Escape, and with the window's close.
cp -r "$work/game" "$work/broken"
rm "$work/broken/img/sel.png"
for closing in Escape close-button; do
    start_game "$work/broken" --
    wait_for 100 grep -q '^Fatal error: .*img/sel.png' "$work/err.txt" || fail "no load-failure message"
    sleep 0.5
    if [ "$closing" = Escape ]; then
        press Escape
    else
        python3 "$here/window/close_window.py" "$window"
    fi
    wait_for_end "$closing did not close the load-failure box"
    [ "$status" -eq 1 ] || fail "the load-failure box ended with status $status after $closing"
done

# ---- The game's connection killed as a window manager's "kill" does: the
# game ends at once, status 6, one line.
start_game "$work/game" --
wait_for_start_up
xdotool windowkill "$window"
wait_for_end "the game went on after its connection was killed"
[ "$status" -eq 6 ] || fail "the killed connection ended the game with status $status, not 6"
[ "$(cat "$work/err.txt")" = "lexitura: the connection to the display was lost, so the game ends" ] ||
    fail "not the one line about the lost display"

# ---- A game controller (SDL's virtual one, attached through the test seam):
# every button reaches the game as the README's table says. The seams' build
# of the game plays from the same folder.
[ -x "$seams_game" ] || fail "no game with the test seams at $seams_game"
cp "$seams_game" "$work/game/lexitura-with-seams"
: >"$work/pad.txt"
program=lexitura-with-seams start_game "$work/game" LEXITURA_TEST_PAD="$work/pad.txt" --
wait_for_start_up
last_held() { grep 'test pad: buttons held' "$work/err.txt" | tail -n 1 | awk '{ print $NF }'; }
held_is() { [ "$(last_held)" = "$1" ]; }
# pad_press BUTTON MASK: held down until a read of the game sees it (the
# report comes from that read), let go at once, before the auto-repeat.
pad_press() {
    echo "press $1" >>"$work/pad.txt"
    wait_for 30 held_is "$2" || fail "pad $1 gave $(last_held), not $2"
    echo "release $1" >>"$work/pad.txt"
    wait_for 30 held_is 0x0 || fail "pad $1 was never let go"
    sleep 0.1
}
pad_press a 0x4000             # CROSS: the game modes
pad_press b 0x2000             # CIRCLE: back to the main menu
pad_press x 0x8000             # SQUARE
pad_press y 0x1000             # TRIANGLE
pad_press leftshoulder 0x100   # L
pad_press rightshoulder 0x200  # R
pad_press start 0x8            # START
pad_press back 0x1             # SELECT
pad_press dpdown 0x40
pad_press dpup 0x10
pad_press dpright 0x20
pad_press dpleft 0x80
grep -q 'cannot' "$work/err.txt" && fail "the test pad refused a line"
pad_press a 0x4000
pad_press a 0x4000             # the first mode: a game starts
wait_for 50 game_started || fail "the controller's A started no game"
pad_press start 0x8            # the pause overlay
echo "press leftshoulder" >>"$work/pad.txt"
echo "press rightshoulder" >>"$work/pad.txt"
wait_for_end "the controller's L+R did not end the game"
[ "$status" -eq 0 ] || fail "the game ended with status $status"
exit 0
