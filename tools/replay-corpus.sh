#!/bin/bash
# Replays a committed fuzz corpus through the fuzz target's checks, one file at a
# time, and writes the outcome as test results:
#   replay-corpus.sh [--host-path PREFIX] CORPUS_DIR RESULTS_XML REPLAY_COMMAND...
# Each file is run as REPLAY_COMMAND... PREFIX/path/of/file; PREFIX is "Z:" for a Windows
# replay program under Wine, which sees the host's files on that drive.
set -u
host_path=""
if [ "${1:-}" = --host-path ]; then
    host_path=$2
    shift 2
fi
corpus=$1
xml=$2
shift 2
# The corpus folder names the results: "corpus" (the presets file), "palette-gpl-corpus"...
suite=$(basename "$corpus")
cases=""
failures=0
count=0
for file in "$corpus"/*; do
    [ -f "$file" ] || continue
    count=$((count + 1))
    name=$(basename "$file")
    if output=$("$@" "$host_path$file" 2>&1 </dev/null); then
        cases="$cases    <testcase name=\"$name\" classname=\"$suite\"/>\n"
    else
        failures=$((failures + 1))
        echo "corpus file $name failed:"
        echo "$output" | tail -20
        cases="$cases    <testcase name=\"$name\" classname=\"$suite\"><failure message=\"replay failed\"/></testcase>\n"
    fi
done
mkdir -p "$(dirname "$xml")"
printf '<?xml version="1.0"?>\n<testsuites tests="%d" failures="%d">\n  <testsuite name="%s">\n%b  </testsuite>\n</testsuites>\n' \
    "$count" "$failures" "$suite" "$cases" >"$xml"
echo "replayed $count corpus files, $failures failed"
[ "$count" -gt 0 ] && [ "$failures" = 0 ]
