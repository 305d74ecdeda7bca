#!/bin/bash
# Retakes docs/screenshot.png: the main window with the preset "Autumn" open and its third
# colour picked, on a private Xvfb with the test prefix (and so with Wine's own fonts).
# Needs build/win/tintwell.exe; ./run.sh or ./test.sh builds it.
set -u
cd "$(dirname "$0")/.." || exit 1
top=$(pwd)
if [ ! -f build/win/tintwell.exe ]; then
    echo "readme-screenshot: build/win/tintwell.exe is not built yet" >&2
    exit 1
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/tintwell-shot.XXXXXX")
cp build/win/tintwell.exe "$work/"
printf ':Autumn\r\n8B2500 CD3700 EE7600 FFA500\r\nFFD700 C0A060 6B8E23 556B2F\r\n2F4F4F 704214 A0522D DEB887\r\n' \
    >"$work/presets.txt"

source tools/wine-session.sh
trap 'stop_wine_session; rm -rf "$work"' EXIT
wine_environment
start_private_display || exit 1
prepare_wine_prefix "$top/build/win/wineprefix" || exit 1
start_wineserver
# The settings of the default start: centred, not on top, options off.
wine reg delete 'HKCU\Software\Quillbrook\Tintwell' /f </dev/null >/dev/null 2>&1
(cd "$work" && exec wine tintwell.exe </dev/null >/dev/null 2>&1) &

window=$(wait_for_main_window)
if [ -z "$window" ]; then
    echo "readme-screenshot: the Tintwell window did not appear" >&2
    exit 1
fi
sleep 1
# The preset box has the focus at start: Down opens the first preset. Then a click on the
# third colour of the list (window coordinates of the 96 DPI layout) picks it.
xdotool windowfocus --sync "$window" key Down
sleep 0.5
xdotool mousemove --window "$window" 52 220 click 1 mousemove 0 0
sleep 0.5
import -window "$window" "$top/docs/screenshot.png" || exit 1
echo "readme-screenshot: wrote docs/screenshot.png"
