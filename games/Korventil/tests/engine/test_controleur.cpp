// The game flow driven as the windows would: whole games, refusals, the clock, saves and reopening.
#include <gtest/gtest.h>

#include "core/fichier_ini.h"
#include "flux_essai.h"
#include "test/dossier_temporaire.h"

namespace korventil {
namespace {

using essai_flux::Programme;

// PartieCompleteAvecEnregistrementReouvertureEtFin accepts either this text or FIN_SANS_SOLUTION,
// so the test does not fix which of the two endings the draws lead to.
const std::string FIN_TIRAGE =
    "Tirage insuffisant ou plus de jetons. Partie terminée.\r\rVoulez-vous sauvegarder la fin de partie ?";
const std::string FIN_SANS_SOLUTION =
    "Aucune solution trouvée. Partie terminée.\r\rVoulez-vous sauvegarder la fin de partie ?";

// Passes turns (confirming each) until the game ends; the number of turns passed.
int passerJusquALaFin(Programme& p) {
  int tours = 0;
  // Mixing the tiles is the state a finished game leaves behind, so it serves as the end signal.
  // The cap of 200 stops a game that never gets there from hanging the test; the caller checks
  // that the result is below 200.
  while (!p.controleur.melangeEnCours() && tours < 200) {
    // One yes is queued for the pass, and the list is emptied afterwards so that no unused answer
    // carries over to a question of a later turn.
    p.dialogues.reponses = {true};
    p.controleur.passer();
    p.dialogues.reponses.clear();
    ++tours;
  }
  return tours;
}

TEST(Controleur, PartieCompleteAvecEnregistrementReouvertureEtFin) {
  commun::test::DossierTemporaire dossier("flux");
  const auto fichier = dossier / "partie1.kvt";
  // These two outlive the inner scope. The first Programme is destroyed before the second is built
  // on the same folder, so the second can match them only by reading the files back.
  std::string feuilleAvant;
  int tourAvant = 0;
  {
    Programme p(dossier);
    p.controleur.nouvellePartie();
    ASSERT_TRUE(p.controleur.reflexionEnCours());
    EXPECT_EQ(p.controleur.statut(), "Nouvelle partie commencée");
    EXPECT_FALSE(
        p.dialogues.aVu("Veuillez attendre un instant avant de commencer une nouvelle partie, le temps que "
                        "les jetons soient mélangés...\r\n\r\nAppuyez sur [OK] lorsque vous souhaitez "
                        "commencer."));

    // Two tiles through the centre: every two-letter word is in the list.
    p.choisirDeux();
    // Ticks are milliseconds, while thinking times are stored as fractions of a day: 20000 ticks
    // from the start of the turn become 20 s, checked below as 20 / 86400.
    p.horloge.tick = 20000;
    p.controleur.placer(7, 7, TagPlacerHorizontal);
    // Per-turn arrays are indexed by turn number from 1. The proposal stays at index 1 although
    // Tour has already moved on to 2.
    const int score = p.partie.ScorePropose[1];
    EXPECT_GT(score, 0);
    EXPECT_TRUE(p.dialogues.aVu("Votre proposition rapporte " + std::to_string(score) + " points."));
    EXPECT_EQ(p.partie.Tour, 2);
    EXPECT_DOUBLE_EQ(p.partie.TempsReflexion[1], 20.0 / 86400.0);
    ASSERT_EQ(p.dialogues.statutsSolutions.size(), 1u);
    // A search too quick for the clock shows a rate of 0, not a division by zero.
    EXPECT_NE(p.dialogues.statutsSolutions[0].find(" solutions en 0,00 s (0 sol/s). Votre coup de "),
              std::string::npos)
        << p.dialogues.statutsSolutions[0];
    EXPECT_EQ(p.controleur.feuille.nombreLignes(), 3);
    EXPECT_TRUE(p.controleur.partieModifiee());
    EXPECT_EQ(p.controleur.titre(), "korventil*");

    // The first save asks for a name; the caption loses its mark.
    p.dialogues.fichiers = {fichier};
    ASSERT_TRUE(p.controleur.enregistrer());
    EXPECT_TRUE(std::filesystem::exists(fichier));
    // A save writes two files with the same stem: the game itself and the match sheet as RTF
    // beside it. The name chosen for the .kvt decides both.
    EXPECT_TRUE(std::filesystem::exists(dossier / "partie1.rtf"));
    EXPECT_EQ(p.controleur.titre(), "korventil - partie1.kvt");
    EXPECT_EQ(p.controleur.statut(), "Partie ENREGISTRÉE.");

    // A pass: 0 points, a row without proposal, then the automatic save clears the mark again.
    p.dialogues.reponses = {true};
    p.controleur.passer();
    EXPECT_EQ(p.partie.Tour, 3);
    EXPECT_EQ(p.partie.ScorePropose[2], 0);
    EXPECT_TRUE(p.partie.MotPropose[2].empty());
    // The placement of turn 1 left the game marked as modified because it had no file yet. Now
    // that it has one, the pass ends unmarked without another call to enregistrer().
    EXPECT_FALSE(p.controleur.partieModifiee());
    // Taken after the pass, so the comparison once the game is reopened covers the row without
    // proposal as well as the row of the placement.
    feuilleAvant = p.controleur.feuille.texte();
    tourAvant = p.partie.Tour;
  }

  Programme p(dossier);
  ASSERT_TRUE(p.controleur.OuvrirPartie(fichier));
  EXPECT_EQ(p.partie.Tour, tourAvant);
  EXPECT_EQ(p.controleur.feuille.texte(), feuilleAvant);
  EXPECT_TRUE(p.controleur.reflexionEnCours());
  EXPECT_EQ(p.controleur.statut(), "Partie CHARGÉE.");

  const int tours = passerJusquALaFin(p);
  EXPECT_LT(tours, 200);
  EXPECT_TRUE(p.dialogues.aVu(FIN_TIRAGE) || p.dialogues.aVu(FIN_SANS_SOLUTION));
  EXPECT_TRUE(p.controleur.melangeEnCours());
  // The end of the game puts the drawing position back on the first tile of the bag, which is
  // numbered from 1, ready for the next game.
  EXPECT_EQ(p.partie.ProchainJeton, 1);
  EXPECT_FALSE(p.controleur.reflexionEnCours());

  const commun::FichierIni ini(dossier / "Korventil.ini");
  // Finished games are filed as a count, NP, and keys that end in the game's number, so the first
  // one gives N1 and DH1. Played across two Programme objects, the game still counts once.
  EXPECT_EQ(ini.lireEntier("Parties", "NP", 0), 1);
  EXPECT_EQ(ini.lireChaine("Parties", "N1"), "partie1");
  EXPECT_EQ(ini.lireChaine("Parties", "DH1"), "14/03/2026 10:30:00");
  EXPECT_TRUE(std::filesystem::exists(dossier / "Parties.html"));
  // Per-game records carry the game's name.
  EXPECT_EQ(p.records.record(GroupeGen, PorteePrt, SensMax, MesureNbSol, 1).Nom, "partie1");
}

TEST(Controleur, RefusLaissentLeTourOuvert) {
  commun::test::DossierTemporaire dossier("flux");
  Programme p(dossier);
  p.controleur.nouvellePartie();

  struct Cas {
    uint8_t premier, dernier;
    std::string debut;
  };
  // The first occupied slot is asked of the running game. Selecting from k to k takes a single
  // tile, which the first turn refuses because it needs two, while slots 1 to 3 are refused as no
  // selection of letters.
  const uint8_t k = p.occupes().first;
  for (const Cas& c :
       {Cas{1, 3, "Vous devez sélectionner les lettres à placer AVANT de choisir la case."},
        Cas{k, k, "Vous devez placer au moins 2 lettres sur le plateau de jeu au premier tour."}}) {
    // Emptied for each case, so that the count of 1 below means this refusal raised exactly one
    // box and index 0 is its message.
    p.dialogues.messages.clear();
    p.choisir(c.premier, c.dernier);
    p.controleur.placer(7, 7, TagPlacerHorizontal);
    ASSERT_EQ(p.dialogues.messages.size(), 1u);
    // rfind with position 0 can match only at the very start, so this checks that the message
    // begins with c.debut and leaves the rest of its text free.
    EXPECT_EQ(p.dialogues.messages[0].texte.rfind(c.debut, 0), 0u) << p.dialogues.messages[0].texte;
    EXPECT_EQ(p.dialogues.messages[0].titre, "Placement impossible");
    EXPECT_TRUE(p.controleur.reflexionEnCours());
    // The turn has not moved, so the second case starts from the same position as the first.
    EXPECT_EQ(p.partie.Tour, 1);
  }

  // A test only tells the score.
  p.dialogues.messages.clear();
  p.choisirDeux();
  p.controleur.placer(7, 7, TagTesterHorizontal);
  ASSERT_EQ(p.dialogues.messages.size(), 1u);
  EXPECT_EQ(p.dialogues.messages[0].titre, "Proposition");
  // The message itself says that the words have not been validated: a test gives the score of the
  // placement without ruling on its words, and turn 1 stays open.
  EXPECT_NE(p.dialogues.messages[0].texte.find("points (mot[s] non validé[s])."), std::string::npos);
  EXPECT_EQ(p.partie.Tour, 1);
}

// A tested or placed proposal stands on the board while its score is shown, and only then.
TEST(Controleur, PropositionApercueSurLePlateauPendantSonMessage) {
  for (const int tag : {TagTesterHorizontal, TagPlacerHorizontal}) {
    commun::test::DossierTemporaire dossier("flux");
    Programme p(dossier);
    p.controleur.nouvellePartie();
    p.dialogues.messages.clear();
    p.choisirDeux();
    p.controleur.placer(7, 7, tag);
    ASSERT_FALSE(p.dialogues.messages.empty()) << tag;
    EXPECT_EQ(p.dialogues.messages[0].titre, "Proposition") << tag;
    const auto& apercus = p.dialogues.apercus;
    ASSERT_EQ(apercus.size(), 2u) << tag;
    // messagesAvant is the number of messages already shown when the preview changed. Laid at 0
    // and taken off at 1, the tiles enclose the score box exactly; a preview removed too early
    // would show 0 in the second entry.
    EXPECT_TRUE(apercus[0].pose && apercus[0].messagesAvant == 0) << tag;
    EXPECT_EQ(apercus[0].colonne, 7);
    EXPECT_EQ(apercus[0].ligne, 7);
    EXPECT_EQ(apercus[0].direction, DIRECTION_HORIZONTALE);
    EXPECT_TRUE(!apercus[1].pose && apercus[1].messagesAvant == 1) << tag;
  }
}

TEST(Controleur, PropositionInvalideSanctionneeOuNon) {
  for (const bool sanctions : {false, true}) {
    commun::test::DossierTemporaire dossier("flux");
    Programme p(dossier);
    p.controleur.reglages.sanctions = sanctions;
    p.controleur.nouvellePartie();
    p.choisirDeux();
    p.controleur.placer(0, 0, TagPlacerHorizontal);  // away from the centre on the first turn
    ASSERT_FALSE(p.dialogues.messages.empty());
    EXPECT_EQ(p.dialogues.messages[0].titre, "Placement impossible");
    // With sanctions the refused placement uses up the turn for 0 points and Tour goes from 1 to
    // 2. Without them turn 1 stays open and the player can try again.
    EXPECT_EQ(p.partie.Tour, sanctions ? 2 : 1) << sanctions;
    if (sanctions) {
      EXPECT_EQ(p.partie.ScorePropose[1], 0);
    } else {
      EXPECT_TRUE(p.controleur.reflexionEnCours());
    }
  }
}

TEST(Controleur, CompteAReboursEtExpiration) {
  commun::test::DossierTemporaire dossier("flux");
  Programme p(dossier);
  p.controleur.nouvellePartie();
  p.controleur.tic();
  EXPECT_EQ(p.controleur.texteChrono(), "+3:00");
  // The turn lasts 3 minutes, or 180000 ticks, so 175000 leaves 5 seconds and the display reads
  // +0:05.
  p.horloge.tick = 175000;
  p.controleur.tic();
  EXPECT_EQ(p.controleur.texteChrono(), "+0:05");

  // A box open holds the countdown, however deeply nested.
  p.horloge.tick = 181000;
  p.controleur.suspendreDelai();
  p.controleur.suspendreDelai();
  // Holds are counted: two taken and one released leave one in force. The next tic therefore finds
  // 181 s gone against a limit of 180 and still leaves turn 1 open; it takes the last release for
  // the following tic to end it.
  p.controleur.reprendreDelai();
  p.controleur.tic();
  EXPECT_EQ(p.partie.Tour, 1);
  p.controleur.reprendreDelai();

  p.controleur.tic();
  EXPECT_TRUE(p.dialogues.aVu("Le temps de réflexion est écoulé et vous n'avez rien proposé !"));
  EXPECT_EQ(p.partie.Tour, 2);
  // The thinking time is capped at the turn's limit.
  EXPECT_DOUBLE_EQ(p.partie.TempsReflexion[1], 3.0 / 24.0 / 60.0);

  // Without the limit the clock goes on below zero.
  p.controleur.reglages.tempsLimite = false;
  // Turn 2 began when turn 1 expired, at tick 181000. Another 181 s puts it one second past its 3
  // minutes, hence -0:01, and with the limit off the turn is not closed.
  p.horloge.tick += 181000;
  p.controleur.tic();
  EXPECT_EQ(p.controleur.texteChrono(), "-0:01");
  EXPECT_EQ(p.partie.Tour, 2);
}

TEST(Controleur, PasserEtChangerLeTirage) {
  commun::test::DossierTemporaire dossier("flux");
  Programme p(dossier);
  p.controleur.nouvellePartie();

  // No answer is queued, which counts as No: the status says so and the turn does not advance.
  p.controleur.passer();  // answered No
  EXPECT_EQ(p.controleur.statut(), "Vous N'avez PAS passé votre tour.");
  EXPECT_EQ(p.partie.Tour, 1);

  const std::string avant = p.partie.TexteTirage[1];
  p.dialogues.reponses = {true};
  p.controleur.changerTirage();
  EXPECT_EQ(p.controleur.statut(), "Vous avez CHANGÉ le tirage.");
  EXPECT_NE(p.partie.TexteTirage[1], avant);
  EXPECT_TRUE(p.controleur.reflexionEnCours());

  // The drawing position is moved by hand close to the end of the bag, where fewer than 7 tiles
  // remain. The change is then refused even with a yes queued.
  p.partie.ProchainJeton = 97;
  p.dialogues.reponses = {true};
  p.controleur.changerTirage();
  EXPECT_TRUE(
      p.dialogues.aVu("Vous ne pouvez pas changer le tirage s'il reste moins de 7 jetons dans le sac."));
  EXPECT_EQ(p.controleur.statut(), "Vous N'avez PAS PU changer le tirage.");
}

TEST(Controleur, TirageInsuffisantMontreAvantLaQuestion) {
  commun::test::DossierTemporaire dossier("flux");
  Programme p(dossier);
  p.controleur.nouvellePartie();
  // Seven consonants from the undrawn bag take the rack's place; the rack's tiles go back in their stead.
  const Edition& e = p.partie.edition();
  int k = 1;
  // Each pass exchanges a rack tile with a consonant not yet drawn. If the rack holds tile 12,
  // drawn from position 3, and consonant 40 lies at position 20, then Sac[3] becomes 40, Sac[20]
  // becomes 12 and the slot becomes 40. Both sides must change, or a tile would be in the bag
  // twice and another be lost.
  for (int pos = p.partie.ProchainJeton; pos <= e.nombreJetons && k <= 7; ++pos) {
    const uint8_t jeton = p.partie.Sac[static_cast<size_t>(pos)];
    // A bag entry is a tile number, so its class is reached in two steps, from tile to letter and
    // from letter to class. Vowels and jokers are passed over, as either could make the draw
    // acceptable.
    if (e.classe[e.lettreJeton[jeton]] != CLASSE_CONSONNE) continue;
    const uint8_t ancien = p.partie.Chevalet[static_cast<size_t>(k)];
    // Positions below ProchainJeton are the tiles already drawn, so the old rack tile is looked
    // for there and its place given to the new one.
    for (int j = 1; j < p.partie.ProchainJeton; ++j)
      if (p.partie.Sac[static_cast<size_t>(j)] == ancien) p.partie.Sac[static_cast<size_t>(j)] = jeton;
    p.partie.Sac[static_cast<size_t>(pos)] = ancien;
    p.partie.Chevalet[static_cast<size_t>(k++)] = jeton;
  }
  // Checks the setup itself: should the loop fail to make the draw unacceptable, the test stops
  // here instead of blaming NouveauTirage().
  ASSERT_FALSE(p.partie.TirageValide());

  p.dialogues.messages.clear();
  p.dialogues.tiragesMontres.clear();
  // The yes makes a second draw come into view; the No is there for a question that may follow it.
  p.dialogues.reponses = {true, false};
  p.controleur.NouveauTirage();
  ASSERT_FALSE(p.dialogues.messages.empty());
  EXPECT_EQ(p.dialogues.messages[0].titre, "Changement du tirage");
  // The draw is in view before it is questioned, and the new one after each change.
  ASSERT_GE(p.dialogues.tiragesMontres.size(), 2u);
  // Each entry holds the number of messages shown by the time a draw came into view. 0 places the
  // first draw before the question, and 1 places the second right after it.
  EXPECT_EQ(p.dialogues.tiragesMontres[0], 0u);
  EXPECT_EQ(p.dialogues.tiragesMontres[1], 1u);
}

TEST(Controleur, EchecDEnregistrementGardeLaMarque) {
  commun::test::DossierTemporaire dossier("flux");
  Programme p(dossier);
  p.controleur.nouvellePartie();
  p.choisirDeux();
  p.controleur.placer(7, 7, TagPlacerHorizontal);
  // A folder where the game file should go.
  std::filesystem::create_directory(dossier / "bloque.kvt");
  p.dialogues.fichiers = {dossier / "bloque.kvt"};
  EXPECT_FALSE(p.controleur.enregistrer());
  // A failed save has to keep the mark, otherwise the player could leave the game believing it is
  // on disk. The turn also stays open, so play can go on.
  EXPECT_TRUE(p.controleur.partieModifiee());
  EXPECT_NE(p.controleur.statut(), "Partie ENREGISTRÉE.");
  EXPECT_EQ(p.dialogues.messages.back().titre, "Enregistrement impossible");
  EXPECT_TRUE(p.controleur.reflexionEnCours());
}

TEST(Controleur, OuvertureRateeLaissePartieEnCours) {
  commun::test::DossierTemporaire dossier("flux");
  Programme p(dossier);
  p.controleur.nouvellePartie();
  p.choisirDeux();
  p.controleur.placer(7, 7, TagPlacerHorizontal);
  // A snapshot of the position, compared after the failed opening to show that a damaged file
  // changes nothing in the game being played.
  const std::string position = p.partie.texte();

  // The length is passed because the literal contains zero bytes: 4 bytes and 15 characters make
  // 19. Built from the pointer alone, the string would end at the first zero, after two bytes.
  const auto abime = dossier.ecrire("abime.kvt", std::string("\x66\x01\x00\x00quelques octets", 19));
  EXPECT_FALSE(p.controleur.OuvrirPartie(abime));
  EXPECT_EQ(p.dialogues.messages.back().titre, "Impossible d'ouvrir la partie sauvegardée");
  EXPECT_EQ(p.partie.texte(), position);
  EXPECT_TRUE(p.controleur.partieModifiee());
  EXPECT_TRUE(p.controleur.reflexionEnCours());
  // The game was never saved, so its path must remain empty. Taking on the name of the damaged
  // file would send the next save there.
  EXPECT_TRUE(p.controleur.fichierPartie().empty());
}

TEST(Controleur, FeuilleAbsenteOuAbimeeReconstruite) {
  commun::test::DossierTemporaire dossier("flux");
  const auto fichier = dossier / "p.kvt";
  {
    Programme p(dossier);
    p.controleur.nouvellePartie();
    p.choisirDeux();
    p.controleur.placer(7, 7, TagPlacerHorizontal);
    p.dialogues.fichiers = {fichier};
    ASSERT_TRUE(p.controleur.enregistrer());
  }
  for (const std::string& copie :
       {std::string(), std::string("{\\rtf1 n'importe quoi}"), std::string("{\\rtf1")}) {
    // The save above left a sheet beside the game. Removing it in each round gives the first one,
    // where copie is empty and nothing is written, its missing sheet, and the others exactly the
    // damaged content listed.
    std::filesystem::remove(dossier / "p.rtf");
    if (!copie.empty()) dossier.ecrire("p.rtf", copie);
    Programme p(dossier);
    ASSERT_TRUE(p.controleur.OuvrirPartie(fichier));
    // The rebuilt sheet is the header and the separator with no row under them: the turn already
    // played is not restored to it, though the game itself opens normally.
    EXPECT_EQ(p.controleur.feuille.texte(), TFeuilleMatch::entete(DISPOSITION_COMPACTE) + "\n" +
                                                TFeuilleMatch::separateur(DISPOSITION_COMPACTE) + "\n\n");
    EXPECT_EQ(p.dialogues.messages.front().titre, "Feuille de match");
  }
}

TEST(Controleur, NouvellePartieApresUnePartieMelangeDAbord) {
  commun::test::DossierTemporaire dossier("flux");
  Programme p(dossier);
  p.controleur.nouvellePartie();
  p.choisirDeux();
  p.controleur.placer(7, 7, TagPlacerHorizontal);
  int melanges = 0;
  // Runs while a box is on screen and takes one mixing step if mixing has begun. The question
  // about abandoning the game comes before that state, so it is not counted, and melanges ends at
  // 1 for the mixing box alone.
  p.dialogues.pendantMessage = [&] {
    if (p.controleur.melangeEnCours()) {
      p.controleur.pasMelange();
      ++melanges;
    }
  };
  p.dialogues.reponses = {true};  // abandon the game in progress
  p.controleur.nouvellePartie();
  EXPECT_TRUE(p.dialogues.aVu(
      "Une partie est en cours, êtes-vous sûr(e) de vouloir abandonner et en commencer une nouvelle ?"));
  EXPECT_EQ(p.dialogues.messages.back().titre, "Mélange des jetons");
  EXPECT_EQ(melanges, 1);
  EXPECT_EQ(p.partie.Tour, 1);
  // The bag order is stored for the next run.
  const commun::FichierIni ini(dossier / "Korventil.ini");
  EXPECT_EQ(ini.lireEntier("Sac", "1", 0), p.partie.Sac[1]);
}

TEST(Controleur, DemonstrationJoueSeuleEtNeClassePasLaPartie) {
  commun::test::DossierTemporaire dossier("flux");
  Programme p(dossier);
  p.controleur.basculerDemonstration();
  EXPECT_EQ(p.controleur.statut(), "Démonstration en cours... Appuyer sur F12 pour interrompre.");
  int pas = 0;
  // The test plays the part of the timer, taking a step as long as the demonstration asks for one.
  // The limit of 300 stops one that never ends, and the check that pas is below it shows that the
  // demonstration stopped by itself.
  while (p.controleur.demonstrationAttendue() && pas < 300) {
    p.controleur.pasDemonstration();
    ++pas;
  }
  EXPECT_LT(pas, 300);
  EXPECT_GT(p.partie.Tour, 2);
  EXPECT_FALSE(p.controleur.demonstrationEnCours());
  EXPECT_TRUE(p.controleur.melangeEnCours());
  const commun::FichierIni ini(dossier / "Korventil.ini");
  // An ordinary finished game is filed under this section, so its absence shows that the
  // demonstration's game was left out of the list.
  EXPECT_FALSE(ini.sectionExiste("Parties"));
  // Only proposal records may be set during a demonstration; never a top.
  EXPECT_TRUE(p.records.record(GroupeTop, PorteeTour, SensMax, MesureScore, 1).EstVide());
}

TEST(Controleur, OuvrirUnePartieFinieLaTermine) {
  commun::test::DossierTemporaire dossier("flux");
  const auto fichier = dossier / "fin.kvt";
  {
    Programme p(dossier);
    p.controleur.nouvellePartie();
    p.choisirDeux();
    p.controleur.placer(7, 7, TagPlacerHorizontal);
    // Empties the rack window and saves: the file holds a game with no tile left to show.
    p.controleur.selection = {};
    p.dialogues.fichiers = {fichier};
    ASSERT_TRUE(p.controleur.enregistrer());
  }
  Programme p(dossier);
  // Opening still succeeds for such a file. The end is dealt with straight afterwards, so the
  // controller is left mixing the tiles, not waiting for a proposal.
  ASSERT_TRUE(p.controleur.OuvrirPartie(fichier));
  EXPECT_TRUE(p.dialogues.aVu("Il n'y a plus de jetons. Partie terminée."));
  EXPECT_TRUE(p.controleur.melangeEnCours());
  EXPECT_EQ(p.controleur.statut(), "Partie terminée.");
}

TEST(Controleur, FenetreDePropositionEtRecordsDuTour) {
  commun::test::DossierTemporaire dossier("flux");
  Programme p(dossier);
  p.controleur.nouvellePartie();
  // The solutions window hands over to the proposal window twice: cancelled, then a placement worth 1.
  p.dialogues.propositions = 2;
  p.choisirDeux();
  p.controleur.placer(7, 7, TagPlacerHorizontal);
  EXPECT_EQ(p.dialogues.saisies, 2);
  EXPECT_EQ(p.partie.Tour, 2);
  // The placement typed in the proposal window is the one played, so the turn and the running
  // total are worth its 1 point. ScorePropose keeps the player's own score, which the proposal
  // record below relies on.
  EXPECT_EQ(p.partie.ScoreJoue[1], 1);
  EXPECT_EQ(p.partie.CumulJoue[1], 1);
  EXPECT_EQ(p.partie.MotSolution[1], p.dialogues.proposee.Mot);
  // The top was not laid.
  EXPECT_EQ(p.records.record(GroupeTop, PorteeTour, SensMax, MesureScore, 1).Lib, "pas de top posé");
  EXPECT_EQ(p.records.record(GroupePrp, PorteeTour, SensMax, MesureScore, 1).Val, p.partie.ScorePropose[1]);

  // A draw typed in by the player sets no record of its turn.
  ASSERT_TRUE(p.records.Reinitialiser());
  // Turn 1 has already set records, hence the reset just before: anything found after the pass
  // could come only from turn 2, whose draw is marked here as typed in.
  p.partie.TirageSaisi[2] = 1;
  p.dialogues.reponses = {true};
  p.controleur.passer();
  EXPECT_EQ(p.partie.Tour, 3);
  EXPECT_TRUE(p.records.record(GroupeTop, PorteeTour, SensMax, MesureScore, 1).EstVide());
  EXPECT_TRUE(p.records.record(GroupeGen, PorteeTour, SensMax, MesureNbSol, 1).EstVide());
}

TEST(Controleur, OptionsPourLaProchainePartieEtListes) {
  commun::test::DossierTemporaire dossier("flux");
  Programme p(dossier);
  p.controleur.choisirDuree(1);  // between games: no warning
  EXPECT_TRUE(p.dialogues.messages.empty());
  p.controleur.nouvellePartie();
  EXPECT_EQ(p.partie.DureeTour, 1);
  p.controleur.choisirDuree(2);
  EXPECT_EQ(p.dialogues.messages.back().titre, "Temps de réflexion");
  EXPECT_EQ(p.controleur.statut(), "La durée d'une partie a été fixée à 2 minutes (partie semi-rapide).");
  // The running game keeps the duration it started with, 1, although the setting is now 2. The
  // draw type behaves alike: choosing 2 below leaves TypeTirage at 1 until another game.
  EXPECT_EQ(p.partie.DureeTour, 1);
  p.controleur.choisirType(2);
  EXPECT_EQ(p.controleur.statut(), "Le type de partie \"joker\" est ACTIVÉ.");
  EXPECT_EQ(p.partie.TypeTirage, 1);

  // A list of one game is written by hand, so that there is a section for the refused and the
  // confirmed clearing to keep or remove.
  commun::FichierIni ini(dossier / "Korventil.ini");
  ini.ecrireEntier("Parties", "NP", 1);
  ASSERT_TRUE(ini.enregistrer());
  p.controleur.viderPartiesJouees();  // answered No
  EXPECT_EQ(p.controleur.statut(), "La liste des parties jouées N'A PAS été réinitialisée.");
  p.dialogues.reponses = {true};
  p.controleur.viderPartiesJouees();
  EXPECT_EQ(p.controleur.statut(), "La liste des parties jouées a été RÉINITIALISÉE.");
  // The file is read again through a new object, because ini still holds the NP it wrote.
  EXPECT_FALSE(commun::FichierIni(dossier / "Korventil.ini").sectionExiste("Parties"));

  ASSERT_TRUE(p.controleur.genererRecordsHtml(true));
  EXPECT_EQ(p.controleur.statut(), "La liste des records a été MISE À JOUR et AFFICHÉE.");
  EXPECT_TRUE(std::filesystem::exists(dossier / "Records.html"));
}

TEST(Controleur, ReglagesLusEcritsEtParDefaut) {
  commun::test::DossierTemporaire dossier("flux");
  Programme p(dossier);
  // Both values differ from the defaults, 0 and true, so the checks can tell restored defaults
  // from settings read back.
  p.controleur.reglages.modeRapports = 1;
  p.controleur.reglages.nouveauxRecords = false;
  ASSERT_TRUE(p.controleur.ecrireOptions());
  EXPECT_EQ(p.controleur.statut(), "Les paramètres actuels ont été ENREGISTRÉS.");
  p.controleur.optionsParDefaut();
  EXPECT_EQ(p.controleur.reglages.modeRapports, 0);
  // The setting nouveauxRecords is passed on to the records object as AfficherNouveaux, so both
  // restoring the defaults and reading the options have to update it there too.
  EXPECT_TRUE(p.records.AfficherNouveaux);
  EXPECT_EQ(p.controleur.statut(), "Les paramètres par défaut ont été RÉTABLIS (NON enregistrés).");
  // Restoring the defaults did not touch the file, so reading it brings back the 1 and the false
  // written earlier.
  p.controleur.lireOptions();
  EXPECT_EQ(p.controleur.reglages.modeRapports, 1);
  EXPECT_FALSE(p.records.AfficherNouveaux);
  EXPECT_EQ(p.controleur.statut(), "Les rapports sont sous forme de NOTES SUR 20.");
}

}  // namespace
}  // namespace korventil
