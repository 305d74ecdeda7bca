#!/bin/sh
# Fuzzes the presets file reader and writer for a while (default 300 seconds):
#   tools/fuzz-presets.sh [seconds]
# Builds into build/fuzz/ with clang++ and runs on a working copy of tests/fuzz/corpus, so
# the committed corpus is never changed; inputs found earlier are kept for the next run.
# A failing input is saved as build/fuzz/crash-* (or leak-*, timeout-*, oom-*); replay it
# with: build/fuzz/presets_fuzz build/fuzz/crash-...
set -eu

seconds=${1:-300}
case $seconds in
'' | *[!0-9]*)
    echo "usage: $0 [seconds]" >&2
    exit 2
    ;;
esac

root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build/fuzz
mkdir -p "$out/corpus"

clang++ -std=c++17 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I"$root" \
    "$root/tests/fuzz/presets_fuzz.cpp" "$root/presets/presets_file.cpp" "$root/color/hex_text.cpp" \
    -o "$out/presets_fuzz"

cp "$root"/tests/fuzz/corpus/* "$out/corpus/"

# Bytes that steer the reader, so mutations reach them sooner.
cat >"$out/presets.dict" <<'DICT'
colon=":"
crlf="\x0D\x0A"
lf="\x0A"
cr="\x0D"
bom="\xEF\xBB\xBF"
nul="\x00"
ctrlz="\x1A"
hash="#"
colour="FF8000"
lower="ff8000"
gap="  "
DICT

# Long enough for names past the old 999-byte limit.
exec "$out/presets_fuzz" -max_total_time="$seconds" -max_len=4096 -dict="$out/presets.dict" \
    -print_final_stats=1 -artifact_prefix="$out/" "$out/corpus"
