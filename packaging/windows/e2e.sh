#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tuimel for Windows as a school gets it, under Wine on a virtual screen of
# 1366 x 768 with openbox: the installer run silently (/S), the game started
# from its Start-menu entry and played (splash, name, the settings panel, a
# falling word answered right, the quit question, the top ten, the end screen,
# exit status 0), its top ten and records in the user's AppData; the grown-up's
# window from its own entry, opening a list; then the portable zip, whose game
# keeps its top ten and records beside itself. Screenshots go to $TUIMEL_WIN_SHOTS.
#
# usage: e2e.sh <folder with tuimel-<version>-setup.exe and tuimel-<version>-windows.zip>
# Exit codes: 0 passed, 1 failed.
set -uo pipefail

UIT=${1:?usage: e2e.sh <folder with the installer and the zip>}
CACHE="${TUIMEL_WIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tuimel-windows}"
SHOTS="${TUIMEL_WIN_SHOTS:-$UIT/schermen}"
SETUP=$(ls "$UIT"/tuimel-*-setup.exe 2>/dev/null | head -n 1)
ZIP=$(ls "$UIT"/tuimel-*-windows.zip 2>/dev/null | head -n 1)
WOORD=fietsen
NAAM=Tester
WACHT=90
SCHERM=1366x768
# The middle of each control, in the twips of its window's design (as the Linux tests).
STARTEN=(5887 2527)
JUIST=(1327 1807)
INSTELLINGEN_ICOON=(3555 7875)
INSTELLINGEN_SLUITEN=(3187 6967)
STOP_ICOON=(4275 7875)

WERK=$(mktemp -d "${TMPDIR:-/tmp}/tuimel-win-e2e.XXXXXX")
export WINEPREFIX="$WERK/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
PIDS=()
opruimen() {
    wineserver -k >/dev/null 2>&1
    for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do kill "${PIDS[i]}" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$WERK"
}
trap opruimen EXIT
fout() {
    echo "FAILED: $*"
    [ -n "${DISPLAY:-}" ] && for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        echo "  window $id: $(xdotool getwindowname "$id" 2>/dev/null) ($(maat "$id" 2>/dev/null))"
    done
    [ -n "${DISPLAY:-}" ] && import -window root "$SHOTS/mislukt.png" 2>/dev/null && echo "the screen: $SHOTS/mislukt.png"
    for f in "$WERK"/*.log; do [ -s "$f" ] && { echo "--- $f"; tail -n 15 "$f"; }; done
    exit 1
}
[ -f "$SETUP" ] && [ -f "$ZIP" ] || fout "no installer and zip in $UIT (run build.sh first)"
for prog in Xvfb openbox xdotool import wine unzip; do
    command -v "$prog" >/dev/null || fout "$prog is not installed"
done
mkdir -p "$SHOTS"

# The screen and the window manager.
exec {nummer_fd}>"$WERK/display"
Xvfb -displayfd "$nummer_fd" -screen 0 "${SCHERM}x24" -nolisten tcp >"$WERK/xvfb.log" 2>&1 &
PIDS+=($!)
exec {nummer_fd}>&-
for _ in $(seq 100); do [ -s "$WERK/display" ] && break; sleep 0.1; done
[ -s "$WERK/display" ] || fout "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$WERK/display")"
openbox --sm-disable >"$WERK/openbox.log" 2>&1 &
PIDS+=($!)
sleep 1

# A fresh Windows of its own (every program's output goes to files: Wine's
# server would hold a pipe open).
wineboot -i >"$WERK/wineboot.log" 2>&1 </dev/null
# Windows's own faces are not in Wine: their metric twins from Debian stand in
# (as fontconfig gives them on Linux), so the text takes the width it has on Windows.
printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n"Arial"="Liberation Sans"\r\n"Courier New"="Liberation Mono"\r\n"Times New Roman"="Liberation Serif"\r\n' \
    >"$WERK/letters.reg"
wine regedit /S "$WERK/letters.reg" >"$WERK/regedit.log" 2>&1 </dev/null
setsid wineserver -p 60 </dev/null >/dev/null 2>&1 &
C="$WINEPREFIX/drive_c"
# Wine's user is the Unix one.
ROAMING="$C/users/$(id -un)/AppData/Roaming/tuimel"

afdruk() { import -window root "$SHOTS/$1.png" 2>/dev/null || fout "no screenshot $1"; echo "screenshot: $SHOTS/$1.png"; }
wacht_op() {
    local eind=$((SECONDS + WACHT)) id
    while ((SECONDS < eind)); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.2
    done
}
activeer() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1" 2>/dev/null; }
klik() { xdotool mousemove --sync --window "$1" "$2" "$3" click 1; }
maat() { xdotool getwindowgeometry --shell "$1" | awk -F= '/^WIDTH/ { w = $2 } /^HEIGHT/ { h = $2 } END { print w, h }'; }
# Window $1's pixel for design point $2,$3 of a design of $4 x $5 twips fitted and centred in it.
klik_ontwerp() {
    local w h x y
    read -r w h < <(maat "$1")
    read -r x y < <(awk -v w="$w" -v h="$h" -v tx="$2" -v ty="$3" -v bw="$4" -v bh="$5" 'BEGIN {
        s = w * 15 / bw; if (h * 15 / bh < s) s = h * 15 / bh
        ox = int((w - int(bw * s / 15 + 0.5)) / 2); oy = int((h - int(bh * s / 15 + 0.5)) / 2)
        printf "%d %d\n", ox + int(tx * s / 15 + 0.5), oy + int(ty * s / 15 + 0.5) }')
    klik "$1" "$x" "$y"
}
klik_vorm() { activeer "$SPEL"; klik_ontwerp "$SPEL" "$1" "$2" 12000 8400; }
# The colour of the game form at a design point, as R G B.
kleur_vorm() {
    local w h x y
    read -r w h < <(maat "$SPEL")
    read -r x y < <(awk -v w="$w" -v h="$h" -v tx="$1" -v ty="$2" 'BEGIN {
        s = w * 15 / 12000; if (h * 15 / 8400 < s) s = h * 15 / 8400
        ox = int((w - int(12000 * s / 15 + 0.5)) / 2); oy = int((h - int(8400 * s / 15 + 0.5)) / 2)
        printf "%d %d\n", ox + int(tx * s / 15 + 0.5), oy + int(ty * s / 15 + 0.5) }')
    local c
    c=$(import -window "$SPEL" -crop "1x1+$x+$y" +repage -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-Fa-f]\{6\}' | head -n 1)
    [ -n "$c" ] && echo "$((16#${c:1:2})) $((16#${c:3:2})) $((16#${c:5:2}))"
}
geel_op() { local r g b; read -r r g b < <(kleur_vorm "$1" "$2"); ((${r:-0} > 200 && ${g:-0} > 200 && ${b:-255} < 120)); }
paneel_op() { local r g b; read -r r g b < <(kleur_vorm "$1" "$2"); ((${r:-0} > 230 && ${g:-0} > 230 && ${b:-0} > 150 && ${b:-255} < 230)); }
# klik_tot <check...> -- <x> <y>: clicks the form's design point until the check holds
# (under Wine a click may only bring the window to the front).
klik_tot() {
    local check=()
    while [ "$1" != -- ]; do check+=("$1"); shift; done
    shift
    for _ in 1 2 3 4 5; do
        klik_vorm "$1" "$2"
        sleep 0.8
        "${check[@]}" && return 0
    done
    return 1
}
eindigt() { # pid what: waits for the program's end; fails unless it ended with 0
    local code
    for _ in $(seq $((WACHT * 10))); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$1" 2>/dev/null && fout "the program did not end within $WACHT s after $2"
    wait "$1"
    code=$?
    [ "$code" -eq 0 ] || fout "the program ended with exit code $code after $2"
}

# speel <label> <command...>: one game from splash to end screen; shots named <label>-*.
speel() {
    local label=$1 venster bericht scores
    shift
    "$@" >"$WERK/$label.log" 2>&1 </dev/null &
    SPEL_PID=$!
    PIDS+=("$SPEL_PID")
    venster=$(wacht_op '.')
    [ -n "$venster" ] || fout "$label: no window appeared"
    sleep 0.7
    afdruk "$label-splash"
    venster=$(wacht_op '^JE NAAM IS')
    [ -n "$venster" ] || fout "$label: the name dialog did not appear"
    activeer "$venster"
    xdotool type --delay 40 "$NAAM"
    xdotool key Return
    # The game form: the widest visible window of the game whose title (it
    # rotates) has three letters of TUIMEL in a row.
    SPEL=""
    for _ in $(seq $((WACHT * 5))); do
        SPEL=$(for id in $(xdotool search --onlyvisible --name '[TUIMEL]{3}' 2>/dev/null); do
                   echo "$(maat "$id" | cut -d' ' -f1) $id"
               done | sort -n | tail -n 1 | cut -d' ' -f2)
        [ -n "$SPEL" ] && [ "$(maat "$SPEL" | cut -d' ' -f1)" -gt 1000 ] && break
        sleep 0.2
    done
    [ -n "$SPEL" ] || fout "$label: the game form did not appear"
    sleep 2
    activeer "$SPEL"
    # The settings panel (light yellow where the field shows otherwise), then closed again.
    klik_tot paneel_op 4400 4275 -- "${INSTELLINGEN_ICOON[@]}" || fout "$label: the settings panel did not open"
    afdruk "$label-instellingen"
    klik_tot eval '! paneel_op 4400 4275' -- "${INSTELLINGEN_SLUITEN[@]}" || fout "$label: the settings panel did not close"
    # Starten goes away as the first word falls.
    klik_tot eval '! geel_op 5160 2527' -- "${STARTEN[@]}" || fout "$label: Starten let no word fall"
    sleep 0.7
    afdruk "$label-spel-woord"
    xdotool type --delay 40 "$WOORD"
    klik_vorm "${JUIST[@]}"
    bericht=$(wacht_op '^(PRIMA ZO|OEPS)')
    [ -n "$bericht" ] || fout "$label: no message after \"Juist ?\""
    [[ "$(xdotool getwindowname "$bericht")" == PRIMA* ]] || fout "$label: the word was not taken as right"
    activeer "$bericht"
    xdotool key Return
    # The quit question (a word's message may come first: answered, then asked again).
    VRAAG=""
    for _ in 1 2 3; do
        klik_vorm "${STOP_ICOON[@]}"
        venster=$(wacht_op "^(EINDE VAN 'TUIMEL'|OEPS)")
        [ -n "$venster" ] || fout "$label: no quit question"
        if [[ "$(xdotool getwindowname "$venster")" == EINDE* ]]; then VRAAG=$venster; break; fi
        activeer "$venster"
        xdotool key Return
    done
    [ -n "$VRAAG" ] || fout "$label: the quit question did not come"
    sleep 0.5
    afdruk "$label-vraag"
    activeer "$VRAAG"
    xdotool key Return
    scores=$(wacht_op 'TOP +10')
    [ -n "$scores" ] || fout "$label: the top ten did not appear"
    sleep 0.7
    afdruk "$label-top-tien"
    activeer "$scores"
    klik_ontwerp "$scores" 3967 3892 6435 4305
    sleep 0.8
    afdruk "$label-einde"
    eindigt "$SPEL_PID" "the top ten was closed ($label)"
}
# topTien <file>: ten records, the player first with 1 point at level 1.
top_tien() {
    [ -f "$1" ] || fout "no top ten at $1"
    [ "$(grep -c $'\r$' "$1")" -eq 10 ] || fout "$1 does not hold 10 records"
    [ "$(head -n 1 "$1" | tr -d '\r')" = "\"$NAAM\",1,1" ] || fout "row 1 of $1 is '$(head -n 1 "$1")'"
}

# --- The installer, silently, as a school's administrator runs it.
wine "$SETUP" /S >"$WERK/setup.log" 2>&1 </dev/null || fout "the silent install failed"
PF="$C/Program Files/Tuimel"
MENU="$C/ProgramData/Microsoft/Windows/Start Menu/Programs"
for f in tuimel.exe tuimel-beheer.exe tuimel-klank.dll verwijderen.exe LICENSE.txt qt.conf Data/woord7.dat; do
    [ -f "$PF/$f" ] || fout "the installer laid down no $f in Program Files"
done
[ ! -e "$PF/draagbaar.txt" ] || fout "the installed game is marked portable"
[ -f "$MENU/Tuimel.lnk" ] || fout "no Start-menu entry \"Tuimel\""
[ -f "$MENU/Tuimel – eigen woorden.lnk" ] || fout "no Start-menu entry \"Tuimel – eigen woorden\""
echo "installed silently: $PF, with both Start-menu entries"
# The computer's folder for tuimel.conf, made by the installer (its rights are
# set with icacls, which Wine accepts without keeping: see docs/windows.md).
[ -d "$C/ProgramData/tuimel" ] || fout "the installer made no C:\\ProgramData\\tuimel"
# One word falls: the one the script types.
printf '"%s"\r\n' "$WOORD" >"$PF/Data/woord7.dat"

speel geinstalleerd wine start /wait /unix "$MENU/Tuimel.lnk"
top_tien "$ROAMING/scores1.dat"
[ -f "$ROAMING/verslag.sqlite" ] || fout "no records in AppData"
[ ! -e "$PF/Data/scores1.dat" ] && [ ! -e "$PF/Data/verslag.sqlite" ] || fout "the installed game wrote into Program Files"
echo "PASSED: the installed game played a right answer; its top ten and records are in AppData"

# --- The grown-up's window, from its own entry, opening a list of the user's.
mkdir -p "$ROAMING/woordlijsten"
printf 'boom\r\nfiets\r\nkonijn\r\n' >"$ROAMING/woordlijsten/Week 3.txt"
wine start /wait /unix "$MENU/Tuimel – eigen woorden.lnk" >"$WERK/beheer.log" 2>&1 </dev/null &
BEHEER_PID=$!
PIDS+=("$BEHEER_PID")
[ -n "$(wacht_op 'eigen woorden')" ] || fout "the grown-up's window did not appear"
sleep 2
# Its window as it is now (the first one found may have been a passing one).
BEHEER=$(wacht_op 'Week 3.*eigen woorden')
[ -n "$BEHEER" ] || fout "the grown-up's window did not open the list"
activeer "$BEHEER"
afdruk beheer
# The grown-up's window is the only window of its program on screen.
for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    echo "$id $(xdotool getwindowname "$id" 2>/dev/null) ($(maat "$id" 2>/dev/null))"
done >"$WERK/beheer-vensters.txt"
[ "$(grep -c 'eigen woorden' "$WERK/beheer-vensters.txt")" -eq 1 ] \
    || fout "more than one window of the grown-up's program: $(tr '\n' ';' <"$WERK/beheer-vensters.txt")"
# Each of its tabs in turn (Ctrl+Tab), Klas last.
for tab in voortgang groep klas; do
    activeer "$BEHEER"
    xdotool key ctrl+Tab
    sleep 1.5
    afdruk "beheer-$tab"
done
# Closed as a user closes it: the window manager's Alt+F4 on the active window.
xdotool key alt+F4
eindigt "$BEHEER_PID" "the grown-up's window was closed"
echo "PASSED: the grown-up's window opened and closed"

# --- The portable zip: unpacked anywhere, run without installing.
unzip -q "$ZIP" -d "$C/stick"
DRAAGBAAR="$C/stick/Tuimel"
[ -f "$DRAAGBAAR/draagbaar.txt" ] || fout "the zip holds no draagbaar.txt"
printf '"%s"\r\n' "$WOORD" >"$DRAAGBAAR/Data/woord7.dat"
rm -rf "$ROAMING"
speel draagbaar wine "$DRAAGBAAR/tuimel.exe"
top_tien "$DRAAGBAAR/Data/scores1.dat"
[ -f "$DRAAGBAAR/Data/verslag.sqlite" ] || fout "the portable game kept no records beside itself"
[ ! -e "$ROAMING/scores1.dat" ] && [ ! -e "$ROAMING/verslag.sqlite" ] || fout "the portable game wrote into AppData"
echo "PASSED: the portable game keeps its top ten and records beside itself"

# --- The uninstaller: the program goes, every user's own files stay.
mkdir -p "$ROAMING" && echo behouden >"$ROAMING/scores1.dat"
wine "$PF/verwijderen.exe" /S >"$WERK/verwijderen.log" 2>&1 </dev/null
for _ in $(seq 100); do [ -e "$PF/tuimel.exe" ] || break; sleep 0.2; done
[ ! -e "$PF/tuimel.exe" ] || fout "the uninstaller left the program"
[ ! -e "$MENU/Tuimel.lnk" ] || fout "the uninstaller left the Start-menu entry"
[ -f "$ROAMING/scores1.dat" ] || fout "the uninstaller removed a user's own files"
echo "PASSED: the uninstaller removed the program and left the user's files"
