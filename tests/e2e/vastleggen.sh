#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The record of a real series, played with real key presses: a right answer, a
# wrong one and a word that falls through, then the quit icon. The game's
# database then holds those three exercises, in order, as they were played.
#
# usage: vastleggen.sh <folder with the built tuimel, Beeld, Geluid and Data>
# Exit codes: 0 passed, 1 failed, 77 skipped (no X server can be started here).
set -uo pipefail

PROGRAMMA_MAP=${1:?usage: vastleggen.sh <program folder>}
SCHERM=1280x1024
WOORD=fietsen
NAAM="Sara 'de Vries'; --"
WACHT=90
STARTEN=(5887 2527)
JUIST=(1327 1807)

AFDRUK=e2e-vastleggen.png
source "$(dirname "$0")/gemeen.sh"
command -v python3 >/dev/null || overslaan "python3 is not installed"
begin "$SCHERM"
start_spel
naam_en_spelvorm "$NAAM" "${SCHERM%x*}"

klik_vorm "${STARTEN[@]}"
sleep 0.3
xdotool type --delay 30 "$WOORD"
klik_vorm "${JUIST[@]}"
antwoord_op '^PRIMA ZO'

activeer "$SPEL"
xdotool type --delay 30 "fiets"
klik_vorm "${JUIST[@]}"
antwoord_op '^OEPS'

# The third word falls through: a few keys, then nothing until it lands.
activeer "$SPEL"
xdotool type --delay 30 "fi"
antwoord_op '^OEPS'

stop_met_top_tien

DB="$WERK/thuis/.local/share/tuimel/verslag.sqlite"
[ -f "$DB" ] || fout "no record at $DB"
UIT=$(python3 - "$DB" "$NAAM" "$WOORD" <<'PY'
import sqlite3, sys
db, naam, woord = sys.argv[1:]
con = sqlite3.connect("file:" + db + "?mode=ro", uri=True)
rijen = con.execute("SELECT speler, lijst, woord, antwoord, oordeel, duur_ms, toetsen, snel, reeks, computer "
                    "FROM oefening ORDER BY tijd").fetchall()
fout = []
if len(rijen) != 3:
    fout.append("%d exercises recorded, not 3: %r" % (len(rijen), rijen))
else:
    verwacht = [("goed", woord, 7), ("fout", "fiets", 5), ("te laat", "", 2)]
    for rij, (oordeel, antwoord, toetsen) in zip(rijen, verwacht):
        speler, lijst, w, a, o, duur, t, snel, reeks, computer = rij
        if (speler, lijst, w, a, o, t, snel) != (naam, "7 letters", woord, antwoord, oordeel, toetsen, 0):
            fout.append("row %r, expected %r" % (rij, (naam, "7 letters", woord, antwoord, oordeel, toetsen, 0)))
        if not computer:
            fout.append("no computer in %r" % (rij,))
    if len({r[8] for r in rijen}) != 1 or not rijen[0][8]:
        fout.append("not one series: %r" % ([r[8] for r in rijen],))
    # The fall takes 261 ticks of 40 ms; an answer takes less.
    if not (rijen[2][5] >= 10000 and rijen[0][5] < rijen[2][5]):
        fout.append("durations %r" % ([r[5] for r in rijen],))
print("\n".join(fout))
PY
)
[ -z "$UIT" ] || fout "$UIT"
echo "PASSED: a right, a wrong and a fallen word recorded as played"
