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
