// The main window of the duel: both corridor views, the score board, the replay map, menus and keys. It
// paces the engine with its timers and draws what each step returns.
#pragma once

#include <QImage>
#include <QMainWindow>

#include "core/aleatoire.h"
#include "engine/partie.h"

class QAction;
class QMenu;
class QTimer;

namespace zerd3dw {

class TFormPropos;
class TFormSquelette;

class TFormMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit TFormMain(commun::Aleatoire& alea, QWidget* parent = nullptr);

  const Partie& partie() const { return partie_; }
  const QImage& ecran() const { return image_; }
  QAction* rubriqueContinuer() const { return rubriqueContinuer_; }
  QAction* rubriqueSquelette() const { return rubriqueSquelette_; }
  QMenu* menuSurgissant() const { return menuSurgissant_; }
  TFormPropos* formPropos() const { return formPropos_; }
  TFormSquelette* formSquelette() const { return formSquelette_; }
  QTimer* timer() const { return timer_; }
  QTimer* timerResume() const { return timerResume_; }
  QTimer* timerEclat() const { return timerEclat_; }

  // Starts a new game with these settings, as the parameters dialog does on "Commencer".
  void LancerPartie(const Parametres& parametres);

 public slots:
  void RubriqueNouvellePartieClick();
  void RubriqueContinuerClick();
  void RubriqueAProposClick();
  void RubriqueSqueletteClick();
  // Steering: rider 0 or 1; action 1 right, 2 left, 3 floor.
  void Piloter(int coureur, int action);
  void TimerTimer();
  void TimerEclatTimer();
  void TimerResumeTimer();
  // Redraws the whole screen from the game's state, as after the about box closes.
  void FormPaint();

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void creerMenus();
  void LancerResume();
  void dessinerPas();
  void peindre(const std::function<void(QPainter&)>& dessin);

  Partie partie_;
  commun::Aleatoire& alea_;
  QImage image_;
  QWidget* zone_ = nullptr;
  QAction* rubriqueContinuer_ = nullptr;
  QAction* rubriqueSquelette_ = nullptr;
  QMenu* menuSurgissant_ = nullptr;
  TFormPropos* formPropos_ = nullptr;
  TFormSquelette* formSquelette_ = nullptr;
  QTimer* timer_ = nullptr;
  QTimer* timerResume_ = nullptr;
  QTimer* timerEclat_ = nullptr;
  QTimer* timerAPropos_ = nullptr;
  int masqueEclat_ = 0;
  int etapeEclat_ = 0;
};

}  // namespace zerd3dw
