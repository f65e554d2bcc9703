#!/usr/bin/env bash
# Names every include that runs upward through the layers. A file of one
# layer may include its own folder and the folders below it:
#   platform 0, core 1, lang 2, game 3, opponent 4, net 5, shell 6.
# The build refuses such an include too (cmake/Layers.cmake); this check says
# which line it is without building. Exit 1 when any is found.
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(platform core lang game opponent net shell)
declare -A rank
for index in "${!layers[@]}"; do rank[${layers[$index]}]=$index; done

found=0
for layer in "${layers[@]}"; do
  [ -d "$layer" ] || continue
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]+"([a-z_]+)\/.*/\1/' <<<"${rest#*:}")
    [ -n "${rank[$target]+set}" ] || continue
    if [ "${rank[$target]}" -gt "${rank[$layer]}" ]; then
      echo "$file:$line: $layer (layer ${rank[$layer]}) includes $target (layer ${rank[$target]})"
      found=1
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[a-z_]+/' "$layer" --include='*.h' --include='*.cpp' || true)
done

if [ "$found" -ne 0 ]; then
  echo "check-layers: includes above run upward; move what they need down a layer" >&2
  exit 1
fi
echo "check-layers: every include runs down the layers"

# Inside shell/, two parts (a header and its source: a path without its
# ending) never include each other, and headers never include one another
# in a loop: the record both sides need goes into a header of its own
# beneath them. shell/session.h is the one aggregate (every part's record,
# and the parts' operations take the Session), so its includes are no loop.
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"shell/[a-z_/]+\.h"' shell --include='*.h' --include='*.cpp' |
  sed -E 's/^([^:]+):[0-9]+:.*"([a-z_/]+)\.h"$/\1 \2/' |
  awk '{ part = $1; sub(/\.(h|cpp)$/, "", part); if (part != $2) print $1, part, $2 }' >"$edges"
loops=$(awk '
  !(($2 " " $3) in file) { file[$2 " " $3] = $1 }
  END {
    for (pair in file) {
      split(pair, p, " ")
      back = p[2] " " p[1]
      if (p[1] < p[2] && (back in file) && p[1] != "shell/session" && p[2] != "shell/session")
        print "  " p[1] " and " p[2] " (" file[pair] ", " file[back] ")"
    }
  }' "$edges" | sort)
header_loop=$(awk '$1 ~ /\.h$/ { print $2, $3 }' "$edges" | tsort 2>&1 >/dev/null |
  grep -v 'input contains a loop' | sed 's/^tsort: /  /' || true)
if [ -n "$loops" ]; then
  echo "check-layers: these parts of shell/ include each other; move the record they share beneath both:" >&2
  echo "$loops" >&2
fi
if [ -n "$header_loop" ]; then
  echo "check-layers: these headers of shell/ include one another in a loop:" >&2
  echo "$header_loop" >&2
fi
[ -z "$loops$header_loop" ] || exit 1
echo "check-layers: no two parts of shell/ include each other"
