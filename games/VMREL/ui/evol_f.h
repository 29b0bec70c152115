// The money graph: each present player's money over the last 10, 20, 50 or 100 turns.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <cstdint>
#include <vector>

class QAction;

namespace vmrel {

class Partie;

// The height of a money (in thousands of units) in a graph `hauteur` high: 0 at the bottom,
// 150000 at the top; larger amounts lie above the top rather than wrapping round.
int ordonneeGraphe(int64_t milliers, int hauteur);
// The points of a player's curve over the last `nbTours` turns.
std::vector<QPoint> courbeJoueur(const Partie& partie, int joueur, int nbTours, int largeur, int hauteur);

class TfrmEvolution : public QMainWindow {
  Q_OBJECT
 public:
  TfrmEvolution(const Partie& partie, QWidget* parent = nullptr);

  int nombreTours() const { return nbTours_; }
  bool tousLesJoueurs() const { return tous_; }
  bool quadrillage() const { return quadrillage_; }
  QWidget* zone() const { return zone_; }
  void rafraichir();

 signals:
  void visibiliteChangee(bool visible);

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  friend class ZoneGraphe;
  const Partie& partie_;
  QWidget* zone_ = nullptr;
  int nbTours_ = 10;
  bool tous_ = true;
  bool quadrillage_ = true;
};

}  // namespace vmrel
