#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The end of a game with an audio device that never closes (a preloaded library
# makes closing it wait for ever): the program is gone with its windows all the
# same, and the exercise it recorded is in the database.
#
# usage: einde.sh <folder with the built tuimel, Beeld, Geluid and Data> <the preloaded library>
# Exit codes: 0 passed, 1 failed, 77 skipped (no X server can be started here, or
# no audio module or device to hang).
set -uo pipefail

PROGRAMMA_MAP=${1:?usage: einde.sh <program folder> <library>}
BIBLIOTHEEK=${2:?usage: einde.sh <program folder> <library>}
SCHERM=1366x768
WOORD=fietsen
WACHT=90
STARTEN=(5887 2527)
JUIST=(1327 1807)

AFDRUK=e2e-einde.png
source "$(dirname "$0")/gemeen.sh"
command -v python3 >/dev/null || overslaan "python3 is not installed"
[ -f "$PROGRAMMA_MAP/tuimel-klank.so" ] || overslaan "no audio module beside the program"
begin "$SCHERM"
LD_PRELOAD=$BIBLIOTHEEK TUIMEL_GELUID_OPEN=$WERK/geluid-open start_spel
naam_en_spelvorm Tester "${SCHERM%x*}"
[ "$(cat "$WERK/geluid-open" 2>/dev/null)" = 0 ] || overslaan "the audio device was not opened, so it cannot hang"

klik_vorm "${STARTEN[@]}"
sleep 0.3
xdotool type --delay 30 "$WOORD"
klik_vorm "${JUIST[@]}"
BERICHT=$(wacht_op '^PRIMA ZO')
[ -n "$BERICHT" ] || fout "the word was not taken as right"
activeer "$BERICHT"
xdotool key Return

# The top ten, its "Sluiten", the end screen: then the program ends by itself.
stop_met_top_tien

DB="$WERK/thuis/.local/share/tuimel/verslag.sqlite"
[ -f "$DB" ] || fout "no record at $DB"
AANTAL=$(python3 -c 'import sqlite3, sys
print(sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True).execute(
    "SELECT count(*) FROM oefening WHERE oordeel = ? AND woord = ?", ("goed", sys.argv[2])).fetchone()[0])' \
    "$DB" "$WOORD")
[ "$AANTAL" = 1 ] || fout "the right answer is recorded $AANTAL times, not once"
echo "PASSED: the program ended with its windows while its audio device hung, its exercise recorded"
