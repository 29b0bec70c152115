// TFormStatsPartie: the score graph, a tool window that can stay open all game. Up to four pairs of
// curves per completed turn, relative or absolute, chosen from its pop-up menu.
#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "engine/outils/graphe_evolution.h"

class QAction;
class QStatusBar;

namespace korventil {

class TPartie;

class TFormStatsPartie : public QWidget {
  Q_OBJECT
 public:
  explicit TFormStatsPartie(const TPartie& partie, QWidget* parent = nullptr);

  int largeurTrait() const { return largeurTrait_; }
  int tourDessine() const { return tourDessine_; }
  QAction* action(const char* nom) const;
  QWidget* zone() const { return zone_; }
  QStatusBar* barreEtat() const { return barre_; }
  // Told when the window is shown or hidden (the main window ticks its display command).
  std::function<void(bool)> surVisibilite;

  // What a paint of the drawing area draws; exposed for the tests.
  void dessiner(QPainter& peintre, int largeur, int hauteur);

 protected:
  void showEvent(QShowEvent* evenement) override;
  void hideEvent(QHideEvent* evenement) override;
  void contextMenuEvent(QContextMenuEvent* evenement) override;

 private:
  QAction* creerAction(const char* nom, const QString& texte, const QKeySequence& raccourci,
                       const QString& aide, bool coche);

  const TPartie& partie_;
  int largeurTrait_ = 2;
  int tourDessine_ = -1;  // the turn the last paint showed
  QWidget* zone_ = nullptr;
  QStatusBar* barre_ = nullptr;
  QAction* quadrillage_ = nullptr;
  QAction* relatif_ = nullptr;
  QAction* diminuer_ = nullptr;
  QAction* augmenter_ = nullptr;
  std::array<QAction*, NOMBRE_COURBES_GRAPHE> courbes_{};
};

}  // namespace korventil
