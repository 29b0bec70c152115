# Helpers that let a game folder declare its engine, windows, program, tests and benchmarks in a few lines.

set(SUITE_BIN_DIR ${CMAKE_BINARY_DIR}/bin)
set(SUITE_LANCEUR_TEST ${CMAKE_CURRENT_LIST_DIR}/lancer_test.sh)

# add_game_engine(<name> SOURCES ... [LIBS ...]): static library <name>_engine, no Qt.
function(add_game_engine nom)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${nom}_engine STATIC ${A_SOURCES})
  target_include_directories(${nom}_engine PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${nom}_engine PUBLIC common_core ${A_LIBS})
endfunction()

# add_game_ui(<name> SOURCES ... [LIBS ...]): static library <name>_ui holding the windows, linked by the
# program and by the window tests.
function(add_game_ui nom)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${nom}_ui STATIC ${A_SOURCES})
  set_target_properties(${nom}_ui PROPERTIES AUTOMOC ON AUTORCC ON AUTOUIC OFF)
  target_include_directories(${nom}_ui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${nom}_ui PUBLIC common_qt ${A_LIBS})
endfunction()

# add_game_program(<Program> SOURCES ... [LIBS ...] [DATA files...] [HTML files...]): the executable in
# bin/<Program>/, with the data files it reads copied beside it and its help pages into html/ there.
function(add_game_program programme)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS;DATA;HTML" ${ARGN})
  add_executable(${programme} ${A_SOURCES})
  set_target_properties(${programme} PROPERTIES AUTOMOC ON AUTORCC ON
    RUNTIME_OUTPUT_DIRECTORY ${SUITE_BIN_DIR}/${programme})
  target_link_libraries(${programme} PRIVATE common_qt ${A_LIBS})
  foreach(fichier IN LISTS A_DATA)
    get_filename_component(nom_fichier ${fichier} NAME)
    get_filename_component(source ${fichier} ABSOLUTE)
    add_custom_command(TARGET ${programme} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${SUITE_BIN_DIR}/${programme}/${nom_fichier})
  endforeach()
  foreach(fichier IN LISTS A_HTML)
    get_filename_component(nom_fichier ${fichier} NAME)
    get_filename_component(source ${fichier} ABSOLUTE)
    add_custom_command(TARGET ${programme} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E make_directory ${SUITE_BIN_DIR}/${programme}/html
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${SUITE_BIN_DIR}/${programme}/html/${nom_fichier})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAMMES ${programme})
endfunction()

# add_game_tests(<target> LABEL engine|ui|integration|tools SOURCES ... [LIBS ...]): a test executable run
# by ctest in a private HOME, linked with common/test. Window tests (LABEL ui) bring their own QTEST_MAIN;
# the others use GoogleTest's main.
function(add_game_tests cible)
  cmake_parse_arguments(A "" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${cible} ${A_SOURCES})
  target_link_libraries(${cible} PRIVATE ${A_LIBS} common_test)
  if(A_LABEL STREQUAL "ui")
    set_target_properties(${cible} PROPERTIES AUTOMOC ON AUTORCC ON)
    target_link_libraries(${cible} PRIVATE Qt6::Test common_qt common_test_qt)
  else()
    target_link_libraries(${cible} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
  endif()
  target_compile_definitions(${cible} PRIVATE DOSSIER_SOURCES_TEST="${CMAKE_CURRENT_SOURCE_DIR}"
    DOSSIER_BIN="${SUITE_BIN_DIR}")
  add_test(NAME ${cible} COMMAND ${SUITE_LANCEUR_TEST} $<TARGET_FILE:${cible}>)
  set_tests_properties(${cible} PROPERTIES LABELS "${A_LABEL}" TIMEOUT 600)
endfunction()

# add_game_bench(<target> SOURCES ... [LIBS ...]): a Google Benchmark program in build/bench/, never part
# of the test pass; skipped when Google Benchmark is not installed.
function(add_game_bench cible)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT TARGET benchmark::benchmark)
    return()
  endif()
  add_executable(${cible} ${A_SOURCES})
  target_link_libraries(${cible} PRIVATE ${A_LIBS} benchmark::benchmark)
  target_compile_definitions(${cible} PRIVATE DOSSIER_BIN="${SUITE_BIN_DIR}")
  set_target_properties(${cible} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
