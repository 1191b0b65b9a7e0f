#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's windows as the window manager stacks them, on a screen of 1366 x 768:
# the help screen stands over the game form, also once the form comes back from
# the about screen and when the form is brought to the front. Then another X
# client destroys the game form's window outright: the program ends as the end
# screen ends it, its music stopped, and is not left running without a window.
#
# usage: vensters.sh <folder with the built tuimel, Beeld, Geluid and Data> [the vernietig helper]
# Exit codes: 0 passed, 1 failed, 77 skipped (no X server can be started here).
set -uo pipefail

PROGRAMMA_MAP=${1:?usage: vensters.sh <program folder> [vernietig]}
VERNIETIG=${2:-}
WOORD=fietsen
WACHT=90            # seconds to wait for any one window
HELP_ICOON=(2835 7875)
INFO_ICOON=(675 7875)

AFDRUK=e2e-vensters.png
source "$(dirname "$0")/gemeen.sh"
begin 1366x768

# The place of window $1 in the window manager's stacking, bottom first; empty
# when it is not in the list.
stapelplaats() {
    xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep '^0x' \
        | awk -v id="$(printf '0x%x' "$1")" 'tolower($1) == id { print NR; exit }'
}
# True when window $1 lies above window $2.
boven() {
    local a b
    a=$(stapelplaats "$1")
    b=$(stapelplaats "$2")
    [ -n "$a" ] && [ -n "$b" ] && [ "$a" -gt "$b" ]
}
# Waits up to 5 s for the help screen to stand over the game form; $1 says when.
help_boven() {
    for _ in $(seq 50); do
        boven "$HELP" "$SPEL" && return
        sleep 0.1
    done
    fout "the help screen is under the game form $1 (stacking: $(xprop -root _NET_CLIENT_LIST_STACKING))"
}

start_spel
NAAM_VENSTER=$(wacht_op '^JE NAAM IS')
[ -n "$NAAM_VENSTER" ] || fout "the name dialog did not appear"
activeer "$NAAM_VENSTER"
xdotool key Return

wacht_op_spelvorm
# Maximised by the window manager before anything is clicked.
for _ in $(seq 50); do
    read -r BREEDTE _ < <(maat "$SPEL")
    [ "${BREEDTE:-0}" -ge 1366 ] && break
    sleep 0.1
done
activeer "$SPEL"

klik_ontwerp "$SPEL" "${HELP_ICOON[@]}" 12000 8400
HELP=$(wacht_op 'UITLEG +BIJ +TUIMEL')
[ -n "$HELP" ] || fout "the help screen did not appear"
help_boven "when it opens"

# The about screen takes the game form's place; its button brings the form back.
activeer "$SPEL"
klik_ontwerp "$SPEL" "${INFO_ICOON[@]}" 12000 8400
OVER=$(wacht_op 'KORVAN - Uw partner')
[ -n "$OVER" ] || fout "the about screen did not appear"
activeer "$OVER"
xdotool key alt+F4
for _ in $(seq 100); do
    getoond "$SPEL" && break
    sleep 0.1
done
getoond "$SPEL" || fout "the game form did not come back after the about screen"
sleep 0.5
[ -n "$(xdotool search --onlyvisible --name 'UITLEG +BIJ +TUIMEL' 2>/dev/null)" ] \
    || fout "the help screen is gone after the about screen"
help_boven "after the about screen"
# The form brought to the front (a click on it, the keyboard's focus) keeps it under.
activeer "$SPEL"
sleep 0.3
help_boven "once the form has the focus"

# Another client destroys the form's window: the program ends by itself.
if [ -z "$VERNIETIG" ] || [ ! -x "$VERNIETIG" ]; then
    echo "PASSED (the window's destruction not tried: no vernietig helper was built)"
    exit 0
fi
"$VERNIETIG" "$SPEL" || fout "the game form's window could not be destroyed"
WACHT=10 eindigt_zelf "its game form's window was destroyed"
echo "PASSED: the help screen stayed over the game form; a destroyed game form ended the program"
