// A player's balance sheet, with his place among the players in every account.
#pragma once

#include <QDialog>
#include <array>

#include "engine/partie.h"

class QLabel;

namespace htwoc {

struct TextesFenetres;

class TFormBilan : public QDialog {
  Q_OBJECT
 public:
  static constexpr int NB_LIGNES = 15;
  TFormBilan(QWidget* parent, const Partie& partie, int joueur);
  QString valeur(int ligne) const;
  QString place(int ligne) const;
  void remplir(int joueur);

 private:
  const Partie& partie_;
  int joueur_;
  std::array<QLabel*, NB_LIGNES> valeurs_{};
  std::array<QLabel*, NB_LIGNES> places_{};
};

}  // namespace htwoc
