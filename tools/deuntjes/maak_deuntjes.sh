#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Turns the ABC tunes beside this script into the General MIDI files of the
# game with abc2midi, then renders each one with fluidsynth and the TimGM6mb
# soundfont to check that it lasts 40 to 120 s and is neither silent nor
# clipping. Running it again gives the same files.
#
# Usage: tools/deuntjes/maak_deuntjes.sh [output folder]   (default: assets/Geluid)
set -eu

hier=$(cd "$(dirname "$0")" && pwd)
uit=${1:-$hier/../../assets/Geluid}
font=/usr/share/sounds/sf2/TimGM6mb.sf2
mkdir -p "$uit"
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT

fout=0
for abc in "$hier"/*.abc; do
    naam=$(basename "$abc" .abc)
    abc2midi "$abc" -silent -o "$uit/$naam.mid" >"$werk/log" 2>&1 || {
        cat "$werk/log"; exit 1; }
    # abc2midi reports mistakes in the notes as warnings; treat them as errors.
    if grep -qiE "warning|error" "$werk/log"; then cat "$werk/log"; exit 1; fi

    timeout 300 fluidsynth -ni -q -F "$werk/$naam.wav" -r 44100 "$font" "$uit/$naam.mid" >/dev/null 2>&1
    duur=$(soxi -D "$werk/$naam.wav")
    piek=$(sox "$werk/$naam.wav" -n stat 2>&1 | awk '/Maximum amplitude/ { print $3 }')
    rms=$(sox "$werk/$naam.wav" -n stat 2>&1 | awk '/RMS +amplitude/ { print $3 }')
    oordeel=$(awk -v d="$duur" -v p="$piek" -v r="$rms" 'BEGIN {
        if (d < 40 || d > 120) print "length outside 40-120 s";
        else if (r < 0.005) print "silent";
        else if (p >= 0.999) print "clips";
        else print "ok" }')
    printf '%-16s %6.1f s  peak %.3f  rms %.3f  %s\n' "$naam.mid" "$duur" "$piek" "$rms" "$oordeel"
    [ "$oordeel" = ok ] || fout=1
done
exit $fout
