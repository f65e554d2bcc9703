# Sourced by the scripts that run the real game from its build folder
# (tests/window_test.sh, scripts/measure-idle.sh): a copy of the game's
# folder in a scratch folder, so screenshots and settings stay out of the
# build, removed on exit together with a game still running.
# Needs $game, the game's absolute path; sets $work (the copy is
# $work/game) and $game_pid (the caller sets it when it starts the game).
# Also gives wait_for, for a game that takes its time to answer.
work="$(mktemp -d)"
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
cp -r "$(dirname "$game")" "$work/game"

# Waits up to $1 tenths of a second for the command in the rest of the
# arguments to succeed.
wait_for() {
    local tries="$1"
    shift
    for ((i = 0; i < tries; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}
