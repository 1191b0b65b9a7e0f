# SPDX-License-Identifier: GPL-3.0-or-later
# The unit tests of a Windows build, run under Wine (packaging/windows/test.sh
# runs ctest in that build). Only the tests that need no Linux-only tool (setpriv,
# LD_PRELOAD, named pipes, mounts, kills with signals, a sound font) are built.
# Wine does not hand variables whose names begin with QT_ on to the program, so
# the platform is chosen on the command line; it maps / to the drive Z:.
add_library(tuimel_testsupport STATIC support/nep.h support/nep.cpp support/logvanger.h support/logvanger.cpp)
target_include_directories(tuimel_testsupport PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/support)
target_link_libraries(tuimel_testsupport PUBLIC tuimel_common tuimel_sound Qt6::Test)

set(_z "Z:")
# The offscreen platform on a screen of its own: offscreen:configfile=<json>.
function(tuimel_win_scherm naam breedte hoogte dpr)
  set(_json ${CMAKE_CURRENT_BINARY_DIR}/scherm-${naam}.json)
  file(WRITE ${_json}
    "{ \"screens\": [ { \"name\": \"${naam}\", \"width\": ${breedte}, \"height\": ${hoogte}, \"dpr\": ${dpr} } ] }\n")
  # (No drive letter: the platform's options are split at every ':'. The tests'
  # working folder lies on Z:, which a path from the root then names.)
  set(TUIMEL_WIN_SCHERM_${naam} "offscreen:configfile=${_json}" PARENT_SCOPE)
endfunction()
tuimel_win_scherm(groot 3840 2160 1.0)
tuimel_win_scherm(klein 800 600 1.0)
tuimel_win_scherm(laptop 1366 768 1.0)

# tuimel_win_test(<dir/name> [LIBS <targets...>] [SCHERM <platform>] [NAAM <test name>])
function(tuimel_win_test pad)
  cmake_parse_arguments(T "" "SCHERM;NAAM" "LIBS;EXTRA" ${ARGN})
  get_filename_component(_map ${pad} DIRECTORY)
  get_filename_component(_naam ${pad} NAME)
  if(NOT TARGET ${_naam})
    qt_add_executable(${_naam} ${pad}.cpp ${T_EXTRA})
    set_target_properties(${_naam} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${_naam} PRIVATE tuimel_testsupport Qt6::Test ${T_LIBS})
    target_include_directories(${_naam} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${_map})
    target_compile_definitions(${_naam} PRIVATE
      TUIMEL_SOURCE_DIR="${_z}${PROJECT_SOURCE_DIR}" TUIMEL_RUN_DIR="${_z}${TUIMEL_RUN_DIR}")
  endif()
  set(_platform -platform offscreen)
  if(T_SCHERM)
    set(_platform -platform ${T_SCHERM})
  endif()
  # A test without a QGuiApplication takes no platform.
  file(READ ${CMAKE_CURRENT_SOURCE_DIR}/${pad}.cpp _tekst)
  if(_tekst MATCHES "QTEST_(GUILESS|APPLESS)_MAIN")
    set(_platform)
  endif()
  if(NOT T_NAAM)
    set(T_NAAM ${_naam})
  endif()
  # QtTest's plain log goes to the debugger channel under Wine; TAP to standard output.
  add_test(NAME ${T_NAAM} COMMAND ${_naam} ${_platform} -o -,tap)
  set_tests_properties(${T_NAAM} PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;TZ=Europe/Amsterdam" TIMEOUT 300)
endfunction()

tuimel_win_test(assets_beeld/tst_beelden LIBS tuimel_builtin Qt6::Gui)
tuimel_win_test(assets_data/tst_gegevens LIBS tuimel_common Qt6::Gui)
tuimel_win_test(assets_geluid/tst_geluiden LIBS PkgConfig::SDL2MIXER)
tuimel_win_test(common/tst_dialogen LIBS tuimel_common)
tuimel_win_test(common/tst_dialogen LIBS tuimel_common SCHERM ${TUIMEL_WIN_SCHERM_groot} NAAM tst_dialogen_4k)
tuimel_win_test(common/tst_confregel LIBS tuimel_common)
tuimel_win_test(common/tst_naamkeuze LIBS tuimel_common)
tuimel_win_test(common/tst_naamkeuze LIBS tuimel_common SCHERM ${TUIMEL_WIN_SCHERM_groot} NAAM tst_naamkeuze_4k)
tuimel_win_test(eigenlijsten/tst_eigenlijst LIBS tuimel_eigenlijsten)
foreach(_t tst_opstart tst_woordlijst tst_val tst_antwoord tst_einde tst_werkbalk tst_sluiten tst_beeld
    tst_vastleggen tst_qtschaal tst_klasspel tst_langwoord)
  tuimel_win_test(game/${_t} LIBS tuimel_game EXTRA game/proef.h)
endforeach()
# (tst_langwoord's run at Qt's scale factor of 1.5 is not made: QT_SCALE_FACTOR
# does not reach a program under Wine.)
tuimel_win_test(game/tst_langwoord LIBS tuimel_game EXTRA game/proef.h SCHERM ${TUIMEL_WIN_SCHERM_groot}
  NAAM tst_langwoord_4k)
foreach(_t tst_schaal tst_eigenwoorden tst_oefenen)
  tuimel_win_test(game/${_t} LIBS tuimel_game EXTRA game/proef.h SCHERM ${TUIMEL_WIN_SCHERM_groot})
endforeach()
foreach(_t tst_scoretabel tst_frmscores1)
  tuimel_win_test(scores/${_t} LIBS tuimel_scores EXTRA scores/tabelhulp.h)
endforeach()
foreach(_t tst_helpscroller tst_frmhelp tst_frmgebruik)
  tuimel_win_test(screens/${_t} LIBS tuimel_screens)
endforeach()
tuimel_win_test(sound/tst_muziek LIBS tuimel_sound)
# (tst_klanklader is not run: it plays a tune through the module, and Wine has no MIDI device.)
tuimel_win_test(sound/tst_geluidsbestand LIBS tuimel_sdl)
foreach(_t tst_opslag tst_schema tst_missers tst_voortgang tst_csv tst_verwijderen tst_missersbron
    tst_spellingverslag tst_gewist)
  tuimel_win_test(verslag/${_t} LIBS tuimel_verslag Qt6::Sql EXTRA verslag/verslaghulp.h)
endforeach()
target_link_libraries(tst_verwijderen PRIVATE tuimel_scores tuimel_klas)
foreach(_t tst_csv tst_spellingverslag tst_gewist)
  target_link_libraries(${_t} PRIVATE tuimel_klas)
endforeach()
# The export opened in LibreOffice Calc: Wine has none, so it skips (77) with its reason.
tuimel_win_test(verslag/tst_nederlandsblad LIBS tuimel_verslag Qt6::Sql EXTRA verslag/verslaghulp.h)
set_tests_properties(tst_nederlandsblad PROPERTIES SKIP_RETURN_CODE 77)
foreach(_t tst_categorieen tst_oefenwoorden)
  tuimel_win_test(spelling/${_t} LIBS tuimel_spelling tuimel_game)
endforeach()
tuimel_win_test(spelling/tst_verwarring LIBS tuimel_spelling)
foreach(_t tst_klasinstellingen tst_klasnamen)
  tuimel_win_test(klas/${_t} LIBS tuimel_klas EXTRA klas/klashulp.h)
endforeach()
tuimel_win_test(klas/tst_wachtwoord LIBS tuimel_klas_wachtwoord EXTRA klas/klashulp.h)
target_compile_definitions(tst_wachtwoord PRIVATE TUIMEL_BEHEER="${_z}$<TARGET_FILE:tuimel-beheer>")
add_dependencies(tst_wachtwoord tuimel-beheer)
tuimel_win_test(install/tst_scoresplaats LIBS tuimel_common tuimel_scores)
foreach(_t tst_beheerdata tst_beheervenster tst_overzicht tst_beheerklas tst_leesdraad tst_klasvenster
    tst_wachtwoorddeur)
  tuimel_win_test(beheer/${_t} LIBS tuimel_beheer EXTRA beheer/nepvragen.h)
endforeach()
tuimel_win_test(beheer/tst_beheerschaal LIBS tuimel_beheer EXTRA beheer/nepvragen.h SCHERM ${TUIMEL_WIN_SCHERM_klein})
tuimel_win_test(beheer/tst_beheerschaal LIBS tuimel_beheer EXTRA beheer/nepvragen.h SCHERM ${TUIMEL_WIN_SCHERM_laptop}
  NAAM tst_beheerschaal_1366)
tuimel_win_test(beheer/tst_beheerschaal LIBS tuimel_beheer EXTRA beheer/nepvragen.h SCHERM ${TUIMEL_WIN_SCHERM_groot}
  NAAM tst_beheerschaal_4k)
tuimel_win_test(robust/tst_slechtebestanden LIBS tuimel_game EXTRA robust/slecht.h)
target_include_directories(tst_slechtebestanden PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/game)
tuimel_win_test(robust/tst_slechtehelp LIBS tuimel_screens EXTRA robust/slecht.h)
# Windows's own places: AppData, ProgramData, a class folder as Windows writes it.
tuimel_win_test(windows/tst_winopslag LIBS tuimel_common)
# (It writes ProgramData's tuimel.conf, which every program of the prefix would read.)
set_tests_properties(tst_winopslag PROPERTIES RUN_SERIAL TRUE)
# What lies in a file's place in a class folder: reparse points, devices, pipes.
tuimel_win_test(windows/tst_winbestanden LIBS tuimel_klas tuimel_verslag Qt6::Sql)
