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
$SUDO apt-get "${APT_WACHT[@]}" update -qq
$SUDO apt-get "${APT_WACHT[@]}" install -y -qq --no-install-recommends \
  build-essential cmake ninja-build pkg-config \
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-translations-l10n qt6-qpa-plugins libqt6sql6-sqlite \
  libgl-dev libxkbcommon-dev \
  libsdl2-dev libsdl2-mixer-dev libsdl2-mixer-2.0-0 libfluidsynth-dev libfluidsynth3 timgm6mb-soundfont \
  fonts-liberation2 fonts-dejavu-core \
  xvfb xauth openbox xdotool x11-utils x11-xkb-utils imagemagick libxcb1-dev \
  python3 wdutch \
  >/dev/null
# The records' Dutch sheet is opened in LibreOffice Calc by its test (headless).
$SUDO apt-get "${APT_WACHT[@]}" install -y -qq --no-install-recommends libreoffice-calc >/dev/null
