// Base of the progress windows shown during long work done on the window thread.
#pragma once

#include <QWidget>
#include <string>

#include "core/progression.h"
#include "core/resultat.h"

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

// The window "Chargement du dictionnaire" shown while a word list loads. Success closes it; a failure
// leaves it on screen with its message for the whole run, with a title bar so that the player can move
// it off the board, and the game goes on beside it.
class FenetreChargementListe : public FenetreProgression, public Progression {
  Q_OBJECT
 public:
  explicit FenetreChargementListe(QWidget* parent = nullptr);
  void etape(const std::string& texte, int minimum, int maximum) override;
  void avancer(int position) override;
  void conclure(const Resultat& chargement);

 private:
  int minimum_ = 0, maximum_ = 100;
};

}  // namespace commun
