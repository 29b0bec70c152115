// A whole game through the game flow on the shipped word list: played turns, a save, reopening,
// the end, and the pages written.
#include <gtest/gtest.h>

#include "core/fichier_ini.h"
#include "korventil_donnees.h"
#include "tests/engine/flux_essai.h"

namespace korventil {
namespace {

// Plays on one temporary folder with two program instances in turn. The first starts a game,
// passes five turns, saves it and keeps its score sheet text; the second opens the file, must show
// the same sheet, and passes until the game ends. The ini file, the HTML page and the records are
// read last, since they describe the finished game.
const TDico& listeComplete() {
  static const TDico dico(Edition::francaise(), donnees::LETTRES_PAR_LONGUEUR, DOSSIER_BIN "/Korventil");
  return dico;
}

TEST(FluxListeComplete, PartieEntiereEnregistreeRouverteEtTerminee) {
  ASSERT_TRUE(listeComplete().Charge()) << listeComplete().chargement().erreur();
  commun::test::DossierTemporaire dossier("flux_liste");
  const auto fichier = dossier / "complete.kvt";
  std::string feuille;
  {
    essai_flux::Programme p(dossier, listeComplete());
    p.controleur.nouvellePartie();
    p.dialogues.fichiers = {fichier};
    // A new game stands at turn 1, so five passes lead to turn 6 and leave turns 1 to 5 scored.
    // The scripted answer is set again before each pass and cleared after it, so no leftover
    // answer reaches a later dialogue.
    for (int t = 0; t < 5; ++t) {
      p.dialogues.reponses = {true};
      p.controleur.passer();
      p.dialogues.reponses.clear();
    }
    ASSERT_EQ(p.partie.Tour, 6);
    EXPECT_GT(p.partie.CumulTop[5], 0);
    ASSERT_TRUE(p.controleur.enregistrer());
    feuille = p.controleur.feuille.texte();
  }
  essai_flux::Programme p(dossier, listeComplete());
  ASSERT_TRUE(p.controleur.OuvrirPartie(fichier));
  EXPECT_EQ(p.controleur.feuille.texte(), feuille);
  int tours = 0;
  // The limit of 60 turns makes a game that does not end fail the assertion below instead of
  // looping forever.
  while (!p.controleur.melangeEnCours() && tours++ < 60) {
    p.dialogues.reponses = {true};
    p.controleur.passer();
    p.dialogues.reponses.clear();
  }
  ASSERT_TRUE(p.controleur.melangeEnCours());
  const int joues = p.partie.Tour - 1;
  EXPECT_GT(joues, 10);
  // One row per turn played under the header and the separator.
  EXPECT_EQ(p.controleur.feuille.nombreLignes(), joues + 2);
  const commun::FichierIni ini(dossier / "Korventil.ini");
  EXPECT_EQ(ini.lireChaine("Parties", "N1"), "complete");
  EXPECT_EQ(ini.lireEntier("Parties", "NC1", 0), joues);
  EXPECT_EQ(ini.lireEntier("Parties", "T1", 0), p.partie.CumulTop[joues]);
  EXPECT_TRUE(std::filesystem::exists(dossier / "Parties.html"));
  EXPECT_FALSE(p.records.record(GroupeTop, PorteePrt, SensMax, MesureScore, 1).EstVide());
}

}  // namespace
}  // namespace korventil
