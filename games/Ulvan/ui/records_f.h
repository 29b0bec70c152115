// The turn-records window: shown on demand, or popped up for three seconds when a turn beats one.
#pragma once

#include <QDialog>
#include <QTimer>
#include <array>

#include "core/resultat.h"

class QLabel;

namespace ulvan {

class Records;

class TfrmRecords : public QDialog {
  Q_OBJECT
 public:
  TfrmRecords(Records& records, QWidget* parent = nullptr);

  // Reads the store into the labels; the reason when the store could not be read.
  commun::Resultat lire_records();
  // The pop-up after a turn that beat records (nouveaux: 1 word, 2 score, 4 points taken, 8 letters
  // taken): the beaten values stand in red until it closes itself after three seconds.
  void montrerPopup(int nouveaux);
  bool valeurEnRouge(int i) const;
  bool popupEnCours() const { return fermeture_.isActive(); }
  QString texteLigne(int i) const;

 private:
  Records& records_;
  std::array<QLabel*, 4> valeurs_{};
  std::array<QLabel*, 4> noms_{};
  std::array<QLabel*, 4> dates_{};
  QTimer fermeture_;
  void colorerValeurs(int nouveaux);
  // The pop-up's three seconds are over.
  void TimerTimer();
};

}  // namespace ulvan
