// The turn-records window: shown on demand, or popped up for three seconds when a turn beats one.
#pragma once

#include <QDialog>
#include <QTimer>
#include <array>

class QLabel;

namespace ulvan {

class Records;

class TfrmRecords : public QDialog {
  Q_OBJECT
 public:
  TfrmRecords(Records& records, QWidget* parent = nullptr);

  // Reads the store into the labels; false (and the reason) when the store could not be read.
  bool lireRecords(QString* erreur = nullptr);
  // The pop-up after a turn that beat records: closes itself after three seconds.
  void montrerPopup();
  bool popupEnCours() const { return fermeture_.isActive(); }
  QString texteLigne(int i) const;

 private:
  Records& records_;
  std::array<QLabel*, 4> valeurs_{};
  std::array<QLabel*, 4> noms_{};
  std::array<QLabel*, 4> dates_{};
  QTimer fermeture_;
};

}  // namespace ulvan
