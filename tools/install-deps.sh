#!/bin/bash
# Installs what building and testing Tintwell needs, from Debian's packages only. Quick and
# silent when everything is already there.
set -u
packages="cmake make g++ googletest g++-mingw-w64-i686-posix binutils-mingw-w64-i686
          wine wine64 wine32:i386 fonts-wine xvfb x11-utils xdotool imagemagick fp-utils gimp-data"
missing=""
for package in $packages; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing="$missing $package"
done
[ -z "$missing" ] && exit 0

sudo=""
[ "$(id -u)" = 0 ] || sudo="sudo"
echo "install-deps: installing$missing"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo dpkg --add-architecture i386 || exit 1
fi
$sudo apt-get update -q || exit 1
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing || exit 1
