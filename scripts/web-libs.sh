#!/usr/bin/env bash
# Builds zlib, libpng, FreeType and libsodium for WebAssembly from Debian's
# source packages, into a cache folder that later builds reuse as it is.
#   scripts/web-libs.sh CACHE_DIR
# The sources come through apt (which checks every file against the signed
# archive's checksums) with a sources list and state folders of our own:
# nothing of the system's apt set-up is changed.
set -euo pipefail

cache=$(realpath -m "${1:?usage: scripts/web-libs.sh CACHE_DIR}")
prefix=$cache/prefix
stamp=$prefix/.built
packages=(zlib libpng1.6 freetype)
# A change of this line rebuilds the cache (new options, another package).
recipe="v2 ${packages[*]}"

# libsodium has a stamp of its own: adding it to a cache of the other three
# builds it alone.
sodium_stamp=$prefix/.built-sodium
sodium_recipe="v1 libsodium"
built() { [ -f "$1" ] && [ "$(cat "$1")" = "$2" ]; }

if built "$stamp" "$recipe" && built "$sodium_stamp" "$sodium_recipe"; then
  exit 0
fi

mkdir -p "$cache"
# Every build of every checkout shares the cache: one builds, the others
# wait for it and find it built.
exec 9>"$cache/.lock"
flock 9
if built "$stamp" "$recipe" && built "$sodium_stamp" "$sodium_recipe"; then
  exit 0
fi

export NODE_PATH=/usr/share/nodejs
work=$cache/work
rm -rf "$work"
mkdir -p "$work"
if built "$stamp" "$recipe"; then
  packages=()
else
  rm -rf "$prefix"
fi
mkdir -p "$prefix"
fetched=("${packages[@]}" libsodium)

# The machine's own archive, as a source archive: its stanzas with
# "Types: deb-src". The security archive comes first when it offers the
# sources; a mirror that does not falls back on the main one.
apt_state=$cache/apt
source_list() {
  local skip_security=$1
  mkdir -p "$apt_state/parts" "$apt_state/lists/partial" "$apt_state/cache/archives/partial"
  rm -f "$apt_state/parts/"*
  local from
  for from in /etc/apt/sources.list.d/*.sources; do
    [ -f "$from" ] || continue
    awk -v skip="$skip_security" 'BEGIN { RS = ""; ORS = "\n\n" }
      /(^|\n)Types:[^\n]*deb/ && !(skip && /security/) { print }' "$from" |
      sed -E 's/^Types:.*$/Types: deb-src/' >"$apt_state/parts/$(basename "$from")"
  done
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | { if [ "$skip_security" = 1 ]; then grep -v security; else cat; fi; } |
      sed 's/^deb /deb-src /' >"$apt_state/parts/list.list" || true
  fi
}
apt_private() {
  apt-get -q -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_state/parts" \
    -o Dir::State::Lists="$apt_state/lists" -o Dir::Cache="$apt_state/cache" \
    -o APT::Sandbox::User="$(id -un)" "$@"
}
fetch_sources() {
  source_list "$1"
  apt_private update >/dev/null
  (cd "$work" && apt_private source "${fetched[@]}")
}
echo "web-libs: fetching the Debian sources of ${fetched[*]}" >&2
if ! fetch_sources 0 >"$work/fetch.log" 2>&1; then
  rm -rf "${work:?}"/*
  fetch_sources 1 >"$work/fetch.log" 2>&1 || { cat "$work/fetch.log" >&2; exit 1; }
fi

source_dir() { find "$work" -mindepth 1 -maxdepth 1 -type d -name "$1-*" | head -n 1; }
build() {
  local name=$1
  shift
  local from
  from=$(source_dir "$name")
  echo "web-libs: building $(basename "$from")" >&2
  emcmake cmake -S "$from" -B "$work/build-$name" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$work/build-$name.log" 2>&1 ||
    { cat "$work/build-$name.log" >&2; exit 1; }
  cmake --build "$work/build-$name" -j "$(nproc)" --target install >>"$work/build-$name.log" 2>&1 ||
    { tail -n 40 "$work/build-$name.log" >&2; exit 1; }
}

build_base() {
  # zlib's CMake build wants the Windows resource file Debian's source leaves
  # out: its few C files are compiled as they are.
  zlib_from=$(source_dir zlib)
  echo "web-libs: building $(basename "$zlib_from")" >&2
  mkdir -p "$work/build-zlib" "$prefix/include" "$prefix/lib"
  (
    cd "$work/build-zlib"
    for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees \
      uncompr zutil; do
      emcc -O2 -DHAVE_UNISTD_H -DHAVE_STDARG_H -c "$zlib_from/$c.c" -o "$c.o"
    done
    emar rcs "$prefix/lib/libz.a" ./*.o
  )
  cp "$zlib_from/zlib.h" "$zlib_from/zconf.h" "$prefix/include/"
  build libpng1.6 -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DSKIP_INSTALL_PROGRAMS=ON \
    -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DM_LIBRARY=
  # FreeType's own copy of zlib would clash with the real one at the link.
  build freetype -DFT_REQUIRE_ZLIB=ON -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a" \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON

  echo "$recipe" >"$stamp"
}

# libsodium: Debian's source has no configure script (it is made with the
# autotools), so its C files are compiled as they are, as zlib's: no
# assembly, no threads, the portable code; the browser's
# crypto.getRandomValues (node's crypto) is its randomness.
build_sodium() {
  local from
  from=$(source_dir libsodium)
  echo "web-libs: building $(basename "$from")" >&2
  local include=$from/src/libsodium/include
  sed -e 's/@VERSION@/1.0.18/' -e 's/@SODIUM_LIBRARY_VERSION_MAJOR@/10/' -e 's/@SODIUM_LIBRARY_VERSION_MINOR@/3/' \
    -e 's/@SODIUM_LIBRARY_MINIMAL_DEF@//' "$include/sodium/version.h.in" >"$include/sodium/version.h"
  mkdir -p "$work/build-libsodium" "$prefix/include" "$prefix/lib"
  export SODIUM_INCLUDE=$include SODIUM_SOURCE=$from/src/libsodium SODIUM_OBJECTS=$work/build-libsodium
  (cd "$SODIUM_SOURCE" && find . -name '*.c' | sort) | xargs -P "$(nproc)" -n 1 sh -c \
    'emcc -O2 -DCONFIGURED=1 -DNATIVE_LITTLE_ENDIAN=1 -I"$SODIUM_INCLUDE/sodium" -c "$SODIUM_SOURCE/$0" \
      -o "$SODIUM_OBJECTS/$(echo "${0#./}" | tr / _).o"' ||
    { echo "web-libs: libsodium did not build" >&2; exit 1; }
  rm -f "$prefix/lib/libsodium.a"
  emar rcs "$prefix/lib/libsodium.a" "$work/build-libsodium"/*.o
  cp -r "$include/sodium.h" "$include/sodium" "$prefix/include/"
  echo "$sodium_recipe" >"$sodium_stamp"
}

if [ "${#packages[@]}" -gt 0 ]; then build_base; fi
build_sodium
rm -rf "$work"
