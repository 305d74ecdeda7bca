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
# with the X11 driver's Managed setting off.
prepare_wine_prefix() {
    export WINEPREFIX="$1"
    if [ ! -f "$WINEPREFIX/.tintwell-ready" ]; then
        mkdir -p "$WINEPREFIX"
        wineboot -i </dev/null >/dev/null 2>&1
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1
        wineserver -w
        touch "$WINEPREFIX/.tintwell-ready"
    fi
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
