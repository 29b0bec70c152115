// A game with scripted dialogues, dice and salts, and helpers to lay out a board.
#pragma once

#include <gtest/gtest.h>

#include "core/aleatoire.h"
#include "core/dateheure.h"
#include "engine/partie.h"
#include "fixtures/dialogues_essai.h"
#include "fixtures/etat_essai.h"

namespace htwoc::essai {

class PartieEssai : public ::testing::Test {
 protected:
  explicit PartieEssai(const Edition& edition = Edition::occitane())
      : partie(edition, dialogues, alea, horloge, sel) {
    partie.NouvellePartie(3);
    for (int j = 0; j < 3; ++j) Disposition(partie).joueur(j).peutAcheter = true;
  }

  // Gives square c to player j (arrival places included).
  void donner(int c, int j, int constructions = 0, bool hypotheque = false) {
    Disposition(partie).donnerCase(c, j, constructions, hypotheque);
  }
  void automates() {
    for (int j = 0; j < partie.etat().nbJoueurs; ++j) partie.definirAutomate(j, true);
  }

  DialoguesEssai dialogues;
  commun::AleatoireScripte alea;
  commun::HorlogeFixe horloge;
  SelFixe sel;
  Partie partie;
};

}  // namespace htwoc::essai
