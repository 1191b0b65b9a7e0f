# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's MinGW-w64 cross compilers for 64-bit Windows, the -posix ones (C++ threads
# and std::mutex, which the game uses). TUIMEL_WIN_PREFIX names the folder the
# Windows libraries are installed in (Qt, SDL2, SDL2_mixer, SQLite).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_mingw}-windres)
set(CMAKE_AR ${_mingw}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${_mingw}-gcc-ranlib-posix CACHE FILEPATH "")

if(NOT TUIMEL_WIN_PREFIX AND DEFINED ENV{TUIMEL_WIN_PREFIX})
  set(TUIMEL_WIN_PREFIX $ENV{TUIMEL_WIN_PREFIX})
endif()
# Try-compiles run in folders of their own: they need the prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TUIMEL_WIN_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${_mingw} ${TUIMEL_WIN_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
