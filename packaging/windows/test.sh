#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build's tests under Wine (after build.sh, which made the build):
#   bash packaging/windows/test.sh          # unit tests (ctest, headless), then the end-to-end runs
#   bash packaging/windows/test.sh eenheid  # the unit tests alone
#   bash packaging/windows/test.sh e2e      # the end-to-end runs alone (Xvfb, screenshots)
# Same variables as build.sh; TUIMEL_WIN_SHOTS names the screenshots' folder.
set -euo pipefail
BRON="$(cd "$(dirname "$0")/../.." && pwd)"
CACHE="${TUIMEL_WIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tuimel-windows}"
BOUW="${TUIMEL_WIN_BOUW:-$CACHE/tuimel}"
UIT="${TUIMEL_WIN_UIT:-$BRON/build-windows}"
JOBS="${TUIMEL_JOBS:-$(nproc)}"
if [ "$JOBS" -gt 8 ]; then JOBS=8; fi
wat="${1:-alles}"
[ -x "$BOUW/wine-start.sh" ] || { echo "No Windows build in $BOUW: run packaging/windows/build.sh first" >&2; exit 1; }
export WINEPREFIX="${WINEPREFIX:-$CACHE/wine}" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine takes its time zone when its server starts: the tests' weeks are Amsterdam's.
export TZ=Europe/Amsterdam

# One Wine server for all the runs (each program would otherwise start its own),
# ended when the tests are.
if [ ! -d "$WINEPREFIX/drive_c" ]; then wineboot -i >/dev/null 2>&1 || true; fi
setsid wineserver -p 300 </dev/null >/dev/null 2>&1 &
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT

# The offscreen platform looks for its fonts beside Qt's libraries. Without
# Arial it sets the text in what it finds here: the text-width checks that run
# under Wine were measured with all of DejaVu (fonts-dejavu-extra's condensed
# faces too) and Liberation, as build.sh installs them.
FONTS="$CACHE/prefix/qt/lib/fonts"
mkdir -p "$FONTS"
cp -n /usr/share/fonts/truetype/dejavu/*.ttf /usr/share/fonts/truetype/liberation2/*.ttf "$FONTS/" 2>/dev/null || true

status=0
if [ "$wat" = alles ] || [ "$wat" = eenheid ]; then
  log="$CACHE/eenheid.log"
  (cd "$BOUW" && ctest -j"$JOBS" -V --timeout 300) >"$log" 2>&1 || status=1
  grep -E '^[0-9]+/[0-9]+ Test|tests passed|tests failed' "$log" | sed 's/^/  /'
  grep -E '^[0-9]+: not ok ' "$log" || true
  # Each test's TAP lines, counted over all the tests (a row of a table counts once).
  goed=$(grep -cE '^[0-9]+: ok ' "$log" || true)
  over=$(grep -cE '^[0-9]+: ok .*# SKIP' "$log" || true)
  fout=$(grep -cE '^[0-9]+: not ok ' "$log" || true)
  echo "Test functions and rows under Wine: $((goed - over)) passed, $fout failed, $over skipped (the log: $log)"
fi
if [ "$wat" = alles ] || [ "$wat" = e2e ]; then
  bash "$BRON/packaging/windows/e2e.sh" "$UIT" || status=1
fi
exit $status
