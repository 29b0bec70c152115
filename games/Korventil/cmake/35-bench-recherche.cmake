# The best-placement search on the shipped word list: its integration test and its benchmark, both on
# the saved positions of bench/positions.
add_game_tests(korventil_recherche_tests LABEL engine
  SOURCES tests/recherche/test_recherche_complete.cpp tests/recherche/test_reference.cpp
  LIBS korventil_engine korventil_donnees)
target_include_directories(korventil_recherche_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests/recherche)
target_compile_definitions(korventil_recherche_tests PRIVATE
  DOSSIER_POSITIONS="${CMAKE_CURRENT_SOURCE_DIR}/bench/positions")

if(TARGET benchmark::benchmark)
  add_game_bench(korventil_bench_recherche SOURCES bench/bench_recherche.cpp
    LIBS korventil_engine korventil_donnees)
  target_include_directories(korventil_bench_recherche PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests/recherche)
  target_compile_definitions(korventil_bench_recherche PRIVATE
    DOSSIER_POSITIONS="${CMAKE_CURRENT_SOURCE_DIR}/bench/positions")
endif()
