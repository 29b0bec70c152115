// Saved games: sizes, byte round trips, damaged files refused with the game unchanged, the log file.
#include <limits>

#include "core/ecriture_atomique.h"
#include "engine/fichiers/sauvegarde.h"
#include "engine/partie/texte_position.h"
#include "fuzz/parties_jouees.h"
#include "partie_essai.h"
#include "test/dossier_temporaire.h"

namespace ulvan::test {
namespace {

using Sauvegarde = PartieEssai;

TEST_F(Sauvegarde, TaillesEtAllerRetourOctetPourOctet) {
  for (int n : {2, 3, 6}) {
    commencer(n, 4);
    mettre(5, 5, 'K', 2, 3);
    mettre(14, 14, 'W', n, 1);
    EtatPartie e = partie.etat();
    e.joueur(1).nom = "Huitcarx";  // eight characters: no terminator inside the name
    e.joueur(0).nom = "Zoé";
    e.joueur(0).temps = 12.25;
    e.joueur(1).points = 17;
    // A long game's harvests can pile up one letter far beyond the board's size.
    e.joueur(1).lettres_main[9] = 400;
    e.joueur(1).total_main += 399;
    e.joueur_courant = n - 1;
    e.grille.passes = 1;
    const auto octets = ecrirePartie(e);
    EXPECT_EQ(octets.size(), tailleFichierPartie(n));
    auto relue = lirePartie(octets, EtatPartie{});
    ASSERT_TRUE(relue) << relue.erreur();
    EXPECT_EQ(ecrirePartie(*relue), octets);
    EXPECT_EQ(relue->joueur(1).nom, "Huitcarx");
    EXPECT_EQ(relue->joueur(0).nom, "Zoé");
    EXPECT_EQ(relue->joueur(0).temps, 12.25);
    EXPECT_EQ(relue->grille.at(5, 5), e.grille.at(5, 5));
    EXPECT_EQ(relue->grille.cases_libres, NB_CASES - 2);
  }
  EXPECT_EQ(tailleFichierPartie(2), 4806u);
  EXPECT_EQ(tailleFichierPartie(3), 4949u);
  EXPECT_EQ(tailleFichierPartie(6), 5378u);
}

TEST_F(Sauvegarde, FichiersEndommagesRefusesSansToucherLaPartie) {
  commencer(3, 4);
  mettre(5, 5, 'K', 2, 3);
  const auto bon = ecrirePartie(partie.etat());
  auto modifie = [&](size_t position, int32_t valeur) {
    std::string o = bon;
    for (int k = 0; k < 4; ++k)
      o[position + static_cast<size_t>(k)] = static_cast<char>((valeur >> (8 * k)) & 0xFF);
    return o;
  };
  const size_t grille = 12 + 143 * 3;
  const size_t caseK = grille + 20 * (5 * 15 + 5);
  const std::vector<std::pair<const char*, std::string>> cas = {
      {"vide", ""},
      {"tronqué", bon.substr(0, bon.size() - 1)},
      {"trop long", bon + "x"},
      {"5 joueurs", modifie(0, 5)},
      {"joueur courant", modifie(4, 3)},
      {"tour négatif", modifie(8, -1)},
      {"sommet", modifie(12 + 9, 3)},
      {"main incohérente", modifie(12 + 17, 25)},
      {"taille max", modifie(12 + 131, 16)},
      {"lettre", modifie(caseK + 8, 'a')},
      {"propriétaire", modifie(caseK + 16, 4)},
      {"hors plateau", modifie(grille + 20 * 8 + 16, 1)},
      {"cases libres", modifie(grille + 4500, 169)},
      {"passes", modifie(grille + 4504, 4)},
  };
  commun::test::DossierTemporaire dossier;
  const auto chemin = dossier.chemin() / "partie.zv²";
  commencer(2, 7);
  const auto avant = ecrirePartie(partie.etat());
  for (const auto& [nom, octets] : cas) {
    EXPECT_FALSE(lirePartie(octets, EtatPartie{})) << nom;
    ASSERT_TRUE(commun::ecrireFichierAtomique(chemin, octets));
    auto r = charger_partie(partie, chemin);
    EXPECT_FALSE(r) << nom;
    EXPECT_EQ(r.erreur().rfind("Erreur de lecture dans le fichier source " + chemin.string(), 0), 0u)
        << r.erreur();
    EXPECT_EQ(ecrirePartie(partie.etat()), avant) << nom;
    // A file cut short gives the plain read error.
    if (octets.size() < bon.size()) {
      EXPECT_EQ(r.erreur(), "Erreur de lecture dans le fichier source " + chemin.string() + ".") << nom;
    }
  }
  EXPECT_EQ(charger_partie(partie, dossier.chemin() / "absente.zv²").erreur(),
            "Impossible de lire le fichier source " + (dossier.chemin() / "absente.zv²").string() + ".");
  // The sound file loads.
  ASSERT_TRUE(commun::ecrireFichierAtomique(chemin, bon));
  ASSERT_TRUE(charger_partie(partie, chemin));
  EXPECT_EQ(partie.etat().nb_joueurs, 3);
  EXPECT_EQ(ecrirePartie(partie.etat()), bon);
}

TEST_F(Sauvegarde, UnePositionIncoherenteEstRefuseeSansToucherLaPartie) {
  commencer(3, 4);
  mettre(5, 5, 'K', 2, 3);
  const auto avant = ecrirePartie(partie.etat());
  using Modification = void (*)(EtatPartie&);
  const std::vector<std::pair<const char*, Modification>> cas = {
      {"cases libres", [](EtatPartie& e) { e.grille.cases_libres = 1; }},
      {"lettre sans propriétaire", [](EtatPartie& e) { e.grille.at(6, 6).lettre = 'E'; }},
      {"propriétaire absent", [](EtatPartie& e) { e.grille.at(5, 5).proprietaire = 4; }},
      {"main incohérente", [](EtatPartie& e) { e.joueur(1).lettres_main[0] = 3; }},
      {"joueur courant", [](EtatPartie& e) { e.joueur_courant = 3; }},
      {"nom trop long", [](EtatPartie& e) { e.joueur(2).nom = "Neuf lettres"; }},
      {"nom avec un octet nul", [](EtatPartie& e) { e.joueur(0).nom = std::string("A\0B", 3); }},
      // More players than the table holds: nothing may read them, not even the writer.
      {"7 joueurs", [](EtatPartie& e) { e.nb_joueurs = 7; }},
      {"0 joueur", [](EtatPartie& e) { e.nb_joueurs = 0; }},
      {"255 joueurs", [](EtatPartie& e) { e.nb_joueurs = 255; }},
      {"sommets échangés",
       [](EtatPartie& e) { std::swap(e.joueur(0).ligne_sommet, e.joueur(1).ligne_sommet); }},
      {"temps infini", [](EtatPartie& e) { e.joueur(1).temps = std::numeric_limits<double>::infinity(); }},
      // Positions that turns could not reach: each would be saved into a file that does not open.
      {"passes au-delà du joueur courant", [](EtatPartie& e) { e.grille.passes = 1; }},
      {"premier tour, sommet d'un joueur suivant pris",
       [](EtatPartie& e) {
         e.tour = 0;
         e.grille.at(5, 5) = {};
         e.grille.at(14, 14) = {0, 0, 'E', 0, 3};
       }},
      {"sommet occupé au premier tour",
       [](EtatPartie& e) {
         e.tour = 0;
         e.grille.at(0, 0) = {0, 0, 'E', 0, 2};
         --e.grille.cases_libres;
       }},
  };
  for (const auto& [nom, modification] : cas) {
    EtatPartie e = partie.etat();
    modification(e);
    const auto r = partie.remplacer(e);
    EXPECT_FALSE(r) << nom;
    EXPECT_FALSE(r.erreur().empty()) << nom;
    EXPECT_EQ(ecrirePartie(partie.etat()), avant) << nom;
  }
  // What the turns do reach is taken: a game that ended with every player passing, and a first
  // round whose players so far each hold their own vertex.
  EtatPartie tousPasse = partie.etat();
  tousPasse.joueur_courant = 2;
  tousPasse.grille.passes = 3;
  EXPECT_TRUE(partie.remplacer(tousPasse));
  // That game is over: no further pass can count past every player.
  EXPECT_TRUE(partie.terminee());
  EXPECT_FALSE(partie.passer());
  EtatPartie premierTour = partie.etat();
  premierTour.tour = 0;
  premierTour.joueur_courant = 1;
  premierTour.grille.passes = 0;
  premierTour.grille.at(5, 5) = {};
  premierTour.grille.at(0, 0) = {0, 0, 'E', 0, 1};
  EXPECT_TRUE(partie.remplacer(premierTour));
  EtatPartie sept = partie.etat();
  sept.nb_joueurs = 7;
  EXPECT_EQ(partie.remplacer(sept).erreur(), "nombre de joueurs invalide");
}

TEST_F(Sauvegarde, EcritureAtomiqueEtJournal) {
  commencer(2, 3);
  commun::test::DossierTemporaire dossier;
  const auto chemin = dossier.chemin() / "partie.zv²";
  ASSERT_TRUE(enregistrer_partie(partie, chemin));
  const auto premier = commun::lireFichier(chemin);
  ASSERT_TRUE(premier);
  // A write that fails leaves the earlier file whole.
  mettre(2, 2, 'E', 1, 1);
  const bool echoue =
      commun::test::executerSousLimiteDeTaille(100, [&] { return !enregistrer_partie(partie, chemin); });
  EXPECT_TRUE(echoue);
  EXPECT_EQ(enregistrer_partie(partie, dossier.chemin() / "absent" / "p.zv²").erreur(),
            "Impossible d'écrire dans le fichier destination.");
  EXPECT_EQ(*commun::lireFichier(chemin), *premier);

  EXPECT_EQ(cheminJournal(chemin).filename().string(), "partie.zv².txt");
  partie.ajouter_ligne("Dépl.E (6,4)");
  ASSERT_TRUE(enregistrer_journal(partie, cheminJournal(chemin)));
  const auto lignes = partie.journal();
  partie.viderJournal();
  ASSERT_TRUE(charger_journal(partie, cheminJournal(chemin)));
  EXPECT_EQ(partie.journal(), lignes);
  // A game without a log file empties the log.
  ASSERT_TRUE(charger_journal(partie, dossier.chemin() / "autre.zv².txt"));
  EXPECT_TRUE(partie.journal().empty());
}

// Reading into a new, a played, a finished or a loaded game gives the same game, and the same turn
// after it: what a file or a text does not hold is not kept from the game it replaces.
TEST(Relecture, LireDansUnePartieJoueeDonneCeQueDonneUnePartieNeuve) {
  auto position = [](const char* texte, int automate) {
    auto e = lirePosition(texte);
    EXPECT_TRUE(e) << texte;
    e->joueur(automate).automate = true;
    e->joueur(automate).taille_max = 7;
    return *e;
  };
  const auto troisJoueurs = position("3 1 4 1 | 0,0:R3/1 7,0:A1/1 14,7:T2/2 14,14:S1/3 7,14:E0/3", 1);
  const auto premierTour = position("6 2 0 0 | 0,0:E0/1 7,0:A0/2", 3);
  const auto sauve = ecrirePartie(troisJoueurs);
  std::string abime = sauve;
  abime[12 + 143 + 9] = 5;  // the second player's vertex
  using Lecture = std::function<commun::Resultat(Partie&)>;
  const auto fichier = [](std::string octets) -> Lecture {
    return [octets](Partie& p) -> commun::Resultat {
      auto lue = lirePartie(octets, p.etat());
      if (!lue) return lue.resultat();
      return p.remplacer(*lue);
    };
  };
  const auto texte = [](std::string t) -> Lecture {
    return [t](Partie& p) -> commun::Resultat {
      auto lue = lirePosition(t);
      if (!lue) return lue.resultat();
      return p.remplacer(*lue);
    };
  };
  const std::vector<std::pair<const char*, Lecture>> cas = {
      {"fichier, un ordinateur joue", fichier(sauve)},
      {"fichier, premier tour", fichier(ecrirePartie(premierTour))},
      {"fichier abîmé", fichier(abime)},
      {"texte, un humain passe", texte("2 1 3 0 | 0,0:E1/1 14,14:S0/2")},
      {"texte, premier tour", texte("3 1 0 0 | 0,0:E0/1")},
      {"position donnée", [&](Partie& p) { return p.remplacer(troisJoueurs); }},
  };
  for (const auto& [nom, lecture] : cas) {
    auto bancs = fuzz::partiesJouees(dicoEssai());
    EXPECT_EQ(fuzz::ecartEntreParties(bancs, lecture), "") << nom;
  }
}

}  // namespace
}  // namespace ulvan::test
