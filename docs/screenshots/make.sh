#!/usr/bin/env bash
# Rebuilds the README's pictures with the game's own headless run: two
# players open with SOLE and SALE (the button script arranges each rack,
# sets the move and commits it).
# Usage: docs/screenshots/make.sh [path/to/build/game/lexitura]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
game="${1:-$here/../../build/game/lexitura}"
"$game" --headless --script "$here/two-openings.script" \
  --shot 3="$here/title.png" \
  --shot 195="$here/rack-panel.png" \
  --shot 217="$here/board.png" \
  --shot 227="$here/joker-panel.png" >/dev/null
echo "pictures written to $here"
