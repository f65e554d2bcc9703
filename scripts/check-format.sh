#!/usr/bin/env bash
# Checks that every C++ file of the project is formatted as .clang-format
# says; names the files that are not, with the first lines that would
# change. Formats nothing: `clang-format -i FILE` does that.
#   scripts/check-format.sh [FILE...]   (default: every tracked .cpp and .h)
set -euo pipefail
cd "$(dirname "$0")/.."

format=$(command -v clang-format || command -v clang-format-14 || true)
if [ -z "$format" ]; then
  echo "clang-format is missing: run scripts/install-deps.sh --test" >&2
  exit 1
fi

if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
fi

unformatted=()
for file in "${files[@]}"; do
  if ! "$format" --style=file "$file" | cmp -s "$file" -; then
    unformatted+=("$file")
  fi
done

if [ ${#unformatted[@]} -eq 0 ]; then
  echo "check-format: ${#files[@]} files formatted"
  exit 0
fi
for file in "${unformatted[@]}"; do
  echo "== $file"
  "$format" --style=file "$file" | diff -u "$file" - | sed -n '3,12p' || true
done
echo "check-format: ${#unformatted[@]} of ${#files[@]} files need clang-format -i" >&2
exit 1
