// The player definition: who plays (in a new game), names, automaton flags and the number of
// turns, with the price of a Lancer square it gives.
#pragma once

#include <QDialog>
#include <array>

#include "engine/partie.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace vmrel {

class TfrmDefinitionJoueurs : public QDialog {
  Q_OBJECT
 public:
  // `nouvellePartie`: the pawns may be added and removed; otherwise only names, flags and turns.
  TfrmDefinitionJoueurs(const DefinitionJoueurs& actuelle, bool nouvellePartie, QWidget* parent = nullptr);

  DefinitionJoueurs definition() const;
  int nombreJoueurs() const { return nombre_; }
  QString textePrix() const;
  QToolButton* pion(int j) const { return pions_[j]; }
  QLineEdit* nom(int j) const { return noms_[j]; }
  QSpinBox* tours() const { return tours_; }
  QPushButton* boutonOk() const { return ok_; }

 public slots:
  void ToolButtonClick(int joueur);
  void AfficherPrixLancer();

 private:
  DefinitionJoueurs actuelle_;
  std::array<QToolButton*, NB_JOUEURS> pions_{};
  std::array<QLineEdit*, NB_JOUEURS> noms_{};
  std::array<QCheckBox*, NB_JOUEURS> automates_{};
  QLabel* nombreLabel_ = nullptr;
  QSpinBox* tours_ = nullptr;
  QLabel* prix_ = nullptr;
  QPushButton* ok_ = nullptr;
  int nombre_ = 0;
};

}  // namespace vmrel
