#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian 12 package that building, running and testing the game needs.
# Run as root (or through sudo).
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
# Another apt (a second build, the machine's own updates at boot) may hold the lock for a while.
APT_WACHT=(-o DPkg::Lock::Timeout=600)
# That option waits for dpkg's lock only: the update gives up at once when
# another update holds the package lists' lock, so it is tried again, for as
# long. Any other failure ends the script.
bijwerken() {
  local eind=$((SECONDS + 600)) uit
  until uit=$($SUDO apt-get "${APT_WACHT[@]}" update -qq 2>&1); do
    if ! grep -q -e 'Could not get lock' -e 'Unable to lock' <<<"$uit" || ((SECONDS >= eind)); then
      printf '%s\n' "$uit" >&2
      return 1
    fi
    sleep 2
  done
  [ -z "$uit" ] || printf '%s\n' "$uit"
}
bijwerken
$SUDO apt-get "${APT_WACHT[@]}" install -y -qq --no-install-recommends \
  build-essential cmake ninja-build pkg-config \
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-translations-l10n qt6-qpa-plugins libqt6sql6-sqlite \
  libqt6printsupport6 \
  libgl-dev libxkbcommon-dev \
  libsdl2-dev libsdl2-mixer-dev libsdl2-mixer-2.0-0 libfluidsynth-dev libfluidsynth3 timgm6mb-soundfont \
  fonts-liberation2 fonts-dejavu-core \
  xvfb xauth openbox xdotool x11-utils x11-xkb-utils imagemagick libxcb1-dev \
  python3 wdutch \
  clang libclang-rt-14-dev \
  >/dev/null
# A child's overview is read back from its PDF by its test (pdfinfo, pdftotext).
$SUDO apt-get "${APT_WACHT[@]}" install -y -qq --no-install-recommends poppler-utils >/dev/null
# The records' Dutch sheet is opened in LibreOffice Calc by its test (headless).
$SUDO apt-get "${APT_WACHT[@]}" install -y -qq --no-install-recommends libreoffice-calc >/dev/null
# A week of play tried at faked days (docs/testing.md, "A week at faked days").
$SUDO apt-get "${APT_WACHT[@]}" install -y -qq --no-install-recommends faketime >/dev/null
