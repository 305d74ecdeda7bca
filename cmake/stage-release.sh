#!/bin/bash
# Puts the release files in one folder, as they go into the zip, with the same bytes and times
# from the same sources. Usage: stage-release.sh STAGE EXE CHM README EPOCH
set -eu
stage=$1 exe=$2 chm=$3 readme=$4 epoch=$5
rm -rf "$stage"
mkdir -p "$stage"
cp "$exe" "$stage/tintwell.exe"

# The help compiler writes the time of day of the compile in two places: the file header and
# the #SYSTEM file's time stamp entry, which follows the #SYSTEM version (3) at its start.
cp "$chm" "$stage/tintwell.chm"
perl -e '
    open(my $file, "+<", $ARGV[0]) or die "cannot open $ARGV[0]\n";
    binmode $file;
    local $/;
    my $bytes = <$file>;
    substr($bytes, 0, 4) eq "ITSF" or die "$ARGV[0] is not a help file\n";
    substr($bytes, 16, 4) = "\0" x 4;
    my @stamps;
    push @stamps, pos($bytes) while $bytes =~ /\x03\x00\x00\x00\x0a\x00\x04\x00/g;
    @stamps == 1 or die "no single #SYSTEM time stamp in $ARGV[0]\n";
    substr($bytes, $stamps[0], 4) = "\0" x 4;
    seek($file, 0, 0);
    print $file $bytes;
    close($file) or die "cannot write $ARGV[0]\n";
' "$stage/tintwell.chm"

# Windows users read it in Notepad: CR LF line ends.
sed 's/\r$//; s/$/\r/' "$readme" >"$stage/README.txt"
touch -d "@$epoch" "$stage/tintwell.exe" "$stage/tintwell.chm" "$stage/README.txt" "$stage"
