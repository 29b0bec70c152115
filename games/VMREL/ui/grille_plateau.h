// The board as the main window draws it: 10 x 10 cells of 40 pixels, each square's owner colour,
// its type's image and emblem, the pawns in play order, the blink of the current player's square
// and the frame of a placement choice.
#pragma once

#include <QWidget>

namespace vmrel {

class Partie;

class GrillePlateau : public QWidget {
  Q_OBJECT
 public:
  static constexpr int TAILLE_CASE = 40;

  GrillePlateau(const Partie& partie, QWidget* parent = nullptr);

  // Phase of the blink (odd: the cell is lit) and the cell it applies to; `actif` once a game began.
  void definirClignotement(bool actif, int phase, int colonne, int ligne);
  // A white one-pixel frame around a square; (-1, -1) for none.
  void definirCadre(int colonne, int ligne);
  QPoint cadre() const { return cadre_; }
  void repeindreCase(int colonne, int ligne);
  QRect rectCase(int colonne, int ligne) const;
  // The background colour a cell shows now.
  QColor fondCase(int colonne, int ligne) const;

 signals:
  void caseCliquee(int colonne, int ligne);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  void dessinerCase(QPainter& g, int colonne, int ligne) const;

  const Partie& partie_;
  bool actif_ = false;
  int phase_ = 0;
  QPoint clignotement_{0, 0};
  QPoint cadre_{-1, -1};
};

}  // namespace vmrel
