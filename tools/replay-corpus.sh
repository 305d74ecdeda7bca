#!/bin/bash
# Replays the committed presets fuzz corpus through the fuzz target's checks, one file at a
# time, and writes the outcome as test results: REPLAY CORPUS_DIR RESULTS_XML
set -u
replay=$1
corpus=$2
xml=$3
cases=""
failures=0
count=0
for file in "$corpus"/*; do
    [ -f "$file" ] || continue
    count=$((count + 1))
    name=$(basename "$file")
    if output=$("$replay" "$file" 2>&1); then
        cases="$cases    <testcase name=\"$name\" classname=\"PresetsCorpus\"/>\n"
    else
        failures=$((failures + 1))
        echo "corpus file $name failed:"
        echo "$output" | tail -20
        cases="$cases    <testcase name=\"$name\" classname=\"PresetsCorpus\"><failure message=\"replay failed\"/></testcase>\n"
    fi
done
mkdir -p "$(dirname "$xml")"
printf '<?xml version="1.0"?>\n<testsuites tests="%d" failures="%d">\n  <testsuite name="PresetsCorpus">\n%b  </testsuite>\n</testsuites>\n' \
    "$count" "$failures" "$cases" >"$xml"
echo "replayed $count corpus files, $failures failed"
[ "$count" -gt 0 ] && [ "$failures" = 0 ]
