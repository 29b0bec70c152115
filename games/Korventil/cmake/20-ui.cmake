# Korventil's windows (every ui/*.cpp but the program's entry) and their tests: each tests/ui/*.cpp is a
# Qt Test program of its own (one QTEST_MAIN each).
file(GLOB korventil_fenetres CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp)
list(FILTER korventil_fenetres EXCLUDE REGEX "/main\\.cpp$")
if(korventil_fenetres)
  add_game_ui(korventil SOURCES ${korventil_fenetres} LIBS korventil_engine)
endif()

file(GLOB korventil_tests_fenetres CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/ui/*.cpp)
if(TARGET korventil_ui)
  foreach(source IN LISTS korventil_tests_fenetres)
    get_filename_component(nom ${source} NAME_WE)
    add_game_tests(korventil_ui_${nom} LABEL ui SOURCES ${source} LIBS korventil_ui)
  endforeach()
endif()
