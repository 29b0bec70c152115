// The three settlement reports of a throw (Lancer fees, pots, bet winnings): one family of modal
// dialogs listing what their settlement did, sorted by a click on a column header.
#pragma once

#include <QDialog>
#include <array>

#include "engine/bilans.h"

class QLabel;
class QTableWidget;

namespace vmrel {

class TfrmBilan : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmBilan(SorteBilan sorte, QWidget* parent = nullptr);

  SorteBilan sorte() const { return sorte_; }
  // Modal; the report lists `bilan` in scan order and may re-sort it.
  void montrer(Bilan& bilan);
  // Lists `bilan` without showing the dialog.
  void remplir(Bilan& bilan);
  QTableWidget* grille() const { return grille_; }
  QString texteLabel(const char* nom) const;

 public slots:
  void HeaderSectionClick(int colonne);

 private:
  void listerLignes();

  SorteBilan sorte_;
  Bilan* bilan_ = nullptr;
  QTableWidget* grille_ = nullptr;
  std::array<QLabel*, 2> des_{};
};

}  // namespace vmrel
