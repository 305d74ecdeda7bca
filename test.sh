#!/bin/bash
# Builds both trees and runs every test layer: native unit tests (sanitizers), the presets
# fuzz corpus, the in-process GUI tests and the whole-program tests under Wine on a private
# Xvfb. Ends with one line "N passed, N failed".
set -u
cd "$(dirname "$0")" || exit 1
top=$(pwd)
tools/install-deps.sh || { echo "0 passed, 1 failed"; exit 1; }

mkdir -p build
results="$top/build/test-results"
build_failed=0
cmake -S . -B build/native -DTINTWELL_RESULTS_DIR="$results" >build/native-configure.log 2>&1 || build_failed=1
[ $build_failed = 0 ] && { cmake --build build/native -j2 || build_failed=1; }
cmake -S . -B build/win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DTINTWELL_RESULTS_DIR="$results" \
    >build/win-configure.log 2>&1 || build_failed=1
[ $build_failed = 0 ] && { cmake --build build/win -j2 || build_failed=1; }
# The release zip, whose exe the "zip" test starts.
[ $build_failed = 0 ] && { cmake --build build/win --target package >build/package.log 2>&1 || { cat build/package.log; build_failed=1; }; }
if [ $build_failed != 0 ]; then
    cat build/*-configure.log 2>/dev/null | tail -20
    echo "build failed"
    echo "0 passed, 1 failed"
    exit 1
fi

source tools/wine-session.sh
source tools/small-disk.sh
trap 'stop_wine_session; unmount_small_disk' EXIT
wine_environment
start_private_display || { echo "0 passed, 1 failed"; exit 1; }
prepare_wine_prefix "$top/build/win/wineprefix" || { echo "0 passed, 1 failed"; exit 1; }
start_wineserver
mount_small_disk "$top/build/win/small-disk"

rm -rf "$results"
mkdir -p "$results"
ctest --test-dir build/native --output-on-failure
native_rc=$?
ctest --test-dir build/win --output-on-failure --timeout 1200
win_rc=$?
stop_wine_session
unmount_small_disk

# Count test cases from the XML each test program wrote; a program that wrote none (a crash)
# counts as one failure.
passed=0
failed=0
for name in $(ctest --test-dir build/native -N | awk '/Test +#/ {print $3}') \
            $(ctest --test-dir build/win -N | awk '/Test +#/ {print $3}'); do
    xml="$results/$name.xml"
    if [ ! -s "$xml" ]; then
        echo "test program '$name' left no results"
        failed=$((failed + 1))
        continue
    fi
    read -r cases failures skips < <(awk '
        /<testcase / { cases++ }
        /<failure/ { if (!infail[cases]) { failures++; infail[cases] = 1 } }
        /<skipped/ { skips++ }
        END { print cases + 0, failures + 0, skips + 0 }' "$xml")
    passed=$((passed + cases - failures - skips))
    failed=$((failed + failures))
done
if [ $failed = 0 ] && { [ $native_rc != 0 ] || [ $win_rc != 0 ]; }; then
    failed=1  # ctest saw a failure that the results do not show
fi
echo "$passed passed, $failed failed"
[ $failed = 0 ]
