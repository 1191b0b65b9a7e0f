#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tuimel for 64-bit Windows, built on Debian 12 from Debian's own packages:
#   bash packaging/windows/build.sh            # both results, in build-windows/
#   bash packaging/windows/build.sh --test     # and then the tests under Wine (test.sh)
#
# Makes tuimel-<version>-windows.zip (a portable folder) and
# tuimel-<version>-setup.exe (an NSIS installer) in $TUIMEL_WIN_UIT.
#
# Qt, SDL2, SDL2_mixer and SQLite are built from the sources of Debian's packages
# (apt-get source) once, into a cache; they are built again only when missing or
# when Debian's version of one changes. Run as root (or with sudo at hand) on a
# fresh machine: it installs what it needs.
#
# Variables:
#   TUIMEL_WIN_CACHE  the cache (sources, libraries): ${XDG_CACHE_HOME:-~/.cache}/tuimel-windows
#   TUIMEL_WIN_BOUW   the game's own Windows build folder: $TUIMEL_WIN_CACHE/tuimel
#   TUIMEL_WIN_UIT    where the zip and the installer go: <repository>/build-windows
#   TUIMEL_JOBS       parallel jobs (default: the cores, at most 8)
set -euo pipefail

BRON="$(cd "$(dirname "$0")/../.." && pwd)"
HIER="$BRON/packaging/windows"
CACHE="${TUIMEL_WIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tuimel-windows}"
BOUW="${TUIMEL_WIN_BOUW:-$CACHE/tuimel}"
UIT="${TUIMEL_WIN_UIT:-$BRON/build-windows}"
PREFIX="$CACHE/prefix"
JOBS="${TUIMEL_JOBS:-$(nproc)}"
if [ "$JOBS" -gt 8 ]; then JOBS=8; fi
MINGW=x86_64-w64-mingw32
export TUIMEL_WIN_PREFIX="$PREFIX"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
stap() { printf '\n== %s\n' "$*"; }
TIJD0=$SECONDS

# ---------------------------------------------------------------------------
# 1. Debian's packages: the cross compilers, the host's Qt tools (moc, rcc, uic
#    of the same Qt version), NSIS, Wine for the tests, and the sources.
stap "Debian packages"
export DEBIAN_FRONTEND=noninteractive
APT_WACHT=(-o DPkg::Lock::Timeout=600)
PAKKETTEN=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-tools
  build-essential cmake ninja-build pkg-config make dpkg-dev xz-utils tcl
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  nsis zip unzip imagemagick
  wine wine64 xvfb xauth openbox xdotool x11-utils fonts-dejavu-core fonts-dejavu-extra fonts-liberation2
)
ontbreekt=()
for p in "${PAKKETTEN[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || ontbreekt+=("$p")
done

# Sources come through apt-get source: a deb-src entry beside the machine's own
# deb entry, the same archive and suites (no host is written here).
BRONLIJST=/etc/apt/sources.list.d/tuimel-deb-src.sources
bijgewerkt=0
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
  eigen=$(grep -ls '^Types:.*\bdeb\b' /etc/apt/sources.list.d/*.sources | head -1 || true)
  if [ -n "$eigen" ]; then
    sed -e 's/^Types:.*/Types: deb-src/' "$eigen" | $SUDO tee "$BRONLIJST" >/dev/null
  elif grep -qs '^deb ' /etc/apt/sources.list; then
    sed -n -e 's/^deb /deb-src /p' /etc/apt/sources.list | $SUDO tee /etc/apt/sources.list.d/tuimel-deb-src.list >/dev/null
  else
    echo "No apt source entry found to make a deb-src entry from" >&2
    exit 1
  fi
  bijgewerkt=1
fi
if [ ${#ontbreekt[@]} -gt 0 ] || [ $bijgewerkt = 1 ] || ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Version'; then
  $SUDO apt-get "${APT_WACHT[@]}" update -qq
fi
if [ ${#ontbreekt[@]} -gt 0 ]; then
  $SUDO apt-get "${APT_WACHT[@]}" install -y -qq --no-install-recommends "${ontbreekt[@]}" >/dev/null
fi

# The newest version of a source package that apt offers.
versie() { apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -1; }

# The unpacked source of a package at its current version: $CACHE/bron/<pkg>-<version>.
bron_van() {
  local pakket=$1 v map
  v=$(versie "$pakket")
  [ -n "$v" ] || { echo "apt has no source for $pakket" >&2; exit 1; }
  map="$CACHE/bron/$pakket-$v"
  if [ ! -f "$map/.uitgepakt" ]; then
    rm -rf "$map" "$map.tmp"
    mkdir -p "$map.tmp"
    (cd "$map.tmp" && apt-get source -qq "$pakket=$v" >/dev/null 2>&1)
    local uit
    uit=$(find "$map.tmp" -mindepth 1 -maxdepth 1 -type d | head -1)
    mv "$uit" "$map"
    rm -rf "$map.tmp"
    touch "$map/.uitgepakt"
  fi
  echo "$map"
}

# A library is built again when the stamp's text (its version and how it is
# configured) differs.
klaar() { [ -f "$PREFIX/.klaar-$1" ] && [ "$(cat "$PREFIX/.klaar-$1")" = "$2" ]; }
zet_klaar() { mkdir -p "$PREFIX"; printf '%s' "$2" >"$PREFIX/.klaar-$1"; }

TOOLCHAIN="$HIER/toolchain.cmake"
# A stamp holds the source's version, the toolchain file and the options, so a
# change of any of them builds that library again.
stempel() { printf '%s %s\n' "$(sha256sum <"$TOOLCHAIN" | cut -c1-12)" "$*" | sha256sum | cut -c1-16; }
mkdir -p "$CACHE/bouw" "$PREFIX/bin" "$PREFIX/lib" "$PREFIX/include"

# ---------------------------------------------------------------------------
# 2. SQLite: one sqlite3.dll for Qt's driver and the game alike.
SQLITE_SRC=$(bron_van sqlite3)
SQLITE_VLAGGEN=(-O2 -DSQLITE_API='__declspec(dllexport)' -DSQLITE_THREADSAFE=1 -DSQLITE_ENABLE_FTS5
  -DSQLITE_ENABLE_COLUMN_METADATA -DSQLITE_ENABLE_DBSTAT_VTAB -DSQLITE_OMIT_LOAD_EXTENSION)
SQLITE_STEMPEL="$(basename "$SQLITE_SRC") $(stempel "${SQLITE_VLAGGEN[@]}")"
if ! klaar sqlite "$SQLITE_STEMPEL"; then
  stap "SQLite ($(basename "$SQLITE_SRC"))"
  b="$CACHE/bouw/sqlite"
  rm -rf "$b" && mkdir -p "$b"
  # The amalgamation is generated on the host from the full source.
  (cd "$b" && "$SQLITE_SRC/configure" --quiet >/dev/null && make -s sqlite3.c >/dev/null 2>&1)
  ${MINGW}-gcc-posix -shared -o "$b/sqlite3.dll" "$b/sqlite3.c" -I"$b" "${SQLITE_VLAGGEN[@]}" \
    -Wl,--out-implib,"$b/libsqlite3.dll.a" -s
  cp "$b/sqlite3.dll" "$PREFIX/bin/"
  cp "$b/libsqlite3.dll.a" "$PREFIX/lib/"
  cp "$b/sqlite3.h" "$b/sqlite3ext.h" "$PREFIX/include/"
  mkdir -p "$PREFIX/lib/pkgconfig"
  sqv=$(sed -n 's/^#define SQLITE_VERSION *"\(.*\)"/\1/p' "$b/sqlite3.h")
  cat >"$PREFIX/lib/pkgconfig/sqlite3.pc" <<EOF
prefix=$PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: SQLite
Description: SQL database engine
Version: $sqv
Libs: -L\${libdir} -lsqlite3
Cflags: -I\${includedir}
EOF
  zet_klaar sqlite "$SQLITE_STEMPEL"
fi

# ---------------------------------------------------------------------------
# 3. SDL2, and SDL2_mixer with WAV and the system's own MIDI synthesizer.
SDL_SRC=$(bron_van libsdl2)
SDL_OPTIES=(-DCMAKE_BUILD_TYPE=Release -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF
  -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF
  -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF -DSDL_VULKAN=OFF
  -DSDL_AUDIO=ON -DSDL_WASAPI=ON -DSDL_DISKAUDIO=ON -DSDL_DUMMYAUDIO=ON)
SDL_STEMPEL="$(basename "$SDL_SRC") $(stempel "${SDL_OPTIES[@]}")"
if ! klaar sdl2 "$SDL_STEMPEL"; then
  stap "SDL2 ($(basename "$SDL_SRC"))"
  b="$CACHE/bouw/sdl2"
  rm -rf "$b"
  cmake -S "$SDL_SRC" -B "$b" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" "${SDL_OPTIES[@]}" >"$b.log" 2>&1 || { tail -20 "$b.log" | cut -c1-400; exit 1; }
  cmake --build "$b" -j"$JOBS" >>"$b.log" 2>&1 || { tail -20 "$b.log" | cut -c1-400; exit 1; }
  cmake --install "$b" >>"$b.log" 2>&1
  zet_klaar sdl2 "$SDL_STEMPEL"
fi

MIXER_SRC=$(bron_van libsdl2-mixer)
MIXER_OPTIES=(-DCMAKE_BUILD_TYPE=Release -DSDL2MIXER_SAMPLES=OFF
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
  -DSDL2MIXER_MIDI=ON -DSDL2MIXER_MIDI_NATIVE=ON -DSDL2MIXER_MIDI_FLUIDSYNTH=OFF -DSDL2MIXER_MIDI_TIMIDITY=OFF)
# Built again with SDL2.
MIXER_STEMPEL="$(basename "$MIXER_SRC") $(stempel "${MIXER_OPTIES[@]}") $SDL_STEMPEL"
if ! klaar sdl2-mixer "$MIXER_STEMPEL"; then
  stap "SDL2_mixer ($(basename "$MIXER_SRC"))"
  b="$CACHE/bouw/sdl2-mixer"
  rm -rf "$b"
  cmake -S "$MIXER_SRC" -B "$b" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" "${MIXER_OPTIES[@]}" >"$b.log" 2>&1 || { tail -20 "$b.log" | cut -c1-400; exit 1; }
  cmake --build "$b" -j"$JOBS" >>"$b.log" 2>&1 || { tail -20 "$b.log" | cut -c1-400; exit 1; }
  cmake --install "$b" >>"$b.log" 2>&1
  zet_klaar sdl2-mixer "$MIXER_STEMPEL"
fi

# ---------------------------------------------------------------------------
# 4. Qt: Core, Gui, Widgets, Sql (SQLite, against the sqlite3.dll above),
#    Network (for the class password's QPasswordDigestor: no sockets are used,
#    so no TLS backend, neither OpenSSL nor Schannel), PrintSupport (PDF and
#    the system's own print dialog) and Test; the windows and offscreen
#    platforms, JPEG and GIF. Nothing else: no OpenGL, D-Bus or ICU.
QT_SRC=$(bron_van qt6-base)
QT_OPTIES=(
  -prefix "$PREFIX/qt" -xplatform win32-g++ -qt-host-path /usr -release -shared
  -nomake examples -nomake tests -no-pch
  -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -no-feature-zstd
  -no-opengl -no-dbus -no-icu -no-feature-xml
  -no-openssl -no-ssl
  -no-feature-concurrent -no-feature-vulkan -no-feature-tabletevent
  -no-feature-direct2d -no-feature-directwrite -no-feature-directwrite3
  -sql-sqlite -system-sqlite -no-sql-odbc -no-sql-psql -no-sql-mysql -no-sql-ibase -no-sql-oci -no-sql-db2
  -feature-gif -feature-jpeg
)
# PCRE2 without its JIT: with MinGW's emulated thread-local storage, a thread
# that matched a QRegularExpression (the records' writer does) crashed as it
# ended, in the destructor of Qt's thread-local JIT stack. Without the JIT
# nothing touches that stack.
QT_CMAKE_OPTIES=(-DCMAKE_C_FLAGS=-DPCRE2_DISABLE_JIT)
# DirectWrite off with Direct2D: Qt builds its DirectWrite font engine only with
# both, but its print engine calls that engine whenever DirectWrite alone is on
# (Qt6PrintSupport.dll then does not link). GDI sets the text, as it did.
# Built again with SQLite, which its driver links.
QT_STEMPEL="$(basename "$QT_SRC") $(stempel "${QT_OPTIES[@]}" -- "${QT_CMAKE_OPTIES[@]}") $SQLITE_STEMPEL"
if ! klaar qt "$QT_STEMPEL"; then
  stap "Qt ($(basename "$QT_SRC")), the longest step"
  b="$CACHE/bouw/qt"
  # A configure run again in the same folder keeps its old feature cache.
  rm -rf "$b" "$PREFIX/qt" && mkdir -p "$b"
  (cd "$b" && "$QT_SRC/configure" "${QT_OPTIES[@]}" -- -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DSQLite3_INCLUDE_DIR="$PREFIX/include" -DSQLite3_LIBRARY="$PREFIX/lib/libsqlite3.dll.a" "${QT_CMAKE_OPTIES[@]}") \
    >"$b.log" 2>&1 || { tail -40 "$b.log" | cut -c1-400; exit 1; }
  cmake --build "$b" -j"$JOBS" >>"$b.log" 2>&1 || { grep -m5 -A8 'FAILED\|error:' "$b.log" | cut -c1-400 | head -60; exit 1; }
  cmake --install "$b" >>"$b.log" 2>&1
  zet_klaar qt "$QT_STEMPEL"
fi
echo "Libraries ready in $PREFIX ($((SECONDS - TIJD0)) s so far)"

# ---------------------------------------------------------------------------
# 5. Tuimel itself, with the project's own CMake, tests included (test.sh runs
#    them under Wine through the starter below).
stap "Tuimel for Windows"
GCC_RUNTIME=$(dirname "$(${MINGW}-g++-posix -print-file-name=libstdc++-6.dll)")
PTHREAD_RUNTIME=$(dirname "$(${MINGW}-gcc-posix -print-file-name=libwinpthread-1.dll)")
WINEPREFIX_TUIMEL="$CACHE/wine"
# A build folder that CMake made from another checkout is made anew (CMake refuses it).
if [ -f "$BOUW/CMakeCache.txt" ] && ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$BRON" "$BOUW/CMakeCache.txt"; then
  rm -rf "$BOUW"
fi
mkdir -p "$BOUW"
# Runs a Windows program of this build under Wine, finding its DLLs in the
# libraries' folders and the compiler's runtime (ctest's emulator).
cat >"$BOUW/wine-start.sh" <<STARTER
#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
export WINEPREFIX="\${WINEPREFIX:-$WINEPREFIX_TUIMEL}" WINEDEBUG="\${WINEDEBUG:--all}" WINEDLLOVERRIDES="\${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export WINEPATH="Z:$PREFIX/qt/bin;Z:$PREFIX/bin;Z:$GCC_RUNTIME;Z:$PTHREAD_RUNTIME"
# Wine sets Windows's time zone from TZ; the C runtime would read TZ as a rule
# of its own (and get UTC), so the program itself runs without it.
if [ -n "\${TZ:-}" ] && [ "\${1:-}" != "\${1%.exe}" ]; then
  programma=\$(winepath -w "\$1" 2>/dev/null); shift
  exec wine cmd /c "set TZ=&& \$programma \$*"
fi
exec wine "\$@"
STARTER
chmod +x "$BOUW/wine-start.sh"
# pkg-config finds the Windows SDL2_mixer, never the host's.
export PKG_CONFIG_LIBDIR="$PREFIX/lib/pkgconfig" PKG_CONFIG_PATH=""
cmake -S "$BRON" -B "$BOUW" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$PREFIX/qt;$PREFIX" -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$BOUW/wine-start.sh" \
  -DBUILD_TESTING="${TUIMEL_WIN_TESTS:-ON}" -DTUIMEL_WERROR=ON >"$BOUW/configure.log" 2>&1 \
  || { tail -30 "$BOUW/configure.log"; exit 1; }
cmake --build "$BOUW" -j"$JOBS" >"$BOUW/build.log" 2>&1 \
  || { grep -m8 -A6 'FAILED\|error:\|warning:' "$BOUW/build.log" | cut -c1-300 | head -80; exit 1; }

# ---------------------------------------------------------------------------
# 6. The program's folder: the programs, their DLLs and Qt's plugins, the data,
#    Qt's Dutch texts, the licences. The zip carries it with draagbaar.txt; the
#    installer without.
VERSIE=$(sed -n 's/^project(tuimel VERSION \([0-9.]*\).*/\1/p' "$BRON/CMakeLists.txt")
stap "Tuimel $VERSIE: the folder, the zip and the installer"
MAP="$CACHE/map/Tuimel"
rm -rf "$CACHE/map" && mkdir -p "$MAP"
cp "$BOUW/bin/tuimel.exe" "$BOUW/bin/tuimel-beheer.exe" "$BOUW/bin/tuimel-klank.dll" "$MAP/"
cp -r "$BOUW/bin/Beeld" "$BOUW/bin/Geluid" "$BOUW/bin/Data" "$MAP/"
cp "$PREFIX/bin/SDL2.dll" "$PREFIX/bin/SDL2_mixer.dll" "$PREFIX/bin/sqlite3.dll" "$MAP/"
cp "$GCC_RUNTIME/libstdc++-6.dll" "$GCC_RUNTIME/libgcc_s_seh-1.dll" "$PTHREAD_RUNTIME/libwinpthread-1.dll" "$MAP/"
for p in platforms/qwindows imageformats/qjpeg imageformats/qgif imageformats/qico sqldrivers/qsqlite; do
  mkdir -p "$MAP/plugins/$(dirname "$p")"
  cp "$PREFIX/qt/plugins/$p.dll" "$MAP/plugins/$p.dll"
done
# Qt's own libraries: those that the programs and plugins ask for, and what
# those ask for in turn (Network for the class password, PrintSupport for
# printing; Test never).
while :; do
  nodig=$(for f in "$MAP"/*.exe "$MAP"/*.dll "$MAP"/plugins/*/*.dll; do
      ${MINGW}-objdump -p "$f" | sed -n 's/^\s*DLL Name: \(Qt6[A-Za-z]*\.dll\)$/\1/p'
    done | sort -u | while read -r dll; do [ -e "$MAP/$dll" ] || echo "$dll"; done)
  [ -n "$nodig" ] || break
  for dll in $nodig; do cp "$PREFIX/qt/bin/$dll" "$MAP/"; done
done
mkdir -p "$MAP/translations"
cp /usr/share/qt6/translations/qtbase_nl.qm "$MAP/translations/"
printf '[Paths]\r\nPrefix=.\r\nPlugins=plugins\r\nTranslations=translations\r\n' >"$MAP/qt.conf"
cp "$BOUW/tuimel.ico" "$MAP/"
# Every DLL a program of the folder asks for is there, or Windows's own (as Wine has them).
ontbrekend=$(for f in "$MAP"/*.exe "$MAP"/*.dll "$MAP"/plugins/*/*.dll; do
    ${MINGW}-objdump -p "$f" | sed -n 's/^\s*DLL Name: //p'
  done | sort -u | while read -r dll; do
    [[ "${dll,,}" == api-ms-win-* ]] || [ -e "$MAP/$dll" ] || [ -e "/usr/lib/x86_64-linux-gnu/wine/x86_64-windows/${dll,,}" ] || echo "$dll"
  done)
[ -z "$ontbrekend" ] || { echo "DLLs missing from the folder: $ontbrekend" >&2; exit 1; }
${MINGW}-strip --strip-unneeded "$MAP"/*.exe "$MAP"/*.dll "$MAP"/plugins/*/*.dll

# Texts for Notepad, with CR LF.
crlf() { sed -e 's/\r$//' -e 's/$/\r/' "$1" >"$2"; }
crlf "$BRON/LICENSE" "$MAP/LICENSE.txt"
crlf "$BRON/LICENTIES.txt" "$MAP/LICENTIES.txt"
qtv=$(basename "$QT_SRC"); sdlv=$(basename "$SDL_SRC"); mixv=$(basename "$MIXER_SRC"); sqlv=$(basename "$SQLITE_SRC")
sed -e "s/@QT_VERSIE@/$(echo "$qtv" | sed 's/^qt6-base-\([0-9.]*\).*/\1/')/" -e "s/@QT_DEBIAN@/${qtv#qt6-base-}/" \
    -e "s/@SDL_VERSIE@/$(echo "$sdlv" | sed 's/^libsdl2-\([0-9.]*\).*/\1/')/" -e "s/@SDL_DEBIAN@/${sdlv#libsdl2-}/" \
    -e "s/@MIXER_VERSIE@/$(echo "$mixv" | sed 's/^libsdl2-mixer-\([0-9.]*\).*/\1/')/" -e "s/@MIXER_DEBIAN@/${mixv#libsdl2-mixer-}/" \
    -e "s/@SQLITE_VERSIE@/$(echo "$sqlv" | sed 's/^sqlite3-\([0-9.]*\).*/\1/')/" -e "s/@SQLITE_DEBIAN@/${sqlv#sqlite3-}/" \
    "$HIER/LICENTIES-WINDOWS.txt" >"$CACHE/licenties-windows.txt"
crlf "$CACHE/licenties-windows.txt" "$MAP/LICENTIES-WINDOWS.txt"
mkdir -p "$MAP/licenties/qt"
for f in "$QT_SRC"/LICENSES/*.txt; do crlf "$f" "$MAP/licenties/qt/$(basename "$f")"; done
crlf "$SDL_SRC/LICENSE.txt" "$MAP/licenties/SDL2.txt"
crlf "$MIXER_SRC/LICENSE.txt" "$MAP/licenties/SDL2_mixer.txt"
crlf /usr/share/doc/gcc-mingw-w64-base/copyright "$MAP/licenties/gcc-runtime.txt"
crlf /usr/share/doc/mingw-w64-common/copyright "$MAP/licenties/mingw-w64.txt"

mkdir -p "$UIT"
ZIP="$UIT/tuimel-$VERSIE-windows.zip"
SETUP="$UIT/tuimel-$VERSIE-setup.exe"
rm -f "$ZIP" "$SETUP"
# The zip: a portable copy, which keeps its files beside itself.
crlf "$HIER/draagbaar.txt" "$MAP/draagbaar.txt"
(cd "$CACHE/map" && zip -qr9X "$ZIP" Tuimel)
rm "$MAP/draagbaar.txt"

# The installer, and the list of exactly what it lays down for its uninstaller.
LIJST="$CACHE/map/ingepakt.nsh"
(cd "$MAP" && {
  find . -type f | sort | sed -e 's|^\./||' -e 's|/|\\|g' -e 's|.*|  Delete "$INSTDIR\\&"|'
  find . -mindepth 1 -type d | sort -r | sed -e 's|^\./||' -e 's|/|\\|g' -e 's|.*|  RMDir "$INSTDIR\\&"|'
}) >"$LIJST"
GROOTTE_KB=$(du -sk "$MAP" | cut -f1)
makensis -V2 -DVERSIE="$VERSIE" -DBRON="$MAP" -DUIT="$SETUP" -DLIJST="$LIJST" -DGROOTTE_KB="$GROOTTE_KB" \
  "$HIER/tuimel.nsi" >"$CACHE/makensis.log" 2>&1 || { tail -20 "$CACHE/makensis.log"; exit 1; }

printf '\nMade in %s s:\n  %s (%s)\n  %s (%s)\n  the folder: %s (%s)\n' "$((SECONDS - TIJD0))" \
  "$ZIP" "$(du -h "$ZIP" | cut -f1)" "$SETUP" "$(du -h "$SETUP" | cut -f1)" "$MAP" "$(du -sh "$MAP" | cut -f1)"
if [ "${1:-}" = "--test" ]; then
  bash "$HIER/test.sh"
fi
