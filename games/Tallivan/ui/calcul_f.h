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
  TfrmSaisieCalcul(etat_recherche& etat, const commun::Horloge& horloge, std::function<void()> majPrincipale,
                   QWidget* parent = nullptr);

  QPushButton* boutonNombre(int i) const { return nombres_[static_cast<size_t>(i)]; }
  QPushButton* boutonSigne(int op) const { return signes_[static_cast<size_t>(op)]; }
  QPushButton* boutonOk() const { return ok_; }
  const saisie_calcul& saisie() const { return saisie_; }

 public slots:
  void BitBtnNombreClick(int bouton);
  void BitBtnSigneClick(int operation);
  void ButtonEffacerClick();
  void ButtonOkClick();
  void ButtonAnnulerClick();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void majBoutons();
  void terminer(int resultat);

  saisie_calcul saisie_;
  std::function<void()> majPrincipale_;
  std::array<QPushButton*, 6> nombres_{};
  std::array<QPushButton*, 4> signes_{};
  QPushButton* ok_ = nullptr;
  bool fermeture_permise_ = false;
};

}  // namespace tallivan
