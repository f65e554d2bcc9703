#!/usr/bin/env bash
# An installed game in a read-only place: `cmake --install` into a temporary
# DESTDIR, the tree moved elsewhere, the data folder made unwritable, HOME
# and XDG_CONFIG_HOME in a temporary folder. The options screen's language
# choice must survive a restart through the user's own file, and the data
# folder must be left exactly as installed.
#
# Unwritable for real: root ignores permission bits, so as root the game is
# run as the user "nobody" (setpriv), for whom the root-owned tree is
# read-only; as anyone else the data folder's write bits are taken away.
# Either way the test first checks that its own user cannot create a file
# there, so it never passes on a folder that was in fact writable.
set -euo pipefail

build=${1:?usage: install_test.sh <build folder>}
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null || true; rm -rf "$work"' EXIT
chmod 755 "$work"

fail() { echo "install test: $*" >&2; exit 1; }

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr > /dev/null
mkdir "$work/moved"
mv "$work/stage/usr" "$work/moved/usr"
game="$work/moved/usr/games/lexitura"
data="$work/moved/usr/share/games/lexitura"
[ -x "$game" ] || fail "no executable at usr/games/lexitura"
[ -f "$data/sys/lang/dic.ita" ] && [ -f "$data/img/table.png" ] || fail "the data is not under usr/share/games/lexitura"

# A setting shipped in the folder, which the player's own file must beat.
printf 0 > "$data/sys/lang.cfg"

home="$work/home"
mkdir -p "$home"
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv > /dev/null || fail "setpriv (util-linux) is needed to run as nobody"
  chown -R nobody "$home"
  as_player() { setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }
else
  chmod -R a-w "$data"
  as_player() { "$@"; }
fi
if as_player sh -c ": > '$data/sys/probe'" 2> /dev/null; then
  fail "the data folder is still writable; the test cannot make it read-only here"
fi

before=$(find "$data" -printf '%P %s %T@ %m\n' | sort; md5sum "$data/sys/lang.cfg")

script="$work/options.script"
cat > "$script" << 'SCRIPT'
3 DOWN
4
5 DOWN
6
7 CROSS     # the options screen
8
9 UP        # the language row
10
11 RIGHT    # eng
12
13 CIRCLE   # leave: save and load
14
16 quit
SCRIPT
chmod 644 "$script"

run() {  # run <stdout file> <stderr file> [env assignments] -- [game options]
  local out=$1 err=$2
  shift 2
  local assignments=()
  while [ "$1" != "--" ]; do assignments+=("$1"); shift; done
  shift
  as_player env -i PATH=/usr/bin:/bin "${assignments[@]}" "$game" --headless "$@" > "$out" 2> "$err"
}

# XDG_CONFIG_HOME given: the choice goes there.
run "$work/out1" "$work/err1" HOME="$home" XDG_CONFIG_HOME="$home/xdg" -- --script "$script" \
  || fail "the first run failed: $(cat "$work/err1")"
grep -qx 'ciao 1' "$work/out1" || fail "the first run did not start in Italian"
[ -s "$work/err1" ] && fail "the first run complained: $(cat "$work/err1")"
[ "$(cat "$home/xdg/lexitura/lang.cfg" 2> /dev/null)" = 1 ] || fail "no 1 in \$XDG_CONFIG_HOME/lexitura/lang.cfg"

# The restart takes English from the user's file, over the folder's 0.
run "$work/out2" "$work/err2" HOME="$home" XDG_CONFIG_HOME="$home/xdg" -- \
  || fail "the restart failed: $(cat "$work/err2")"
grep -qx 'ciao 0' "$work/out2" || fail "the restart did not come back in English"

# No XDG_CONFIG_HOME: ~/.config/lexitura.
run "$work/out3" "$work/err3" HOME="$home" -- --script "$script" || fail "the run with HOME alone failed"
[ "$(cat "$home/.config/lexitura/lang.cfg" 2> /dev/null)" = 1 ] || fail "no 1 in ~/.config/lexitura/lang.cfg"

after=$(find "$data" -printf '%P %s %T@ %m\n' | sort; md5sum "$data/sys/lang.cfg")
[ "$before" = "$after" ] || fail "the data folder changed: $(diff <(echo "$before") <(echo "$after"))"
echo "install test: passed"
