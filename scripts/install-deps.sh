#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, when
# any is missing. As root it runs apt-get itself; otherwise it prints the
# command to run.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libpng-dev zlib1g-dev libfreetype-dev fonts-dejavu-core
  witalian scowl dict-freedict-ita-eng dict-freedict-eng-ita
  # Play from other machines: the WebSocket to the messaging server and the
  # sealed private lines.
  libwebsockets-dev libsodium-dev
)
# Making and checking the Debian package (also part of the tests).
package_tools=(dpkg-dev file lintian desktop-file-utils appstream)
if [ "${1:-}" = "--test" ]; then
  # The dictionaries of meanings the companion panel reads where installed.
  packages+=(wordnet-base)
  # The messaging server the network tests start on free ports of their own.
  packages+=(nats-server)
  packages+=(googletest libgtest-dev libbenchmark-dev xvfb xdotool x11-utils clang libclang-rt-14-dev clang-tidy clang-format "${package_tools[@]}")
elif [ "${1:-}" = "--package" ]; then
  packages+=("${package_tools[@]}")
fi
# The browser build: the compiler, the tools that unpack Debian's source
# packages, the English dictionary of meanings its tables are made from (the
# Italian one is the game's own), and the browsers its tests drive (and the
# messaging server the page joins a desktop's table through).
web_packages=(emscripten nodejs dpkg-dev xz-utils bzip2 python3 wordnet-base)
if [ "${1:-}" = "--web" ]; then
  packages+=("${web_packages[@]}")
elif [ "${1:-}" = "--web-test" ]; then
  packages+=("${web_packages[@]}" chromium chromium-driver firefox-esr nats-server)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}" >&2
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
else
  echo "Please run: sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
