# The game-state tests also check and score placements against the shipped word list.
target_link_libraries(korventil_engine_tests PRIVATE korventil_donnees)
