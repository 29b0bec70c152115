// The balance of the current player, of his turn or since the game began: credits and debits by
// category. It only displays.
#pragma once

#include <QDialog>

#include "engine/joueur.h"

class QLabel;
class QTableWidget;

namespace vmrel {

enum class PorteeSolde { Tour, Joueur };

class TfrmBilanSolde : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmBilanSolde(PorteeSolde portee, QWidget* parent = nullptr);

  // Modal.
  void montrer(const FicheJoueur& joueur, int tour);
  void remplir(const FicheJoueur& joueur, int tour);
  QTableWidget* grille() const { return grille_; }
  QString totalCredits() const;
  QString totalDebits() const;

 private:
  PorteeSolde portee_;
  QTableWidget* grille_ = nullptr;
  QLabel* credits_ = nullptr;
  QLabel* debits_ = nullptr;
};

}  // namespace vmrel
