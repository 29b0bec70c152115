// The match sheet: what each team placed, moved and shot, turn by turn.
#pragma once

#include <QDialog>

#include "engine/jeu.h"

class QTableWidget;

namespace elmir {

class TFormFeuilleDeMatch : public QDialog {
  Q_OBJECT

 public:
  TFormFeuilleDeMatch(const jeu& partie, QWidget* parent = nullptr);
  QTableWidget* StringGridFeuilleDeMatch() const { return grille_; }

 private:
  void remplir(const jeu& partie);
  QTableWidget* grille_;
};

}  // namespace elmir
