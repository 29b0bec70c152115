# The best-placement search on the shipped word list: its integration test and its benchmark, both on
# the positions of fixtures/ (the test also reads the saved games of fixtures/positions).
add_game_tests(korventil_recherche_tests LABEL engine
  SOURCES tests/integration/test_recherche_complete.cpp tests/integration/test_reference.cpp
  LIBS korventil_engine korventil_donnees)
target_compile_definitions(korventil_recherche_tests PRIVATE
  DOSSIER_POSITIONS="${CMAKE_CURRENT_SOURCE_DIR}/fixtures/positions")

if(TARGET benchmark::benchmark)
  add_game_bench(korventil_bench_recherche SOURCES bench/bench_recherche.cpp
    LIBS korventil_engine korventil_donnees)
endif()
