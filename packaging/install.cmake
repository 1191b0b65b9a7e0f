# SPDX-License-Identifier: GPL-3.0-or-later
# Installed layout: bin/tuimel with its data in share/tuimel and its audio module
# in lib/tuimel, which the program finds as ../share/tuimel and ../lib/tuimel from
# its own folder. Only relative paths: the same
# tree works under any prefix and in a package.

set(TUIMEL_APP_ID nl.tuimel.tuimel)

install(TARGETS tuimel RUNTIME DESTINATION bin)
# The audio module, which the program finds as ../lib/tuimel from its own folder.
install(TARGETS tuimel_klank LIBRARY DESTINATION lib/tuimel)
install(DIRECTORY
    ${PROJECT_SOURCE_DIR}/assets/Beeld
    ${PROJECT_SOURCE_DIR}/assets/Geluid
    ${PROJECT_SOURCE_DIR}/assets/Data
  DESTINATION share/tuimel)

install(FILES ${CMAKE_CURRENT_LIST_DIR}/${TUIMEL_APP_ID}.desktop DESTINATION share/applications)

foreach(_maat 16 32 48 64 128 256)
  set(_icoon ${PROJECT_SOURCE_DIR}/assets/icons/tuimel-${_maat}.png)
  if(EXISTS ${_icoon})
    install(FILES ${_icoon} DESTINATION share/icons/hicolor/${_maat}x${_maat}/apps
      RENAME ${TUIMEL_APP_ID}.png)
  endif()
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/${TUIMEL_APP_ID}.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/${TUIMEL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${TUIMEL_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# Debian package: cpack -G DEB
set(CPACK_PACKAGE_NAME tuimel)
set(CPACK_PACKAGE_VENDOR "Tuimel")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Typespel: tik het tuimelende woord in voordat het beneden is")
# No semicolons or quotes: CPack would read them as list separators.
set(CPACK_PACKAGE_DESCRIPTION
  "Een woord tuimelt zigzaggend naar beneden. Het kind tikt het in en klikt op Juist\n\
voordat het de bodem raakt. Met woordenlijsten van 7 tot 12 letters, een top tien,\n\
geluidjes en achtergrondmuziek. Alles wat het kind leest is Nederlands.")
set(CPACK_PACKAGE_CONTACT "${TUIMEL_CONTACT_ADRES}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tuimel <${TUIMEL_CONTACT_ADRES}>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TUIMEL_WEBSITE}")
# The libraries come from dpkg-shlibdeps; the rest the program loads at run time:
# the soundfont FluidSynth plays the tunes with, the fonts the forms name, Qt's
# Dutch button texts and the platform plugins (xcb, wayland) that show a window.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "timgm6mb-soundfont, fonts-liberation2, qt6-translations-l10n, qt6-qpa-plugins")
include(CPack)
