#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A child who confuses ei and ij, with real key presses: five words typed
# wrong ("trijn" for "trein", "fein" for "fijn", "klijn" for "klein", "boomen"
# for "bomen", "hont" for "hond"). Then the settings panel, opened while the
# next word falls, offers "mijn missers" and "oefen: ei/ij"; the child picks
# "oefen: ei/ij", and the series plays the ei/ij words she got wrong first,
# the last one missed first. The record names the list, and the list has its
# own top ten.
#
# usage: oefenen.sh <folder with the built tuimel, Beeld, Geluid and Data>
#        [screen, e.g. 1920x1080] [folder for screenshots]
# Exit codes: 0 passed, 1 failed, 77 skipped (no X server can be started here).
set -uo pipefail

PROGRAMMA_MAP=${1:?usage: oefenen.sh <program folder> [WIDTHxHEIGHT] [screenshot folder]}
SCHERM=${2:-1366x768}
AFDRUKKEN=${3:-}
MISSERS=(trein:trijn fijn:fein klein:klijn bomen:boomen hond:hont)
WOORD=${MISSERS[0]%%:*}
NAAM=Sara
WACHT=90
# The middle of each control of the game form, in its design's twips.
STARTEN=(5887 2527)
JUIST=(1327 1807)
INSTELLINGEN_ICOON=(3555 7875)
EIGEN_WOORDEN=(5340 3607)   # "aan / uit" in the "eigen woorden ?" frame
EIGEN_LIJST=(6300 4095)     # the drop-down of its lists
INSTELLINGEN_SLUITEN=(3187 6967)

AFDRUK=e2e-oefenen.png
source "$(dirname "$0")/gemeen.sh"
command -v python3 >/dev/null || overslaan "python3 is not installed"
begin "$SCHERM"

afdruk() { # name: the screen as it is now, kept when a folder is given
    [ -n "$AFDRUKKEN" ] || return 0
    mkdir -p "$AFDRUKKEN"
    import -window root "$AFDRUKKEN/$1-$SCHERM.png" 2>/dev/null || fout "no screenshot $1"
}
# The length list of 7 letters holds the next word to fall: the list is read
# again at every exercise.
volgend_woord() { printf '"%s"\r\n' "$1" >"$WERK/spel/Data/woord7.dat"; }

start_spel
naam_en_spelvorm "$NAAM" "${SCHERM%x*}"

klik_vorm "${STARTEN[@]}"
sleep 0.3
for ((i = 0; i < ${#MISSERS[@]}; i++)); do
    activeer "$SPEL"
    xdotool type --delay 30 "${MISSERS[i]#*:}"
    klik_vorm "${JUIST[@]}"
    if ((i + 1 < ${#MISSERS[@]})); then
        volgend_woord "${MISSERS[i + 1]%%:*}"
    else
        volgend_woord tafel
    fi
    antwoord_op '^OEPS'
done

# The panel, opened while "tafel" falls, once the five are committed: the
# records are read on their own thread after each commit, and the panel shows
# what was read last (and again when a read brings something new).
DB="$WERK/thuis/.local/share/tuimel/verslag.sqlite"
fouten_vastgelegd() {
    python3 - "$DB" <<'PY' 2>/dev/null
import sqlite3, sys
con = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
print(con.execute("SELECT count(*) FROM oefening WHERE oordeel = 'fout'").fetchone()[0])
PY
}
for _ in $(seq $((WACHT * 10))); do
    [ "$(fouten_vastgelegd)" = "${#MISSERS[@]}" ] && break
    sleep 0.1
done
[ "$(fouten_vastgelegd)" = "${#MISSERS[@]}" ] || fout "the wrong answers were not recorded"
klik_vorm "${INSTELLINGEN_ICOON[@]}"
sleep 1.5
afdruk paneel
klik_vorm "${EIGEN_LIJST[@]}"
sleep 0.7
afdruk keuze
xdotool key Down Return
sleep 0.5
klik_vorm "${EIGEN_WOORDEN[@]}"
sleep 0.5
afdruk aangevinkt
klik_vorm "${INSTELLINGEN_SLUITEN[@]}"
sleep 0.5

# The ei/ij words got wrong, the last one missed first, typed right now.
klik_vorm "${STARTEN[@]}"
sleep 3
afdruk valt
for woord in klein fijn trein; do
    activeer "$SPEL"
    xdotool type --delay 30 "$woord"
    klik_vorm "${JUIST[@]}"
    antwoord_op '^PRIMA ZO'
done

stop_met_top_tien

UIT=$(python3 - "$DB" "$WERK/spel/Data" <<'PY'
import glob, os, sqlite3, sys
db, data = sys.argv[1:]
fout = []
con = sqlite3.connect("file:" + db + "?mode=ro", uri=True)
rijen = con.execute("SELECT speler, lijst, woord, antwoord, oordeel FROM oefening ORDER BY tijd").fetchall()
fouten = [r for r in rijen if r[4] == "fout"]
if [r[2] for r in fouten] != ["trein", "fijn", "klein", "bomen", "hond"]:
    fout.append("the wrong answers recorded: %r" % fouten)
geoefend = [r for r in rijen if r[1] == "oefen: ei/ij"]
if [r[2:] for r in geoefend[:3]] != [(w, w, "goed") for w in ("klein", "fijn", "trein")]:
    fout.append("the practice series recorded: %r" % geoefend)
toptien = glob.glob(os.path.join(data, "scores-oefen-ei-ij-*.dat"))
if len(toptien) != 1:
    fout.append("not one top ten of the practice list: %r" % glob.glob(os.path.join(data, "scores*")))
elif b"Sara" not in open(toptien[0], "rb").read():
    fout.append("Sara not in the practice list's top ten")
print("\n".join(fout))
PY
)
[ -z "$UIT" ] || fout "$UIT"
echo "PASSED: oefen: ei/ij offered after three ei/ij mistakes and played with them first"
