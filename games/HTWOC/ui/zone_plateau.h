// The 432 by 432 board: squares, names, owner marks, buildings, pawns and the ranked player panel.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <array>

#include "engine/partie.h"

namespace htwoc {

inline constexpr int COTE_PLATEAU = 432;

// The rectangle of square k (corners 54 by 54, the others 36 by 54).
QRect rectangleCase(int k);
// The square under a client point of the board, -1 off the ring.
int caseSousPoint(int x, int y);
// The panel row under a client point, -1 outside the rows.
int ligneSousPoint(int x, int y);
// The name broken into lines as the squares show it; `lignes` receives their count.
QString couperNom(const QString& nom, int* lignes = nullptr);
QColor couleurJoueur(int pion);
// The band colour of street group 0..8 (0: grey).
QColor couleurGroupe(int groupe);

class ZonePlateau : public QWidget {
  Q_OBJECT
 public:
  explicit ZonePlateau(const Partie& partie, QWidget* parent = nullptr);

  // While a pawn moves, the square it is drawn on (the engine moves it at once).
  void definirAnimation(int joueur, int caseJeu);
  void finirAnimation() { animationJoueur_ = -1; }
  int animationJoueur() const { return animationJoueur_; }
  void definirMiseEnValeur(int caseJeu) {
    miseEnValeur_ = caseJeu;
    update();
  }
  // The player displayed on a panel row (after the last paint), -1 when none.
  int joueurDeLigne(int ligne) const;
  bool partieVisible = false;  // nothing but the board before the first game
  // Landing statistics over the squares: 0 off, 123 counts, 124 percentages, 125 order.
  int modeStatistiques = 0;
  bool statistiquesTous = false;
  int joueurStatistiques = 0;
  // The figure shown on square k (empty when the statistics are off).
  QString texteStatistique(int k) const;

 signals:
  void doubleClicCase(int caseJeu);
  void doubleClicJoueur(int joueur, bool droit);
  // Ctrl+Shift click on a player's row: left lets him choose his dice, right stops it.
  void choixDes(int joueur, bool choisit);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void peindreCase(QPainter& p, int k);
  void peindreMarque(QPainter& p, int k);
  void peindrePanneau(QPainter& p);
  int caseDuJoueur(int j) const;

  const Partie& partie_;
  int animationJoueur_ = -1;
  int animationCase_ = 0;
  int miseEnValeur_ = -1;
  std::array<int, NB_JOUEURS_MAX> ordre_{};
};

}  // namespace htwoc
