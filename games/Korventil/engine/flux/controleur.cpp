// The turn of the game flow: the player's proposal and its checks, the search, the choice of the
// solution to lay, the sheet row, the per-turn records, the laying and the next draw.
#include "engine/flux/controleur.h"

#include "core/format.h"
#include "core/html.h"
#include "core/texte.h"
#include "engine/rapports/rapports.h"
#include "engine/rapports/solutionshtml.h"
#include "engine/records/records.h"

namespace korventil {

namespace {

// A turn runs from the player's placement to the next draw: the proposal is checked and scored,
// the search runs, a solution is chosen and laid, and the rack is refilled. Passing joins the same
// path with a score of zero. The steps share the game state and the current selection, which first
// holds the player's tiles and is then overwritten by those of the solution laid, so whatever
// describes the proposal must be done before that. A turn that cannot go on ends the game, offers
// to save it and shuffles the bag again.
const char* const TEXTE_SELECTION_VIDE =
    "Vous devez sélectionner les lettres à placer AVANT de choisir la case. Pour ce faire...\r\rÀ la souris "
    ":\r"
    " - Regroupez ensemble tous les jetons à placer ;\r - Cliquez avec le bouton droit de la souris sur le "
    "premier "
    "jeton à placer, puis\r - En maintenant enfoncé le bouton droit, déplacez le pointeur jusqu'au dernier "
    "jeton à "
    "placer, et enfin\r - Relâchez le bouton : les lettres sélectionnées apparaissent en rouge.\r\rAu "
    "clavier :\r"
    " - Regroupez ensemble tous les jetons à placer (en utilisant les chiffres, les touches fléchées et les "
    "touches "
    "Début et Fin) ;\r - Appuyez sur la touche « * » ;\r - Tapez le chiffre correspondant à la position du "
    "premier "
    "jeton à placer (1 pour le premier, 2 pour le deuxième, etc.) ;\r - Tapez le chiffre correspondant à la "
    "position "
    "du dernier jeton à placer : les lettres sélectionnées apparaissent en rouge.\r\rAppuyez sur la touche "
    "F1 pour "
    "plus d'informations sur la sélection des jetons à poser.";
const char* const TITRE_PLACEMENT = "Placement impossible";
const char* const FIN_AUCUNE_SOLUTION =
    "Aucune solution trouvée. Partie terminée.\r\rVoulez-vous sauvegarder la fin de partie ?";
const char* const FIN_TIRAGE =
    "Tirage insuffisant ou plus de jetons. Partie terminée.\r\rVoulez-vous sauvegarder la fin de partie ?";

}  // namespace

// `mot` 0 picks the proposed word and any other value the solution's; a turn out of range gives an
// empty text. The result is escaped UTF-8, ready to be put in an HTML page.
std::string OutilsTour::MotColoreHtml(const TPartie& partie, int tour, int mot) {
  if (tour < 1 || tour > partie.edition().nombreJetons) return {};
  // Spelled out: a two-letter tile's code byte means nothing to a reader.
  return commun::echapperHtml(commun::cp1252VersUtf8(
      partie.edition().lisible(mot == 0 ? partie.MotPropose[tour] : partie.MotSolution[tour])));
}

// The delay is suspended for as long as the box is open. jouerTour puts the same pair of calls
// around the two dialogs it opens directly.
bool TControleur::message(const std::string& texte, const std::string& titre, IconeMessage icone,
                          BoutonsMessage boutons) {
  suspendreDelai();
  const bool r = ctx_.dialogues.message(texte, titre, icone, boutons);
  reprendreDelai();
  return r;
}

PartieRecord TControleur::partieRecord() const {
  return PartieRecord{partie_.TypeTirage, partie_.NomPartie, partie_.NumPartie};
}

// Makes the turn count as a pass: no points and no proposed word. The empty word is what later
// makes the sheet row carry no direction.
void TControleur::validerSansPoint(int& score) {
  if (!demonstration_) chronometrerReflexion(false);
  score = 0;
  if (partie_.tourValide()) partie_.MotPropose[partie_.Tour].clear();
}

void TControleur::placer(uint8_t colonne, uint8_t ligne, int tag) {
  if (melangeEnCours_ || !partie_.tourValide()) return;
  // Odd tags give direction 1 and even ones 2, while zero or less means no direction. Tags 1 and 2
  // play the word, 3 and 4 only try it: tag 4 gives (4 - 1) % 2 + 1 = 2 with `test` set.
  uint8_t sens = tag <= 0 ? DIRECTION_AUCUNE : static_cast<uint8_t>((tag - 1) % 2 + 1);
  const bool test = tag > 2;
  int score = 0;
  bool motsVerifies = false;

  if (!reflexionEnCours_ || sens == DIRECTION_AUCUNE) {
    validerSansPoint(score);
  } else {
    const int n = TPartie::NombreJetonsChoisis(selection, premier, dernier);
    if (n == 0) {
      message(TEXTE_SELECTION_VIDE, TITRE_PLACEMENT, IconeMessage::Avertissement);
      return;
    }
    if (n < 2 && partie_.Tour == 1) {
      message(commun::formater("Vous devez placer au moins %d lettres sur le plateau de jeu au premier tour.",
                               {2}),
              TITRE_PLACEMENT, IconeMessage::Avertissement);
      return;
    }
    // A lone tile may be better read in the other direction; 3 - sens swaps 1 and 2.
    if (n == 1 && partie_.InverserUnJeton(colonne, ligne, sens)) sens = static_cast<uint8_t>(3 - sens);
    partie_.DerniereLettreJoker = CODE_JOKER;

    // The proposal stands on the board while its score is shown (and any record it beats), then leaves it.
    auto annoncer = [&](const std::string& texte, auto&& ensuite) {
      // The preview receives the address of this local, so it must be reset to null before the
      // lambda returns.
      const TSolution pose(partie_.DernierMot, colonne, ligne, sens, selection, premier, dernier,
                           partie_.JokersPose, partie_.LettresJokers);
      ctx_.dialogues.apercuPose(&pose);
      message(texte, "Proposition", IconeMessage::Information);
      ensuite();
      ctx_.dialogues.apercuPose(nullptr);
    };
    bool refus = false;
    // The order matters: a trial needs a legal placement but returns before the words are checked,
    // and leaves the turn unplayed.
    if (!partie_.VerifierPlacement(colonne, ligne, sens, selection, premier, dernier)) {
      refus = true;
    } else if (test) {
      score = partie_.CalculerScore(colonne, ligne, sens, selection, premier, dernier);
      annoncer(commun::formater("Cette proposition rapporterait %d points (mot[s] non validé[s]).", {score}),
               [] {});
      return;
    } else if (!partie_.VerifierMots(colonne, ligne, sens, selection, premier, dernier, 1)) {
      refus = true;
    }
    if (refus) {
      message(partie_.Erreur, TITRE_PLACEMENT, IconeMessage::Avertissement);
      // Without penalties a refused proposal costs nothing and the player may try again. With them
      // the turn is played for zero points, and `motsVerifies` stays false.
      if (!reglages.sanctions) return;
      validerSansPoint(score);
    } else {
      motsVerifies = true;
      chronometrerReflexion(false);
      score = partie_.CalculerScore(colonne, ligne, sens, selection, premier, dernier);
      annoncer(commun::formater("Votre proposition rapporte %d points.", {score}), [&] {
        if (ctx_.records && !partie_.TirageSaisi[partie_.Tour])
          ctx_.records->Verifier(partieRecord(), GroupePrp, PorteeTour, SensMax, MesureTailleMot,
                                 partie_.Tour, partie_.LongueurMax,
                                 "avec le mot " + partie_.edition().lisible(partie_.MotLePlusLong));
      });
    }
  }
  jouerTour(colonne, ligne, sens, score, motsVerifies);
}

// Needs the turn's scores and the chosen solution to be settled already. Turns whose draw was
// entered by hand count for no record.
void TControleur::verifierRecordsTour(uint8_t colonne, uint8_t ligne, uint8_t sens, const TSolution& sol) {
  const int t = partie_.Tour;
  if (!ctx_.records || partie_.TirageSaisi[t]) return;
  // When the context supplies no tools, this default object still formats the words.
  OutilsTour defaut;
  OutilsTour& outils = ctx_.outils ? *ctx_.outils : defaut;
  const PartieRecord p = partieRecord();
  TRecords& records = *ctx_.records;
  records.Verifier(p, GroupePrp, PorteeTour, SensMax, MesureScore, t, partie_.ScorePropose[t],
                   commun::formater("avec %s en %s", {outils.MotColoreHtml(partie_, t, 0),
                                                      TPartie::TextePosition(colonne, ligne, sens)}));
  if (demonstration_) return;
  // The top's word and position are quoted only if the score played equals the top; otherwise the
  // top score is recorded with a remark that it was not laid.
  if (partie_.ScoreJoue[t] == partie_.ScoreTop[t]) {
    records.Verifier(p, GroupeTop, PorteeTour, SensMax, MesureTailleMot, t, partie_.LongueurMax,
                     "avec le mot " + partie_.edition().lisible(partie_.MotLePlusLong));
    records.Verifier(
        p, GroupeTop, PorteeTour, SensMax, MesureScore, t, partie_.ScoreTop[t],
        commun::formater("avec %s en %s", {outils.MotColoreHtml(partie_, t, 1),
                                           TPartie::TextePosition(sol.Colonne, sol.Ligne, sol.Direction)}));
  } else {
    records.Verifier(p, GroupeTop, PorteeTour, SensMax, MesureScore, t, partie_.ScoreTop[t],
                     "pas de top posé");
  }
}

void TControleur::jouerTour(uint8_t colonne, uint8_t ligne, uint8_t sens, int score, bool motsVerifies) {
  const int t = partie_.Tour;
  // Stored before the search, which is handed the game; the turn's top score, rank and number of
  // solutions are read from it afterwards.
  partie_.ScorePropose[t] = score;

  ContexteRecherche contexte(ctx_.horloge);
  contexte.qualite = reglages.qualite;
  contexte.records = ctx_.records;
  contexte.journal = ctx_.journal;
  ctx_.recherche.RechercherSolutions(partie_, liste_, retenues_, contexte);

  // A top of zero gives a ratio of 0 instead of a division by zero. A proposal of 30 against a top
  // of 40 gives 0.75 times the multiplier of the report mode.
  const double rapport = partie_.ScoreTop[t] != 0
                             ? multiplicateurRapport(reglages.modeRapports) *
                                   static_cast<double>(partie_.ScorePropose[t]) / partie_.ScoreTop[t]
                             : 0.0;
  const double temps = partie_.TempsRecherche[t];
  // A search too quick to be timed has no rate: 0 rather than a division by zero.
  const double vitesse = temps > 0 ? partie_.NbSolutions[t] / temps : 0.0;
  statutSolutions_ = commun::formater(
      "%d solutions en %.2f s (%.0f sol/s). Votre coup de %d pts sur un top de %d (soit %.1f%s) est classé "
      "%d%s.",
      {partie_.NbSolutions[t], temps, vitesse, partie_.ScorePropose[t], partie_.ScoreTop[t], rapport,
       suffixeRapport(reglages.modeRapports), partie_.Rang[t], partie_.Rang[t] <= 1 ? "er" : "ème"});

  TSolution sol;
  ChoixSolution choix = ChoixSolution::AucuneSolution;
  // Loops only when the player asks to enter a solution and then gives up, which brings the choice
  // back. Having no solution, picking one from the list or entering one all leave it.
  for (;;) {
    int indice = -1;
    if (retenues_.vide()) {
      choix = ChoixSolution::AucuneSolution;
    } else if (demonstration_) {
      choix = ChoixSolution::Choisie;
      indice = ctx_.alea.Random(retenues_.nombre());
    } else {
      suspendreDelai();
      choix = ctx_.dialogues.choisirSolution(retenues_, statutSolutions_, indice);
      reprendreDelai();
    }
    if (choix == ChoixSolution::AucuneSolution) break;
    if (choix == ChoixSolution::Choisie) {
      // An index out of range, including the initial -1, falls back to the first solution.
      if (indice < 0 || indice >= retenues_.nombre()) indice = 0;
      // The score is TopTour whichever entry is picked, so this relies on the retained solutions
      // all being worth that much.
      partie_.ScoreJoue[t] = partie_.TopTour;
      sol = retenues_.Solution(indice);
      break;
    }
    int scoreProposition = 0;
    suspendreDelai();
    const bool accepte = ctx_.dialogues.saisirProposition(colonne, ligne, sens, sol, scoreProposition);
    reprendreDelai();
    if (accepte) {
      partie_.ScoreJoue[t] = scoreProposition;
      break;
    }
  }

  bool fin = false;
  if (choix == ChoixSolution::AucuneSolution) {
    finDePartie(FIN_AUCUNE_SOLUTION);
    fin = true;
  } else {
    // A running total: 24 points at turn 1 and 30 at turn 2 give 54. Turn 1 has no earlier total
    // to add.
    partie_.CumulJoue[t] = partie_.ScoreJoue[t] + (t > 1 ? partie_.CumulJoue[t - 1] : 0);
    partie_.NoterSolutionTour(sol);

    // A single tile names the proposal by the longer of its two words (of equal lengths, the smaller).
    if (motsVerifies && partie_.PropositionUnJeton) {
      const std::string mot = partie_.MotPropose[t];
      const uint8_t autre = static_cast<uint8_t>(3 - sens);
      // Clearing the word when the other direction fails makes it lose the comparison below, since
      // an empty word is neither longer than nor as long as a non-empty one.
      if (!partie_.VerifierMots(colonne, ligne, autre, selection, premier, dernier, 2))
        partie_.DernierMot.clear();
      // With SI one way and AS the other, the lengths are equal and SI > AS, so AS names the
      // proposal and its direction is kept for the sheet and the records.
      if (mot.size() < partie_.DernierMot.size() ||
          (mot.size() == partie_.DernierMot.size() && !mot.empty() && mot > partie_.DernierMot)) {
        partie_.MotPropose[t] = partie_.DernierMot;
        sens = autre;
      }
    }
    // Must come before OrdonnerSelection, while `selection` still holds the player's tiles.
    feuille.AjouterLigne(partie_, partie_.MotPropose[t], colonne, ligne,
                         partie_.MotPropose[t].empty() ? DIRECTION_AUCUNE : sens, selection, premier, dernier,
                         sol.Mot, sol.Colonne, sol.Ligne, sol.Direction, sol.Selection, sol.PremierChoisi,
                         sol.DernierChoisi);
    verifierRecordsTour(colonne, ligne, sens, sol);
    if (reglages.toutesSolutions) {
      const commun::Resultat ecrit = GenererSolutionsHtml(partie_, liste_, ctx_.dossier);
      // A report that cannot be written only changes the status text; the turn goes on.
      if (!ecrit) statut_ = ecrit.erreur();
    }

    // From here `selection` holds the solution's tiles, and the joker letters are set to match, as
    // Jouer lays what these describe.
    sol.OrdonnerSelection(selection);
    sol.AppliquerJokers(partie_.LettresJokers);
    partie_.Jouer(sol.Colonne, sol.Ligne, sol.Direction, selection, sol.PremierChoisi, sol.DernierChoisi);
    marquerModification(true);
    if (choix == ChoixSolution::Proposition && partie_.MotSolution[t].size() == 15 && ctx_.outils &&
        ctx_.outils->VerifierDefi(partie_))
      messageOption(32, false);
    if (reglages.feuilleAuto && ctx_.outils && !fichierPartie_.empty())
      ctx_.outils->GenererFeuilleMatchDetaillee(partie_, feuille, fichierPartie_);
    if (!NouveauTirage()) {
      finDePartie(FIN_TIRAGE);
      fin = true;
    }
  }

  // Emptied at the end of the game too, hence before the test of `fin`. The HTML report above
  // still needed the full list.
  liste_.vider();
  retenues_.vider();
  partie_.Marques = {};
  if (fin) return;
  // NouveauTirage may accept a draw that left the rack empty, which also ends the game.
  if (partie_.JetonsSurChevalet() == 0) {
    finDePartie(FIN_TIRAGE);
  } else if (demonstration_) {
    // Only a flag is raised, so the next demonstration turn does not start from inside this one.
    demonstrationAttendue_ = true;
  } else {
    if (reglages.enregistrementAuto && !fichierPartie_.empty()) enregistrer();
    chronometrerReflexion(true);
  }
}

// Saving is offered first, because what follows resets the drawing position and shuffles for
// another game. The demonstration flags are dropped last, so terminerPartie and melanger still see
// them set.
void TControleur::finDePartie(const char* texte) {
  statut_ = "Partie terminée.";
  if (message(texte, "Résultat", IconeMessage::Question, BoutonsMessage::OuiNon)) enregistrer();
  terminerPartie();
  partie_.ProchainJeton = 1;
  melanger(true);
  if (demonstration_) {
    demonstration_ = false;
    demonstrationDemarree_ = false;
    demonstrationAttendue_ = false;
    partie_.Demonstration = 0;
  }
}

// A player must be thinking and must confirm; a demonstration passes without a question, and the
// search then supplies its move.
void TControleur::passer() {
  if (!demonstration_ && !reflexionEnCours_) return;
  if (!demonstration_) {
    if (!message("Êtes-vous sûr(e) de vouloir passer votre tour ?", "Confirmation", IconeMessage::Question,
                 BoutonsMessage::OuiNon)) {
      messageOption(23, false);
      return;
    }
    messageOption(23, true);
  } else {
    statut_ = texteDemonstrationEnCours();
  }
  placer(0, 0, TagPasser);
}

void TControleur::changerTirage() {
  if (!reflexionEnCours_) return;
  if (!message("Êtes-vous sûr(e) de bien vouloir changer tout le tirage ?", "Confirmation",
               IconeMessage::Avertissement, BoutonsMessage::OuiNon))
    return;
  // With 102 tiles the limit is 96: at position 96 seven tiles remain and the change is allowed,
  // at 97 only six remain and it is refused.
  if (partie_.ProchainJeton > partie_.edition().limitePresqueVide()) {
    message(commun::formater(
                "Vous ne pouvez pas changer le tirage s'il reste moins de %d jetons dans le sac.", {7}),
            "Changement impossible", IconeMessage::Erreur);
    messageOption(24, false);
    return;
  }
  changerTout();
  messageOption(24, true);
}

// Does not check how many tiles are left: both callers do so first.
void TControleur::changerTout() {
  partie_.ChangerTirage(selection);
  partie_.VerifierSac(selection);
  ctx_.dialogues.montrerTirage();
}

void TControleur::definirSelection(const SelectionJetons& jetons, uint8_t premierChoisi,
                                   uint8_t dernierChoisi) {
  selection = jetons;
  premier = premierChoisi;
  dernier = dernierChoisi;
}

int TControleur::nombreJetonsAffiches() const {
  int n = 0;
  for (int k = 1; k <= TAILLE_SELECTION; ++k)
    if (selection[static_cast<size_t>(k)] != 0) ++n;
  return n;
}

// Returns false when the game must end. The selection is rebuilt from the rack, so any earlier
// choice of tiles is lost.
bool TControleur::NouveauTirage() {
  selection = {};
  premier = dernier = 0;
  for (int k = 1; k <= TAILLE_CHEVALET; ++k) {
    // New tiles are set three slots apart from those kept: if the first new one is tile 4, tiles 1
    // to 3 stay in place and tile 4 goes to slot 7. Zero means no gap.
    const int slot = partie_.PremierNouveau == 0 || k < partie_.PremierNouveau ? k : k + 3;
    selection[static_cast<size_t>(slot)] = partie_.Chevalet[static_cast<size_t>(k)];
  }
  ctx_.dialogues.montrerTirage();
  if (!partie_.SacPresqueVide()) {
    // Each new draw is tested again until it is valid or the player declines. Declining still
    // continues the game, and a demonstration accepts the draw without asking.
    while (
        !partie_.TirageValide() && !demonstration_ &&
        message(
            "Le tirage est insuffisant à ce stade de la partie.\r\rSouhaitez-vous changer tout le tirage ?",
            "Changement du tirage", IconeMessage::Question, BoutonsMessage::OuiNon))
      changerTout();
    return true;
  }
  if (partie_.TirageValide()) return true;
  // With the bag almost empty no change is possible, so an insufficient draw ends a demonstration
  // or an empty rack at once, and otherwise the player decides.
  if (nombreJetonsAffiches() == 0 || demonstration_) return false;
  return message("Le tirage est insuffisant.\r\rVoulez-vous néanmoins continuer ?", "Tirage insuffisant",
                 IconeMessage::Question, BoutonsMessage::OuiNon);
}

}  // namespace korventil
