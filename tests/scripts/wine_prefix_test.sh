#!/bin/bash
# Tests of prepare_wine_prefix with stand-ins for wineboot, wine and wineserver, so that a
# prefix Wine leaves broken can be made on demand:
#   wine_prefix_test.sh RESULTS_XML [WINE_SESSION_SCRIPT]
# Writes one test case per row to RESULTS_XML and exits non-zero when any fails.
set -u
xml=$1
session=${2:-$(cd "$(dirname "$0")/../.." && pwd)/tools/wine-session.sh}
work=$(mktemp -d "${TMPDIR:-/tmp}/tintwell-prefix-test.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The stand-ins. wineboot leaves a prefix in which nothing starts for its first
# $BROKEN_BOOTS calls; wine then fails as Wine does when kernel32 cannot be loaded.
mkdir -p "$work/bin"
cat >"$work/bin/wineboot" <<'STUB'
#!/bin/bash
echo boot >>"$STUB_LOG"
mkdir -p "$WINEPREFIX/drive_c/windows/system32"
if [ "$(grep -c boot "$STUB_LOG")" -le "$BROKEN_BOOTS" ]; then
    touch "$WINEPREFIX/broken"
fi
STUB
cat >"$work/bin/wine" <<'STUB'
#!/bin/bash
if [ -f "$WINEPREFIX/broken" ]; then
    echo "wine: could not load kernel32.dll, status c0000135" >&2
    exit 1
fi
[ "$1 $2 $3" = "cmd.exe /c exit" ] && exit "$4"
exit 0
STUB
printf '#!/bin/bash\nexit 0\n' >"$work/bin/wineserver"
chmod +x "$work/bin/"*

fonts=$(dpkg -L fonts-wine 2>/dev/null | grep -Ei '\.(ttf|fon)$')

# Runs prepare_wine_prefix on PREFIX in a shell of its own with BROKEN_BOOTS broken
# creations; sets status and boots.
prepare() {
    local prefix=$1
    export BROKEN_BOOTS=$2
    export STUB_LOG="$work/log"
    : >"$STUB_LOG"
    PATH="$work/bin:$PATH" bash -c 'source "$1" && prepare_wine_prefix "$2"' prepare "$session" "$prefix" \
        >"$work/output" 2>&1
    status=$?
    boots=$(grep -c boot "$STUB_LOG")
}

has_every_font() {
    local file
    [ -n "$fonts" ] || return 1
    for file in $fonts; do
        cmp -s "$file" "$1/drive_c/windows/Fonts/${file##*/}" || return 1
    done
}

# Each row: name, broken creations, how the prefix is before, and what must hold after.
#   before: none | user (a folder of someone else's) | leftover (ours, never ready) |
#           old (ours, ready, from before the fonts)
rows=(
    "a new prefix that works is made once and marked ready|0|none|ready boots=1 fonts"
    "a new prefix in which nothing starts is made again from nothing|1|none|ready boots=2 fonts unbroken"
    "a prefix that never works is not marked ready and fails|99|none|failed notready"
    "someone else's folder is never deleted, even when nothing starts in it|99|user|failed notready kept"
    "a leftover of ours that never became ready is made again from nothing|0|leftover|ready boots=1 fonts fresh"
    "a ready prefix from before the fonts gets them without being made again|0|old|ready boots=0 fonts"
)

cases=""
failures=0
for i in "${!rows[@]}"; do
    IFS='|' read -r name broken before expect <<<"${rows[$i]}"
    prefix="$work/prefix$i"
    case $before in
    user) mkdir -p "$prefix" && echo mine >"$prefix/keep-me" ;;
    leftover) mkdir -p "$prefix" && touch "$prefix/.tintwell-made" "$prefix/stray" ;;
    old) mkdir -p "$prefix/drive_c/windows" && touch "$prefix/.tintwell-ready" ;;
    esac
    prepare "$prefix" "$broken"
    problems=""
    for want in $expect; do
        case $want in
        ready) [ "$status" = 0 ] && [ -f "$prefix/.tintwell-ready" ] || problems="$problems; not ready (status $status)" ;;
        failed) [ "$status" != 0 ] || problems="$problems; reported success" ;;
        notready) [ ! -f "$prefix/.tintwell-ready" ] || problems="$problems; marked ready" ;;
        boots=*) [ "$boots" = "${want#boots=}" ] || problems="$problems; made $boots times, not ${want#boots=}" ;;
        fonts) has_every_font "$prefix" || problems="$problems; lacks some of fonts-wine's fonts" ;;
        unbroken) [ ! -f "$prefix/broken" ] || problems="$problems; the broken prefix was kept" ;;
        fresh) [ ! -f "$prefix/stray" ] || problems="$problems; the leftover was kept" ;;
        kept) [ "$(cat "$prefix/keep-me" 2>/dev/null)" = mine ] || problems="$problems; deleted someone else's files" ;;
        esac
    done
    if [ -z "$problems" ]; then
        cases="$cases    <testcase name=\"row $i: $name\" classname=\"WinePrefix\"/>\n"
    else
        failures=$((failures + 1))
        echo "row $i: $name:${problems#;}"
        sed 's/^/    /' "$work/output"
        cases="$cases    <testcase name=\"row $i: $name\" classname=\"WinePrefix\"><failure message=\"${problems#; }\"/></testcase>\n"
    fi
done
mkdir -p "$(dirname "$xml")"
printf '<?xml version="1.0"?>\n<testsuites tests="%d" failures="%d">\n  <testsuite name="WinePrefix">\n%b  </testsuite>\n</testsuites>\n' \
    "${#rows[@]}" "$failures" "$cases" >"$xml"
echo "${#rows[@]} prefix cases, $failures failed"
[ "$failures" = 0 ]
