// The main window: the target, the tiles band, one solution at a time drawn as digit and operator
// pictures, with the menus and tool bar that draw, propose and solve problems.
#pragma once

#include <QMainWindow>
#include <array>
#include <filesystem>
#include <memory>

#include "core/aleatoire.h"
#include "core/dateheure.h"
#include "core/fichier_ini.h"
#include "engine/partie.h"

class QAction;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;

namespace tallivan {

class TfrmInfoSolutions;
class TfrmStatistiques;

class TfrmMain : public QMainWindow {
  Q_OBJECT
 public:
  // `fichierIni`: tallivan.ini in the user folder; `dossierExport`: where the all-targets table is
  // exported.
  TfrmMain(commun::Aleatoire& alea, const commun::Horloge& horloge, std::filesystem::path fichierIni,
           std::filesystem::path dossierExport, QWidget* parent = nullptr);
  ~TfrmMain() override;

  // The problem of the command line (program name left out), solved at once. False when the line
  // is refused: the error box has been shown and the program should end.
  bool lireLigneCommande(const QStringList& arguments);

  Partie& jeu() { return partie_; }
  const Partie& jeu() const { return partie_; }
  QString textePanneau(int panneau) const;
  QAction* action(const QString& nom) const;
  QMenu* menuSolutions() const { return menuSolutions_; }
  TfrmInfoSolutions* fenetreInfo() const { return info_; }
  TfrmStatistiques* fenetreStats() const { return stats_; }
  QTimer* timerAnimation() const { return timerAnimation_; }
  // Client-area position of the tile band's tile i.
  int xPlaque(int i) const;

 public slots:
  void RubriqueCompteTireAuSortClick();
  void TimerAnimationTimer();
  void RubriqueCompteProposeClick();
  void RubriqueDuSimpleAuTorduClick();
  void RubriqueDuTorduAuSimpleClick();
  void RubriqueUtilisant2PlaquesClick(int nbPlaques);
  void RubriqueSolutionsTousComptesClick();
  void RubriqueAProposClick();
  void RubriqueAideClick();
  void SpeedButtonCalcClick();
  void SpeedButtonInfoClick();
  void SpeedButtonStatsClick();
  void BitBtnPrmSolClick();
  void BitBtnSolPrcClick();
  void BitBtnSolSvtClick();
  void BitBtnDrnSolClick();

 protected:
  void closeEvent(QCloseEvent* evenement) override;

 private:
  friend class SurfaceTallivan;
  void creerMenus();
  void creerBarre(QWidget* surface);
  void peindre(class QPainter& g);
  void Reinitialiser();
  void RechercherSolutions();
  void MajStatistiques();
  void ouvrirSaisieCalcul();
  void activerResolution(bool oui);
  void fermerInfo();
  void majNavigation();
  void repeindre();
  QPoint positionAnnexe() const;
  // Moves a side window to its place, beside `autre` when that one is open.
  void placerAnnexe(QWidget* fenetre, const QWidget* autre) const;

  commun::Aleatoire& alea_;
  const commun::Horloge& horloge_;
  commun::FichierIni ini_;
  std::filesystem::path dossierExport_;
  Partie partie_;
  bool peinture_en_cours_ = false;

  QWidget* surface_ = nullptr;
  QMenu* menuSolutions_ = nullptr;
  QAction* rubriqueTireAuSort_ = nullptr;
  QAction* rubriquePropose_ = nullptr;
  QAction* rubriqueSimple_ = nullptr;
  QAction* rubriqueTordu_ = nullptr;
  std::array<QAction*, 5> rubriquesUtilisant_{};
  QAction* rubriqueTousComptes_ = nullptr;
  QAction* bitBtnPrmSol_ = nullptr;
  QAction* bitBtnSolPrc_ = nullptr;
  QAction* bitBtnSolSvt_ = nullptr;
  QAction* bitBtnDrnSol_ = nullptr;
  QAction* speedButtonCalc_ = nullptr;
  QAction* speedButtonInfo_ = nullptr;
  QAction* speedButtonStats_ = nullptr;
  std::array<QLabel*, 2> panneaux_{};
  QTimer* timerAnimation_ = nullptr;
  TfrmInfoSolutions* info_ = nullptr;
  TfrmStatistiques* stats_ = nullptr;
};

}  // namespace tallivan
