#!/bin/bash
# Runs the whole-program tests of scaled screens at one DPI: Wine takes the DPI from the
# prefix's LogPixels when its wineserver starts, so each DPI has a prefix of its own (made
# from the test prefix, sharing its files) with a wineserver of its own, and the 96-DPI
# tests are untouched.
# usage: run-scaled.sh <dpi> <test prefix> <scaled prefix> <scratch> <program> [arguments...]
set -u
dpi=$1
base=$2
scaled=$3
scratch=$4
shift 4
tools="$(cd "$(dirname "$0")/../../tools" && pwd)"
source "$tools/wine-session.sh"
wine_environment
prepare_wine_prefix "$base" || exit 2
export WINEPREFIX="$scaled"
if [ ! -f "$WINEPREFIX/.tintwell-ready-$dpi" ]; then
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    cp -a "$base/dosdevices" "$WINEPREFIX/"
    cp -al "$base/drive_c" "$WINEPREFIX/"  # links: the scaled runs write nothing there
    cp "$base"/*.reg "$WINEPREFIX/"
    wineserver -p </dev/null >/dev/null 2>&1
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f </dev/null >/dev/null 2>&1
    wineserver -k
    wineserver -w
    touch "$WINEPREFIX/.tintwell-ready-$dpi"
fi
start_wineserver
trap stop_wine_session EXIT
rm -rf "$scratch"
mkdir -p "$scratch"
cp "$1" "$scratch/"
program="$scratch/$(basename "$1")"
shift
cd "$scratch" || exit 2
wine "$program" "$@"
