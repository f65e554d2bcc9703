# Sourced by the scripts that run the real game from its build folder
# (tests/window_test.sh, scripts/measure-idle.sh): a copy of the game's
# folder in a scratch folder, so screenshots and settings stay out of the
# build, removed on exit together with a game still running.
# Needs $game, the game's absolute path; sets $work (the copy is
# $work/game) and $game_pid (the caller sets it when it starts the game).
work="$(mktemp -d)"
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
cp -r "$(dirname "$game")" "$work/game"
