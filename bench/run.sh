#!/bin/bash
# Builds the benchmarks and runs each under Wine on a private Xvfb (or the current display),
# in a scratch folder of its own. Usage: bench/run.sh [name ...], e.g. bench/run.sh controls;
# BENCH_ARGS are passed to each program, e.g. BENCH_ARGS="presets 14000000" bench/run.sh startup
set -u
cd "$(dirname "$0")/.." || exit 1
tools/install-deps.sh || exit 1
cmake -S . -B build/win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake >/dev/null || exit 1
cmake --build build/win -j2 --target benchmarks || exit 1

source tools/wine-session.sh
trap stop_wine_session EXIT
wine_environment
[ -n "${DISPLAY:-}" ] || start_private_display || exit 1
prepare_wine_prefix "$(pwd)/build/win/wineprefix"
start_wineserver

names=("$@")
if [ ${#names[@]} = 0 ]; then
    for exe in build/win/bench/tintwell_*_bench.exe; do
        name=$(basename "$exe" .exe)
        name=${name#tintwell_}
        names+=("${name%_bench}")
    done
fi
status=0
for name in "${names[@]}"; do
    echo "== $name"
    tools/wine-run.sh --scratch "$(pwd)/build/win/scratch/bench-$name" \
        "build/win/bench/tintwell_${name}_bench.exe" ${BENCH_ARGS:-} || status=1
done
exit $status
