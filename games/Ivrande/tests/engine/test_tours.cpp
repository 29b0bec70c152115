// Turn flow: typing, passes, rounds, end of game, clocks and the round table.
#include "engine/fichier_brd.h"
#include "partie_essai.h"

using namespace ivrande;
using ivrande::essai::PartieEssai;
namespace essai = ivrande::essai;

namespace {

// Walks the turn cycle: typing takes letters from the hand, placing opens the display of found
// words, and the end of that display hands the turn to the next camp. The constructor starts a
// two-camp game of side 7 with at most six letters per turn, which some tests replace. The later
// tests cover ranking, full cells, thinking time and the one-line text of a position, whose reader
// must refuse bad input without touching the game.
class Tours : public PartieEssai {
 protected:
  Tours() { partie.nouvelle_partie(7, 0, 6); }
};

}  // namespace

TEST_F(Tours, FrappePlafonneeEtRetourArriere) {
  EXPECT_FALSE(partie.effacerLettre());
  taper("ABCDEF");
  EXPECT_FALSE(partie.taper('G'));
  EXPECT_EQ(partie.lettres(), "ABCDEF");
  // The hand goes down as soon as a letter is typed, here from 5 to 4, not when it is placed.
  EXPECT_EQ(partie.camp(1).main[0].nombre, 4);
  EXPECT_TRUE(partie.effacerLettre());
  EXPECT_EQ(partie.camp(1).main[5].nombre, 2);
  // J is held once: the second one is refused.
  EXPECT_TRUE(partie.taper('j'));
  EXPECT_FALSE(partie.taper('J'));
  EXPECT_FALSE(partie.taper('1'));
}

TEST_F(Tours, FrappeRefuseePendantLAffichageDesMots) {
  taper("MOT");
  // Calling placer alone leaves the found words waiting to be shown, the state in which the calls
  // below must be refused.
  ASSERT_TRUE(partie.placer(0, 0, 3).ok());
  const int avant = partie.camp(1).lettresEnMain();
  EXPECT_FALSE(partie.taper('A'));
  EXPECT_EQ(partie.camp(1).lettresEnMain(), avant);
  EXPECT_FALSE(partie.placer(3, 3, 3).ok());
  EXPECT_FALSE(partie.passer().ok());
}

TEST_F(Tours, PasseRefuseeAuPremierTourPuisLettresPerdues) {
  EXPECT_EQ(partie.passer().erreur(), "Vous ne pouvez pas passer le premier tour !");
  jouer("MOT", 0, 0, 3);
  jouer("TOM", 12, 12, 6);
  ASSERT_EQ(partie.plat().tour, 1);
  ASSERT_EQ(partie.plat().camp_courant, 1);
  const int main = partie.camp(1).lettresEnMain();
  taper("AB");
  ASSERT_TRUE(partie.passer().ok());
  // The count was taken before typing, so A and B are gone for good: passing does not put them
  // back in the hand.
  EXPECT_EQ(partie.camp(1).lettresEnMain(), main - 2);
  EXPECT_EQ(partie.lettres(), "");
  EXPECT_TRUE(partie.enCours());
  // With two camps, the second pass in a row ends the game, while the first left it running.
  ASSERT_TRUE(partie.passer().ok());
  EXPECT_FALSE(partie.enCours());
  const std::string log = partie.journal().texte().textePlat();
  EXPECT_NE(log.find("PARTIE TERMINÉE\nSCORES au TOUR 1\n"), std::string::npos) << log;
  EXPECT_FALSE(partie.passer().ok());
}

TEST_F(Tours, TroisCampsLeTourAugmenteApresLeTroisieme) {
  partie.nouvelle_partie(7, 1, 6);
  jouer("MOT", 0, 0, 3);
  EXPECT_EQ(partie.plat().camp_courant, 2);
  // Gives (6,12) for camp 2, and (12,6) for camp 3 below.
  const auto [r2, c2] = coinDepart(1, 2, 7);
  jouer("MOT", r2, c2, 6);
  EXPECT_EQ(partie.journal().texte().textePlat().find("SCORES"), std::string::npos);
  const auto [r3, c3] = coinDepart(1, 3, 7);
  jouer("MOT", r3, c3, 3);
  EXPECT_EQ(partie.plat().tour, 1);
  EXPECT_EQ(partie.plat().camp_courant, 1);
  EXPECT_NE(partie.journal().texte().textePlat().find("SCORES au TOUR 0\n"), std::string::npos);
}

TEST_F(Tours, PlusDeCaseLibreFinitLaPartieApresNImporteQuelCamp) {
  // MOT fills the last three cells, so the game ends in the middle of a round, before camp 2 has
  // played.
  partie.plat().cases_libres = 3;
  jouer("MOT", 0, 0, 3);
  EXPECT_FALSE(partie.enCours());
  const std::string log = partie.journal().texte().textePlat();
  // The first and last matches coincide, so the end of the game did not write a second score
  // table.
  EXPECT_EQ(log.find("SCORES"), log.rfind("SCORES"));
}

TEST_F(Tours, ClassementPointsPuisCasesEtPlacesPartagees) {
  jouer("MOT", 0, 0, 3);
  jouer("TOM", 12, 12, 6);
  auto place = partie.classement();
  EXPECT_EQ(place[1], 0);
  EXPECT_EQ(place[2], 0);
  // A count of 0 adds no points: both camps stay at 3, but camp 2 now has four cells against three
  // and takes first place, numbered 0.
  poser(5, 5, 'A', 2, 0, 1);
  place = partie.classement();
  EXPECT_EQ(place[1], 1);
  EXPECT_EQ(place[2], 0);
}

TEST_F(Tours, CapitaliserRendUneLettreALaMain) {
  allerAuTour(1);
  poser(3, 3, 'E', 1, 7, 0);
  EXPECT_FALSE(partie.capitaliser(3, 4));
  ASSERT_TRUE(partie.capitaliser(3, 3));
  // Five of the 7 are spent for one E in the hand, which goes from 5 to 6. The 2 left do not make
  // a full cell, so the second call fails.
  EXPECT_EQ(partie.plat().cellule(3, 3).nombre, 2);
  EXPECT_EQ(partie.camp(1).main[4].nombre, 6);
  EXPECT_FALSE(partie.capitaliser(3, 3));
}

TEST_F(Tours, HorlogesDuCampQuiReflechit) {
  // Set before the new game, so that camp 1's clock starts from 0.
  horloge.tick = 0;
  partie.nouvelle_partie(7, 0, 6);
  horloge.tick = 185000;
  // Ticks are milliseconds: 185000 is 185 seconds, or 3 minutes 5.
  EXPECT_EQ(Partie::texteHorloge(partie.tempsCamp(1)), " 3:05");
  EXPECT_EQ(Partie::texteHorloge(partie.tempsCamp(2)), " 0:00");
  taper("MOT");
  ASSERT_TRUE(partie.placer(0, 0, 3).ok());
  horloge.tick = 500000;  // the clock stopped with the accepted placement
  EXPECT_EQ(Partie::texteHorloge(partie.tempsCamp(1)), " 3:05");
  // Times are fractions of a day, and minutes run past 60 instead of turning into hours.
  EXPECT_EQ(Partie::texteHorloge(100.0 * 60 / 86400 + 5.0 / 86400), "100:05");
}

TEST_F(Tours, TexteDePositionAllerRetour) {
  jouer("MOT", 0, 0, 3);
  const std::string t = partie.texte();
  // Side 7, two camps, six letters at most, camp 2 to play in round 0 of a running game; the first
  // cell holds an M of camp 1 with count 1.
  EXPECT_EQ(t.substr(0, 30), "s7 c2 m6 k2 t0 p0 e1 | M1:1@0,");
  Partie copie(essai::dicoEssai(), horloge);
  ASSERT_TRUE(copie.chargerTexte(t).ok());
  EXPECT_EQ(copie.texte(), t);
  EXPECT_EQ(copie.plat().cases_libres, partie.plat().cases_libres);
  for (const std::string& faux :
       {std::string("s6 c2"), t.substr(0, t.size() - 1), t + ",.", std::string("-")}) {
    EXPECT_FALSE(copie.chargerTexte(faux).ok()) << faux;
    // The copy still holds the good position, so a partly applied text would show here.
    EXPECT_EQ(copie.texte(), t);
  }
  // A text holds the saved game's rules: whatever it gives can be saved and opened again.
  const std::string corps = t.substr(t.find('|'));
  const struct {
    std::string texte, raison;
  } refuses[] = {
      {"s7 c2 m6 k0 t0 p0 e1 " + corps, "Camp courant invalide."},
      // One spelling per number, or a text would read back to another one.
      {"s7 c2 m6 k2 t00 p0 e1 " + corps, "Position illisible."},
      {"s7 c2 m6 k2 t-0 p0 e1 " + corps, "Position illisible."},
      {"s7 c2 m6 k2 t0 p0 e1 | M1:01@0" + corps.substr(8), "Position illisible."},
  };
  for (const auto& r : refuses) {
    const commun::Resultat lu = copie.chargerTexte(r.texte);
    EXPECT_FALSE(lu.ok()) << r.texte;
    EXPECT_EQ(lu.erreur(), r.raison) << r.texte;
    EXPECT_EQ(copie.texte(), t);
  }
  // The same k0 that was refused with e1 is accepted with e0, since a finished game has no camp to
  // play.
  ASSERT_TRUE(copie.chargerTexte("s7 c2 m6 k0 t0 p0 e0 " + corps).ok());
  Partie relue(essai::dicoEssai(), horloge);
  EXPECT_TRUE(charger_partie(enregistrer_partie(copie), relue).ok());
  EXPECT_EQ(relue.texte(), copie.texte());
}
