#!/bin/bash
# Builds Tintwell and starts it under Wine. On a desktop it opens on your display with your
# normal Wine prefix, so settings and presets persist. Without a display it starts on a
# private Xvfb, saves a screenshot, and closes the program through its own Exit command.
set -u
cd "$(dirname "$0")" || exit 1
tools/install-deps.sh || exit 1
cmake -S . -B build/win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake >build-run-configure.log 2>&1 ||
    { cat build-run-configure.log; exit 1; }
rm -f build-run-configure.log
cmake --build build/win -j2 --target tintwell tintwell_help || exit 1
exe="$(pwd)/build/win/tintwell.exe"

source tools/wine-session.sh
wine_environment
if [ -n "${DISPLAY:-}" ]; then
    # Your own prefix, with Wine's own fonts so that the dialogs' texts fit.
    export WINEPREFIX="${WINEPREFIX:-$HOME/.wine}"
    [ -d "$WINEPREFIX/drive_c/windows" ] || wineboot -i </dev/null >/dev/null 2>&1
    install_wine_fonts
    exec wine "$exe"
fi

trap stop_wine_session EXIT
start_private_display || exit 1
prepare_wine_prefix "${WINEPREFIX:-$HOME/.wine}" || exit 1
start_wineserver
wine "$exe" </dev/null >/dev/null 2>&1 &
wine_pid=$!

window=$(wait_for_main_window)
if [ -z "$window" ]; then
    echo "run: the Tintwell window did not appear within 30 seconds" >&2
    kill $wine_pid 2>/dev/null
    exit 1
fi
sleep 1
shot="$(pwd)/build/tintwell-screenshot.png"
import -window root "$shot"
echo "Tintwell is running; screenshot saved to $shot"

# Exit from the File menu, as a user would: its last item. ("E" alone would stop at Export
# Preset first, which shares Exit's access key.)
xdotool windowfocus --sync "$window" key alt+f 2>/dev/null
sleep 0.5
xdotool key Up 2>/dev/null
sleep 0.2
xdotool key Return 2>/dev/null
for i in $(seq 1 100); do
    kill -0 $wine_pid 2>/dev/null || break
    sleep 0.1
done
if kill -0 $wine_pid 2>/dev/null; then
    echo "run: Tintwell did not close through File > Exit" >&2
    kill $wine_pid 2>/dev/null
    exit 1
fi
wait $wine_pid
code=$?
echo "Tintwell closed through File > Exit (exit code $code)"
exit $code
