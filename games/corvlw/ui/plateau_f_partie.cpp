// The main window: start-up, series and game navigation, the end of a level and the information
// commands.
#include <QColorDialog>
#include <QDialog>
#include <QMenu>
#include <QTimer>
#include <filesystem>

#include "engine/commandes.h"
#include "engine/decompte.h"
#include "engine/fichier_niveau.h"
#include "qt/aide.h"
#include "qt/messages.h"
#include "ui/apropos_f.h"
#include "ui/diplome_f.h"
#include "ui/grille.h"
#include "ui/images_cases.h"
#include "ui/nomjoueur_f.h"
#include "ui/parties_f.h"
#include "ui/plateau_f.h"
#include "ui/records_f.h"
#include "ui/score_f.h"

namespace corvlw {

namespace {
// Drives the main window from start-up to the end of a level: commands call partie_ or nav_, then
// bring the board, title and menus into line with the result. Whenever the engine may have put
// another level in place, niveauRemplace has to follow, as it hands the grid the address of the
// current level. Starting or resuming a game disables several menus and menusPartieArretee
// restores them. finNiveau takes a finished level through the score and record dialogs, then acts
// on the answer of terminerNiveau: next level, diploma or end of game.
QString q(const std::string& s) { return QString::fromStdString(s); }
std::filesystem::path chemin(const QString& s) { return std::filesystem::path(s.toStdString()); }
}  // namespace

void TfrmPlateau::demarrer(const QString& parametre, bool splash) {
  ChangerMode(MODE_JEU);
  messagesEnBoite_ = true;
  rubMsgBoite_->setChecked(true);
  fermerSansConfirmer_ = false;
  if (splash) RubriqueAProposClick();
  lireParametres();
  if (parametre.isEmpty()) return;
  const std::filesystem::path fichier = chemin(parametre);
  // With an error code the test returns false on a file system error instead of throwing, so a
  // path that can't be examined ends in the same message as a missing file.
  std::error_code ec;
  if (std::filesystem::is_regular_file(fichier, ec)) {
    ouvrirFichier(fichier);
    rubQuadrillage_->trigger();
  } else {
    commun::signalerErreur(this, QStringLiteral("Le fichier \"%1\" est introuvable !").arg(parametre),
                           QStringLiteral("Le Corvale"));
  }
}

// The grid works on the address of nav_'s current level, so this runs after the engine call that
// replaces the level, never before it.
void TfrmPlateau::niveauRemplace() {
  grille_->definirNiveau(&nav_.courant());
  grille_->definirCurseurVisible(false);
  AfficherScores(SC_TOUT);
  majTitre(false);
  const niveau& n = nav_.courant();
  grille_->selectionner(n.depart_x, n.depart_y);
}

void TfrmPlateau::signalerChargement(const commun::Resultat& r) {
  if (r)
    AfficherMessage(QStringLiteral("Chargement effectué."), MSG_INFO);
  else
    signaler(r, MSG_ERREUR);
}

void TfrmPlateau::ouvrirFichier(const std::filesystem::path& fichier) {
  AfficherMessage(QStringLiteral("Chargement en cours..."), MSG_INFO);
  const commun::Resultat r = nav_.ouvrirChoisi(fichier);
  // The board is refreshed before the outcome is looked at, so after a failed load it still shows
  // the level nav_ now holds.
  niveauRemplace();
  if (r)
    AfficherMessage(QStringLiteral("Chargement effectué."), MSG_INFO);
  else
    signaler(r, MSG_ERREUR);
}

// Returns true only when a first level was opened. The file is asked for just once: if the second
// attempt fails too, whatever the reason, it is reported like any other refusal.
bool TfrmPlateau::ouvrirPremierNiveau() {
  OuverturePremierNiveau r = partie_.ouvrirPremierNiveau();
  if (r.refus == RefusPremierNiveau::Introuvable) {
    // No first level where it was looked for: ask for one.
    if (!ChoisirPremierNiveau()) {
      nav_.choixAbandonne();
      niveauRemplace();
      return false;
    }
    r = partie_.ouvrirPremierNiveau();
  }
  niveauRemplace();
  if (r) {
    AfficherMessage(QStringLiteral("Chargement effectué."), MSG_INFO);
    return true;
  }
  signaler(r.resultat, r.refus == RefusPremierNiveau::NumeroNonNul ? MSG_AVERTISSEMENT : MSG_ERREUR);
  return false;
}

void TfrmPlateau::menusPartieArretee() {
  rubNouvelle_->setText(QStringLiteral("&Nouvelle"));
  rubOuvrir_->setEnabled(true);
  rubChangerSerie_->setEnabled(true);
  rubInterrompre_->setEnabled(false);
  rubInterrompre_->setText(QStringLiteral("&Interrompre\tF5"));
  rubJeu_->setEnabled(true);
  rubEditeur_->setEnabled(true);
}

// One command both starts and stops. A paused game has jeuEnCours_ false but partie_.enCours()
// true, so it takes the stopping branch instead of starting a second game.
void TfrmPlateau::RubriqueNouvelleClick() {
  if (!jeuEnCours_ && !partie_.enCours()) {
    // The menus change only after the engine has agreed to start; a refusal leaves them as they
    // were.
    if (const commun::Resultat r = partie_.commencer(); !r) {
      signaler(r);
      return;
    }
    rubNouvelle_->setText(QStringLiteral("&Arrêter"));
    rubOuvrir_->setEnabled(false);
    rubChangerSerie_->setEnabled(false);
    rubJeu_->setEnabled(false);
    rubEditeur_->setEnabled(false);
    rubInterrompre_->setEnabled(true);
    AfficherScores(SC_SCORE);
    LancerJeu(true);
    return;
  }
  LancerJeu(false);
  nav_.arreterNiveau();
  menusPartieArretee();
  const commun::Resultat r = partie_.arreter();
  niveauRemplace();
  signaler(r);
}

// Resuming sets the menus as a new game does, except that LancerJeu isn't called: the level waits
// and the F5 entry reads "Continuer" until the player uses it.
void TfrmPlateau::RubriqueOuvrirClick() {
  formParties_->preparer(q(partie_.nomJoueur()));
  if (executer(*formParties_) != QDialog::Accepted) return;
  const QString joueur = formParties_->joueurChoisi(), cle = formParties_->cleChoisie();
  if (joueur.isEmpty() || cle.isEmpty()) return;
  if (const commun::Resultat r = partie_.reprendre(joueur.toStdString(), cle.toStdString()); !r) {
    niveauRemplace();
    signaler(r, MSG_ERREUR);
    return;
  }
  niveauRemplace();
  rubNouvelle_->setText(QStringLiteral("&Arrêter"));
  rubOuvrir_->setEnabled(false);
  rubChangerSerie_->setEnabled(false);
  rubJeu_->setEnabled(false);
  rubEditeur_->setEnabled(false);
  rubInterrompre_->setText(QStringLiteral("&Continuer\tF5"));
  rubInterrompre_->setEnabled(true);
  majTitre(true);
  AfficherMessage(QStringLiteral("Chargement effectué."), MSG_INFO);
}

// Only records the chosen path in nav_; nothing is loaded until ouvrirPremierNiveau runs. Returns
// false, with the path untouched, when no file was chosen.
bool TfrmPlateau::ChoisirPremierNiveau() {
  const QString choisi = choisirFichier(false, true);
  if (choisi.isEmpty()) return false;
  nav_.definirCheminNiveau(chemin(choisi));
  return true;
}

void TfrmPlateau::RubriqueChangerSerieClick() {
  ChoisirPremierNiveau();
  ouvrirPremierNiveau();
}

void TfrmPlateau::menusTestArrete() {
  rubEditeur_->setEnabled(true);
  rubJeu_->setEnabled(true);
  rubTester_->setText(QStringLiteral("&Tester le niveau"));
  rubInterrompreNiveau_->setEnabled(false);
  rubInterrompreNiveau_->setText(QStringLiteral("&Interrompre le niveau\tF5"));
  popupEditeur_->menuAction()->setEnabled(true);
  for (QAction* a :
       {rubNouveauNiveau_, rubOuvrirNiveau_, rubPrecedent_, rubSuivant_, rubEnregistrer_, rubParametres_})
    a->setEnabled(true);
}

// Shared by play and editor tests. The level is stopped before the first dialog opens, because a
// modal dialog still runs the event loop and timers would go on firing behind it.
void TfrmPlateau::finNiveau(FinNiveau raison) {
  const niveau& n = nav_.courant();
  LancerJeu(false);
  nav_.arreterNiveau();
  if (mode_ == MODE_JEU)
    rubInterrompre_->setEnabled(false);
  else
    rubInterrompreNiveau_->setEnabled(false);
  grille_->definirCurseurVisible(false);

  bool barre = false;
  {
    // The callback lets the score dialog refresh the main window's score, time, remaining and
    // effect displays. The block destroys the dialog before the record windows open, so barre is
    // copied out first.
    TfrmScore score(
        n, nav_.compterScore(), mode_ == MODE_JEU, QString::fromUtf8(texteFin(raison)),
        [this] { AfficherScores(SC_SCORE | SC_TEMPS | SC_RESTE | SC_EFFET); }, this);
    executer(score);
    barre = score.barreAtteinte();
  }
  const QString serie = q(nav_.serie());
  {
    TfrmRecords recordsNiveau(records_, this);
    recordsNiveau.saisir(serie, n.numero, false, partie_.candidatNiveau(), q(partie_.nomJoueur()));
    executer(recordsNiveau);
    // A name typed here goes into partie_ at once, so the game record window below receives it and
    // shows it read-only instead of asking again.
    if (!recordsNiveau.nomJoueur().isEmpty())
      partie_.definirNomJoueur(recordsNiveau.nomJoueur().toStdString());
  }
  if (mode_ == MODE_JEU) {
    TfrmRecords recordsPartie(records_, this);
    recordsPartie.saisir(serie, n.numero, true, partie_.candidatPartie(), q(partie_.nomJoueur()));
    executer(recordsPartie);
    if (!recordsPartie.nomJoueur().isEmpty())
      partie_.definirNomJoueur(recordsPartie.nomJoueur().toStdString());
  }

  if (mode_ == MODE_EDITEUR) {
    // An editor test ends here: no game record, player name or diploma, just the editor menus and
    // the level the engine puts back.
    const FinDeNiveau fin = partie_.terminerNiveau(true, barre);
    menusTestArrete();
    niveauRemplace();
    signalerChargement(fin.resultat);
    return;
  }
  if (partie_.nomADemander(barre)) {
    executer(*nomJoueur_);
    partie_.definirNomJoueur(nomJoueur_->nom().toStdString());
  }
  // What the diploma shows is read before the engine moves on.
  const int numero = n.numero, total = n.score_total;
  const FinDeNiveau fin = partie_.terminerNiveau(false, barre);
  commun::Resultat r = fin.resultat;
  switch (fin.suite) {
    case Suite::NiveauSuivant:
      niveauRemplace();
      majTitre(true);
      // The next level is loaded but not started; the player launches it with the entry that now
      // reads "Continuer".
      rubInterrompre_->setText(QStringLiteral("&Continuer\tF5"));
      rubInterrompre_->setEnabled(true);
      signalerChargement(r);
      return;
    case Suite::SerieReussie: {
      AfficherMessage(
          QStringLiteral("Il n'y a plus de niveau !\nVous avez réussi la série !\nVous méritez un "
                         "DIPLÔME de CORVALE !\nUtilisez [Ctrl+I] pour imprimer, [Entrée] pour fermer."),
          MSG_AVERTISSEMENT);
      TfrmDiplome diplome(q(partie_.nomJoueur()), serie, numero, total, this);
      executer(diplome);
      menusPartieArretee();
      // apresDiplome is called in every case, but its result replaces r only if r was a success,
      // so the first error is the one reported.
      if (const commun::Resultat o = partie_.apresDiplome(); r) r = o;
      niveauRemplace();
      break;
    }
    default:
      menusPartieArretee();
      niveauRemplace();
      break;
  }
  signaler(r, MSG_ERREUR);
}

void TfrmPlateau::RubriqueCommandesClick() {
  TfrmCommandes dialogue(schema_, this);
  if (executer(dialogue) == QDialog::Accepted) EcrireCommandes(dialogue.schemaChoisi());
}

void TfrmPlateau::RubriqueCouleurCurseurClick() {
  if (jeuEnCours_) LancerJeu(false);
  static constexpr int STANDARD[16] = {0x80,     0x8000,   0x8080, 0x800000, 0x800080, 0x808000,
                                       0xC0C0C0, 0xFF,     0xFF00, 0xFFFF,   0xFF0000, 0xFF00FF,
                                       0xFFFF00, 0x808080, 0x0,    0xFFFFFF};
  // Custom colours are static in QColorDialog, so these 16 are shared with other Qt colour dialogs
  // in the program.
  for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, couleurDepuisColorref(STANDARD[i]));
  QColorDialog dialogue(QColor(255, 0, 255), this);
  dialogue.setWindowTitle(QStringLiteral("Couleur du curseur"));
  if (executer(dialogue) == QDialog::Accepted)
    EcrireCouleurCurseur(colorrefDepuisCouleur(dialogue.currentColor()));
}

void TfrmPlateau::RubriquePartiesSauvegardeesClick() {
  // A running level is stopped before the modal window opens, and nothing here starts it again on
  // closing.
  if (jeuEnCours_) LancerJeu(false);
  formParties_->preparer(q(partie_.nomJoueur()));
  // The same dialog serves RubriqueOuvrirClick, but here its result is ignored, so accepting it
  // resumes no game.
  executer(*formParties_);
}

void TfrmPlateau::RubriqueRecordsClick() {
  if (jeuEnCours_) LancerJeu(false);
  TfrmRecords fenetre(records_, this);
  fenetre.consulter(q(nav_.serie()), nav_.courant().numero);
  executer(fenetre);
}

void TfrmPlateau::RubriqueRDJetUTLClick() {
  if (jeuEnCours_) LancerJeu(false);
  commun::ouvrirAide(this, QStringLiteral("corvlw.html"));
}

void TfrmPlateau::RubriqueAProposClick() {
  if (jeuEnCours_) LancerJeu(false);
  TfrmAPropos apropos(this);
  executer(apropos);
}

}  // namespace corvlw
