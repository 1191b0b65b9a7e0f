#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window manager's close (Alt+F4 under openbox) on every window of a real
# game: each takes its own way out, and the program never runs without a window.
#
#   splash          ignored: the name dialog still comes
#   name dialog     its Cancel: the player is "vriendje"
#   game form       the quit question; the question closed: back to the game
#   help screen     its "Sluiten": gone, the game form stays
#   about screen    its agreement button: the game form comes back
#   a message box   its OK: the game goes on
#   game form       the quit question again, answered Yes: the top ten
#   scores screen   its "Sluiten": the end screen
#   end screen      ignored: the program ends by itself, exit code 0
#
# usage: alt_f4.sh <folder with the built tuimel, Beeld, Geluid and Data>
# Exit codes: 0 passed, 1 failed, 77 skipped (no X server can be started here).
set -uo pipefail

PROGRAMMA_MAP=${1:?usage: alt_f4.sh <program folder>}
WOORD=fietsen
WACHT=90            # seconds to wait for any one window
# A screen of 800 x 600: the play field fills the form's client area, so the
# positions below (the middle of each control, from its twips / 15) hold.
STARTEN=(392 168)
JUIST=(88 120)
INFO_ICOON=(45 525)
HELP_ICOON=(189 525)

AFDRUK=e2e-alt-f4.png
source "$(dirname "$0")/gemeen.sh"
begin 800x600

# True while a visible window whose title matches $1 is there.
zichtbaar() { [ -n "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ]; }
# Waits up to 10 s for the window matching $1 to go.
weg() {
    for _ in $(seq 100); do
        zichtbaar "$1" || return 0
        sleep 0.1
    done
    return 1
}
# Alt+F4 on window $1, once it holds the focus.
alt_f4() {
    activeer "$1"
    for _ in $(seq 50); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && break
        sleep 0.1
    done
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] || fout "$2 did not take the focus for Alt+F4"
    ALT_F4_OM=$(date +%s.%N)
    xdotool key alt+F4
    sleep 0.5
}

start_spel

# The splash: the program's first and only window, without a title.
SPLASH=$(timeout "$WACHT" xdotool search --all --sync --onlyvisible --pid "$SPEL_PID" --class '^tuimel$' 2>/dev/null \
    | head -n 1)
[ -n "$SPLASH" ] || fout "the splash did not appear"
alt_f4 "$SPLASH" "the splash"
leeft || fout "Alt+F4 on the splash ended the program"
# It stays until the name has been asked.
getoond "$SPLASH" || fout "Alt+F4 closed the splash"

NAAM_VENSTER=$(wacht_op '^JE NAAM IS')
[ -n "$NAAM_VENSTER" ] || fout "the name dialog did not appear after the splash"
alt_f4 "$NAAM_VENSTER" "the name dialog"
weg '^JE NAAM IS' || fout "Alt+F4 did not close the name dialog"

wacht_op_spelvorm

# Game form: the quit question; closing the question goes back to the game.
alt_f4 "$SPEL" "the game form"
VRAAG=$(wacht_op "^EINDE VAN 'TUIMEL'")
[ -n "$VRAAG" ] || fout "Alt+F4 on the game form did not ask the quit question"
alt_f4 "$VRAAG" "the quit question"
weg "^EINDE VAN 'TUIMEL'" || fout "Alt+F4 did not close the quit question"
leeft || fout "closing the quit question ended the program"
getoond "$SPEL" || fout "the game form is gone after the quit question was closed"
zichtbaar '^  TUIMEL$' && fout "closing the quit question showed the end screen"

# Help screen: gone, the game form stays.
activeer "$SPEL"
klik "$SPEL" "${HELP_ICOON[@]}"
HELP=$(wacht_op 'UITLEG +BIJ +TUIMEL')
[ -n "$HELP" ] || fout "the help screen did not appear"
alt_f4 "$HELP" "the help screen"
weg 'UITLEG +BIJ +TUIMEL' || fout "Alt+F4 did not close the help screen"
getoond "$SPEL" || fout "the game form went with the help screen"

# About screen: the game form comes back.
activeer "$SPEL"
klik "$SPEL" "${INFO_ICOON[@]}"
OVER=$(wacht_op 'KORVAN - Uw partner')
[ -n "$OVER" ] || fout "the about screen did not appear"
getoond "$SPEL" && fout "the game form stayed while the about screen is open"
alt_f4 "$OVER" "the about screen"
weg 'KORVAN - Uw partner' || fout "Alt+F4 did not close the about screen"
for _ in $(seq 50); do getoond "$SPEL" && break; sleep 0.1; done
getoond "$SPEL" || fout "the game form did not come back after the about screen"

# One word typed right; its message closed is its OK.
activeer "$SPEL"
klik "$SPEL" "${STARTEN[@]}"
sleep 0.3
xdotool type --delay 30 "$WOORD"
klik "$SPEL" "${JUIST[@]}"
BERICHT=$(wacht_op '^(PRIMA ZO|OEPS)')
[ -n "$BERICHT" ] || fout "no message after \"Juist ?\""
[[ "$(xdotool getwindowname "$BERICHT")" == PRIMA* ]] || fout "the word was not taken as right"
alt_f4 "$BERICHT" "the message box"
weg '^PRIMA ZO' || fout "Alt+F4 did not close the message box"

# Game form again: the question, Yes. The next word falls meanwhile.
tot_de_vraag alt_f4 "$SPEL" "the game form"
activeer "$VRAAG"
xdotool key Return    # Ja: the top ten

SCORES=$(wacht_op '^  TUIMEL  -  DE  TOP  10$')
[ -n "$SCORES" ] || fout "the scores screen did not appear (or its title is not \"  TUIMEL  -  DE  TOP  10\")"
alt_f4 "$SCORES" "the scores screen"
SCORES_DICHT=$ALT_F4_OM
EINDE=$(wacht_op '^  TUIMEL$')
[ -n "$EINDE" ] || fout "Alt+F4 on the scores screen did not lead to the end screen"
alt_f4 "$EINDE" "the end screen"
leeft && ! zichtbaar '^  TUIMEL$' && fout "Alt+F4 closed the end screen"

eindigt_zelf "Alt+F4 on the end screen"
# By itself 3.5 s after the end screen was shown, not at once on Alt+F4.
awk "BEGIN { exit !($(date +%s.%N) - $SCORES_DICHT >= 3.3) }" \
    || fout "the program ended early, as if Alt+F4 on the end screen had ended it"

# The name dialog closed made the player "vriendje".
EERSTE=$(head -n 1 "$WERK/spel/Data/scores1.dat" 2>/dev/null | tr -d '\r')
[ "$EERSTE" = '"vriendje",1,1' ] || fout "row 1 of the top ten is '$EERSTE', not the name of a cancelled dialog"
echo "PASSED: Alt+F4 took each window's own way out; the program ended by itself"
