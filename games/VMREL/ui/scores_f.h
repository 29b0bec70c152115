// The Scores window: each player's pawn and money in large digits, one row per position of the
// play order, the current player's row selected.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

class QAction;

namespace vmrel {

class Partie;

// The image of each of the 17 columns for an amount (-1 for a blank cell): pawn excluded, so
// column 0 is always -1.
std::array<int, 17> chiffresScore(uint32_t unites, uint32_t centimes);

class TfrmScores : public QWidget {
  Q_OBJECT
 public:
  TfrmScores(const Partie& partie, QWidget* parent = nullptr);

  // Repaints every row and refills the names; selects the current player's row.
  void rafraichir();
  int ligneSelectionnee() const { return selection_; }
  QString nomLigne(int ligne) const;
  void cliquerLigne(int ligne);

 signals:
  void visibiliteChangee(bool visible);

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  friend class GrilleNoms;
  friend class GrilleScores;
  const Partie& partie_;
  QWidget* noms_ = nullptr;
  QWidget* scores_ = nullptr;
  int selection_ = -1;
};

}  // namespace vmrel
