// Base of the progress windows shown during long work done on the window thread.
#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace commun {

// Frameless, centred over its parent (or the screen), a caption and a gauge with its percentage.
// Each change repaints at once, since the work that moves it keeps the event loop busy.
class FenetreProgression : public QWidget {
  Q_OBJECT
 public:
  explicit FenetreProgression(QWidget* parent = nullptr);

  void definirTexte(const QString& texte);
  // 0..100; values outside are clamped.
  void definirPourcentage(int pourcentage);
  int pourcentage() const;
  QString texte() const;

  // Shows the window centred and painted before the work starts.
  void afficher();

 protected:
  void repeindreMaintenant();

  QLabel* libelle_;
  QProgressBar* jauge_;
};

}  // namespace commun
