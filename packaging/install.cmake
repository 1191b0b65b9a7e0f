# SPDX-License-Identifier: GPL-3.0-or-later
# Installed layout (GNUInstallDirs): bin/tuimel with its data in share/tuimel and
# its audio module in lib/tuimel, which the program finds by relative paths from
# its own folder. Only relative paths: the same tree works under any prefix and in
# a package.

set(TUIMEL_APP_ID nl.tuimel.tuimel)

install(TARGETS tuimel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The grown-up's window beside it, with a menu entry of its own.
install(TARGETS tuimel-beheer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS tuimel_klank LIBRARY DESTINATION ${TUIMEL_INSTALL_MODULEMAP})
install(DIRECTORY
    ${PROJECT_SOURCE_DIR}/assets/Beeld
    ${PROJECT_SOURCE_DIR}/assets/Geluid
    ${PROJECT_SOURCE_DIR}/assets/Data
  DESTINATION ${TUIMEL_INSTALL_DATAMAP})
# The outside parts and their licences, beside the data as in a portable copy.
install(FILES ${PROJECT_SOURCE_DIR}/LICENTIES.txt DESTINATION ${TUIMEL_INSTALL_DATAMAP})

install(FILES ${CMAKE_CURRENT_LIST_DIR}/${TUIMEL_APP_ID}.desktop ${CMAKE_CURRENT_LIST_DIR}/${TUIMEL_APP_ID}.beheer.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

foreach(_maat 16 32 48 64 128 256)
  set(_icoon ${PROJECT_SOURCE_DIR}/assets/icons/tuimel-${_maat}.png)
  if(EXISTS ${_icoon})
    install(FILES ${_icoon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_maat}x${_maat}/apps
      RENAME ${TUIMEL_APP_ID}.png)
  endif()
endforeach()

# The package's history in Debian's format. Its first entry names the version:
# it must be the project's, and its date is the release date the metainfo shows.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/changelog.in _eerste LIMIT_COUNT 1)
if(NOT _eerste MATCHES "^tuimel \\(([^)]+)\\)")
  message(FATAL_ERROR "packaging/changelog.in: the first line names no version")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog.in starts at ${CMAKE_MATCH_1}, the project is at "
    "${PROJECT_VERSION}: add an entry for the new version")
endif()
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/changelog.in _ondertekend REGEX "^ -- " LIMIT_COUNT 1)
set(_maanden Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
if(NOT _ondertekend MATCHES ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "packaging/changelog.in: the first entry has no date")
endif()
set(_dag ${CMAKE_MATCH_1})
set(_jaar ${CMAKE_MATCH_3})
list(FIND _maanden ${CMAKE_MATCH_2} _maand)
math(EXPR _maand "${_maand} + 1")
if(_maand LESS 10)
  set(_maand 0${_maand})
endif()
string(LENGTH "${_dag}" _lengte)
if(_lengte EQUAL 1)
  set(_dag 0${_dag})
endif()
set(TUIMEL_UITGIFTEDATUM ${_jaar}-${_maand}-${_dag})

# AppStream: the homepage only when the maker's web site is set.
set(TUIMEL_METAINFO_URL "")
if(TUIMEL_WEBSITE)
  set(TUIMEL_METAINFO_URL "\n  <url type=\"homepage\">${TUIMEL_WEBSITE}</url>")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/${TUIMEL_APP_ID}.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/${TUIMEL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${TUIMEL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The package's maintainer: a build setting, as the maker's addresses are. Left
# empty it comes from DEBFULLNAME and DEBEMAIL, as Debian's own tools take it.
set(_onderhouder "")
if(DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL})
  set(_onderhouder "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
endif()
set(TUIMEL_ONDERHOUDER "${_onderhouder}" CACHE STRING
  "The package's maintainer, \"Name <address>\" (default: DEBFULLNAME <DEBEMAIL>)")

# Debian's copyright file, the changelog and the manual page, compressed as
# Debian wants them (-n: no name or time stamp, so the same input gives the same file).
find_program(TUIMEL_GZIP gzip REQUIRED)
set(_pakket ${PROJECT_BINARY_DIR}/pakket)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${_pakket}/changelog @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/tuimel.6 ${_pakket}/tuimel.6 @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/tuimel-beheer.1 ${_pakket}/tuimel-beheer.1 @ONLY)
foreach(_f changelog tuimel.6 tuimel-beheer.1)
  add_custom_command(OUTPUT ${_pakket}/${_f}.gz
    COMMAND ${TUIMEL_GZIP} -9nc ${_pakket}/${_f} > ${_pakket}/${_f}.gz
    DEPENDS ${_pakket}/${_f} VERBATIM)
endforeach()
add_custom_target(tuimel_pakketdocs ALL DEPENDS ${_pakket}/changelog.gz ${_pakket}/tuimel.6.gz ${_pakket}/tuimel-beheer.1.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${_pakket}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${_pakket}/tuimel.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${_pakket}/tuimel-beheer.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Debian package: cpack -G DEB
set(CPACK_PACKAGE_NAME tuimel)
set(CPACK_PACKAGE_VENDOR "Tuimel")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Typespel: tik het tuimelende woord in voordat het beneden is")
# No semicolons or quotes: CPack would read them as list separators. Lines of at
# most 80 characters, as Debian's control file wants them.
set(CPACK_PACKAGE_DESCRIPTION
  "Een woord tuimelt zigzaggend naar beneden. Het kind tikt het in en klikt\n\
op Juist voordat het de bodem raakt. Met woordenlijsten van 7 tot 12\n\
letters, een top tien, geluidjes en achtergrondmuziek. Alles wat het kind\n\
leest is Nederlands.")
set(CPACK_PACKAGE_CONTACT "${TUIMEL_ONDERHOUDER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TUIMEL_ONDERHOUDER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A typing exercise for children: Debian's education section. (Section games
# would put the program in /usr/games, away from the bin/ that GNUInstallDirs gives.)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(TUIMEL_WEBSITE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TUIMEL_WEBSITE}")
endif()
# Folders as Debian has them, whatever the umask of whoever builds.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The libraries come from dpkg-shlibdeps; the rest the program loads at run time:
# the soundfont FluidSynth plays the tunes with, the fonts the forms name, Qt's
# Dutch button texts, the platform plugins (xcb, wayland) that show a window and
# Qt's SQLite driver the record of exercises is kept with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "timgm6mb-soundfont, fonts-liberation2, qt6-translations-l10n, qt6-qpa-plugins, libqt6sql6-sqlite")
# Checked when the package is made, not when the game is built: a build for
# playing needs no maintainer.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack-controle.cmake)
set(CPACK_TUIMEL_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
include(CPack)
