#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the three sound effects of the game with sox alone:
#   boing.wav  a springy cartoon boing (the word hits the bottom)
#   goed.wav   a bright rising major arpeggio of bell tones (right answer)
#   fout.wav   a soft, low two-note "uh-oh" (wrong answer)
# All are 16-bit PCM, 44100 Hz mono, peaks at -3 dBFS, with short fades so they
# start and end without a click. Running it again gives the same files.
#
# Usage: tools/geluiden/maak_geluiden.sh [output folder]   (default: assets/Geluid)
set -eu

hier=$(cd "$(dirname "$0")" && pwd)
uit=${1:-$hier/../../assets/Geluid}
mkdir -p "$uit"
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT

# sox writes its version into the comment field; leave it out so reruns match.
fmt="-r 44100 -b 16 -c 1 -e signed-integer"

# boing: a low tone with two overtones whose pitch swings up and down around it,
# quicker than a vibrato and dying away like a spring that was let go.
buig="0,700,0.04"
op=0
for i in $(seq 1 16); do
    c=$((1400 * (17 - i) / 17))
    if [ $op = 1 ]; then buig="$buig 0,$c,0.04"; op=0; else buig="$buig 0,-$c,0.04"; op=1; fi
done
# shellcheck disable=SC2086
sox --no-dither -n $fmt "$uit/boing.wav" \
    synth 0.75 sine 150 synth 0.75 sine mix 300 synth 0.75 sine mix 450 \
    gain -14 bend -f 80 -o 32 $buig \
    fade q 0.008 0.75 0.3 gain -n -3

# goed: C6 E6 G6 C7, each a bell tone (fundamental with a fainter octave and an
# inharmonic partial) that dies away; every next one starts 90 ms later.
reken() { awk "BEGIN { print $1 }"; }
bel() { # freq lengte bestand
    sox --no-dither -n $fmt "$3" \
        synth "$2" sine "$(reken "$1 * 2.76")" vol 0.25 \
        synth "$2" sine mix "$(reken "$1 * 2")" vol 0.6 \
        synth "$2" sine mix "$1" \
        fade q 0.004 "$2" "$(reken "$2 - 0.01")" fade t 0 "$2" "$2"
}
bel 1046.50 0.55 "$werk/g1.wav"
bel 1318.51 0.55 "$werk/g2.wav"
bel 1567.98 0.55 "$werk/g3.wav"
bel 2093.00 0.75 "$werk/g4.wav"
sox --no-dither -m "$werk/g1.wav" \
    "|sox $werk/g2.wav -p pad 0.09" \
    "|sox $werk/g3.wav -p pad 0.18" \
    "|sox $werk/g4.wav -p pad 0.27" \
    $fmt "$uit/goed.wav" lowpass 6000 trim 0 1.02 fade q 0.003 1.02 0.05 gain -n -3

# fout: G3 then E3, a falling minor third, on a soft rounded tone with slow
# attacks so it sounds sorry rather than harsh.
toon() { # freq lengte bestand
    sox --no-dither -n $fmt "$3" \
        synth "$2" triangle "$1" vol 0.5 synth "$2" sine mix "$1" \
        lowpass 900 fade q 0.04 "$2" 0.16
}
toon 196.00 0.28 "$werk/f1.wav"
toon 164.81 0.42 "$werk/f2.wav"
sox --no-dither "$werk/f1.wav" "|sox -n -r 44100 -c 1 -p trim 0 0.05" "$werk/f2.wav" \
    $fmt "$uit/fout.wav" fade q 0.005 0.75 0.02 gain -n -3

for f in boing goed fout; do
    printf '%s.wav: %ss\n' "$f" "$(soxi -D "$uit/$f.wav")"
done
