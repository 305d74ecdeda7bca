# Sourced by run.sh and test.sh: a private X display, a Wine prefix and a wineserver that
# are stopped again when the calling script ends.
wine_environment() {
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml="
}

STARTED_XVFB_PID=""
STARTED_WINESERVER_PREFIX=""

start_private_display() {
    local n=91
    while [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ]; do n=$((n + 1)); done
    Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    STARTED_XVFB_PID=$!
    local i
    for i in $(seq 1 100); do
        [ -e /tmp/.X11-unix/X$n ] && break
        sleep 0.1
    done
    if [ ! -e /tmp/.X11-unix/X$n ]; then
        echo "Xvfb did not start on :$n" >&2
        return 1
    fi
    export DISPLAY=:$n
}

# A new prefix takes about 20 s; message boxes close at once without a window manager only
# with the X11 driver's Managed setting off. Wine now and then leaves a new prefix in which
# no program starts, so a prefix is marked ready only once a program has run in it; one of
# ours that fails is made again from nothing (one we did not make, like the user's, is never
# deleted). Every prefix, old ones too, gets Wine's own fonts.
WINE_PREFIX_ATTEMPTS=${WINE_PREFIX_ATTEMPTS:-3}

prepare_wine_prefix() {
    [ -n "$1" ] || return 1
    export WINEPREFIX="$1"
    local attempt=1
    while [ ! -f "$WINEPREFIX/.tintwell-ready" ]; do
        if [ "$attempt" -gt "$WINE_PREFIX_ATTEMPTS" ]; then
            echo "prepare_wine_prefix: no program starts in $WINEPREFIX; giving up" >&2
            return 1
        fi
        if [ -f "$WINEPREFIX/.tintwell-made" ]; then
            rm -rf "$WINEPREFIX"  # ours and never ready: a leftover or a broken one
        fi
        if [ ! -d "$WINEPREFIX" ]; then
            mkdir -p "$WINEPREFIX" && touch "$WINEPREFIX/.tintwell-made" || return 1
        fi
        wineboot -i </dev/null >/dev/null 2>&1
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1
        wineserver -w
        if wine_prefix_starts_programs; then
            touch "$WINEPREFIX/.tintwell-ready"
        else
            echo "prepare_wine_prefix: no program starts in the new $WINEPREFIX (attempt $attempt)" >&2
        fi
        attempt=$((attempt + 1))
    done
    install_wine_fonts
}

# A program's own exit code coming back shows that Wine loaded it and its system libraries.
wine_prefix_starts_programs() {
    wine cmd.exe /c exit 7 </dev/null >/dev/null 2>&1
    local status=$?
    wineserver -w
    [ "$status" = 7 ]
}

# Debian's Wine does not look in the fonts-wine package by itself; without these fonts
# "MS Sans Serif" falls back to a wider face and the caption buttons draw as letters.
install_wine_fonts() {
    local fonts="$WINEPREFIX/drive_c/windows/Fonts"
    local file
    local listed
    listed=$(dpkg -L fonts-wine 2>/dev/null | grep -Ei '\.(ttf|fon)$')
    if [ -z "$listed" ]; then
        echo "prepare_wine_prefix: the fonts-wine package is not installed (tools/install-deps.sh)" >&2
        return 1
    fi
    mkdir -p "$fonts" || return 1
    for file in $listed; do
        [ -f "$fonts/${file##*/}" ] || cp "$file" "$fonts/" || return 1
    done
}

# Started by hand with every stream redirected, so that no Wine helper holds our pipes.
start_wineserver() {
    wineserver -p </dev/null >/dev/null 2>&1
    STARTED_WINESERVER_PREFIX="$WINEPREFIX"
    # The first program of a session starts Wine's services, which live until the server
    # stops and keep the streams they inherited; start them here with none.
    wine cmd.exe /c exit </dev/null >/dev/null 2>&1
}

stop_wine_session() {
    if [ -n "$STARTED_WINESERVER_PREFIX" ]; then
        WINEPREFIX="$STARTED_WINESERVER_PREFIX" wineserver -k >/dev/null 2>&1
        STARTED_WINESERVER_PREFIX=""
    fi
    if [ -n "$STARTED_XVFB_PID" ]; then
        kill "$STARTED_XVFB_PID" 2>/dev/null
        wait "$STARTED_XVFB_PID" 2>/dev/null
        STARTED_XVFB_PID=""
    fi
}

# Prints the X window id of Tintwell's main window once it shows, or nothing after 30 s.
wait_for_main_window() {
    local i window
    for i in $(seq 1 300); do
        window=$(xdotool search --name '^Tintwell 3\.0$' 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        sleep 0.1
    done
    echo "$window"
}
