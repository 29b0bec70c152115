// The player's calculation dialog: six number buttons, four operations, against the clock.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "core/dateheure.h"
#include "engine/saisie_calcul.h"

class QPushButton;

namespace tallivan {

class TfrmSaisieCalcul : public QDialog {
  Q_OBJECT
 public:
  // `majPrincipale` redraws the main window, which shows the calculation as it grows.
  // `saisie`: the game's player's calculation (Partie::saisieCalcul).
  TfrmSaisieCalcul(SaisieCalcul saisie, std::function<void()> majPrincipale, QWidget* parent = nullptr);

  QPushButton* boutonOk() const { return ok_; }
  const SaisieCalcul& saisie() const { return saisie_; }

 public slots:
  void BitBtnNombreClick(int bouton);
  void BitBtnSigneClick(int operation);
  void ButtonEffacerClick();
  void ButtonOkClick();
  void ButtonAnnulerClick();

 protected:
  void keyPressEvent(QKeyEvent* evenement) override;
  void closeEvent(QCloseEvent* evenement) override;
  void reject() override;

 private:
  void majBoutons();
  void terminer(int resultat);

  SaisieCalcul saisie_;
  std::function<void()> majPrincipale_;
  std::array<QPushButton*, 6> nombres_{};
  std::array<QPushButton*, 4> signes_{};
  QPushButton* ok_ = nullptr;
  bool fermeturePermise_ = false;
};

}  // namespace tallivan
