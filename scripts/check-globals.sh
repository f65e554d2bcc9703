#!/usr/bin/env bash
# Counts the mutable namespace-scope variables (function-local statics
# included) of game/, lang/, opponent/ and shell/: every object of the
# built libraries in a writable data section (.data, .bss, thread-local),
# the compiler's own (guards, exception tables, iostream's init) aside. The
# program's state is a Session (shell/session.h), passed down; what is left
# process-wide is listed in scripts/process-wide.txt, which may only shrink:
# a variable not on the list fails the check, and so does a listed one that
# is gone (take it off the list).
#   scripts/check-globals.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
list=scripts/process-wide.txt
found=$(mktemp)
trap 'rm -f "$found"' EXIT
# An archive names its objects by file name alone; a layer's sources may sit
# in subfolders (shell/panel/...), so each name is mapped back to its path.
declare -A source_path
for layer in lang game opponent shell; do
  while IFS= read -r path; do
    source_path[$layer/${path##*/}]=$path
  done < <(find "$layer" -name '*.cpp')
done
for layer in lang game opponent shell; do
  archive=$build/lib/$layer/liblexitura_$layer.a
  [ -f "$archive" ] || { echo "check-globals: $archive is not built" >&2; exit 2; }
  objdump -t "$archive" | awk -v layer="$layer" '
    / file format / { object = $1; sub(/\.cpp\.o:$/, ".cpp", object); next }
    / O / && ($0 ~ /[ \t]\.(bss|data|tbss|tdata)[ .\t]/) && $0 !~ /\.data\.rel\.ro/ { print layer "/" object "\t" $NF }'
done | grep -v -P '\t(_ZGV|DW\.ref\.|_ZStL8__ioinit|\.|__)' |
  while IFS=$'\t' read -r object symbol; do
    name=$(c++filt "$symbol")
    # A variable of a header (external, the same in every object that
    # includes it) is named once, without its object.
    case "$symbol" in
      _ZN12_GLOBAL__N_* | _ZZ*) echo "${source_path[$object]:-$object}: $name" ;;
      *) echo "(header): $name" ;;
    esac
  done | sort -u >"$found"
new=$(grep -vxF -f <(grep -v '^#' "$list" | sed '/^$/d') "$found" || true)
gone=$(grep -v '^#' "$list" | sed '/^$/d' | grep -vxF -f "$found" || true)
status=0
if [ -n "$new" ]; then
  echo "check-globals: mutable variables outside the Session, not on $list:" >&2
  echo "$new" | sed 's/^/  /' >&2
  echo "  (make them a field of a record the Session holds and pass it down)" >&2
  status=1
fi
if [ -n "$gone" ]; then
  echo "check-globals: on $list but gone (take them off the list):" >&2
  echo "$gone" | sed 's/^/  /' >&2
  status=1
fi
[ "$status" -eq 0 ] && echo "check-globals: $(wc -l <"$found") process-wide variables, all on the list"
exit "$status"
