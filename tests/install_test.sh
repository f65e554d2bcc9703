#!/usr/bin/env bash
# An installed game in a read-only place: `cmake --install` into a temporary
# DESTDIR, the tree moved elsewhere, the data folder made unwritable, HOME
# and XDG_CONFIG_HOME in a temporary folder. The options screen's language
# choice must survive a restart through the user's own file, and the data
# folder must be left exactly as installed. The install holds the data the
# build staged and nothing a run of the build's own game left beside it.
#
# Unwritable for real: root ignores permission bits, so as root the game is
# run as the user "nobody" (setpriv), for whom the root-owned tree is
# read-only; as anyone else the data folder's write bits are taken away.
# Either way the test first checks that its own user cannot create a file
# there, so it never passes on a folder that was in fact writable.
set -euo pipefail

build=${1:?usage: install_test.sh <build folder>}
work=$(mktemp -d)
# What the test leaves in the build's game folder, taken away again.
planted=()
unplant() {
  local k
  for ((k = ${#planted[@]} - 1; k >= 0; k--)); do
    if [ -d "${planted[k]}" ]; then rmdir "${planted[k]}" 2> /dev/null || true; else rm -f "${planted[k]}"; fi
  done
}
trap 'unplant; chmod -R u+w "$work" 2>/dev/null || true; rm -rf "$work"' EXIT
chmod 755 "$work"

fail() { echo "install test: $*" >&2; exit 1; }

# What a run of the build's own game (make play) leaves in its folder, the
# player's: a kept game, a record, a file moved aside, a killed write's
# temporary file, a screenshot. None of it may go into an install. Only
# what is missing is made (a developer's own games stay as they are), and
# nothing another test reads from the folder: the settings in sys/ are
# covered by the install holding exactly the staged files.
plant() {  # plant <path under the game folder>
  local path="$build/game/$1" folder
  [ -e "$path" ] && return 0
  folder=$(dirname "$path")
  local missing=()
  while [ ! -d "$folder" ]; do missing=("$folder" "${missing[@]}"); folder=$(dirname "$folder"); done
  for folder in "${missing[@]}"; do mkdir "$folder" && planted+=("$folder"); done
  printf 'a player%s own file\n' "'s" > "$path" && planted+=("$path")
}
player_files=(state/kept-game.txt state/kept-game.txt.bad-1 state/.kept-game.txt.Xy12Ab
  state/records/game-20270104-093000.txt state/records/.game-20270104-093000.txt.Cd34Ef
  lexitura-20270104-093000.png)
for name in "${player_files[@]}"; do plant "$name"; done

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr > /dev/null
unplant
planted=()
staged="$build/game-data-files.txt"
[ -s "$staged" ] || fail "no list of the staged data at $staged"
if grep -E '(^|/)(lang|panel)\.cfg$|^state/|(^|/)\.|^lexitura-' "$staged"; then
  fail "the list of the staged data names a player's file"
fi
installed_data=$(cd "$work/stage/usr/share/games/lexitura" && find . ! -type d | sed 's|^\./||' | sort)
[ "$installed_data" = "$(sort "$staged")" ] \
  || fail "the installed data is not the staged files: $(diff <(echo "$installed_data") <(sort "$staged"))"
for name in "${player_files[@]}"; do
  [ -e "$work/stage/usr/share/games/lexitura/$name" ] && fail "the install carries the player's $name"
done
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
