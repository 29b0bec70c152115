// TFormMain's smaller commands: default sizes, the fit round the board and the clock panel, restoring and
// resetting the settings, and the detailed match sheet.
#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include "ui/journal_recherche.h"
#include "ui/main_f.h"
#include "ui/zone_plateau.h"

namespace korventil {

QSize tailleClientParDefaut(const QSize& ecran, int cadre, int barres) {
  // Beside the match sheet in its compact layout.
  const int largeur = ecran.width() - 475 - cadre;
  if (largeur < 424) return {424, 424 + barres};
  return {largeur, largeur + barres};
}

QColor couleurChrono(const QString& texte) {
  if (texte.startsWith(QLatin1Char('+'))) return {0, 128, 0};
  if (texte.startsWith(QLatin1Char('-'))) return {255, 0, 0};
  return Qt::black;
}

void TFormMain::redimensionnerParDefaut() {
  // The board square under the menu, the rack and the sheet to its right.
  const QScreen* premier = QGuiApplication::primaryScreen();
  const QRect ecran = premier ? premier->availableGeometry() : QRect(0, 0, 1024, 768);
  const int barres = menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
  QSize client = tailleClientParDefaut(premier ? premier->size() : ecran.size(), 16, barres);
  // A wide screen would give a board taller than the screen: it is kept within the usable height.
  const int plafond = std::max(COTE_MINIMAL, ecran.height() - 40 - barres);
  if (client.width() > plafond) client = QSize(plafond, plafond + barres);
  resize(client);
}

void TFormMain::afficherChrono() {
  const QString texte =
      controleur_.reflexionEnCours() ? QString::fromStdString(controleur_.texteChrono()) : QString();
  panneauTemps_->setText(texte);
  panneauTemps_->setStyleSheet(QStringLiteral("color: %1;").arg(couleurChrono(texte).name()));
}

void TFormMain::resizeEvent(QResizeEvent* evenement) {
  QMainWindow::resizeEvent(evenement);
  // The window keeps the board square above its status bar: it is fitted round the board the new area
  // allows (a desktop that refuses leaves the board square inside what it gives). The resize below comes
  // back here, hence the guard.
  if (!isVisible() || redimensionnementEnCours_) return;
  const TaillesPlateau t = calculerTaillesPlateau(plateau_->width(), plateau_->height());
  const QSize voulue = size() - plateau_->size() + QSize(t.largeurClient, t.hauteurClient);
  if (voulue == size()) return;
  redimensionnementEnCours_ = true;
  resize(voulue);
  redimensionnementEnCours_ = false;
}

// ---- Option commands

void TFormMain::afficherOptions() {
  for (const auto& [action, coche] : coches_) action->setChecked(coche());
}

void TFormMain::retablirParametres() {
  controleur_.lireOptions();
  afficherOptions();
  // The windows take the sizes read back.
  if (isVisible()) placerFenetres();
  controleur_.messageOption(13, true);
  actualiser();
}

void TFormMain::parametresParDefaut() {
  controleur_.optionsParDefaut();
  Reglages& r = controleur_.reglages;
  r.largeurPrincipale = r.hauteurPrincipale = r.largeurTirage = r.hauteurTirage = DIMENSION_CALCULEE;
  afficherOptions();
  redimensionnerParDefaut();
  if (isVisible()) placerFenetres();
  actualiser();
}

// ---- Detailed match sheet

void TFormMain::afficherFeuilleDetaillee() {
  const commun::Resultat ecrite = ecrireFeuilleDetaillee(controleur_.fichierPartie(), true);
  if (!ecrite) {
    message(ecrite.erreur(), "Feuille de match détaillée", IconeMessage::Avertissement, BoutonsMessage::Ok);
    return;
  }
  controleur_.messageOption(29, true);
  actualiser();
}

}  // namespace korventil
