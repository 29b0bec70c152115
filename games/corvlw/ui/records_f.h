// The records window: the top-10 table of a level or of whole games of a series, the entry of a new
// record with the player's name, and the deletion of tables.
#pragma once

#include <QDialog>
#include <optional>

#include "engine/records.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;
class QWidget;

namespace corvlw {

class TfrmRecords : public QDialog {
  Q_OBJECT
 public:
  TfrmRecords(Records& records, QWidget* parent = nullptr);

  // Consultation of the series' table of level `numero` (none when the series is empty).
  void consulter(const QString& serie, int numero);
  // Record entry: the candidate enters the level's table (or the game table when `partie`); with a
  // known name the field is read-only.
  void saisir(const QString& serie, int numero, bool partie, const PlaceRecord& candidat,
              const QString& nomJoueur);

  bool nouveauEnAttente() const { return position_ >= 0; }
  // The name typed for the new record, once applied.
  const QString& nomJoueur() const { return nomJoueur_; }

  QComboBox* ComboBoxSerie = nullptr;
  QComboBox* ComboBoxNiveau = nullptr;
  QButtonGroup* RadioGroupTypeRecord = nullptr;
  QButtonGroup* RadioGroupReinitialisation = nullptr;
  QWidget* PanelNvEntree = nullptr;
  QLabel* LabelNvEntree = nullptr;
  QLineEdit* EditNom = nullptr;
  QTableWidget* StringGrid = nullptr;
  QPushButton* ButtonOk = nullptr;
  QPushButton* ButtonAppliquer = nullptr;
  QPushButton* ButtonAnnuler = nullptr;

 public slots:
  void ButtonOkClick();

 private:
  void remplirSeries();
  void remplirNiveaux();
  void charger_records();
  void afficherTable();
  void majBoutons();
  QString cleNiveau() const;
  bool tablePartie() const;

  Records& records_;
  QString serie_;
  QString cle_;
  TableRecords table_{};
  std::optional<PlaceRecord> candidat_;
  int position_ = -1;
  QString nomJoueur_;
  QLabel* labelPos_ = nullptr;
  QLabel* labelScore_ = nullptr;
  QLabel* labelDepartage_ = nullptr;
  QLabel* labelDate_ = nullptr;
  QTimer* timer_ = nullptr;
  int tic_ = 0;
  bool remplissage_ = false;
};

}  // namespace corvlw
