// The main window's answers to the turn flow's questions: message boxes, the choice of a solution, the
// proposal and its check, the new draw, file names and the joker's letter.
#include <QFileInfo>
#include <QListWidget>

#include "core/format.h"
#include "engine/flux/ordres_solutions.h"
#include "engine/partie/proposition.h"
#include "qt/dialogues_fichiers.h"
#include "qt/messages.h"
#include "ui/feuille_f.h"
#include "ui/joker_f.h"
#include "ui/main_f.h"
#include "ui/proposition_f.h"
#include "ui/solutions_f.h"
#include "ui/tirage_f.h"
#include "ui/zone_plateau.h"

namespace korventil {

// Only a yes/no box carries an answer back; the other button sets show a box with nothing to
// decide and return true, so a caller may ignore the result there. The hold on the countdown lasts
// until the method returns, which covers the whole time the box is open.
bool TFormMain::message(const std::string& texte, const std::string& titre, IconeMessage icone,
                        BoutonsMessage boutons) {
  TenueDelai tenue(controleur_);
  const QString t = texteQt(texte), c = texteQt(titre);
  if (boutons == BoutonsMessage::OuiNon) {
    // An icon that is none of the three named ones falls through to the question image, while the
    // plain boxes below fall back to the information box.
    const commun::TypeMessage image = icone == IconeMessage::Avertissement
                                          ? commun::TypeMessage::Avertissement
                                      : icone == IconeMessage::Erreur      ? commun::TypeMessage::Erreur
                                      : icone == IconeMessage::Information ? commun::TypeMessage::Information
                                                                           : commun::TypeMessage::Question;
    return commun::demanderOuiNon(this, t, c, image);
  }
  switch (icone) {
    case IconeMessage::Avertissement:
      commun::avertir(this, t, c);
      break;
    case IconeMessage::Erreur:
      commun::signalerErreur(this, t, c);
      break;
    default:
      commun::informer(this, t, c);
      break;
  }
  return true;
}

// Undoes the preview in place before laying another, so calls can follow one another as the player
// moves through a list, and a null solution just restores the board. The undo empties every square
// whose mark is not zero, so no other marks may stand on the board while a preview is up.
void TFormMain::apercu(const TSolution* solution) {
  if (apercuEnCours_) {
    for (int x = 0; x < TaillePlateau; ++x)
      for (int y = 0; y < TaillePlateau; ++y)
        if (partie_.Marques[static_cast<size_t>(x)][static_cast<size_t>(y)] != 0) {
          partie_.Marques[static_cast<size_t>(x)][static_cast<size_t>(y)] = 0;
          partie_.Plateau[static_cast<size_t>(x)][static_cast<size_t>(y)] = CASE_VIDE;
        }
    // The jokers the preview lettered are still on the rack: they lose their letters again.
    apercuSolution_.MarquerJokers(partie_.LettresJokers);
    apercuEnCours_ = false;
  }
  if (solution) {
    // The copy outlives the caller's solution, because the undo needs its joker data at a later
    // call, when the caller's object may have gone.
    apercuSolution_ = *solution;
    solution->AppliquerJokers(partie_.LettresJokers);
    partie_.PoserJetons(solution->Colonne, solution->Ligne, solution->Direction, solution->Selection,
                        solution->PremierChoisi, solution->DernierChoisi, 1);
    apercuEnCours_ = true;
  }
  plateau_->repaint();
}

// Previews what is retained, asks, and turns the answer into the next step of the turn. `indice`
// refers to `retenues` and has a meaning for the caller when Choisie is returned; with Proposition
// the move comes from saisirProposition instead.
ChoixSolution TFormMain::choisirSolution(const TListeSolutions& retenues, const std::string& statut,
                                         int& indice) {
  indice = 0;
  const QString typeQualite =
      controleur_.reglages.qualite.TypeQualite() == 2 ? QStringLiteral("du rang") : QStringLiteral("du top");
  const int pourcentage = controleur_.reglages.qualite.PourcentageQualite();
  bool ok = true;
  if (retenues.nombre() == 1) {
    apercu(&retenues.Solution(0));
    motPourDefinition(retenues.Solution(0).Mot);
    {
      // Cancel hands the turn over to the proposal window, where the player composes what to lay.
      TenueDelai tenue(controleur_);
      ok = commun::demanderOkAnnuler(
          this,
          texteQt(
              commun::formater(
                  "Il n'y a qu'une seule solution rapportant le score de %d points (%d%% %s) avec le mot ",
                  {partie_.TopTour, pourcentage, typeQualite.toStdString()}) +
              std::string(retenues.texte(0)) + ".\r\r" + statut)
              // The rate's unit is not cut at its slash.
              .replace(QStringLiteral("sol/s"), QStringLiteral("sol\u2060/\u2060s")),
          QStringLiteral("Solution unique"), commun::TypeMessage::Information);
    }
    apercu(nullptr);
  } else {
    TFormSolutions fenetre(this);
    // The window calls back with a null solution when nothing is to be shown, so the word is
    // passed on only when there is one.
    fenetre.apercu = [this](const TSolution* s) {
      apercu(s);
      if (s) motPourDefinition(s->Mot);
    };
    fenetre.definition = [this] { rechercherDefinition(); };
    fenetre.remplir(retenues, ordresSolutions(partie_, retenues), partie_.TopTour, pourcentage, typeQualite,
                    QString::fromStdString(statut));
    // Where the sheet stands, beside the board and under the rack, so the previewed solution stays in sight.
    if (feuille_->isVisible())
      fenetre.setGeometry(feuille_->geometry());
    else
      fenetre.move(frameGeometry().right() + 1,
                   tirage_->isVisible() ? tirage_->frameGeometry().bottom() + 1 : frameGeometry().top());
    ok = fenetre.exec() == QDialog::Accepted;
    indice = fenetre.indiceChoisi();
    // Without a selected row the first one displayed is taken. Its index is read from the item's
    // data rather than assumed to be 0, since the display order can differ from the order in
    // `retenues`.
    if (indice < 0 && fenetre.liste()->count() > 0)
      indice = fenetre.liste()->item(0)->data(Qt::UserRole).toInt();
  }
  // A refusal clears the automatic flag so that saisirProposition opens its window for the player
  // instead of placing by itself.
  if (!ok) {
    poseAutomatique_ = false;
    return ChoixSolution::Proposition;
  }
  // Accepting with this setting on also goes through the proposal, but with the flag set:
  // saisirProposition then tries to place the player's move without showing its window.
  if (controleur_.reglages.placerProposition) {
    poseAutomatique_ = true;
    return ChoixSolution::Proposition;
  }
  return ChoixSolution::Choisie;
}

// Checks one placement for the proposal window: false leaves that window to carry on after the
// engine's reason has been shown, true means `solution` and `score` hold the evaluated move.
bool TFormMain::validerProposition(int colonne, int ligne, uint8_t direction, const SelectionJetons& jetons,
                                   uint8_t dernier, TSolution& solution, int& score) {
  if (!EvaluerProposition(partie_, colonne, ligne, direction, jetons, dernier, solution, score)) {
    message(partie_.Erreur, "Placement impossible", IconeMessage::Avertissement, BoutonsMessage::Ok);
    return false;
  }
  motPourDefinition(solution.Mot);
  // In automatic placement nobody is composing the move, so the preview and the score box are
  // skipped.
  if (!poseAutomatique_) {
    apercu(&solution);
    message(commun::formater("Votre proposition rapporte %d points.", {score}), "Proposition",
            IconeMessage::Information, BoutonsMessage::Ok);
    apercu(nullptr);
  }
  return true;
}

// Runs the proposal window and hands back the last placement it validated. `solution` is written
// only on acceptance; on a refusal it is untouched and `score` is 0.
bool TFormMain::saisirProposition(uint8_t colonne, uint8_t ligne, uint8_t direction, TSolution& solution,
                                  int& score) {
  score = 0;
  TFormPropositionPose fenetre(partie_, controleur_.selection, controleur_.premier, controleur_.dernier,
                               this);
  // A negative target in the controller means that no square was chosen, and -1 passes that on.
  // The test is needed because the unsigned parameters cannot hold a negative value.
  fenetre.definirPosition(controleur_.colonneCible >= 0 ? colonne : -1,
                          controleur_.ligneCible >= 0 ? ligne : -1, direction);
  TSolution retenue;
  int points = 0;
  fenetre.definition = [this] { rechercherDefinition(); };
  // The validated move lands in the two locals captured by reference, so nothing reaches the
  // caller before the window is accepted.
  fenetre.valider = [&](int c, int l, uint8_t d, const SelectionJetons& j, uint8_t dernier) {
    return validerProposition(c, l, d, j, dernier, retenue, points);
  };
  bool accepte = false;
  if (poseAutomatique_) {
    fenetre.proposerCoupJoueur();
    accepte = fenetre.placer();
  }
  // A failed automatic attempt ends here too: the window opens and the player completes the move
  // by hand.
  if (!accepte) accepte = fenetre.exec() == QDialog::Accepted;
  // The flag serves one proposal only; it is lowered on acceptance and refusal alike so the next
  // one starts by hand.
  poseAutomatique_ = false;
  if (!accepte) return false;
  solution = retenue;
  score = points;
  return true;
}

void TFormMain::montrerTirage() {
  if (!tirage_->isVisible()) {
    tirage_->show();
    // Setting the tick from code does not emit triggered, so the menu command is not run a second
    // time.
    actionTirage_->setChecked(true);
  }
  // The finished turn (its sheet row, the totals, the status) and the draw are painted now: a question
  // about the draw may follow at once.
  actualiserFeuilleEtStatut();
  plateau_->update();
  tirage_->repaint();
}

std::optional<std::filesystem::path> TFormMain::choisirFichierOuverture() {
  TenueDelai tenue(controleur_);
  const QString f = commun::choisirFichier(
      this, {commun::ModeFichier::Ouvrir,
             QStringLiteral("Sélectionnez le fichier de partie %1 sauvegardée").arg(programme()),
             filtreParties(),
             dossier_,
             {},
             {}});
  if (f.isEmpty()) return std::nullopt;
  return std::filesystem::path(f.toStdString());
}

std::optional<std::filesystem::path> TFormMain::choisirFichierEnregistrement() {
  TenueDelai tenue(controleur_);
  // An empty name means the choice was cancelled. Whatever follows the last dot of the file name
  // counts as an extension: "finale" gets the edition's, "finale.bis" stays as typed.
  QString f =
      commun::choisirFichier(this, {commun::ModeFichier::Enregistrer,
                                    QStringLiteral("Spécifiez le chemin et le nom de partie sauvegardée"),
                                    filtreParties(),
                                    dossier_,
                                    {},
                                    {}});
  if (f.isEmpty()) return std::nullopt;
  // A name typed without an extension takes the edition's (a dot in a folder's name does not count).
  if (QFileInfo(f).suffix().isEmpty())
    f += QLatin1Char('.') + QString::fromLatin1(partie_.edition().extension);
  return std::filesystem::path(f.toStdString());
}

// Translates between two conventions: the window answers with a character, 0 when no letter was
// given, and the caller receives the edition's tile code or -1.
int TFormMain::demanderLettreJoker(const std::string& motPartiel) {
  TenueDelai tenue(controleur_);
  TFormJoker fenetre(partie_.edition(), this);
  const char lettre = fenetre.demander(QString::fromStdString(motPartiel));
  if (lettre == 0) return -1;
  return partie_.edition().codeDeCaractere(lettre);
}

}  // namespace korventil
