#!/bin/bash
# Runs one Windows program under Wine for ctest: the test prefix, the test environment, and
# optionally a fresh scratch folder holding a copy of the program (the presets file lives
# beside the executable) and of the files named with --with (the help file).
set -u
prefix=""
scratch=""
with=()
while [ $# -gt 0 ]; do
    case "$1" in
    --prefix) prefix=$2; shift 2 ;;
    --scratch) scratch=$2; shift 2 ;;
    --with) with+=("$2"); shift 2 ;;
    *) break ;;
    esac
done
program=$1
shift
if [ -z "${DISPLAY:-}" ]; then
    echo "wine-run: no DISPLAY; run the tests through ./test.sh" >&2
    exit 2
fi
source "$(dirname "$0")/wine-session.sh"
wine_environment
if [ -n "$prefix" ]; then
    prepare_wine_prefix "$prefix" || exit 2
fi
if [ -n "$scratch" ]; then
    rm -rf "$scratch"
    mkdir -p "$scratch"
    cp "$program" "$scratch/" || exit 2
    for file in "${with[@]}"; do
        # A missing one is left to the tests that need it to report.
        [ -f "$file" ] && cp "$file" "$scratch/"
    done
    program="$scratch/$(basename "$program")"
    cd "$scratch" || exit 2
fi
exec wine "$program" "$@"
