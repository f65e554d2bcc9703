#!/usr/bin/env bash
# The game in unusual surroundings: every file it reads replaced by a
# directory, a named pipe, a device, a dangling link or an over-size file;
# closed standard streams; signals to each waiting loop; a full disk and a
# read-only folder under what it writes; the --time bound; a deleted current
# folder. For each case: the exit status, the one-line message on standard
# error, no hang (every run has a timeout) and every file of the game folder
# as it was.
# Usage: tests/hardening_test.sh path/to/build/game/lexitura
set -u

game="${1:?usage: hardening_test.sh path/to/lexitura}"
[ -x "$game" ] || { echo "hardening test: no game at $game" >&2; exit 1; }
pristine="$(cd "$(dirname "$game")" && pwd)"

# Beside the build, so the copies of the game folder can share the program.
work="$(mktemp -d "$(dirname "$pristine")/hardening-test.XXXXXX")"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT

# Settings and screenshots of the user's own folders stay inside the test.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
unset XDG_PICTURES_DIR
mkdir -p "$HOME"

G="$work/G"
failures=0
checked=0
case_name=""
status=0

fail() {
    echo "hardening test: $case_name: $*" >&2
    failures=$((failures + 1))
}

# A fresh copy of the game folder, without a setting from an earlier run.
fresh() {
    rm -rf "$G"
    mkdir "$G"
    for entry in "$pristine"/* "$pristine"/.[!.]*; do
        [ -e "$entry" ] || continue
        case "${entry##*/}" in
            lexitura) ln "$entry" "$G/lexitura" 2>/dev/null || cp -a "$entry" "$G/lexitura" ;;
            lexitura-*.png) ;;
            *) cp -a "$entry" "$G/" ;;
        esac
    done
    rm -f "$G/sys/lang.cfg"
}

# Names, types, sizes, link targets and contents of everything in the folder.
manifest() {
    # The program itself is never written: its name and size are enough.
    (cd "$1" && find . -printf '%p %y %s %l\n' | LC_ALL=C sort &&
        find . -type f ! -path ./lexitura -exec md5sum {} + | LC_ALL=C sort)
}

snapshot() { manifest "$G" >"$work/before"; }
expect_files_unchanged() {
    manifest "$G" >"$work/after"
    cmp -s "$work/before" "$work/after" || fail "the game folder changed: $(diff "$work/before" "$work/after" | head -5)"
}

# run [env ...] -- args: the game in $G, headless unless the arguments say
# otherwise, with a timeout; status in $status, outputs in out.txt/err.txt.
run() {
    local environment=()
    while [ "$1" != "--" ]; do environment+=("$1"); shift; done
    shift
    (cd "$G" && env "${environment[@]}" timeout -k 2 20 ./lexitura "$@" >"$work/out.txt" 2>"$work/err.txt")
    status=$?
    [ "$status" -eq 124 ] && fail "hung (killed after 20 s)"
}

expect_status() { [ "$status" -eq "$1" ] || fail "status $status, expected $1 (stderr: $(head -c 300 "$work/err.txt"))"; }

# The first line of standard error, exactly; "" for nothing at all.
expect_message() {
    local first
    first="$(head -n 1 "$work/err.txt")"
    if [ -z "$1" ]; then
        [ -s "$work/err.txt" ] && fail "unexpected message: $first"
    else
        [ "$first" = "$1" ] || fail "message \"$first\", expected \"$1\""
    fi
}

# The game on a "full disk": no file may grow (the file size limit at 0).
# Its messages go through a pipe to a reader without the limit, or they
# could not be written either.
full_disk_run() {
    { (cd "$G" && ulimit -f 0 && exec timeout -k 2 20 ./lexitura "$@" 2>&1 >/dev/null); } | cat >"$work/err.txt"
    status=${PIPESTATUS[0]}
    [ "$status" -eq 124 ] && fail "hung (killed after 20 s)"
}

begin() {
    case_name="$1"
    checked=$((checked + 1))
}

# expect_end_after_signal PID SIGNAL STATUS: the game just sent SIGNAL must
# end within 3 s (else it is killed and the case fails) with STATUS.
expect_end_after_signal() {
    local pid="$1" signal="$2" expected="$3"
    for ((i = 0; i < 60; i++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$pid" 2>/dev/null; then
        fail "still running 3 s after $signal"
        kill -KILL "$pid"
    fi
    wait "$pid"
    status=$?
    expect_status "$expected"
}

# Presses a button on one frame and lets it go on the next, from frame 3 on.
script_of() {
    local frame=3
    for button in "$@"; do
        printf '%d %s\n%d\n' "$frame" "$button" $((frame + 1))
        frame=$((frame + 2))
    done
    printf '%d quit\n' $((frame + 2))
}
script_of CROSS CROSS >"$work/new-game.txt"                 # into a game: the premium table loads
script_of DOWN DOWN CROSS UP RIGHT CIRCLE >"$work/to-english.txt"  # options, language row, English, leave
script_of DOWN DOWN CROSS CIRCLE >"$work/leave-options.txt"        # options, leave unchanged

headless_cases() {
    # The trace of a clean run, for comparing runs that must look the same.
    fresh
    run -- --headless --script "$work/new-game.txt"
    [ "$status" -eq 0 ] || { echo "hardening test: a clean run fails ($status): $(cat "$work/err.txt")" >&2; exit 1; }
    cp "$work/out.txt" "$work/clean-trace.txt"

    # ---- Every file the game reads, replaced by what is not a usable file ----------

    # make_odd FORM PATH LIMIT: puts something that is not a usable file at PATH.
    make_odd() {
        rm -rf "$2"
        case "$1" in
            directory) mkdir "$2" ;;
            pipe) mkfifo "$2" ;;
            device) ln -s /dev/zero "$2" ;;
            dangling) ln -s "$work/nothing-here" "$2" ;;
            oversize) truncate -s $(($3 + 1)) "$2" ;;
        esac
    }

    # The reason the game gives for each form.
    reason_of() {
        case "$1" in
            directory) echo "is a directory" ;;
            pipe) echo "is a named pipe" ;;
            device) echo "is a device" ;;
            oversize) echo "is larger than $2" ;;
        esac
    }

    MiB=$((1024 * 1024))
    forms="directory pipe device dangling oversize"

    # Our data files: the load-failure box saying what is wrong, status 1.
    for entry in "sys/lang/dic.ita $((8 * MiB)) 8_MiB" "sys/lang/let.ita $MiB 1_MiB" "sys/lang/mnu.ita $MiB 1_MiB" \
        "sys/table.txt $MiB 1_MiB"; do
        read -r path limit shown <<<"$entry"
        for form in $forms; do
            begin "$path as a $form"
            fresh
            make_odd "$form" "$G/$path" "$limit"
            snapshot
            run -- --headless --script "$work/new-game.txt"
            expect_status 1
            if [ "$form" = dangling ]; then
                expect_message "Fatal error: Unable to locate the following file: $path"
            else
                expect_message "Fatal error: $path: $(reason_of "$form" "${shown/_/ }")"
            fi
            expect_files_unchanged
        done
    done

    # Pictures and the font keep their box and its text exactly, status 1.
    for form in $forms; do
        begin "img/table.png as a $form"
        fresh
        make_odd "$form" "$G/img/table.png" $((16 * MiB))
        snapshot
        run -- --headless
        expect_status 1
        expect_message "Fatal error: Unable to locate the following file: img/table.png"
        expect_files_unchanged

        begin "the font as a $form"
        fresh
        rm -rf "$work/fonts"
        mkdir "$work/fonts"
        make_odd "$form" "$work/fonts/DejaVuSans.ttf" $((32 * MiB))
        snapshot
        run LEXITURA_FONT_DIR="$work/fonts" -- --headless
        expect_status 1
        expect_message "Fatal error: Unable to locate the following file: flash0:/font/ltn0.pgf"
        expect_files_unchanged
    done

    # The setting: no setting (Italian, the clean trace), one line unless absent.
    for form in $forms; do
        begin "sys/lang.cfg as a $form"
        fresh
        make_odd "$form" "$G/sys/lang.cfg" 4096
        snapshot
        run -- --headless --script "$work/new-game.txt"
        expect_status 0
        if [ "$form" = dangling ]; then
            expect_message ""
        else
            expect_message "lexitura: ignoring sys/lang.cfg: $(reason_of "$form" "4 KiB")"
        fi
        cmp -s "$work/out.txt" "$work/clean-trace.txt" || fail "the trace differs from a clean Italian run"
        expect_files_unchanged
    done

    # The script: a refused command line, status 2.
    for form in $forms; do
        begin "the script as a $form"
        fresh
        make_odd "$form" "$work/script" $((16 * MiB))
        snapshot
        run -- --headless --script "$work/script"
        expect_status 2
        if [ "$form" = dangling ]; then
            expect_message "lexitura: cannot read the script \"$work/script\": No such file or directory"
        else
            expect_message "lexitura: cannot read the script \"$work/script\": $(reason_of "$form" "16 MiB")"
        fi
        expect_files_unchanged
        rm -rf "$work/script"
    done

    # ---- Closed standard streams, headless ---------------------------------------

    begin "headless, standard output closed"
    fresh
    snapshot
    (cd "$G" && timeout -k 2 20 ./lexitura --headless >&- 2>"$work/err.txt")
    status=$?
    expect_status 0
    expect_message ""
    expect_files_unchanged

    begin "headless, standard input closed"
    fresh
    run -- --headless <&-
    expect_status 0
    cmp -s "$work/out.txt" <(cd "$G" && ./lexitura --headless 2>/dev/null) || fail "the trace differs"

    begin "headless, standard error closed, a picture missing"
    fresh
    rm "$G/img/sel.png"
    snapshot
    (cd "$G" && timeout -k 2 20 ./lexitura --headless >"$work/out.txt" 2>&-)
    status=$?
    expect_status 1
    expect_files_unchanged

    # ---- Signals end every waiting loop through the normal exit --------------------

    # signal_case NAME SIGNAL STATUS: the game is in $G with script $work/wait.txt;
    # the signal goes once the start-up is over.
    signal_case() {
        begin "$1"
        (cd "$G" && exec ./lexitura --headless --script "$work/wait.txt" >"$work/out.txt" 2>"$work/err.txt") &
        local pid=$!
        pids+=("$pid")
        for ((i = 0; i < 200; i++)); do
            # The start-up's last line, or the box's message.
            grep -q '^ciao ' "$work/out.txt" 2>/dev/null && break
            grep -q '^Fatal error' "$work/err.txt" 2>/dev/null && break
            sleep 0.05
        done
        sleep 0.2
        kill -s "$2" "$pid"
        expect_end_after_signal "$pid" "$2" "$3"
    }

    # Runs that would last for ever: a quit far away.
    fresh
    echo "1000000000 quit" >"$work/wait.txt"
    signal_case "SIGTERM in the frame loop" TERM 0
    signal_case "SIGINT in the frame loop" INT 0
    signal_case "SIGHUP in the frame loop" HUP 0
    { script_of CROSS DOWN CROSS | head -n 6; echo "1000000000 quit"; } >"$work/wait.txt"
    signal_case "SIGTERM on the timed game's clock screen" TERM 0
    echo "1000000000 quit" >"$work/wait.txt"
    rm "$G/img/sel1.png"
    signal_case "SIGTERM in the load-failure box" TERM 1
    expect_message "Fatal error: Unable to locate the following file: img/sel1.png"

    # The trace into a pipe whose reader takes nothing: the write blocks, and
    # the quit signal still ends the game, with the status of a lost trace.
    for signal in TERM INT; do
        begin "SIG$signal while the trace waits on a full pipe"
        fresh
        rm -f "$work/trace-pipe"
        mkfifo "$work/trace-pipe"
        exec 7<>"$work/trace-pipe"  # a reader that never reads
        (cd "$G" && exec ./lexitura --headless --script "$work/wait.txt" >"$work/trace-pipe" 2>"$work/err.txt") &
        pid=$!
        pids+=("$pid")
        sleep 1
        kill -s "$signal" "$pid"
        expect_end_after_signal "$pid" "$signal" 4
        exec 7<&-
        expect_message "lexitura: the trace could not be written to standard output: its reader took no more of it before the quit"
    done

    # ---- What the game writes -----------------------------------------------------

    begin "the trace into a full disk"
    fresh
    snapshot
    (cd "$G" && timeout -k 2 20 ./lexitura --headless >/dev/full 2>"$work/err.txt")
    status=$?
    expect_status 4
    expect_message "lexitura: the trace could not be written to standard output: No space left on device"
    expect_files_unchanged

    begin "a picture into a missing folder"
    fresh
    run -- --headless --shot "1=$work/no-such-folder/shot.png"
    expect_status 4
    expect_message "lexitura: cannot write the picture $work/no-such-folder/shot.png: No such file or directory"

    begin "a picture over an old one on a full disk"
    fresh
    mkdir -p "$work/shots"
    echo "old picture" >"$work/shots/shot.png"
    full_disk_run --headless --shot "1=$work/shots/shot.png"
    expect_status 4
    expect_message "lexitura: cannot write the picture $work/shots/shot.png: File too large"
    [ "$(cat "$work/shots/shot.png")" = "old picture" ] || fail "the old picture was not kept"
    [ "$(ls -A "$work/shots")" = "shot.png" ] || fail "a temporary file was left: $(ls -A "$work/shots")"

    begin "a shot after the quit"
    fresh
    run -- --headless --shot "1=$work/shots/early.png" --shot "7=$work/shots/late.png"
    expect_status 0
    expect_message "lexitura: --shot 7: the run quits at frame 0, so frame 7 is never drawn and its picture never written"
    [ -f "$work/shots/early.png" ] || fail "the reachable shot was not written"

    begin "the setting on a full disk"
    fresh
    snapshot
    full_disk_run --headless --script "$work/leave-options.txt"
    expect_status 0
    expect_message "lexitura: cannot save the language setting in sys/lang.cfg: File too large"
    expect_files_unchanged

    begin "the setting on a full disk, an old one kept"
    fresh
    printf 1 >"$G/sys/lang.cfg"
    snapshot
    full_disk_run --headless --script "$work/leave-options.txt"
    expect_status 0
    expect_message "lexitura: cannot save the language setting in sys/lang.cfg: File too large"
    expect_files_unchanged

    begin "the setting as a link"
    fresh
    printf 0 >"$work/elsewhere.cfg"
    ln -s "$work/elsewhere.cfg" "$G/sys/lang.cfg"
    run -- --headless --script "$work/to-english.txt"
    expect_status 0
    expect_message ""
    [ "$(cat "$work/elsewhere.cfg")" = "0" ] || fail "the link's target was written"
    [ ! -L "$G/sys/lang.cfg" ] && [ "$(cat "$G/sys/lang.cfg")" = "1" ] || fail "the link was not replaced by the setting"

    # A pipe or a device where a picture or the setting goes is refused with
    # one line and left as it is; the nodes are the test's own (a device with
    # the null device's numbers, made as root), never the system's.
    make_node() {  # make_node KIND PATH
        rm -f "$2"
        case "$1" in
            pipe) mkfifo "$2" ;;
            device) mknod "$2" c 1 3 2>/dev/null ;;
        esac
    }
    for kind in pipe device; do
        case "$kind" in
            pipe) reason="is a named pipe, not a regular file" test_type=-p ;;
            device) reason="is a device, not a regular file" test_type=-c ;;
        esac
        begin "a picture onto a $kind"
        fresh
        if ! make_node "$kind" "$work/target"; then
            echo "hardening test: skipped \"$case_name\": no device node can be made here (not root)" >&2
            continue
        fi
        run -- --headless --shot "1=$work/target"
        expect_status 4
        expect_message "lexitura: cannot write the picture $work/target: $reason"
        test "$test_type" "$work/target" || fail "the $kind was replaced"
        [ -z "$(find "$work" -maxdepth 1 -name '.target.*')" ] || fail "a temporary file was left"

        begin "the setting onto a $kind"
        fresh
        make_node "$kind" "$G/sys/lang.cfg"
        run -- --headless --script "$work/to-english.txt"
        expect_status 0
        expect_message "lexitura: ignoring sys/lang.cfg: ${reason%%, *}"
        grep -qxF "lexitura: cannot save the language setting in sys/lang.cfg: $reason" "$work/err.txt" ||
            fail "no line about the setting that could not be saved"
        test "$test_type" "$G/sys/lang.cfg" || fail "the $kind was replaced"
    done

    begin "a language that cannot load, then a clean start"
    fresh
    printf 0 >"$G/sys/lang.cfg"
    rm "$G/sys/lang/dic.eng"
    snapshot
    run -- --headless --script "$work/to-english.txt"
    expect_status 1
    expect_message "Fatal error: Unable to locate the following file: sys/lang/dic.eng"
    expect_files_unchanged
    run -- --headless --script "$work/new-game.txt"
    expect_status 0
    expect_message ""
    cmp -s "$work/out.txt" "$work/clean-trace.txt" || fail "the next start is not the clean Italian run"

    # A read-only game folder needs a read-only mount (root ignores permission
    # bits); a private mount namespace gives one where the system allows it.
    begin "a read-only game folder"
    fresh
    snapshot
    if unshare -m true 2>/dev/null; then
        unshare -m bash -c '
            mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" || exit 99
            cd "$1" && timeout -k 2 20 ./lexitura --headless --script "$2" --shot "1=$1/shot.png" >/dev/null 2>"$3"
        ' _ "$G" "$work/to-english.txt" "$work/err.txt"
        status=$?
        if [ "$status" -eq 99 ]; then
            echo "hardening test: skipped \"$case_name\": a read-only bind mount is not allowed here" >&2
        else
            expect_status 4
            expect_message "lexitura: cannot write the picture $G/shot.png: Read-only file system"
            expect_files_unchanged
            # The setting goes to the player's own folder instead.
            [ "$(cat "$XDG_CONFIG_HOME/lexitura/lang.cfg" 2>/dev/null)" = "1" ] ||
                fail "the setting did not reach the player's folder"
        fi
    else
        echo "hardening test: skipped \"$case_name\": no private mount namespace here (unshare -m refused)" >&2
    fi

    begin "the game holds no test seam"
    grep -q LEXITURA_TEST_ "$game" && fail "the game names a test seam's variable"

    # ---- The command line -----------------------------------------------------------

    begin "--time beyond its bound"
    fresh
    run -- --headless --time 9223372036854775807
    expect_status 2
    expect_message "lexitura: --time wants whole seconds from -999999999999999 to 999999999999999, not \"9223372036854775807\""

    begin "--time at its bound, a second of frames"
    echo "120 quit" >"$work/second.txt"
    run -- --headless --time 999999999999999 --script "$work/second.txt"
    expect_status 0

    begin "a relative --shot after the current folder was deleted"
    mkdir "$work/gone"
    (cd "$work/gone" && rmdir "$work/gone" && timeout -k 2 20 "$G/lexitura" --headless --shot 0=x.png >"$work/out.txt" 2>"$work/err.txt")
    status=$?
    expect_status 2
    expect_message "lexitura: --shot 0=x.png: the current folder cannot be found (No such file or directory); give the picture's full path"
}

# ---- In a window --------------------------------------------------------------

window_cases() {
    export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
    # window_case NAME SIGNAL STATUS REDIRECTIONS...: the window appears, the
    # signal goes, the game ends promptly with STATUS.
    window_case() {
        begin "$1"
        local signal="$2" expected="$3"
        shift 3
        (cd "$G" && eval "exec ./lexitura $*") &
        local pid=$!
        pids+=("$pid")
        local shown=""
        for ((i = 0; i < 150; i++)); do
            if xdotool search --pid "$pid" >/dev/null 2>&1 || xdotool search --name '^Lexitura' >/dev/null 2>&1; then
                shown=1
                break
            fi
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        [ -n "$shown" ] || fail "no window appeared"
        sleep 0.5
        kill -s "$signal" "$pid" 2>/dev/null
        expect_end_after_signal "$pid" "$signal" "$expected"
    }
    fresh
    window_case "window, standard output closed, SIGTERM in the frame loop" TERM 0 '>&- 2>"$work/err.txt"'
    expect_message ""
    rm "$G/img/sel.png"
    window_case "window, standard error closed, SIGINT in the load-failure box" INT 1 '>/dev/null 2>&-'
    fresh
    window_case "window, standard input closed, SIGHUP in the frame loop" HUP 0 '<&- >/dev/null 2>"$work/err.txt"'
    # The shipped game has no test seams: a quit frame of 0 and a pipe as the
    # virtual controller's file change nothing.
    fresh
    mkfifo "$work/pad-pipe"
    LEXITURA_TEST_QUIT_FRAME=0 LEXITURA_TEST_PAD="$work/pad-pipe" LEXITURA_TEST_FRAME_TIMES=1 \
        window_case "window, the test seams' variables set, SIGTERM in the frame loop" TERM 0 '>/dev/null 2>"$work/err.txt"'
    expect_message ""
}

if [ -n "${LEXITURA_HARDENING_WINDOW:-}" ]; then
    # Inside the virtual display: the window cases alone.
    window_cases
elif [ -n "${LEXITURA_HARDENING_SKIP_WINDOW:-}" ]; then
    headless_cases
else
    headless_cases
    if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
        # The window cases in a fresh virtual display of their own.
        LEXITURA_HARDENING_WINDOW=1 timeout 120 "$(dirname "$0")/../scripts/with-display.sh" 1280x800 \
            bash "$0" "$game" || failures=$((failures + 1))
    else
        echo "hardening test: skipped the window cases: Xvfb or xdotool is missing" >&2
    fi
fi

if [ "$failures" -gt 0 ]; then
    echo "hardening test: $failures of $checked cases failed" >&2
    exit 1
fi
echo "hardening test: passed ($checked cases${LEXITURA_HARDENING_WINDOW:+ in a window})"
