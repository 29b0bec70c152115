# The word list shipped beside Korventil (packed list and anagram index in bin/Korventil/) and its
# letters-per-length table (library korventil_donnees, header "korventil_donnees.h"), built from the
# system French word list; plus a small fixture list packed the same way for the round-trip tests.
find_file(KORVENTIL_LISTE_FRANCAISE french PATHS /usr/share/dict NO_DEFAULT_PATH
          DOC "Liste de mots française (paquet wfrench)")
if(NOT KORVENTIL_LISTE_FRANCAISE)
  message(FATAL_ERROR "Liste de mots française introuvable (/usr/share/dict/french) : "
                      "installer le paquet wfrench (scripts/setup).")
endif()

motspack_liste(korventil_donnees LISTE ${KORVENTIL_LISTE_FRANCAISE}
               ESPACE korventil::donnees NOM LettresParLongueur DOSSIER ${SUITE_BIN_DIR}/Korventil)

set(korventil_dossier_essai ${CMAKE_CURRENT_BINARY_DIR}/essai_motspack)
motspack_liste(korventil_essai LISTE ${CMAKE_CURRENT_SOURCE_DIR}/tests/donnees/mots_essai.txt
               ESPACE korventil::essai NOM LettresParLongueur DOSSIER ${korventil_dossier_essai})

add_game_tests(korventil_donnees_tests LABEL engine
  SOURCES tests/donnees/test_aller_retour.cpp tests/donnees/test_liste_complete.cpp
  LIBS korventil_engine korventil_donnees korventil_essai)
target_compile_definitions(korventil_donnees_tests PRIVATE DOSSIER_ESSAI="${korventil_dossier_essai}")
