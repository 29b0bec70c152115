// The board: 15 x 15 squares with their premiums, tiles and coordinates, the square under the mouse,
// and the blinking target square. It sizes itself from its own area and stays square inside any size.
#pragma once

#include <QWidget>
#include <functional>

namespace korventil {

class TPartie;

// The sizes the board takes in an area of `largeur` x `hauteur` pixels (status bar excluded).
struct TaillesPlateau {
  int taillePlateau = 0;  // 15 squares and a 2-pixel frame
  int tailleCase = 0;
  int largeurClient = 0;  // the area the board with its margins fills
  int hauteurClient = 0;
};
TaillesPlateau calculerTaillesPlateau(int largeur, int hauteur);
// The 1-based column (or row) under a pixel coordinate, brought back into 1..15.
int caseSousPixel(int pixel, int tailleCase);
// The smallest area a resize may leave.
inline constexpr int COTE_MINIMAL = 244;

class ZonePlateau : public QWidget {
  Q_OBJECT
 public:
  explicit ZonePlateau(const TPartie& partie, QWidget* parent = nullptr);

  const TaillesPlateau& tailles() const { return tailles_; }
  int taillePolice() const { return taillePolice_; }
  // Letter size of the two-letter tiles, in capitals.
  int taillePoliceDigramme() const { return taillePoliceDigramme_; }
  int colonneCible() const { return colonneCible_; }
  int ligneCible() const { return ligneCible_; }
  void definirCible(int colonne, int ligne);
  // The blink of the target square's outline.
  void basculerClignotement();
  // The top left pixel of a square, for tests and for the pop-up menus.
  QPoint coinCase(int colonne, int ligne) const;

  // (column, row, button) of a press on the board; (column, row) under the moving mouse.
  std::function<void(int, int, Qt::MouseButton, QPoint)> surClic;
  std::function<void(int, int)> surSurvol;
  // The board's side in pixels after each resize.
  std::function<void(int)> surRedimensionnement;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent* evenement) override;
  void mouseMoveEvent(QMouseEvent* evenement) override;

 private:
  void dessinerCase(QPainter& p, int x, int y);
  void dessinerPrimes(QPainter& p, const QRect& r, int x, int y);
  void dessinerReperes(QPainter& p);
  QPoint origine() const;

  const TPartie& partie_;
  TaillesPlateau tailles_;
  int taillePolice_ = 2;
  int taillePoliceDigramme_ = 2;
  int colonneCible_ = -1, ligneCible_ = -1;
  bool clignotement_ = false;
};

}  // namespace korventil
