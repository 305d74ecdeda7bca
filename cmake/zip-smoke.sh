#!/bin/bash
# The whole-program smoke test on the exe from the release zip: the zip holds exactly the exe,
# the help file and README.txt in one folder, and the unpacked exe starts, copies the hex code
# and closes with exit code 0.
# Usage: zip-smoke.sh ZIP SCRATCH E2E_TESTS_EXE RESULTS_XML WINE_RUN...
set -u
zip=$1 scratch=$2 tests=$3 results=$4
shift 4
if [ ! -f "$zip" ]; then
    echo "zip-smoke: $zip is missing; build it with: cmake --build build/win --target package" >&2
    exit 1
fi
rm -rf "$scratch"
mkdir -p "$scratch/unpacked"
(cd "$scratch/unpacked" && cmake -E tar xf "$zip") || exit 1
listing=$(cd "$scratch/unpacked" && find . -type f | sort | tr '\n' ' ')
expected="./tintwell-3.0-win32/README.txt ./tintwell-3.0-win32/tintwell.chm ./tintwell-3.0-win32/tintwell.exe "
if [ "$listing" != "$expected" ]; then
    echo "zip-smoke: the zip holds: $listing; expected: $expected" >&2
    exit 1
fi
TINTWELL_EXE="Z:$scratch/unpacked/tintwell-3.0-win32/tintwell.exe" exec "$@" --scratch "$scratch/tests" "$tests" \
    --gtest_filter='ProgramTest.EnterCopiesTheHexCode*:ProgramTest.EscapeClosesWithExitCodeZero*' \
    --gtest_output="xml:Z:$results"
