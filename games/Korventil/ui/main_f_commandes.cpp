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
  const Reglages& r = controleur_.reglages;
  for (const auto& [action, champ] : options_) action->setChecked(r.*champ);
  const char* durees[3] = {"ActionOptionsTypePartieBlitz", "ActionOptionsTypePartieSemiRapide",
                           "ActionOptionsTypePartieNormale"};
  for (int m = 1; m <= 3; ++m)
    if (r.minutes == m) findChild<QAction*>(QString::fromLatin1(durees[m - 1]))->setChecked(true);
  const char* types[2] = {"ActionOptionsTypePartieStandard", "ActionOptionsTypePartieJoker"};
  for (int t = 1; t <= 2; ++t)
    if (r.typePartie == t) findChild<QAction*>(QString::fromLatin1(types[t - 1]))->setChecked(true);
  findChild<QAction*>(QString::fromLatin1(r.modeRapports == 1 ? "ActionAffichageRapportsNoteSur20"
                                                              : "ActionAffichageRapportsPourcentage"))
      ->setChecked(true);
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
  const std::filesystem::path page =
      *cheminFeuilleDetaillee(controleur_.fichierPartie(), dossier_, false, partie_.edition().programme);
  if (ecrireFeuilleDetaillee) {
    const commun::Resultat ecrite = ecrireFeuilleDetaillee(partie_, controleur_.feuille, page);
    if (!ecrite) {
      message(ecrite.erreur(), "Feuille de match détaillée", IconeMessage::Avertissement, BoutonsMessage::Ok);
      return;
    }
  } else {
    std::error_code erreur;
    if (!std::filesystem::is_regular_file(page, erreur)) {
      message("La feuille de match détaillée de cette partie n'a pas encore été générée.",
              "Feuille de match détaillée", IconeMessage::Information, BoutonsMessage::Ok);
      return;
    }
  }
  OuvrirDocument(page);
  controleur_.messageOption(29, true);
  actualiser();
}

void TFormMain::GenererFeuilleMatchDetaillee(const TPartie& partie, const TFeuilleMatch& feuille,
                                             const std::filesystem::path& fichierPartie) {
  if (!ecrireFeuilleDetaillee) return;
  const std::optional<std::filesystem::path> page =
      cheminFeuilleDetaillee(fichierPartie, dossier_, true, partie_.edition().programme);
  if (!page) return;
  const commun::Resultat ecrite = ecrireFeuilleDetaillee(partie, feuille, *page);
  if (!ecrite)
    message(ecrite.erreur(), "Feuille de match détaillée", IconeMessage::Avertissement, BoutonsMessage::Ok);
}

}  // namespace korventil
