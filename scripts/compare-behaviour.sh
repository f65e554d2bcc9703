#!/usr/bin/env bash
# The cases are functions called by name (case_NAME).
# shellcheck disable=SC2317
# Builds git revision BASE and the current work tree (uncommitted changes
# included) side by side, plays the same runs with both and compares every
# output: each run's standard output (the trace), standard error, exit status,
# pictures and the setting it saved. Exits 0 and says "identical" when
# nothing differs; otherwise prints what differed and exits 1 (2 when a
# build or the comparison itself failed).
#
# Usage: scripts/compare-behaviour.sh [--jobs N] [--keep] BASE
#   BASE      any revision git knows (main, HEAD~3, a commit id)
#   --jobs N  runs (and build jobs) at a time, default: the processor count
#   --keep    keep the outputs of an identical comparison too
# The builds are cached in $LEXITURA_COMPARE_CACHE (default build-compare/
# in the work tree): BASE's by its commit id, the work tree's in work/, so a
# second comparison rebuilds only what changed.
set -euo pipefail

jobs=$(nproc)
keep=0
while [ $# -gt 1 ]; do
    case "$1" in
        --jobs) jobs="$2"; shift 2 ;;
        --keep) keep=1; shift ;;
        *) break ;;
    esac
done
[ $# -eq 1 ] || { sed -n '9,17p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }

repo="$(git rev-parse --show-toplevel)"
base_commit="$(git -C "$repo" rev-parse --verify --quiet "$1^{commit}")" ||
    { echo "compare-behaviour: no revision $1" >&2; exit 2; }
cache="${LEXITURA_COMPARE_CACHE:-$repo/build-compare}"
mkdir -p "$cache"
cache="$(cd "$cache" && pwd)"
base_source="$cache/source-$base_commit"
base_build="$cache/build-$base_commit"
work_build="$cache/work"
out="$cache/out"

say() { echo "compare-behaviour: $*" >&2; }

# --- the two builds ---------------------------------------------------------

if [ ! -f "$base_source/.complete" ]; then
    rm -rf "$base_source"
    mkdir -p "$base_source"
    git -C "$repo" archive "$base_commit" | tar -x -C "$base_source"
    touch "$base_source/.complete"
fi

# build SOURCE BUILD LOG: the game, its data and the self-play tool, tests off.
build() {
    cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DLEXITURA_TESTS=OFF -DLEXITURA_WERROR=OFF >"$3" 2>&1 &&
        cmake --build "$2" -j "$jobs" --target lexitura game_data self_play >>"$3" 2>&1
}
say "building ${base_commit:0:12} ($1) and the work tree"
build "$base_source" "$base_build" "$cache/base-build.log" &
base_pid=$!
build "$repo" "$work_build" "$cache/work-build.log" &
work_pid=$!
built=1
wait "$base_pid" || { say "the build of $1 failed; see $cache/base-build.log"; built=0; }
wait "$work_pid" || { say "the build of the work tree failed; see $cache/work-build.log"; built=0; }
[ "$built" -eq 1 ] || exit 2

# --- the runs ---------------------------------------------------------------
# Each case runs in a scratch folder of its own with a fresh copy of the
# built game folder ($G) and writes its records into $O. The same scripts
# (made once, below) drive both sides.

rm -rf "$out"
mkdir -p "$out/scripts"
export HOME="$out/home" XDG_CONFIG_HOME="$out/home/.config"
unset XDG_PICTURES_DIR
mkdir -p "$HOME"

# Button scripts. `press BUTTONS` holds them for one frame and lets go for
# one; `hold N BUTTONS` holds them N frames; `wander SEED FRAMES` holds
# seeded random in-game buttons (never START or SELECT, so it stays in the
# game) for FRAMES frames.
frame=3
script=""
press() { script+="$frame $*"$'\n'"$((frame + 1))"$'\n'; frame=$((frame + 2)); }
hold() { script+="$frame ${*:2}"$'\n'; frame=$((frame + $1)); script+="$frame"$'\n'; frame=$((frame + 1)); }
pause_for() { frame=$((frame + $1)); }
wander() {
    local end=$((frame + $2))
    local choices=(UP DOWN LEFT RIGHT CROSS "R" "R LEFT" "R RIGHT" "R CROSS" "R SQUARE" "R CIRCLE"
        "R TRIANGLE" "R UP" "R DOWN" "L" "L UP" "L DOWN" "L LEFT" "L RIGHT" "UP LEFT" "DOWN RIGHT")
    RANDOM=$1
    while [ "$frame" -lt "$end" ]; do
        hold $((1 + RANDOM % 6)) "${choices[RANDOM % ${#choices[@]}]}"
        pause_for $((RANDOM % 3))
    done
}
start_script() { frame=3; script=""; }
# A first move over the centre: the first four tiles, the cursor walked to
# the centre, CROSS.
centre_move() {
    local step
    hold 2 R
    for step in RIGHT RIGHT RIGHT SQUARE; do press R "$step"; done
    pause_for 2
    for step in DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT CROSS; do press "$step"; done
}
finish_script() { script+="$((frame + 5)) quit"$'\n'; printf '%s' "$script" >"$out/scripts/$1"; }

# The tour: the rules pages, the options (three players, all people, the
# other language), a game with moves, commits and exchanges, the pause menu,
# back to the title, the language switched back, a second game.
start_script
press DOWN; press CROSS                   # the rules
for step in DOWN DOWN DOWN UP DOWN DOWN DOWN DOWN; do press "$step"; pause_for 4; done
press CIRCLE; press DOWN; press CROSS     # the options
press RIGHT; press DOWN; press RIGHT; press DOWN; press RIGHT; press DOWN; press RIGHT
press DOWN; press RIGHT                   # three players
press DOWN; press RIGHT                   # the other language
press CIRCLE; press UP; press UP; press CROSS; press CROSS
pause_for 10
centre_move
wander 1 700
press START; pause_for 20; press START    # pause and resume
wander 2 700
press START; press CIRCLE                 # leave for the title
press DOWN; press DOWN; press CROSS
for step in DOWN DOWN DOWN DOWN DOWN; do press "$step"; done
press LEFT; press CIRCLE                  # the first language again
press UP; press UP; press CROSS; press CROSS
pause_for 10
centre_move
wander 3 600
finish_script tour.script
tour_end=$frame

# The computer against itself: both seats "CPU" through the options.
start_script
press DOWN; press DOWN; press CROSS; press LEFT; press CIRCLE; press UP; press UP; press CROSS; press CROSS
frame=40000
finish_script computer.script

printf '20 quit\n' >"$out/scripts/short.script"

# game NAME ARGS...: ./lexitura ARGS in $G with a timeout; records
# NAME.stdout, NAME.stderr, NAME.status and the pictures in shots/ into $O.
game() {
    local name="$1"
    shift
    mkdir -p "$G/shots"
    (cd "$G" && timeout -k 5 300 ./lexitura "$@" >"$O/$name.stdout" 2>"$O/$name.stderr") && status=0 || status=$?
    echo "$status" >"$O/$name.status"
    [ "$status" -ne 124 ] || echo "$name: timed out" >>"$O/case-problems"
    if compgen -G "$G/shots/*" >/dev/null; then
        mkdir -p "$O/$name.shots"
        mv "$G/shots/"* "$O/$name.shots/"
    fi
    [ ! -f "$G/sys/lang.cfg" ] || cp "$G/sys/lang.cfg" "$O/$name.lang.cfg"
}
shots() { local f; for f in "$@"; do printf -- '--shot %s=shots/%s.png ' "$f" "$f"; done; }
# replace PATH: the file in $G is taken away first (the copy's files are
# links into the build's folder).
replace() { rm -rf "${G:?}/$1"; }

case_openings() {
    echo "$1" >"$G/sys/lang.cfg"
    # shellcheck disable=SC2046
    game run --headless --script "$repo/docs/screenshots/two-openings.script" \
        $(shots 3 20 60 88 116 140 195 217 222 227 235)
}
case_openings_ita() { case_openings 0; }
case_openings_eng() { case_openings 1; }

case_tour() {
    echo "$1" >"$G/sys/lang.cfg"
    local shot_frames=() f
    for ((f = 10; f < tour_end; f += 97)); do shot_frames+=("$f"); done
    # shellcheck disable=SC2046
    game run --headless --script "$out/scripts/tour.script" $(shots "${shot_frames[@]}")
}
case_tour_ita() { case_tour 0; }
case_tour_eng() { case_tour 1; }

case_computer() {
    echo "$1" >"$G/sys/lang.cfg"
    # shellcheck disable=SC2046
    game run --headless --script "$out/scripts/computer.script" $(shots 30 500 5000 20000 39999)
}
case_computer_ita() { case_computer 0; }
case_computer_eng() { case_computer 1; }

case_selfplay() {
    (cd "$G" && "$selfplay" --language "$1" --games 24 --seed 7 --jobs 2 --turns 60 --game-dir . \
        >"$O/run.stdout" 2>"$O/run.stderr") && status=0 || status=$?
    echo "$status" >"$O/run.status"
}
case_selfplay_ita() { case_selfplay ita; }
case_selfplay_eng() { case_selfplay eng; }

case_bad_command_lines() {
    local short="$out/scripts/short.script"
    game bogus --bogus
    game help --help
    game scale-0 --headless --script "$short" --scale 0
    game scale-9 --headless --script "$short" --scale 9
    game scale-text --headless --script "$short" --scale two
    game script-missing --headless --script nowhere.script
    game script-no-value --headless --script
    game shot-no-frame --headless --script "$short" --shot =x.png
    game shot-bad --headless --script "$short" --shot 5
    game time-negative --headless --script "$short" --time -5
    game time-huge --headless --script "$short" --time 99999999999999999999
    game data-missing --headless --script "$short" --data nowhere
    game extra-word --headless --script "$short" extra
    (cd "$G" && env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 ./lexitura >"$O/no-display.stdout" \
        2>"$O/no-display.stderr") && status=0 || status=$?
    echo "$status" >"$O/no-display.status"
}

case_bad_scripts() {
    local name body
    while IFS='|' read -r name body; do
        printf '%b' "$body" >"$G/$name.script"
        game "$name" --headless --script "$name.script"
    done <<'EOF'
unknown-button|5 JUMP\n20 quit\n
frames-backwards|10 CROSS\n5\n20 quit\n
not-a-number|x CROSS\n20 quit\n
negative-frame|-3 CROSS\n20 quit\n
empty|
only-comments|# nothing\n\n
no-newline|5 CROSS\n6\n20 quit
garbage|\x01\x02\xff\xfe\n20 quit\n
quit-twice|10 quit\n20 quit\n
button-after-quit|10 quit CROSS\n
huge-frame|999999999999999999999 CROSS\n
EOF
}

case_bad_data() {
    local short="$out/scripts/short.script" name setup
    while IFS='|' read -r name setup; do
        rm -rf "$G"
        cp -al "$game_folder" "$G" 2>/dev/null || cp -a "$game_folder" "$G"
        eval "$setup"
        game "$name" --headless --script "$short" --shot 10=shots/10.png
    done <<'EOF'
no-dictionary|replace sys/lang/dic.ita
no-english-dictionary|replace sys/lang/dic.eng; echo 1 >"$G/sys/lang.cfg"
dictionary-dir|replace sys/lang/dic.ita; mkdir "$G/sys/lang/dic.ita"
no-letters|replace sys/lang/let.ita
empty-letters|replace sys/lang/let.ita; : >"$G/sys/lang/let.ita"
no-menu-texts|replace sys/lang/mnu.ita
no-rules|replace sys/lang/rul.ita
no-table|replace sys/table.txt
short-table|replace sys/table.txt; printf '123\n' >"$G/sys/table.txt"
no-leave-table|replace sys/lang/lve.ita
odd-leave-table|replace sys/lang/lve.ita; printf 'not a table\n' >"$G/sys/lang/lve.ita"
no-board-picture|replace "$(cd "$G" && ls img/*.png | head -1)"
not-a-picture|f="$(cd "$G" && ls img/*.png | tail -1)"; replace "$f"; echo text >"$G/$f"
language-7|echo 7 >"$G/sys/lang.cfg"
language-text|echo english >"$G/sys/lang.cfg"
language-empty|: >"$G/sys/lang.cfg"
language-dir|mkdir "$G/sys/lang.cfg"
no-sys|replace sys
EOF
}

# The longest runs first.
cases=(computer_ita computer_eng tour_ita tour_eng selfplay_ita selfplay_eng openings_ita openings_eng
    bad_data bad_scripts bad_command_lines)

run_case() {
    local side="$1" name="$2" build
    if [ "$side" = base ]; then build="$base_build"; else build="$work_build"; fi
    game_folder="$build/game"
    selfplay="$build/tools/self_play"
    local scratch="$out/scratch/$side/$name"
    G="$scratch/game"
    O="$out/$side/$name"
    mkdir -p "$scratch" "$O"
    cp -al "$game_folder" "$G" 2>/dev/null || cp -a "$game_folder" "$G"
    "case_$name" || echo "the case itself failed (status $?)" >>"$O/case-problems"
    # The same names on both sides: the scratch folder's path is left out.
    local file
    for file in "$O"/*.stdout "$O"/*.stderr; do
        [ -e "$file" ] && sed -i "s#$scratch#SCRATCH#g; s#$out/scripts#SCRIPTS#g; s#$repo#REPO#g" "$file"
    done
    rm -rf "$scratch"
}

say "running ${#cases[@]} cases on both sides, $jobs at a time"
started=$SECONDS
for name in "${cases[@]}"; do
    for side in base work; do
        while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
        run_case "$side" "$name" &
    done
done
wait
say "runs done in $((SECONDS - started)) s"

problems="$(cat "$out"/base/*/case-problems "$out"/work/*/case-problems 2>/dev/null || true)"
if [ -n "$problems" ]; then
    say "some runs went wrong:"
    echo "$problems" >&2
    exit 2
fi

if diff -r "$out/base" "$out/work" >"$out/differences.txt"; then
    echo "compare-behaviour: identical: ${base_commit:0:12} ($1) and the work tree ($(find "$out/work" -type f | wc -l) records of ${#cases[@]} cases)"
    [ "$keep" -eq 1 ] || rm -rf "$out"
    exit 0
fi
echo "compare-behaviour: DIFFERENT: ${base_commit:0:12} ($1) and the work tree"
diff -rq "$out/base" "$out/work" | sed "s#$out/##g" || true
echo "--- the first differences (all of them: $out/differences.txt):"
head -n 60 "$out/differences.txt"
exit 1
