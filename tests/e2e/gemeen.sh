# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts: a portable copy of the program with a
# one-word list, a virtual screen with openbox, the program started on it, and
# the small steps every script takes there. The script sets PROGRAMMA_MAP,
# WOORD, WACHT (seconds to wait for any one window) and AFDRUK (the name of the
# screenshot left behind when it fails) before it calls begin.

overslaan() { echo "SKIPPED: $*"; exit 77; }
fout() {
    echo "FAILED: $*"
    if [ -n "${DISPLAY:-}" ] && command -v import >/dev/null; then
        import -window root "$WERK/scherm.png" 2>/dev/null && cp "$WERK/scherm.png" "$PWD/$AFDRUK" \
            && echo "the screen at that moment: $PWD/$AFDRUK"
    fi
    [ -s "$WERK/uitvoer.log" ] && { echo "--- program output"; tail -n 30 "$WERK/uitvoer.log"; }
    exit 1
}

PIDS=()
opruimen() {
    for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do kill "${PIDS[i]}" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$WERK"
}

# begin WIDTHxHEIGHT: the copy, the screen and the window manager.
begin() {
    local prog
    for prog in Xvfb openbox xdotool xprop import; do
        command -v "$prog" >/dev/null || overslaan "$prog is not installed"
    done
    WERK=$(mktemp -d "${TMPDIR:-/tmp}/tuimel-e2e.XXXXXX")
    trap opruimen EXIT

    # A copy of the program's folder, as a portable copy, with a one-word list;
    # its audio module too where the build made one.
    mkdir -p "$WERK/spel" "$WERK/thuis"
    cp "$PROGRAMMA_MAP/tuimel" "$WERK/spel/" || fout "no program in $PROGRAMMA_MAP"
    if [ -f "$PROGRAMMA_MAP/tuimel-klank.so" ]; then
        cp "$PROGRAMMA_MAP/tuimel-klank.so" "$WERK/spel/" || fout "the audio module could not be copied"
    fi
    cp -r "$PROGRAMMA_MAP/Beeld" "$PROGRAMMA_MAP/Geluid" "$PROGRAMMA_MAP/Data" "$PROGRAMMA_MAP/draagbaar.txt" \
        "$WERK/spel/" || fout "no Beeld, Geluid, Data or draagbaar.txt beside the program"
    rm -f "$WERK/spel/Data/scores1.dat"
    printf '"%s"\r\n' "$WOORD" >"$WERK/spel/Data/woord7.dat"

    # A free display number, chosen by the server itself.
    local nummer_fd
    exec {nummer_fd}>"$WERK/display"
    Xvfb -displayfd "$nummer_fd" -screen 0 "${1}x24" -nolisten tcp >"$WERK/xvfb.log" 2>&1 &
    PIDS+=($!)
    exec {nummer_fd}>&-
    for _ in $(seq 100); do
        [ -s "$WERK/display" ] && break
        kill -0 "${PIDS[0]}" 2>/dev/null || break
        sleep 0.1
    done
    [ -s "$WERK/display" ] || overslaan "Xvfb could not start: $(tail -n 3 "$WERK/xvfb.log" | tr '\n' ' ')"
    export DISPLAY=":$(head -n 1 "$WERK/display")"

    # Waited for as long as any window: on a loaded machine openbox may take
    # many seconds, and a window shown before it runs gets no frame and no Alt+F4.
    openbox --sm-disable >"$WERK/openbox.log" 2>&1 &
    local openbox=$! eind=$((SECONDS + WACHT))
    PIDS+=("$openbox")
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        kill -0 "$openbox" 2>/dev/null || fout "openbox ended at its start: $(tail -n 3 "$WERK/openbox.log" | tr '\n' ' ')"
        ((SECONDS < eind)) || fout "openbox did not start within $WACHT s"
        sleep 0.1
    done
}

# Starts the game from its copy, at Qt's own scale factor QT_SCHAAL (1 if unset);
# its id in SPEL_PID.
start_spel() {
    cd "$WERK/spel" || fout "no copy of the program"
    env HOME="$WERK/thuis" XDG_RUNTIME_DIR="$WERK" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="${QT_SCHAAL:-1}" \
        QT_ENABLE_HIGHDPI_SCALING=0 SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8 \
        ./tuimel >"$WERK/uitvoer.log" 2>&1 &
    SPEL_PID=$!
    PIDS+=("$SPEL_PID")
    cd - >/dev/null || true
}

# Waits until a visible window whose title matches $1 is there; prints its id.
# Searched again and again: a search that meets a window just going away (the
# question box closing) ends with an X error and finds nothing.
wacht_op() {
    local eind=$((SECONDS + WACHT)) id
    while ((SECONDS < eind)); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.2
    done
}
# Brings a window to the front with the keyboard focus.
activeer() {
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1" 2>/dev/null
}
# Asks to quit by "$@" until the quit question comes; a word that lands
# meanwhile brings its message first, which is answered before asking again.
# The question's window id in VRAAG.
tot_de_vraag() {
    local venster
    VRAAG=""
    for _ in 1 2 3; do
        "$@"
        venster=$(wacht_op "^(EINDE VAN 'TUIMEL'|OEPS)")
        [ -n "$venster" ] || fout "no question after: $*"
        if [[ "$(xdotool getwindowname "$venster")" == EINDE* ]]; then
            VRAAG=$venster
            return
        fi
        activeer "$venster"
        xdotool key Return
    done
    fout "the quit question did not appear"
}
klik() { xdotool mousemove --sync --window "$1" "$2" "$3" click 1; }
# The colour window $1 shows at $2,$3 (its own pixels), as #RRGGBB.
kleur() { import -window "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-Fa-f]\{6\}' | head -n 1; }
leeft() { kill -0 "$SPEL_PID" 2>/dev/null; }
# Window $1's client size as "width height".
maat() { xdotool getwindowgeometry --shell "$1" | awk -F= '/^WIDTH/ { w = $2 } /^HEIGHT/ { h = $2 } END { print w, h }'; }
# Window $1's own pixel for design point $2,$3 (twips), as "x y". The window's
# scale is the largest at which a design of $4 x $5 twips fits its client area,
# the design centred in it (the game form's play field is 12000 x 8400).
ontwerp_punt() {
    local w h
    read -r w h < <(maat "$1")
    awk -v w="$w" -v h="$h" -v tx="$2" -v ty="$3" -v bw="$4" -v bh="$5" 'BEGIN {
        s = w * 15 / bw; if (h * 15 / bh < s) s = h * 15 / bh
        ox = int((w - int(bw * s / 15 + 0.5)) / 2); oy = int((h - int(bh * s / 15 + 0.5)) / 2)
        printf "%d %d\n", ox + int(tx * s / 15 + 0.5), oy + int(ty * s / 15 + 0.5) }'
}
# Clicks window $1 at that design point.
klik_ontwerp() {
    local x y
    read -r x y < <(ontwerp_punt "$@")
    klik "$1" "$x" "$y"
}

# The game form: its title rotates, so match any three letters of TUIMEL in a row
# (before the help screen, whose title has them too, is there).
spelvorm() { xdotool search --all --onlyvisible --pid "$SPEL_PID" --name '[TUIMEL]{3}' 2>/dev/null | head -n 1; }
# True while window $1 of the program is on the screen.
getoond() { xdotool search --all --onlyvisible --pid "$SPEL_PID" --class '^tuimel$' 2>/dev/null | grep -qx "$1"; }
# Waits up to $WACHT s for the game form; its window id in SPEL.
wacht_op_spelvorm() {
    SPEL=""
    for _ in $(seq $((WACHT * 10))); do
        SPEL=$(spelvorm)
        [ -n "$SPEL" ] && break
        sleep 0.1
    done
    [ -n "$SPEL" ] || fout "the game form did not appear"
}

# Answers the name dialog with $1 and waits for the game form, maximised to the
# screen's width $2; its window id in SPEL.
naam_en_spelvorm() {
    local venster breedte
    venster=$(wacht_op '^JE NAAM IS')
    [ -n "$venster" ] || fout "the name dialog did not appear"
    activeer "$venster"
    xdotool type --delay 30 "$1"
    xdotool key Return
    # The game form: its title rotates, so match any three letters of TUIMEL in a row.
    SPEL=$(timeout "$WACHT" xdotool search --all --sync --onlyvisible --pid "$SPEL_PID" --name '[TUIMEL]{3}' | head -n 1)
    [ -n "$SPEL" ] || fout "the game form did not appear"
    activeer "$SPEL"
    # On a busy machine the window manager may take a while to maximise it.
    for _ in $(seq $((WACHT * 10))); do
        read -r breedte _ < <(maat "$SPEL")
        [ "${breedte:-0}" -ge "$2" ] && return
        sleep 0.1
    done
    fout "the game form is $breedte pixels wide on a screen $2 wide"
}
klik_vorm() { klik_ontwerp "$SPEL" "$1" "$2" 12000 8400; }
# A message whose title starts with $1, answered with Enter; then the next
# word falls. The pointer waits away from the buttons: xdotool's synchronous
# move back onto the very spot it left can wait for many seconds.
antwoord_op() {
    local venster
    venster=$(wacht_op "$1")
    [ -n "$venster" ] || fout "no message \"$1\""
    activeer "$venster"
    xdotool key Return
    sleep 0.5
    xdotool mousemove --window "$SPEL" 5 5
}

# The quit icon, from the game form.
stop_icoon() {
    activeer "$SPEL"
    klik_vorm 4275 7875
}
# Waits until the program ($2, or the game) has ended by itself; fails unless
# it did within $WACHT s and with exit code 0. $1 says after what, for the message.
eindigt_zelf() {
    local code pid=${2:-$SPEL_PID}
    for _ in $(seq $((WACHT * 10))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fout "the program did not end by itself within $WACHT s after $1"
    wait "$pid"
    code=$?
    [ "$code" -eq 0 ] || fout "the program ended with exit code $code after $1"
}
# Quits through the quit icon (past a word's message that may come first),
# answers Ja, and closes the top ten with its "Sluiten": the end screen then
# ends the program.
stop_met_top_tien() {
    local scores
    tot_de_vraag stop_icoon
    activeer "$VRAAG"
    xdotool key Return
    scores=$(wacht_op 'TOP +10')
    [ -n "$scores" ] || fout "the scores screen did not appear"
    activeer "$scores"
    # Its own design fills its window exactly.
    klik_ontwerp "$scores" 3967 3892 6435 4305
    eindigt_zelf "the top ten was closed"
}
