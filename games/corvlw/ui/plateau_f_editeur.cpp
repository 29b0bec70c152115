// The main window: the level editor's commands.
#include <QDialog>

#include "engine/editeur.h"
#include "engine/fichier_niveau.h"
#include "ui/grille.h"
#include "ui/plateau_f.h"
#include "ui/prmniveau_f.h"

namespace corvlw {

// Shared ending of the cell commands except the beast's orientation. The edit has already run when
// this is entered, since it is the argument, so the repaint sees the new cells. A refused edit
// takes the same path: its result goes to signaler, then the grid and the beast menu entry are
// refreshed.
void TfrmPlateau::celluleEditee(const commun::Resultat& r) {
  signaler(r);
  // Wall and door pictures depend on their neighbours: every changed picture is repainted.
  grille_->rafraichirChangees();
  majRubriqueBete();
}

void TfrmPlateau::RubriquePoserMurClick() {
  celluleEditee(nav_.poserMur(grille_->colonne(), grille_->ligne()));
}

void TfrmPlateau::RubriqueLibererEspaceClick() {
  celluleEditee(nav_.libererEspace(grille_->colonne(), grille_->ligne()));
}

void TfrmPlateau::RubriquePoserPorteClick(bool fermee) {
  celluleEditee(nav_.poserPorte(grille_->colonne(), grille_->ligne(), fermee));
}

void TfrmPlateau::RubriquePoserDeclencheurClick(bool rouge) {
  celluleEditee(nav_.poserDeclencheur(grille_->colonne(), grille_->ligne(), rouge));
}

void TfrmPlateau::RubriquePoserRetirerBeteClick() {
  celluleEditee(nav_.poserRetirerBete(grille_->colonne(), grille_->ligne()));
}

// Does not pass through celluleEditee: no result is reported and the beast menu entry is left as
// it is.
void TfrmPlateau::RubriqueOrienterBeteClick(bool aDroite) {
  nav_.orienterBete(grille_->colonne(), grille_->ligne(), aDroite);
  grille_->rafraichirChangees();
}

void TfrmPlateau::RubriqueNouveauNiveauClick() {
  if (jouant()) {
    LancerJeu(false);
    nav_.arreterNiveau();
  }
  menusTestArrete();
  // The grid lets go of the level before nav_ replaces it; niveauRemplace then brings the window
  // in line with the new one.
  grille_->definirNiveau(nullptr);
  nav_.nouveau();
  niveauRemplace();
  prmNiveau_->preparer(nav_.courant(), nav_.serie(), true);
  // Cancelling keeps the new level, with the values and series that nouveau left.
  if (executer(*prmNiveau_) == QDialog::Accepted) {
    nav_.appliquerParametres(prmNiveau_->valeurs(nav_.courant()));
    nav_.definirSerie(prmNiveau_->serie());
  }
  // The border is the box's own request: cancelling the parameters does not withdraw it.
  if (prmNiveau_->bordureDemandee()) nav_.ajouterBordure();
  grille_->toutRedessiner();
  AfficherScores(SC_TOUT);
}

void TfrmPlateau::RubriqueParametresNiveauClick() {
  // Play is halted before the modal box opens and is not resumed here, whether the box is accepted
  // or cancelled.
  if (jeuEnCours_) LancerJeu(false);
  prmNiveau_->preparer(nav_.courant(), nav_.serie(), false);
  if (executer(*prmNiveau_) == QDialog::Accepted) {
    nav_.appliquerParametres(prmNiveau_->valeurs(nav_.courant()));
    nav_.definirSerie(prmNiveau_->serie());
    AfficherScores(SC_TOUT);
  }
  grille_->toutRedessiner();
}

void TfrmPlateau::RubriqueOuvrirNiveauClick() {
  const QString choisi = choisirFichier(false, false);
  if (!choisi.isEmpty()) {
    ouvrirFichier(std::filesystem::path(choisi.toStdString()));
    return;
  }
  nav_.choixAbandonne();
  AfficherScores(SC_SERIE);
}

void TfrmPlateau::RubriqueOuvrirNiveauPrecedentClick() {
  const commun::Resultat r = nav_.ouvrirPrecedent();
  // On failure the window is left as it was, because niveauRemplace is not reached.
  if (!r) {
    signaler(r);
    return;
  }
  niveauRemplace();
  AfficherMessage(QStringLiteral("Chargement effectué."), MSG_INFO);
}

void TfrmPlateau::RubriqueOuvrirNiveauSuivantClick() {
  const commun::Resultat r = nav_.ouvrirSuivant();
  if (!r) {
    signaler(r);
    return;
  }
  niveauRemplace();
  AfficherMessage(QStringLiteral("Chargement effectué."), MSG_INFO);
}

void TfrmPlateau::RubriqueEnregistrerNiveauClick() {
  // Refused before a file name is asked for.
  if (const commun::Resultat r = nav_.verifierDepart(); !r) {
    AfficherMessage(QString::fromStdString(r.erreur()), MSG_AVERTISSEMENT);
    return;
  }
  const QString choisi = choisirFichier(true, false);
  if (choisi.isEmpty()) return;
  AfficherMessage(QStringLiteral("Enregistrement en cours..."), MSG_INFO);
  // The window passes itself as the Dialogues interface, through which confirmerEcrasement can be
  // called during the save.
  const commun::Resultat r = nav_.enregistrer(std::filesystem::path(choisi.toStdString()), *this);
  if (!r) {
    signaler(r, MSG_ERREUR);
    return;
  }
  AfficherScores(SC_SERIE);
  AfficherMessage(QStringLiteral("Enregistrement terminé."), MSG_INFO);
}

void TfrmPlateau::RubriqueTesterNiveauClick() {
  // Both flags count: a paused test has jeuEnCours_ false but niveau_en_cours true, so demarrage
  // is false and the click stops the test instead of starting another.
  const bool demarrage = !jeuEnCours_ && !nav_.courant().niveau_en_cours;
  if (demarrage) {
    if (const commun::Resultat r = nav_.commencerTest(); !r) {
      AfficherMessage(QString::fromStdString(r.erreur()), MSG_AVERTISSEMENT);
      return;
    }
    // The mode entries stay disabled while the test lasts, and this same entry becomes its stop
    // command.
    rubEditeur_->setEnabled(false);
    rubJeu_->setEnabled(false);
    rubTester_->setText(QStringLiteral("&Arrêter le niveau"));
    LancerJeu(true);
    return;
  }
  LancerJeu(false);
  nav_.arreterNiveau();
  menusTestArrete();
  // Stopping throws the state of play away: the level as saved comes back.
  const commun::Resultat r = nav_.ouvrirNiveauCourant();
  // Runs even if the reload failed; the outcome is reported last, once the window is up to date.
  niveauRemplace();
  signalerChargement(r);
}

// Toggles between pause and resume without calling arreterNiveau, so the level is not ended or
// reloaded.
void TfrmPlateau::RubriqueInterrompreNiveauClick() { LancerJeu(!jeuEnCours_); }

}  // namespace corvlw
