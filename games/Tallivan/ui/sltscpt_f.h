// The all-targets window: how many calculations reach each target from 101 to 999 with the current
// tiles, sortable by target or by count, exported to a text file.
#pragma once

#include <QDialog>
#include <array>
#include <atomic>
#include <filesystem>
#include <memory>

#include "core/dateheure.h"
#include "core/progression.h"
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

// The count runs on a worker thread: the window follows it as its `commun::Progression`, whose calls
// only touch atomics read back by the window's timer.
class TfrmSolutionsTousComptes : public QDialog, public commun::Progression {
  Q_OBJECT
 public:
  // `horloge`: the program's clock, which times the count.
  TfrmSolutionsTousComptes(const std::array<int64_t, NB_PLAQUES>& plaques, const commun::Horloge& horloge,
                           std::filesystem::path dossierExport, QWidget* parent = nullptr);
  ~TfrmSolutionsTousComptes() override;

  const GrilleCibles& grille() const { return grille_; }
  bool rechercheEnCours() const { return travail_ != nullptr; }
  QString texteStatut() const;
  QPushButton* boutonExporter() const { return exporter_; }
  QPushButton* boutonRechercher() const { return rechercher_; }
  QProgressBar* barre() const { return barre_; }
  // The text shown in a header cell of the grid: row 0 (column headers), column 0 (row headers),
  // (0, 0) the corner.
  QString texteEntete(int colonne, int rangee) const;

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
  void etape(const std::string& texte, int minimum, int maximum) override;
  void avancer(int position) override;
  bool arreter() override;
  void afficherEntetes(const GrilleCibles& grille);
  void afficherGrille();
  void finRecherche();
  void arreterRecherche();

  std::array<int64_t, NB_PLAQUES> plaques_;
  const commun::Horloge& horloge_;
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
  QLabel* coinGrille_ = nullptr;
};

}  // namespace tallivan
