#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A new teacher, with real key presses on a real (virtual) screen: in
# "Tuimel – eigen woorden" a list "Week 3" made with Ctrl+N, ten words typed
# (a capital, an accent, one too long for the answer box), Alt+F4 with the
# words unsaved (asked; Annuleren keeps them), Ctrl+S, Ctrl+Q. Then the game
# with the same home folder: the own words ticked in the settings, a series of
# ten played. The record says which word fell: within a round of the list's
# nine usable words, one not drawn yet is typed. Every usable word comes once in
# the first nine, the long one never, and the list's own top ten holds the
# player at level 5. Last, the window again, with the record to show.
#
# usage: beheer.sh <folder with the built tuimel, tuimel-beheer, Beeld, Geluid and Data>
#        [screen, e.g. 1920x1080] [folder for screenshots]
# Exit codes: 0 passed, 1 failed, 77 skipped (no X server can be started here).
set -uo pipefail

PROGRAMMA_MAP=${1:?usage: beheer.sh <program folder> [WIDTHxHEIGHT] [screenshot folder]}
SCHERM=${2:-800x600}
AFDRUKKEN=${3:-}
WOORD=fietsen
NAAM=Lotte
WACHT=90
LIJST="Week 3"
WOORDEN=(Amsterdam "café" kinderverjaardagsfeest fiets school boom tafel konijn appel zon)
BRUIKBAAR=(Amsterdam "café" fiets school boom tafel konijn appel zon)
# The middle of each control of the game form, in its design's twips.
STARTEN=(5887 2527)
JUIST=(1327 1807)
INSTELLINGEN_ICOON=(3555 7875)
EIGEN_WOORDEN=(5340 3607)   # "aan / uit" in the "eigen woorden ?" frame
INSTELLINGEN_SLUITEN=(3187 6967)

AFDRUK=e2e-beheer.png
source "$(dirname "$0")/gemeen.sh"
command -v python3 >/dev/null || overslaan "python3 is not installed"
begin "$SCHERM"
# A keyboard with é on AltGr+e, as a Dutch teacher has one: xdotool then types
# the accent with a key of the map rather than a key it maps for the moment.
command -v setxkbmap >/dev/null || overslaan "setxkbmap is not installed"
setxkbmap -layout us -variant altgr-intl || fout "setxkbmap could not set a keyboard with accents"
[ -x "$PROGRAMMA_MAP/tuimel-beheer" ] || fout "no tuimel-beheer in $PROGRAMMA_MAP"
DATA="$WERK/thuis/.local/share/tuimel"

afdruk() { # name: the screen as it is now, kept when a folder is given
    [ -n "$AFDRUKKEN" ] || return 0
    mkdir -p "$AFDRUKKEN"
    import -window root "$AFDRUKKEN/$1-$SCHERM.png" 2>/dev/null || fout "no screenshot $1"
}
start_beheer() {
    env HOME="$WERK/thuis" XDG_RUNTIME_DIR="$WERK" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
        "$PROGRAMMA_MAP/tuimel-beheer" >"$WERK/beheer.log" 2>&1 &
    BEHEER_PID=$!
    PIDS+=("$BEHEER_PID")
    BEHEER=$(timeout "$WACHT" xdotool search --all --sync --onlyvisible --pid "$BEHEER_PID" --name 'eigen woorden' | head -n 1)
    [ -n "$BEHEER" ] || fout "the window of tuimel-beheer did not appear"
    activeer "$BEHEER"
    sleep 0.5
}
beheer_leeft() { kill -0 "$BEHEER_PID" 2>/dev/null; }
sql() { python3 - "$DATA/verslag.sqlite" "$@" <<'PY'
import sqlite3, sys
db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
for rij in db.execute(sys.argv[2], sys.argv[3:]):
    print("|".join(str(v) for v in rij))
PY
}

# --- The list, made in the window -----------------------------------------------
start_beheer
xdotool key --delay 50 ctrl+n
DIALOOG=$(wacht_op '^Nieuwe lijst$')
[ -n "$DIALOOG" ] || fout "Ctrl+N asked no name"
activeer "$DIALOOG"
xdotool type --delay 40 "$LIJST"
xdotool key Return
sleep 0.5
activeer "$BEHEER"
for ((i = 0; i < ${#WOORDEN[@]}; i++)); do
    ((i > 0)) && xdotool key Return
    xdotool type --delay 40 "${WOORDEN[i]}"
done
sleep 0.5
afdruk beheer-lijst

# The window manager's close with the words unsaved: asked, and Annuleren keeps them.
xdotool key alt+F4
VRAAG=$(wacht_op '^Tuimel – eigen woorden$')
[ -n "$VRAAG" ] || fout "Alt+F4 with unsaved words asked nothing"
afdruk beheer-vraag
activeer "$VRAAG"
xdotool key Escape
sleep 0.5
beheer_leeft || fout "Annuleren closed the window"
BESTAND="$DATA/woordlijsten/$LIJST.txt"
[ -f "$BESTAND" ] || fout "no file $BESTAND"
[ ! -s "$BESTAND" ] || fout "the list was saved without being asked to"

activeer "$BEHEER"
xdotool key ctrl+s
sleep 0.5
xdotool key ctrl+q
eindigt_zelf "Ctrl+Q in tuimel-beheer" "$BEHEER_PID"
VERWACHT=$(printf '%s\n' "${WOORDEN[@]}")
[ "$(cat "$BESTAND")" = "$VERWACHT" ] || fout "the list holds: $(tr '\n' ',' <"$BESTAND")"

# --- The game with the list ---------------------------------------------------------
start_spel
naam_en_spelvorm "$NAAM" "${SCHERM%x*}"
sleep 1
klik_vorm "${INSTELLINGEN_ICOON[@]}"
sleep 0.7
klik_vorm "${EIGEN_WOORDEN[@]}"
sleep 0.5
afdruk spel-instellingen
klik_vorm "${INSTELLINGEN_SLUITEN[@]}"
sleep 0.5
klik_vorm "${STARTEN[@]}"

for ((n = 1; n <= 10; n++)); do
    mapfile -t GEHAD < <(sql "SELECT woord FROM oefening WHERE speler = ? ORDER BY id" "$NAAM" 2>/dev/null)
    ronde=("${GEHAD[@]:$(((${#GEHAD[@]} / 9) * 9))}")
    KEUZE=
    for w in "${BRUIKBAAR[@]}"; do
        printf '%s\n' "${ronde[@]}" | grep -qxF -- "$w" || { KEUZE=$w; break; }
    done
    sleep 0.3
    activeer "$SPEL"
    xdotool type --delay 40 "$KEUZE"
    # From outside the button, as a hand on the mouse comes to it.
    xdotool mousemove 0 0
    klik_vorm "${JUIST[@]}"
    # The verdict is recorded before its message shows.
    for _ in $(seq 150); do
        [ "$(sql "SELECT count(*) FROM oefening WHERE speler = ?" "$NAAM" 2>/dev/null)" = "$n" ] && break
        sleep 0.1
    done
    [ "$(sql "SELECT count(*) FROM oefening WHERE speler = ?" "$NAAM")" = "$n" ] || fout "exercise $n is not in the record"
    BERICHT=$(wacht_op '^(PRIMA ZO|OEPS)')
    [ -n "$BERICHT" ] || fout "no message after exercise $n"
    activeer "$BERICHT"
    xdotool key Return
    # Gone before the next word is typed: a search must not find it again.
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name '^(PRIMA ZO|OEPS)' 2>/dev/null | grep -qx "$BERICHT" || break
        sleep 0.1
    done
done
EINDE=$(wacht_op '^EINDE !')
[ -n "$EINDE" ] || fout "no end of the series after ten exercises"
activeer "$EINDE"
xdotool key Return

mapfile -t RIJEN < <(sql "SELECT woord, oordeel, lijst FROM oefening WHERE speler = ? ORDER BY id" "$NAAM")
[ "${#RIJEN[@]}" -eq 10 ] || fout "the record holds ${#RIJEN[@]} exercises, not 10"
EERSTE_NEGEN=$(printf '%s\n' "${RIJEN[@]:0:9}" | cut -d'|' -f1 | sort)
[ "$EERSTE_NEGEN" = "$(printf '%s\n' "${BRUIKBAAR[@]}" | sort)" ] \
    || fout "the first nine were not the nine usable words once each: $(echo $EERSTE_NEGEN)"
printf '%s\n' "${RIJEN[@]}" | cut -d'|' -f1 | grep -qx kinderverjaardagsfeest && fout "the word too long was played"
printf '%s\n' "${RIJEN[@]}" | cut -d'|' -f3 | grep -vqx "$LIJST" && fout "an exercise of another list was recorded"
GOED=$(printf '%s\n' "${RIJEN[@]}" | grep -c '|goed|')
((GOED >= 1)) || fout "not one word right, though the ninth was certain"

# The list's own top ten, beside the portable copy's scores1.dat.
VEILIG="week-3-$(printf '%s' "$LIJST" | sha256sum | cut -c1-8)"
SCORES="$WERK/spel/Data/scores-$VEILIG.dat"
[ -f "$SCORES" ] || fout "no top ten of the list: $(ls "$WERK/spel/Data")"
grep -q "^\"$NAAM\",[1-9][0-9]*,5"$'\r'"\$" "$SCORES" || fout "the list's top ten does not hold $NAAM at level 5: $(head -n 3 "$SCORES")"

# Out of the game as a player goes.
stop_met_top_tien

# --- The window again, with the record ----------------------------------------------
start_beheer
afdruk beheer-lijsten
xdotool key alt+k v
sleep 1
afdruk beheer-voortgang
beheer_leeft || fout "tuimel-beheer ended on its Voortgang tab"
xdotool key alt+k g
sleep 1
afdruk beheer-groep
beheer_leeft || fout "tuimel-beheer ended on its Groep tab"
activeer "$BEHEER"
xdotool key ctrl+q
eindigt_zelf "Ctrl+Q in tuimel-beheer" "$BEHEER_PID"
if grep -q . "$WERK/beheer.log"; then
    grep -v 'propagateSizeHints\|XDG_RUNTIME_DIR' "$WERK/beheer.log" | grep -q . \
        && fout "tuimel-beheer said: $(head -n 3 "$WERK/beheer.log")"
fi
echo "PASSED: a list made and saved in tuimel-beheer, played in a series of ten, shown with its record"
