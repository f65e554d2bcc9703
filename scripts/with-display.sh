#!/usr/bin/env bash
# Runs a command inside a virtual display of its own and ends the display
# once the command has.
# Usage: scripts/with-display.sh WIDTHxHEIGHT COMMAND [ARGUMENT...]
#
# The X server picks a free display number itself and names it only once it
# takes connections, so the command never meets a display that is still
# starting, nor one whose number a server that is just ending still holds.
# The server is waited for at the end, so the next display a caller starts
# never races with this one's shutdown either. And it never resets when its
# last client leaves: a client that connected while it did would be refused,
# and the tests start one game after another.
set -u

size="${1:?usage: with-display.sh WIDTHxHEIGHT COMMAND [ARGUMENT...]}"
shift
[ $# -gt 0 ] || { echo "with-display: no command to run" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "with-display: Xvfb is missing (apt-get install xvfb)" >&2; exit 1; }

scratch="$(mktemp -d)"
server=""
finish() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null
        wait "$server" 2>/dev/null
    fi
    rm -rf "$scratch"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/server.log" &
server=$!
number=""
read -r -t 60 number <"$scratch/display"
if [ -z "$number" ]; then
    echo "with-display: the virtual display did not start; its log:" >&2
    cat "$scratch/server.log" >&2
    exit 1
fi

# No cookie: the server was started without one, and one a desktop session
# keeps for another display of the same number would only confuse.
unset XAUTHORITY
DISPLAY=":$number" "$@"
