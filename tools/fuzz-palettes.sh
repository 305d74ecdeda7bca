#!/bin/sh
# Fuzzes one palette reader for a while (default 300 seconds):
#   tools/fuzz-palettes.sh gpl|hex|ase|aco [seconds]
# Builds into build/fuzz/ with clang++ and runs on a working copy of
# tests/fuzz/palette-KIND-corpus, so the committed corpus is never changed; inputs found
# earlier are kept for the next run. A failing input is saved as build/fuzz/KIND-crash-*
# (or leak-, timeout-, oom-); replay it with: build/fuzz/palette_KIND_fuzz build/fuzz/KIND-crash-...
set -eu

kind=${1:-}
seconds=${2:-300}
case $kind in
gpl) reader=ReadGimpPalette ;;
hex) reader=ReadHexPalette ;;
ase) reader=ReadSwatchExchange ;;
aco) reader=ReadPhotoshopSwatches ;;
*)
    echo "usage: $0 gpl|hex|ase|aco [seconds]" >&2
    exit 2
    ;;
esac
case $seconds in
'' | *[!0-9]*)
    echo "usage: $0 gpl|hex|ase|aco [seconds]" >&2
    exit 2
    ;;
esac

root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build/fuzz
mkdir -p "$out/palette-$kind-corpus"

clang++ -std=c++17 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I"$root" -DPALETTE_FUZZ_READER=$reader \
    "$root/tests/fuzz/palette_fuzz.cpp" "$root"/palettes/*.cpp \
    -o "$out/palette_${kind}_fuzz"

cp "$root"/tests/fuzz/palette-$kind-corpus/* "$out/palette-$kind-corpus/"

# Bytes that steer the readers, so mutations reach them sooner.
cat >"$out/palette.dict" <<'DICT'
gimp="GIMP Palette"
name="Name:"
columns="Columns:"
hash="#"
semicolon=";"
crlf="\x0D\x0A"
lf="\x0A"
cr="\x0D"
tab="\x09"
bom="\xEF\xBB\xBF"
asef="ASEF"
rgb="RGB "
cmyk="CMYK"
lab="LAB "
gray="Gray"
group="\xC0\x01"
groupend="\xC0\x02"
colour="EE7600"
channel="255"
DICT

exec "$out/palette_${kind}_fuzz" -max_total_time="$seconds" -max_len=4096 -dict="$out/palette.dict" \
    -print_final_stats=1 -artifact_prefix="$out/$kind-" "$out/palette-$kind-corpus"
