#!/bin/sh
# Compiles Tintwell's HTML Help from res/help into OUTDIR/tintwell.chm.
#
# Usage: tools/build-help.sh OUTDIR
#
# The sources are compiled in a temporary copy, so nothing is ever written into
# res/help. Needs chmcmd (Debian package fp-utils). Without it the script prints a
# note and exits 0: the build then simply has no help file. A compile error, or a
# compiled file that lacks one of the project's files, exits non-zero. When chmls is
# present (also fp-utils) the compiled file is listed and checked for every file
# named in the [FILES] section of tintwell.hhp. CHMCMD may name another chmcmd.
set -eu

if [ $# -ne 1 ] || [ -z "$1" ]; then
    echo "usage: $0 OUTDIR" >&2
    exit 2
fi
outdir=$1

here=$(cd "$(dirname "$0")" && pwd)
src="$here/../res/help"
project=tintwell.hhp
chm=tintwell.chm

if [ ! -f "$src/$project" ]; then
    echo "build-help: $src/$project not found" >&2
    exit 1
fi

chmcmd=${CHMCMD:-chmcmd}
if ! command -v "$chmcmd" >/dev/null 2>&1; then
    echo "build-help: note: chmcmd not found (Debian package fp-utils); no help file is built."
    exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tintwell-help.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 1' HUP INT TERM
cp -R "$src/." "$work/"

# The files the project names, taken from its [FILES] section.
files=$(sed -n '/^\[FILES\]/,/^\[/{/^\[/d;s/\r$//;/^[[:space:]]*$/d;p}' "$work/$project")
if [ -z "$files" ]; then
    echo "build-help: $project names no files" >&2
    exit 1
fi
setting() { sed -n "s/^$1=//p" "$work/$project" | tr -d '\r'; }
toc=$(setting 'Contents file')
index=$(setting 'Index file')
for f in $files $toc $index; do
    if [ ! -f "$work/$f" ]; then
        echo "build-help: $project names $f, which res/help lacks" >&2
        exit 1
    fi
done

# Every link between the pages must reach a file and, with a #name, an anchor in it.
# chmcmd only warns about a missing file and says nothing about a missing anchor.
bad=0
for page in $files $toc $index; do
    # shellcheck disable=SC2013  # links hold no spaces: a word each
    for link in $(grep -oi '\(href\|"Local" value\)="[^"]*"' "$work/$page" | sed 's/^[^=]*="//; s/"$//'); do
        case $link in
            *:*) echo "build-help: $page links outside the help: $link" >&2; bad=1; continue ;;
        esac
        target=${link%%#*}
        [ -n "$target" ] || target=$page
        if [ ! -f "$work/$target" ]; then
            echo "build-help: $page links to missing $target" >&2; bad=1; continue
        fi
        case $link in
            *#*) anchor=${link#*#}
                 grep -q "name=\"$anchor\"" "$work/$target" ||
                     { echo "build-help: $page links to missing anchor $target#$anchor" >&2; bad=1; } ;;
        esac
    done
done
[ "$bad" -eq 0 ] || exit 1

# chmcmd does not always exit non-zero on an error (a missing project gives 0, a
# missing file is only a warning), so its messages are read as well.
log="$work/.chmcmd.log"
status=0
(cd "$work" && "$chmcmd" "$project") >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ] || grep -qi "error\|warning\|exception\|can't" "$log" || [ ! -s "$work/$chm" ]; then
    cat "$log" >&2
    echo "build-help: chmcmd failed to compile $project (exit $status)" >&2
    exit 1
fi

# List the compiled file and check that it holds every file of the project.
if command -v chmls >/dev/null 2>&1; then
    listing=$(chmls --no-page --name-only list "$work/$chm" 2>/dev/null) || status=$?
    missing=0
    for f in $files $toc $index '#SYSTEM'; do
        if ! printf '%s\n' "$listing" | grep -qxF "/$f"; then
            echo "build-help: the compiled $chm lacks $f" >&2
            missing=1
        fi
    done
    [ "$status" -eq 0 ] && [ "$missing" -eq 0 ] || exit 1
fi

mkdir -p "$outdir"
cp "$work/$chm" "$outdir/$chm"
size=$(wc -c <"$outdir/$chm" | tr -d ' ')
count=$(printf '%s\n' "$files" | grep -c '\.html\?$' || true)
echo "build-help: wrote $outdir/$chm ($size bytes, $count pages)"
