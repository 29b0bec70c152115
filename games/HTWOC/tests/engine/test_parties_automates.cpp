// Whole seeded games between computer players keep what a property game must never lose, in both
// editions and with either building rule; and the checks themselves see each fault they name.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/etat_essai.h"
#include "fixtures/parties_automates.h"

using namespace htwoc;
using namespace htwoc::essai;

namespace {

struct CasSoak {
  const Edition& edition;
  bool limitees;
};

class PartiesAutomates : public ::testing::TestWithParam<CasSoak> {};

TEST_P(PartiesAutomates, InvariantsApresChaqueTour) {
  BilanParties bilan;
  for (uint32_t graine = 1; graine <= 40; ++graine)
    jouerPartie(GetParam().edition, GetParam().limitees, graine, 5000, bilan);
  EXPECT_EQ(bilan.violations, 0) << bilan.premiereViolation;
  EXPECT_LT(bilan.plafonnees, bilan.parties);  // most games reach a winner
  std::printf("%d parties, %ld tours, %d au plafond (bloquées)\n", bilan.parties, bilan.tours,
              bilan.plafonnees);
}

INSTANTIATE_TEST_SUITE_P(Editions, PartiesAutomates,
                         ::testing::Values(CasSoak{Edition::occitane(), false},
                                           CasSoak{Edition::occitane(), true},
                                           CasSoak{Edition::francaise(), false},
                                           CasSoak{Edition::francaise(), true}));

// A three-player game watched by the checks from its start.
struct Controle {
  Controle() {
    partie.NouvellePartie(3);
    controle.commencer();
  }
  void donner(int c, int j, int constructions = 0, bool hypotheque = false) {
    Disposition(partie).donnerCase(c, j, constructions, hypotheque);
  }
  DialoguesEssai dialogues;
  commun::AleatoireScripte alea;
  commun::HorlogeFixe horloge;
  SelFixe sel;
  Partie partie{Edition::occitane(), dialogues, alea, horloge, sel};
  ControlePartie controle{partie, Edition::occitane()};
};

// Payments made through the engine's rules balance the ledger, whoever pays whom.
TEST(Controle, PaiementsDesReglesEquilibres) {
  Controle t;
  Partie& partie = t.partie;
  ASSERT_TRUE(partie.Debite(0, 5000, 0));
  partie.Credite(1, 20000);
  ASSERT_TRUE(partie.Debite(2, 1200, 2));
  partie.Credite(1, 1200, 2);
  t.donner(6, 0);
  EXPECT_EQ(partie.Hypotheque(6, 0), 0);
  EXPECT_EQ(t.controle.verifier(), "");
}

TEST(Controle, ChaqueFauteVue) {
  // Each fault is made on a copy of the state, which the engine would refuse to take.
  struct Cas {
    const char* attendu;
    std::function<void(EtatJeu&)> faute;
  };
  auto J = [](EtatJeu& e, int j) -> Joueur& { return e.joueurs[static_cast<size_t>(j)]; };
  const std::vector<Cas> cas = {
      {"argent non conservé", [&](EtatJeu& e) { J(e, 1).especes += 50; }},
      {"argent non conservé", [](EtatJeu& e) { e.plateau.cagnotte += 500; }},
      {"cagnotte négative",
       [&](EtatJeu& e) {
         e.plateau.cagnotte = -100;
         J(e, 0).especes += 100;
       }},
      {"en faillite garde",
       [&](EtatJeu& e) {
         J(e, 2).enFaillite = true;
         J(e, 2).cartesSortie = 1;
         e.cartes.sortieDetenue[0] = true;
         J(e, 0).especes += J(e, 2).especes;
         J(e, 2).especes = 0;
       }},
      {"en faillite possède",
       [&](EtatJeu& e) {
         donnerCase(e.plateau, 5, 2);
         J(e, 2).enFaillite = true;
         J(e, 0).especes += J(e, 2).especes;
         J(e, 2).especes = 0;
       }},
      {"dédoublée",
       [&](EtatJeu& e) {
         J(e, 0).cartesSortie = 2;
         J(e, 1).cartesSortie = 2;
       }},
      {"ne se possède pas", [](EtatJeu& e) { donnerCase(e.plateau, 7, 0); }},
      {"groupe entier", [](EtatJeu& e) { donnerCase(e.plateau, 1, 0, 1); }},
      {"groupe entier",
       [](EtatJeu& e) {
         donnerCase(e.plateau, 1, 0, 1);
         donnerCase(e.plateau, 3, 0, 0, true);
       }},
      {"groupe entier", [](EtatJeu& e) { donnerCase(e.plateau, 5, 0, 1); }},
      {"de la banque", [](EtatJeu& e) { e.plateau[9].hypotheque = true; }},
  };
  for (const Cas& c : cas) {
    Controle t;
    EtatJeu e = t.partie.etat();
    c.faute(e);
    EXPECT_NE(t.controle.verifier(e).find(c.attendu), std::string::npos)
        << c.attendu << " : " << t.controle.verifier(e);
  }
  Controle stock;
  {
    Disposition d(stock.partie);
    d.options().achatsSiToutVendu = 3;
    for (int c = 0; c < NB_CASES; ++c)
      if (d.plateau()[c].genre == Genre::Rue) d.donnerCase(c, 0, HOTEL);  // 22 hotels for 12
  }
  EXPECT_NE(stock.controle.verifier().find("stock"), std::string::npos);
}

// A game may pass the turn cap only when blocked: all sold, no house in a limited stock, no hotel to
// put on a whole group at four houses a street.
TEST(Controle, PartieBloqueeNommee) {
  Controle t;
  Partie& partie = t.partie;
  // Every property sold; 32 houses on the first five groups (the whole stock), two hotels.
  const std::string bloquee =
      "2 1 0 0 | 5990350,21,0,0,0,1 14387400,34,0,0,0,1 | 1:1b5 3:1b5 5:1 6:1b4 8:1b4 9:1b3 11:2b4 12:1 "
      "13:2b3 14:2b3 15:1 16:2b3 18:2b3 19:2b3 21:1b1 23:1b1 24:1 25:1 26:1 27:1 28:1 29:1 31:1 32:1 34:1 "
      "35:1 37:2 39:2";
  struct Cas {
    std::string avant, apres;  // replaced in the blocked position
    bool bloquee;
  };
  for (const Cas& c : {Cas{"", "", true}, Cas{" 39:2", "", false},  // the bank still sells 39
                       Cas{"9:1b3", "9:1b4", false},                // a hotel may go on 6, 8, 9
                       Cas{"21:1b1", "21:1", false}}) {             // a house left in the stock
    std::string texte = bloquee;
    if (!c.avant.empty()) texte.replace(texte.find(c.avant), c.avant.size(), c.apres);
    Disposition(partie).options().achatsSiToutVendu = 3;
    ASSERT_TRUE(partie.chargerTexte(texte)) << texte;
    EXPECT_EQ(raisonNonBloquee(partie).empty(), c.bloquee) << c.avant << " : " << raisonNonBloquee(partie);
  }
  Disposition(partie).options().achatsSiToutVendu = 1;
  EXPECT_NE(raisonNonBloquee(partie), "");
}

}  // namespace
