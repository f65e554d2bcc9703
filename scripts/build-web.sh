#!/usr/bin/env bash
# Builds the game for a browser into build-web/site/ (the page, its code,
# the packed data, the icon and the manifest), and the same program for node
# into build-web/wasm/node/ (for the tests). Installs what it needs first.
#   scripts/build-web.sh           (--libs: only the packages and the libraries)
# LEXITURA_NATIVE_BUILD names a native build folder to take the data from
# (default build-web/native, configured here); LEXITURA_WEB_OUT the output
# folder (default build-web); LEXITURA_WEB_LIBS the cache of the three
# libraries built for WebAssembly (default ~/.cache/lexitura/web-libs: the
# same for every build and every checkout, so it outlives them).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --web

out=$(realpath -m "${LEXITURA_WEB_OUT:-build-web}")
native=${LEXITURA_NATIVE_BUILD:-$out/native}
cache_home=${XDG_CACHE_HOME:-${HOME:+$HOME/.cache}}
# With no home at all, the cache stays beside the build.
libs=${LEXITURA_WEB_LIBS:-${cache_home:-$PWD/build-web-libs}/lexitura/web-libs}
jobs=$(nproc)
export NODE_PATH=/usr/share/nodejs
if [ "${1:-}" = "--libs" ]; then
  exec scripts/web-libs.sh "$libs"
fi

# The data (dictionaries, pictures) and the icons come from the native tools.
if [ ! -f "$native/CMakeCache.txt" ]; then
  cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEXITURA_TESTS=OFF >/dev/null
fi
cmake --build "$native" -j "$jobs" --target lexitura game_data make_icons meaning_tables

scripts/web-libs.sh "$libs"

emcmake cmake -S . -B "$out/wasm" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DWEB_LIBS="$(realpath "$libs")/prefix" >/dev/null
cmake --build "$out/wasm" -j "$jobs"

# What the page packs: the game folder's data as /game, the two faces as /fonts.
stage=$out/stage
rm -rf "$stage"
mkdir -p "$stage/game" "$stage/fonts"
# The files the build staged, by name: nothing a run of the native game
# left in its folder (settings, a kept game, records) goes into the page.
while IFS= read -r name; do
  mkdir -p "$stage/game/$(dirname "$name")"
  cp "$native/game/$name" "$stage/game/$name"
done < "$native/game-data-files.txt"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf "$stage/fonts/"

site=$out/site
rm -rf "$site"
mkdir -p "$site"
# Packed from the site folder under its own name, so that the package names
# no folder of this machine; its random id becomes the data's hash, so the
# same tree always gives the same files.
(cd "$site" && python3 /usr/share/emscripten/tools/file_packager.py lexitura.data \
  --preload "$stage/game@/game" "$stage/fonts@/fonts" --js-output=lexitura-data.js --no-node >/dev/null 2>&1) ||
  { echo "web: packing the data failed" >&2; exit 1; }
data_hash=$(sha256sum "$site/lexitura.data" | cut -c1-32)
sed -i -E "s/(\"package_uuid\": \")[^\"]*\"/\1$data_hash\"/" "$site/lexitura-data.js"
grep -q "\"package_uuid\": \"$data_hash\"" "$site/lexitura-data.js" ||
  { echo "web: the data package's id was not replaced" >&2; exit 1; }
cp "$out/wasm/page/lexitura.js" "$out/wasm/page/lexitura.wasm" "$site/"
# The word meanings: beside the page, fetched when a player first needs one,
# never with the first visit.
cp "$native/meanings/meanings.ita" "$native/meanings/meanings.eng" "$site/"
cp web/index.html web/lexitura-files.js web/lexitura-site-files.js web/lexitura-layout.js web/lexitura-page.js web/lexitura.css web/sw.js web/manifest.webmanifest "$site/"
icons=$out/icons
"$native/tools/make_icons" sys/table.txt "$icons" lexitura >/dev/null
cp "$icons/hicolor/256x256/apps/lexitura.png" "$site/icon-256.png"
cp "$icons/hicolor/128x128/apps/lexitura.png" "$site/icon-128.png"

# The build's name, from the files' contents alone: the service worker keeps
# one cache a build, so a new build replaces the old files at once, and a
# rebuild of the same tree keeps the name (and the players' copies).
version=$(cat "$site"/lexitura.js "$site"/lexitura.wasm "$site"/lexitura.data "$site"/lexitura-data.js \
  "$site"/index.html "$site"/lexitura-files.js "$site"/lexitura-site-files.js "$site"/lexitura-layout.js "$site"/lexitura-page.js "$site"/lexitura.css "$site"/manifest.webmanifest \
  "$site"/icon-*.png "$site"/meanings.* | sha256sum | cut -c1-16)
sed -i "s/@BUILD_VERSION@/$version/" "$site/sw.js"
echo "web: built $site (build $version)" >&2
