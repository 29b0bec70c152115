# Benchmarks of Korventil's engine on the shipped word list (build/bench/), never part of the test pass.
if(TARGET benchmark::benchmark)
  add_game_bench(korventil_bench_dico SOURCES bench/bench_dico.cpp LIBS korventil_engine korventil_donnees)
endif()
