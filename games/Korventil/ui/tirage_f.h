// TFormTirage: the rack as ten painted slots. The player arranges the tiles and selects the range to
// place, with the mouse (drag, double-click, right-drag) or the keyboard (digits, "*", arrows, Home,
// End). The slots and the range are the controller's selection.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

namespace korventil {

class TControleur;

// Slot (1..10) under a pixel of the rack.
int slotSousPixel(int x, int tailleJeton);
// The slot of the n-th tile from the left (n >= 1), walking right from slot 0; a step that reaches
// slot 10 stops there even when it is empty; 0 when the walk would pass slot 10.
int slotNiemeJeton(const std::array<uint8_t, 11>& selection, int n);

class TFormTirage : public QWidget {
  Q_OBJECT
 public:
  explicit TFormTirage(TControleur& controleur, QWidget* parent = nullptr);

  int TailleJeton = 0;
  int TailleLettre = 2;
  int TailleDigramme = 2;  // the two-letter tiles, in capitals
  int ModeClavier = 0;
  int CaseActive = 0;

  // Keys the main window handles ("+", "#" and the square entry while a turn runs).
  std::function<bool(QKeyEvent*)> transmettreTouche;

  QSize sizeHint() const override { return {520, 54}; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void showEvent(QShowEvent*) override;
  void mousePressEvent(QMouseEvent* evenement) override;
  void mouseDoubleClickEvent(QMouseEvent* evenement) override;
  void mouseReleaseEvent(QMouseEvent* evenement) override;
  void keyPressEvent(QKeyEvent* evenement) override;

 private:
  void deplacer(int depuis, int vers);
  void echanger(int a, int b);
  void touche(QChar c);
  // Tiles as large as the area allows, and the window fitted round the ten of them.
  void ajusterTaille();

  TControleur& controleur_;
  int caseSouris_ = 0;
  bool redimensionnementEnCours_ = false;
};

}  // namespace korventil
