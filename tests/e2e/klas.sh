#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A computer of a class, as a child meets it: tuimel.conf names the class
# folder, whose klas.ini wants this week's list played whole and whose
# namen.txt holds the class's names. The child types her name in another case;
# "Starten" plays this week's list without a look at the settings: its one
# word of 19 letters, typed whole. The record in the class folder then holds
# the class's spelling of her name, the list and the right answer, and the
# list's own top ten her score.
#
# usage: klas.sh <folder with the built tuimel, Beeld, Geluid and Data> [screen, e.g. 800x600]
# Exit codes: 0 passed, 1 failed, 77 skipped (no X server can be started here).
set -uo pipefail

PROGRAMMA_MAP=${1:?usage: klas.sh <program folder> [WIDTHxHEIGHT]}
SCHERM=${2:-1366x768}
WOORD=fietsen
LANG=verschrikkelijkheid
WACHT=90
STARTEN=(5887 2527)
JUIST=(1327 1807)

AFDRUK=e2e-klas.png
source "$(dirname "$0")/gemeen.sh"
command -v python3 >/dev/null || overslaan "python3 is not installed"
begin "$SCHERM"

KLAS="$WERK/klas"
mkdir -p "$KLAS/woordlijsten" "$WERK/thuis/.config/tuimel"
printf '[General]\nklasmap="%s"\n' "$KLAS" >"$WERK/thuis/.config/tuimel/tuimel.conf"
printf '[General]\nmuziek=uit\noefeningen=alle\nweeklijst=eigen:Week 3\n' >"$KLAS/klas.ini"
printf 'Ahmed\nSara\nLotte\n' >"$KLAS/namen.txt"
printf '%s\n' "$LANG" >"$KLAS/woordlijsten/Week 3.txt"

start_spel
naam_en_spelvorm "  sara" "${SCHERM%x*}"

klik_vorm "${STARTEN[@]}"
sleep 0.3
xdotool type --delay 20 "$LANG"
klik_vorm "${JUIST[@]}"
antwoord_op '^PRIMA ZO'
# The list's every word once: a series of one.
antwoord_op '^EINDE !'

stop_met_top_tien

UIT=$(python3 - "$KLAS/verslagen" "$WERK/spel/Data" "$LANG" <<'PY'
import glob, os, sqlite3, sys
verslagen, data, woord = sys.argv[1:]
fout = []
bestanden = glob.glob(os.path.join(verslagen, "*.sqlite"))
if len(bestanden) != 1:
    fout.append("not one record in the class folder: %r" % bestanden)
else:
    con = sqlite3.connect("file:" + bestanden[0] + "?mode=ro", uri=True)
    rijen = con.execute("SELECT speler, lijst, woord, antwoord, oordeel FROM oefening").fetchall()
    if rijen != [("Sara", "Week 3", woord, woord, "goed")]:
        fout.append("recorded %r" % rijen)
toptien = glob.glob(os.path.join(data, "scores-*.dat"))
if len(toptien) != 1:
    fout.append("not one top ten of an own list: %r" % toptien)
elif b"Sara" not in open(toptien[0], "rb").read():
    fout.append("Sara not in the list's top ten")
if os.path.exists(os.path.join(data, "scores1.dat")):
    fout.append("the length lists' top ten was written")
print("\n".join(fout))
PY
)
[ -z "$UIT" ] || fout "$UIT"
echo "PASSED"
