#!/usr/bin/env bash
# Makes the Debian package from a finished build folder (CPack, which reuses
# that build) and checks it: the files it must hold, the dependencies worked
# out from the libraries, lintian with no error, and the menu entry and
# AppStream metadata accepted by their validators.
set -euo pipefail

build=${1:?usage: check-package.sh <build folder>}
fail() { echo "package check: $*" >&2; exit 1; }

rm -rf "$build/package"
(cd "$build" && cpack -G DEB > package.log 2>&1) || fail "cpack failed: $(cat "$build/package.log")"
deb=$(ls "$build"/package/lexitura_*.deb)
echo "package: $deb"

contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
expected=(
  ./usr/games/lexitura
  ./usr/share/games/lexitura/sys/table.txt
  ./usr/share/games/lexitura/sys/lang/dic.ita
  ./usr/share/games/lexitura/sys/lang/dic.eng
  ./usr/share/games/lexitura/sys/lang/let.ita
  ./usr/share/games/lexitura/sys/lang/mnu.eng
  ./usr/share/games/lexitura/sys/lang/rul.ita
  ./usr/share/games/lexitura/sys/lang/rul.eng
  ./usr/share/games/lexitura/img/table.png
  ./usr/share/games/lexitura/img/sel.png
  ./usr/share/games/lexitura/img/sel1.png
  ./usr/share/games/lexitura/img/0.png
  ./usr/share/applications/org.lexitura.Lexitura.desktop
  ./usr/share/metainfo/org.lexitura.Lexitura.metainfo.xml
  ./usr/share/man/man6/lexitura.6.gz
  ./usr/share/doc/lexitura/copyright
  ./usr/share/doc/lexitura/changelog.gz
)
for size in 16 24 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/org.lexitura.Lexitura.png")
done
for path in "${expected[@]}"; do
  grep -qxF "$path" <<< "$contents" || fail "$path is missing from the package"
done
if grep -E '/(lang|panel)\.cfg$|/lexitura-[0-9]+\.png$|/state/|/kept-game\.txt|\.bad-[0-9]+$' <<< "$contents"; then
  fail "the package holds a player's setting, game or screenshot"
fi
# The game's data is what the build staged, by name, and nothing else.
packaged_data=$(sed -n 's|^\./usr/share/games/lexitura/\(.*[^/]\)$|\1|p' <<< "$contents" | sort)
[ "$packaged_data" = "$(sort "$build/game-data-files.txt")" ] \
  || fail "the package's game data is not the staged files: $(diff <(echo "$packaged_data") <(sort "$build/game-data-files.txt"))"

depends=$(dpkg-deb --field "$deb" Depends)
for library in libsdl2-2.0-0 libpng16-16 libfreetype6 fonts-dejavu-core; do
  grep -q "$library" <<< "$depends" || fail "Depends lacks $library: $depends"
done

suggests=$(dpkg-deb --field "$deb" Suggests)
for dictionary in wordnet-base dict-freedict-ita-eng; do
  grep -q "$dictionary" <<< "$suggests" || fail "Suggests lacks $dictionary: $suggests"
done

# Every finding is shown; only errors fail the check.
lintian_status=0
lintian_output=$(lintian --fail-on error "$deb" 2>&1) || lintian_status=$?
grep -v 'running with root privileges' <<< "$lintian_output" || true
[ "$lintian_status" -eq 0 ] || fail "lintian reports errors"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
desktop-file-validate "$unpacked/usr/share/applications/org.lexitura.Lexitura.desktop" \
  || fail "desktop-file-validate refuses the menu entry"
appstreamcli validate --no-net "$unpacked/usr/share/metainfo/org.lexitura.Lexitura.metainfo.xml" > /dev/null \
  || fail "appstreamcli refuses the metadata"
echo "package check: passed"
