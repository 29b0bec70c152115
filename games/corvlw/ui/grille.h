// The board grid: 40 x 25 cells of 16 pixels painted from `image_case`, optional grid lines, the
// selected cell, and the tinted cursor cell. Only the cells whose picture changed are repainted.
#pragma once

#include <QColor>
#include <QWidget>
#include <array>
#include <functional>

#include "engine/niveau.h"

namespace corvlw {

class GrilleNiveau : public QWidget {
  Q_OBJECT
 public:
  explicit GrilleNiveau(QWidget* parent = nullptr);

  // The level shown; null while it is being replaced (nothing is painted then).
  void definirNiveau(const niveau* n);
  void definirVue(int vue);
  int vue() const { return vue_; }
  void definirQuadrillage(bool actif);
  bool quadrillage() const { return quadrillage_; }
  void definirCouleurCurseur(const QColor& couleur);
  // While set, the cursor cell is drawn tinted (play runs and the level is running).
  void definirCurseurVisible(bool visible);

  int colonne() const { return colonne_; }
  int ligne() const { return ligne_; }
  // Moves the selection (by the program); `caseChangee` follows with `souris` false.
  void selectionner(int x, int y);

  // Repaints the cells whose picture changed since the last paint (after a turn).
  void rafraichirChangees();
  // Repaints one cell, and the whole grid.
  void redessinerCase(int x, int y);
  void toutRedessiner();

  // Index of the picture shown at (x, y), as painted (for tests).
  int imageAffichee(int x, int y) const;
  QSize sizeHint() const override;
  QRect rectangleCase(int x, int y) const;

  // Keys go to the window first; a key it does not take moves the selection with the arrows.
  std::function<bool(QKeyEvent*)> surTouche;

 signals:
  // The selected cell changed; `souris` when by a mouse button.
  void caseChangee(bool souris);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool focusNextPrevChild(bool) override { return false; }

 private:
  int pas() const { return TAILLE_CASE + (quadrillage_ ? 1 : 0); }
  int calculerImage(int x, int y) const;

  static constexpr int TAILLE_CASE = 16;
  const niveau* niveau_ = nullptr;
  int vue_ = VUE_TOUT;
  bool quadrillage_ = false;
  bool curseurVisible_ = false;
  QColor couleurCurseur_ = QColor(255, 0, 255);
  int colonne_ = 0, ligne_ = 0;
  std::array<std::array<int, HAUTEUR>, LARGEUR> peintes_{};
  int curseurPeintX_ = -1, curseurPeintY_ = -1;
};

}  // namespace corvlw
