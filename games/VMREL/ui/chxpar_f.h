// The bet choice: events and target players, every pair bought at the unit price.
#pragma once

#include <QDialog>
#include <array>

#include "engine/dialogues.h"

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace vmrel {

class Partie;

class TfrmChoixParis : public QDialog {
  Q_OBJECT
 public:
  TfrmChoixParis(const Partie& partie, const ChoixParis& propose, QWidget* parent = nullptr);

  // Modal; true with `choix` filled when the player bets.
  bool choisir(ChoixParis& choix);
  ChoixParis choixCourant() const;
  int nombreEvenements() const;
  int nombreJoueurs() const;
  QString texteCout() const;
  // The index is not checked: it must lie in 0 to NB_EVENEMENTS - 1, as for boutonJoueur with
  // NB_JOUEURS. The arrays start out full of null pointers, so a slot that has not been filled
  // gives null.
  QToolButton* boutonEvenement(int e) const { return evenements_[e]; }
  QToolButton* boutonJoueur(int j) const { return joueurs_[j]; }

 public slots:
  void CalculerCoutParis();
  void CheckBoxGroupeClick(QCheckBox* boite, int premier, int dernier);
  void CheckBoxTousClick();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QWidget* creerEvenements();
  QWidget* creerJoueurs();
  void creerMenu();

  // Held by reference, not copied: the game must outlive the dialog.
  const Partie& partie_;
  // A copy of its own, so the caller's ChoixParis may change or disappear once the constructor has
  // returned.
  ChoixParis propose_;
  std::array<QToolButton*, NB_EVENEMENTS> evenements_{};
  std::array<QToolButton*, NB_JOUEURS> joueurs_{};
  std::array<QAction*, NB_EVENEMENTS> actionsEvenements_{};
  std::array<QAction*, NB_JOUEURS> actionsJoueurs_{};
  QCheckBox* tous_ = nullptr;
  QLabel* cout_ = nullptr;
  QPushButton* parier_ = nullptr;
};

}  // namespace vmrel
