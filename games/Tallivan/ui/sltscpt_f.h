// The all-targets window: how many calculations reach each target from 101 to 999 with the current
// tiles, sortable by target or by count, exported to a text file.
#pragma once

#include <QDialog>
#include <array>
#include <atomic>
#include <filesystem>
#include <memory>

#include "engine/grille_cibles.h"
#include "engine/recherche.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QThread;
class QTimer;

namespace tallivan {

class TfrmSolutionsTousComptes : public QDialog {
  Q_OBJECT
 public:
  TfrmSolutionsTousComptes(const std::array<int64_t, NB_PLAQUES>& plaques, std::filesystem::path dossierExport,
                           QWidget* parent = nullptr);
  ~TfrmSolutionsTousComptes() override;

  const GrilleCibles& grille() const { return grille_; }
  bool rechercheEnCours() const { return travail_ != nullptr; }
  QString texteStatut() const;
  QPushButton* boutonExporter() const { return exporter_; }
  QPushButton* boutonRechercher() const { return rechercher_; }
  QProgressBar* barre() const { return barre_; }

 public slots:
  void ButtonRechercherClick();
  void RadioGroupTriClick();
  void StringGridClick(int rangee);
  void ButtonExporterClick();

 signals:
  void rechercheTerminee();

 protected:
  void reject() override;

 private:
  class Suivi;
  void afficherGrille();
  void finRecherche();
  void arreterRecherche();

  std::array<int64_t, NB_PLAQUES> plaques_;
  std::filesystem::path dossierExport_;
  std::unique_ptr<etat_recherche> etat_;
  std::unique_ptr<table_toutes_cibles> table_;
  GrilleCibles grille_;
  std::atomic<int> position_{0};
  std::atomic<bool> arret_{false};
  QThread* travail_ = nullptr;
  QTimer* suivi_ = nullptr;

  QPushButton* rechercher_ = nullptr;
  QPushButton* exporter_ = nullptr;
  QRadioButton* parCompte_ = nullptr;
  QRadioButton* parNombre_ = nullptr;
  QWidget* groupeTri_ = nullptr;
  QProgressBar* barre_ = nullptr;
  QTableWidget* tableGrille_ = nullptr;
  QLabel* statut_ = nullptr;
};

}  // namespace tallivan
