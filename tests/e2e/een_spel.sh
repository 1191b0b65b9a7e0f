#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One whole game as a player plays it, with real key presses and clicks on a real
# (virtual) screen: name, Starten, the word, "Juist ?", the messages, the quit
# icon, the top ten, and the program ending by itself.
#
# usage: een_spel.sh <folder with the built tuimel, Beeld, Geluid and Data> [screen, e.g. 1920x1080]
#        [Qt's own scale factor, QT_SCALE_FACTOR, e.g. 0.5]
# Exit codes: 0 passed, 1 failed, 77 skipped (no X server can be started here).
set -uo pipefail

PROGRAMMA_MAP=${1:?usage: een_spel.sh <program folder> [WIDTHxHEIGHT] [QT_SCALE_FACTOR]}
SCHERM=${2:-1280x1024}
QT_SCHAAL=${3:-1}
WOORD=fietsen
NAAM=Tester
WACHT=90            # seconds to wait for any one window
# The middle of each control, in the twips of its window's design.
STARTEN=(5887 2527)
# Inside its left edge, clear of its text.
STARTEN_RAND=(5160 2527)
JUIST=(1327 1807)

AFDRUK=e2e-scherm.png
source "$(dirname "$0")/gemeen.sh"
begin "$SCHERM"

# True when the game form shows yellow at design point $1,$2: what the window
# shows is where its controls are (a click would find them even where the
# picture were drawn elsewhere).
geel_op_vorm() {
    local x y
    read -r x y < <(ontwerp_punt "$SPEL" "$1" "$2" 12000 8400)
    local c
    c=$(kleur "$SPEL" "$x" "$y")
    [ -n "$c" ] && ((16#${c:1:2} > 200 && 16#${c:3:2} > 200 && 16#${c:5:2} < 120))
}

start_spel

# The name dialog comes after the splash, the game form after it, maximised by
# the window manager.
naam_en_spelvorm "$NAAM" "${SCHERM%x*}"
geel_op_vorm "${STARTEN_RAND[@]}" || fout "the form does not show its start button where it is (Qt's scale $QT_SCHAAL)"
klik_vorm "${STARTEN[@]}"
sleep 0.3
xdotool type --delay 30 "$WOORD"
klik_vorm "${JUIST[@]}"

BERICHT=$(wacht_op '^(PRIMA ZO|OEPS)')
[ -n "$BERICHT" ] || fout "no message after \"Juist ?\""
TITEL=$(xdotool getwindowname "$BERICHT")
[[ "$TITEL" == PRIMA* ]] || fout "the word was not taken as right (message \"$TITEL\")"
activeer "$BERICHT"
xdotool key Return

# The next word falls now: quit, with a look at the top ten.
stop_met_top_tien

# The top ten: ten records, the player first with 1 point at level 1.
SCOREBESTAND="$WERK/spel/Data/scores1.dat"
[ -f "$SCOREBESTAND" ] || fout "no scores1.dat beside the program"
REGELS=$(grep -c $'\r$' "$SCOREBESTAND")
[ "$REGELS" -eq 10 ] || fout "scores1.dat has $REGELS records, not 10"
[ "$(wc -l <"$SCOREBESTAND")" -eq 10 ] || fout "scores1.dat has lines without CR LF"
EERSTE=$(head -n 1 "$SCOREBESTAND" | tr -d '\r')
[ "$EERSTE" = "\"$NAAM\",1,1" ] || fout "row 1 of the top ten is '$EERSTE'"
# With its audio module beside it the game had its sound (through SDL's silent
# driver) and its tune, and had nothing to tell the grown-up about them.
if [ -f "$WERK/spel/tuimel-klank.so" ] && grep -q '^tuimel\.geluid' "$WERK/uitvoer.log"; then
    fout "the game had no sound: $(grep -m 1 '^tuimel\.geluid' "$WERK/uitvoer.log")"
fi
echo "PASSED: one game played, the top ten written and the program ended by itself"
