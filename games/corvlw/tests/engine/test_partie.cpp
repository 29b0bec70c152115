// A game through a series: saved after each won level, next level or series won, end of game,
// taking a saved game up, and the editor's test read again.
#include "engine/partie.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/aleatoire.h"
#include "engine/fichier_niveau.h"
#include "fuzz/reprise_neuve.h"
#include "niveau_essai.h"
#include "test/dossier_temporaire.h"

namespace corvlw {
namespace {

class PartieTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dossier / "pré 000");
    for (int i = 0; i < 2; ++i) {
      niveau n = essai::petitNiveau({"@.."}, 0);
      n.numero = i;
      n.nb_max_tours = 100;
      n.delai = 300;
      ASSERT_TRUE(sauverNiveau(n, chemin(i)));
    }
    nav.definirCheminNiveau(chemin(0));
    ASSERT_TRUE(partie.ouvrirPremierNiveau());
  }
  std::filesystem::path chemin(int i) const {
    return dossier / "pré 000" / ("s." + std::string(i ? "001" : "000") + ".cvn");
  }
  // A level played to its end at once and counted down: the bar (0) is reached.
  Suite gagner() {
    nav.demarrerNiveau();
    const auto decompte = nav.compterScore();
    decompte->jusquAuBout();
    EXPECT_TRUE(decompte->barreAtteinte());
    partie.definirNomJoueur("Léa");
    return partie.terminerNiveau(false, true).suite;
  }

  commun::test::DossierTemporaire dossier{"corvlw"};
  commun::Registre registre;
  Parties parties{registre};
  commun::HorlogeFixe horloge;
  Navigation nav{dossier.chemin()};
  Partie partie{nav, parties, horloge};
};

TEST_F(PartieTest, SerieGagneeNiveauApresNiveau) {
  ASSERT_TRUE(partie.commencer());
  EXPECT_EQ(gagner(), Suite::NiveauSuivant);
  const int32_t premier = nav.courant().score_total;
  EXPECT_GT(premier, 0);
  EXPECT_EQ(nav.courant().numero, 1);
  ASSERT_EQ(parties.lister("Léa").size(), 1u);
  EXPECT_EQ(parties.lister("Léa")[0].niveau, 0);
  EXPECT_EQ(partie.candidatPartie().departage, 1);
  EXPECT_EQ(partie.candidatNiveau().departage, 300);
  EXPECT_EQ(gagner(), Suite::SerieReussie);
  EXPECT_EQ(nav.courant().score_total, premier + nav.courant().score_niveau);  // carried over
  EXPECT_FALSE(partie.enCours());
  EXPECT_TRUE(parties.lister("Léa").empty());
  ASSERT_TRUE(partie.apresDiplome());
  EXPECT_EQ(nav.courant().numero, 0);
  EXPECT_EQ(partie.nomJoueur(), "");
}

TEST_F(PartieTest, BarreNonAtteinteFinDePartie) {
  ASSERT_TRUE(partie.commencer());
  ASSERT_EQ(gagner(), Suite::NiveauSuivant);
  EXPECT_EQ(partie.terminerNiveau(false, false).suite, Suite::FinDePartie);
  EXPECT_TRUE(parties.lister("Léa").empty());
  EXPECT_EQ(nav.courant().numero, 0);
  EXPECT_EQ(nav.courant().score_total, 0);
  EXPECT_EQ(partie.numero(), 0);
}

// The name is asked once per game, when a level is won and no name is known; a cancelled choice of
// level keeps the board out of any series.
TEST_F(PartieTest, NomDemandeUneFoisEtChoixAbandonne) {
  ASSERT_TRUE(partie.commencer());
  EXPECT_FALSE(partie.nomADemander(false));
  EXPECT_TRUE(partie.nomADemander(true));
  ASSERT_EQ(gagner(), Suite::NiveauSuivant);
  EXPECT_FALSE(partie.nomADemander(true));
  ASSERT_FALSE(nav.serie().empty());
  const int numero = nav.courant().numero;
  nav.choixAbandonne();
  EXPECT_TRUE(nav.serie().empty());
  EXPECT_EQ(nav.courant().numero, numero);
}

TEST_F(PartieTest, ReprendreUnePartieSauvegardee) {
  ASSERT_TRUE(partie.commencer());
  ASSERT_EQ(gagner(), Suite::NiveauSuivant);
  const int32_t total = nav.courant().score_total;
  const int32_t numero = partie.numero();
  ASSERT_TRUE(partie.arreter());  // the saved entry stays
  ASSERT_EQ(parties.lister("Léa").size(), 1u);
  ASSERT_TRUE(partie.reprendre("Léa", "000"));
  EXPECT_TRUE(partie.enCours());
  EXPECT_EQ(nav.courant().numero, 1);
  EXPECT_EQ(nav.courant().score_total, total);
  EXPECT_EQ(partie.numero(), numero);
  // A saved game whose next level is gone changes nothing.
  ASSERT_TRUE(partie.arreter());
  std::filesystem::remove(chemin(1));
  EXPECT_FALSE(partie.reprendre("Léa", "000"));
  EXPECT_FALSE(partie.enCours());
  EXPECT_EQ(nav.courant().numero, 0);
  EXPECT_EQ(nav.CheminNiveau(), chemin(0));
  EXPECT_EQ(partie.reprendre("Max", "000").erreur(),
            "Impossible d'ouvrir les informations de la partie demandée !");
}

TEST_F(PartieTest, CommencerDemandeUnPremierNiveauCorrect) {
  nav.nouveau();
  EXPECT_EQ(partie.commencer().erreur(),
            "Vous devez avoir ouvert le premier niveau d'une série avant de commencer une nouvelle partie.");
  // No default series beside the program.
  EXPECT_EQ(partie.ouvrirPremierNiveau().refus, RefusPremierNiveau::Introuvable);
  nav.definirCheminNiveau(chemin(0));
  ASSERT_TRUE(nav.ouvrirNiveauCourant());
  ASSERT_TRUE(nav.poserMur(0, 0));
  EXPECT_EQ(
      partie.commencer().erreur(),
      "Impossible de commencer une nouvelle partie : ce niveau est incorrect. Le curseur doit être sur une "
      "case libre (position initiale du niveau).");
  EXPECT_FALSE(partie.enCours());
}

TEST_F(PartieTest, FinDuTestDeLEditeurRelitLeNiveau) {
  ASSERT_TRUE(nav.poserMur(2, 0));
  EXPECT_EQ(partie.terminerNiveau(true, true).suite, Suite::TestTermine);
  EXPECT_EQ(nav.courant().at(2, 0).type, libre);
}

// A whole game of three levels played through the engine alone, the player's commands drawn from
// the same seed as the beasts: the same seed gives the same game, move for move.
struct Trace {
  std::vector<Suite> suites;
  std::vector<std::string> plateaux;  // each level as it ended
  std::vector<int32_t> scores;
  int tours = 0;
  bool operator==(const Trace&) const = default;
};

Trace jouerPartie(const std::filesystem::path& premier, const std::filesystem::path& dossierProgramme,
                  uint32_t graine) {
  commun::Registre registre;
  Parties parties{registre};
  commun::HorlogeFixe horloge;
  Navigation nav{dossierProgramme};
  Partie partie{nav, parties, horloge};
  nav.definirCheminNiveau(premier);
  Trace t;
  if (!partie.ouvrirPremierNiveau() || !partie.commencer()) return t;
  partie.definirNomJoueur("Léa");
  commun::AleatoireDefaut alea(graine);
  while (partie.enCours() && t.tours < 100000) {
    nav.demarrerNiveau();
    FinNiveau fin = FinNiveau::AucuneFin;
    while (fin == FinNiveau::AucuneFin) {
      const int coup = alea.Random(100);
      if (coup < 8) nav.executer({coup >= 4, coup % 4 + 1});
      fin = nav.jouerTour(alea);
      ++t.tours;
    }
    nav.arreterNiveau();
    t.plateaux.push_back(dessin(nav.courant()));
    const auto decompte = nav.compterScore();
    decompte->jusquAuBout();
    t.scores.push_back(nav.courant().score_total);
    const FinDeNiveau suite = partie.terminerNiveau(false, decompte->barreAtteinte());
    EXPECT_TRUE(suite.resultat) << suite.resultat.erreur();
    t.suites.push_back(suite.suite);
  }
  return t;
}

TEST(PartieEntiere, MemeGraineMemePartie) {
  commun::test::DossierTemporaire dossier{"corvlw"};
  const std::vector<std::string> plans[3] = {
      {"############", "#>........v#", "#..b..f....#", "#....o..r..#", "#..........#", "#@.........#",
       "############"},
      {"############", "#<...^.....#", "#..o...b...#", "#.....r....#", "#..f.......#", "#.........@#",
       "############"},
      {"############", "#v..<......#", "#....f.o...#", "#..b...r...#", "#.........>#", "#....@.....#",
       "############"},
  };
  for (int i = 0; i < 3; ++i) {
    niveau n = essai::petitNiveau(plans[i], 2);
    n.numero = i;
    n.nb_max_tours = 200;
    n.barre = 300;
    n.delai = 100;
    ASSERT_TRUE(sauverNiveau(n, dossier / ("s.00" + std::to_string(i) + ".cvn")));
  }
  std::set<std::vector<std::string>> fins;
  for (uint32_t graine = 1; graine <= 30; ++graine) {
    const Trace a = jouerPartie(dossier / "s.000.cvn", dossier.chemin(), graine);
    const Trace b = jouerPartie(dossier / "s.000.cvn", dossier.chemin(), graine);
    ASSERT_FALSE(a.suites.empty()) << graine;
    EXPECT_TRUE(a == b) << "graine " << graine;
    EXPECT_NE(a.suites.back(), Suite::NiveauSuivant);  // every game ends
    fins.insert(a.plateaux);
  }
  EXPECT_GT(fins.size(), 10u);  // the seed does change the game
}

// Both readers, into games played in several ways, give what they give in a fresh game: a saved game
// taken up (a fresh game, turns played, a level won, another saved game taken up) and a level file.
TEST(Lecture, DansUnePartieJoueeCommeDansUneNeuve) {
  commun::test::DossierTemporaire dossier("corvlw");
  ASSERT_TRUE(fuzz::ecrireSerie(dossier.chemin()));
  auto entree = [&](const std::string& cle, int niveauGagne, const std::string& chemin) {
    return "[Software\\Qrtz\\Le Corvale\\Parties\\Zo\\" + cle + "]\nSerie=s:s\nNiveau=s:00" +
           std::to_string(niveauGagne) + "\nScore=s:000450\nChemin=s:" + chemin +
           "\nDate=b:0000000000C0E640\nNumero=b:07000000\n";
  };
  const std::string s0 = fuzz::cheminDeSerie(dossier.chemin(), 0).string();
  const std::string s1 = fuzz::cheminDeSerie(dossier.chemin(), 1).string();
  const std::string s2 = fuzz::cheminDeSerie(dossier.chemin(), 2).string();
  const struct {
    const char* nom;
    std::string registre;
    std::string cle;
  } reprises[] = {
      {"premier niveau gagné", entree("000", 0, s0), "000"},
      {"deuxième niveau gagné", entree("001", 1, s1), "001"},
      {"niveau suivant absent", entree("000", 2, s2), "000"},
      {"chemin sans numéro", entree("000", 0, (dossier / "s.cvn").string()), "000"},
      {"clé absente", entree("000", 0, s0), "004"},
  };
  for (const auto& r : reprises) {
    SCOPED_TRACE(r.nom);
    EXPECT_EQ(fuzz::ecartReprise(dossier.chemin(), r.registre, "Zo", r.cle), "");
  }

  const std::string niveau2 = ecrire_niveau(fuzz::niveauDeSerie(2));
  for (const std::string& octets : {ecrire_niveau(fuzz::niveauDeSerie(0)), niveau2,
                                    niveau2.substr(0, niveau2.size() - 1), std::string()}) {
    SCOPED_TRACE(octets.size());
    EXPECT_EQ(fuzz::ecartLectureNiveau(octets), "");
  }
}

}  // namespace
}  // namespace corvlw
