// The wealth graph: every player's wealth lap by lap, up to his present position.
#pragma once

#include <QWidget>

#include "engine/partie.h"

class QMenuBar;

namespace htwoc {

class TFormEvolution : public QWidget {
  Q_OBJECT
 public:
  TFormEvolution(const Partie& partie, const QString& titre, const Edition& edition,
                 QWidget* parent = nullptr);
  // The drawing area, below the menu bar.
  QRect zoneGraphe() const;
  QMenuBar* menus() const { return menus_; }
  // The client size of the graph itself (the stored size), and its setting.
  QSize tailleGraphe() const;
  void definirTailleGraphe(QSize taille);
  int xMax = 20;           // laps
  int64_t yMax = 1500000;  // francs
  bool quadrillage = true;
  bool partieVisible = false;

 signals:
  void ferme();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  const Partie& partie_;
  QMenuBar* menus_ = nullptr;
};

}  // namespace htwoc
