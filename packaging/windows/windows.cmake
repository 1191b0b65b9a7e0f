# SPDX-License-Identifier: GPL-3.0-or-later
# What a Windows build adds to the two programs: no console window, the game's
# icon (on the program file, its windows and the Start menu) and the version
# Windows shows in a file's properties.

find_program(TUIMEL_CONVERT convert REQUIRED)
set(_ico ${CMAKE_BINARY_DIR}/tuimel.ico)
set(_pngs)
foreach(_maat 16 32 48 64 128 256)
  list(APPEND _pngs ${PROJECT_SOURCE_DIR}/assets/icons/tuimel-${_maat}.png)
endforeach()
add_custom_command(OUTPUT ${_ico}
  COMMAND ${TUIMEL_CONVERT} ${_pngs} ${_ico}
  DEPENDS ${_pngs} VERBATIM)
add_custom_target(tuimel_icoon DEPENDS ${_ico})

string(REPLACE "." "," TUIMEL_VERSIE_KOMMA "${PROJECT_VERSION}.0")
foreach(_doel tuimel tuimel-beheer)
  if(_doel STREQUAL "tuimel")
    set(TUIMEL_RC_OMSCHRIJVING "Tuimel")
  else()
    set(TUIMEL_RC_OMSCHRIJVING "Tuimel – eigen woorden")
  endif()
  set(TUIMEL_RC_BESTAND ${_doel}.exe)
  set(TUIMEL_RC_ICO ${_ico})
  configure_file(${CMAKE_CURRENT_LIST_DIR}/programma.rc.in ${CMAKE_BINARY_DIR}/${_doel}.rc @ONLY)
  target_sources(${_doel} PRIVATE ${CMAKE_BINARY_DIR}/${_doel}.rc)
  set_source_files_properties(${CMAKE_BINARY_DIR}/${_doel}.rc PROPERTIES OBJECT_DEPENDS ${_ico})
  add_dependencies(${_doel} tuimel_icoon)
  set_target_properties(${_doel} PROPERTIES WIN32_EXECUTABLE TRUE)
endforeach()
