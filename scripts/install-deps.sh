#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian machine; does nothing
# when everything is there already.
set -euo pipefail

packages=(
  cmake make python3
  g++-mingw-w64-i686-win32 gcc-mingw-w64-i686-win32 binutils-mingw-w64-i686 mingw-w64-i686-dev
  googletest
  wine wine64 wine32:i386
  xvfb xauth x11-utils xdotool
  fonts-wine fonts-liberation
  imagemagick
)

missing=()
have_i386=0
dpkg --print-foreign-architectures | grep -qx i386 && have_i386=1
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null | grep -qx installed; then
    missing+=("$p")
  fi
done
if [ $have_i386 = 1 ] && [ ${#missing[@]} = 0 ]; then
  exit 0
fi

sudo=""
[ "$(id -u)" = 0 ] || sudo=sudo
if [ $have_i386 = 0 ]; then
  $sudo dpkg --add-architecture i386
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
