// Shared set-up of the engine tests: the fixture word list, a fixed clock and a game on it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/dateheure.h"
#include "engine/dictionnaire.h"
#include "engine/partie.h"
#include "ivrande_essai.h"

namespace ivrande::essai {

inline const dictionnaire& dicoEssai() {
  static const dictionnaire d = [] {
    dictionnaire x(LETTRES_PAR_LONGUEUR);
    EXPECT_TRUE(x.charger(std::filesystem::path(DOSSIER_ESSAI) / dictionnaire::NOM_FICHIER).ok());
    return x;
  }();
  return d;
}

class PartieEssai : public ::testing::Test {
 protected:
  PartieEssai() : partie(dicoEssai(), horloge) {}

  void taper(const std::string& lettres) {
    for (char l : lettres) ASSERT_TRUE(partie.taper(l)) << l;
  }
  // Runs the found-word display to the end of the turn; the number of ticks.
  int afficherTout() {
    int ticks = 1;
    while (partie.afficherMotSuivant()) ++ticks;
    return ticks;
  }
  void jouer(const std::string& lettres, int r, int c, int direction) {
    taper(lettres);
    const auto res = partie.placer(r, c, direction);
    ASSERT_TRUE(res.ok()) << res.erreur();
    afficherTout();
  }
  // Puts a letter on the board by hand, keeping the free-cell count right.
  void poser(int r, int c, char lettre, int camp, int nombre, int tour) {
    hexagone& h = partie.plat().cellule(r, c);
    if (h.lettre == 0) --partie.plat().cases_libres;
    h.lettre = lettre;
    h.camp = static_cast<uint8_t>(camp);
    h.nombre = nombre;
    h.tour = tour;
  }
  // Moves the game to round `tour` with camp 1 to play.
  void allerAuTour(int tour) {
    partie.plat().tour = tour;
    partie.plat().camp_courant = 1;
  }

  commun::HorlogeFixe horloge;
  Partie partie;
};

}  // namespace ivrande::essai
