// The main window of the duel: both corridor views, the score board, the replay map, menus and keys.
#include "ui/main_f.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <array>
#include <functional>

#include "qt/messages.h"
#include "ui/dessin.h"
#include "ui/parametres_f.h"
#include "ui/petites_f.h"

namespace zerd3dw {

namespace {

// The crash flash rises from black to red and falls back in this many frames.
constexpr int ETAPES_ECLAT = 32;
// With 32 steps of 15 ms the whole flash lasts about half a second (480 ms).
constexpr int PERIODE_ECLAT_MS = 15;

// Shows the window's picture and hands right clicks to the pop-up menu.
class ZoneEcran : public QWidget {
 public:
  // The image and the menu pointer are held by reference, not copied. The window builds this
  // widget before creerMenus() creates the menu, so the pointer is still null here and a copy
  // would stay null for good.
  ZoneEcran(const QImage& image, QMenu*& menu, QWidget* parent)
      : QWidget(parent), image_(image), menu_(menu) {
    setFixedSize(LARGEUR_ECRAN, HAUTEUR_ECRAN);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, image_);
  }
  void contextMenuEvent(QContextMenuEvent* e) override {
    // A null menu means the right click does nothing.
    if (menu_) menu_->popup(e->globalPos());
  }

 private:
  const QImage& image_;
  QMenu*& menu_;
};

// Steering keys by the text they type (a French keyboard: W Q X on the left, ù ! : on the right), or by
// their key code when the event carries no text.
struct ToucheCoureur {
  const char* texte;
  Qt::Key touche;
  int coureur;
  int action;
  const char* libelle;
  const char* nom;
};
// Action 1 turns right, 2 turns left and 3 changes floor, as Piloter() reads them. The order
// matters too: creerMenus() places its separators after entries 2 and 5, the last of each rider's
// three.
constexpr std::array<ToucheCoureur, 6> TOUCHES = {{
    {"w", Qt::Key_W, 0, 1, "Droite (joueur gauche)", "RubriqueDroiteJoueurGauche"},
    {"q", Qt::Key_Q, 0, 2, "Gauche (joueur gauche)", "RubriqueBasJoueurGauche"},
    {"x", Qt::Key_X, 0, 3, "Etage (joueur gauche)", "RubriqueEtageJoueurGauche"},
    {"ù", Qt::Key_Ugrave, 1, 1, "Droite (joueur droite)", "RubriqueDroiteJoueurDroite"},
    {"!", Qt::Key_Exclam, 1, 2, "Gauche (joueur droite)", "RubriqueGaucheJoueurDroite"},
    {":", Qt::Key_Colon, 1, 3, "Etage (joueur droite)", "RubriqueEtageJoueurDroite"},
}};

}  // namespace

// The order of construction counts: zone_ must exist before the first peindre(), which updates it,
// and creerMenus() must have run before the skeleton window can untick its menu entry.
TFormMain::TFormMain(commun::Aleatoire& alea, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      partie_(alea),
      alea_(alea),
      image_(LARGEUR_ECRAN, HAUTEUR_ECRAN, QImage::Format_RGB32) {
  setObjectName(QStringLiteral("FormMain"));
  setWindowTitle(QStringLiteral("Zerdan 3D"));
  image_.fill(Qt::black);
  zone_ = new ZoneEcran(image_, menuSurgissant_, this);
  setCentralWidget(zone_);
  setFocusPolicy(Qt::StrongFocus);
  creerMenus();
  // The window takes its size from its contents, and the picture widget is fixed at 640 x 346, so
  // the user cannot resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  timer_ = new QTimer(this);
  timer_->setObjectName(QStringLiteral("Timer"));
  timer_->setTimerType(Qt::PreciseTimer);
  connect(timer_, &QTimer::timeout, this, &TFormMain::TimerTimer);
  timerResume_ = new QTimer(this);
  timerResume_->setObjectName(QStringLiteral("TimerResume"));
  timerResume_->setTimerType(Qt::PreciseTimer);
  connect(timerResume_, &QTimer::timeout, this, &TFormMain::TimerResumeTimer);
  timerEclat_ = new QTimer(this);
  timerEclat_->setInterval(PERIODE_ECLAT_MS);
  connect(timerEclat_, &QTimer::timeout, this, &TFormMain::TimerEclatTimer);

  formPropos_ = new TFormPropos(this);
  connect(formPropos_, &TFormPropos::fermee, this, &TFormMain::FormPaint);
  formSquelette_ = new TFormSquelette(this);
  // Hiding the skeleton window by its own close button must also clear the menu's check mark.
  // setChecked() does not emit triggered, so this does not call RubriqueSqueletteClick() back.
  connect(formSquelette_, &TFormSquelette::cachee, this, [this] { rubriqueSquelette_->setChecked(false); });

  timerAPropos_ = new QTimer(this);
  timerAPropos_->setObjectName(QStringLiteral("TimerAPropos"));
  timerAPropos_->setSingleShot(true);
  timerAPropos_->setInterval(500);
  connect(timerAPropos_, &QTimer::timeout, this, &TFormMain::RubriqueAProposClick);
  timerAPropos_->start();

  FormPaint();
  if (const QScreen* s = screen())
    move(s->availableGeometry().center() - QPoint(LARGEUR_ECRAN / 2, HAUTEUR_ECRAN / 2));
}

// The menu bar entries carry their keys only as caption text; keyPressEvent() handles F4, F1 and
// Space itself. The pop-up entries get real QAction shortcuts.
void TFormMain::creerMenus() {
  const auto rubrique = [this](const QString& texte, void (TFormMain::*slot)()) {
    QAction* a = menuBar()->addAction(texte);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  rubrique(QStringLiteral("&Nouvelle...[F4]"), &TFormMain::RubriqueNouvellePartieClick)
      ->setObjectName(QStringLiteral("RubriqueNouvellePartie"));
  rubriqueContinuer_ = rubrique(QStringLiteral("&Continuer [Espace]"), &TFormMain::RubriqueContinuerClick);
  rubriqueContinuer_->setObjectName(QStringLiteral("RubriqueContinuer"));
  rubriqueContinuer_->setEnabled(false);
  rubrique(QStringLiteral("À &propos...[F1]"), &TFormMain::RubriqueAProposClick)
      ->setObjectName(QStringLiteral("RubriqueAPropos"));
  QAction* quitter = menuBar()->addAction(QStringLiteral("&Quitter [Alt+F4]"));
  quitter->setObjectName(QStringLiteral("RubriqueQuitter"));
  connect(quitter, &QAction::triggered, this, &QWidget::close);

  menuSurgissant_ = new QMenu(this);
  for (size_t i = 0; i < TOUCHES.size(); ++i) {
    const ToucheCoureur& t = TOUCHES[i];
    QAction* a = menuSurgissant_->addAction(QString::fromUtf8(t.libelle));
    a->setObjectName(QString::fromLatin1(t.nom));
    // Shown beside the caption; the window's key handler does the steering while the menu is closed.
    a->setShortcut(QKeySequence(t.touche));
    // The entry is captured by value, so the action keeps its own copy of rider and action code
    // after the loop ends.
    connect(a, &QAction::triggered, this, [this, t] { Piloter(t.coureur, t.action); });
    if (i == 2 || i == 5) menuSurgissant_->addSeparator();
  }
  rubriqueSquelette_ = menuSurgissant_->addAction(QStringLiteral("&Squelette"));
  rubriqueSquelette_->setObjectName(QStringLiteral("RubriqueSquelette"));
  rubriqueSquelette_->setCheckable(true);
  connect(rubriqueSquelette_, &QAction::triggered, this, &TFormMain::RubriqueSqueletteClick);
}

// Every drawing of the window goes through here. The image keeps its content between calls, so a
// caller paints only what changed, on top of what was there.
void TFormMain::peindre(const std::function<void(QPainter&)>& dessin) {
  {
    // The inner block ends the painter before the update is requested, so the image is no longer
    // being painted on when zone_ reads it.
    QPainter p(&image_);
    dessin(p);
  }
  zone_->update();
}

void TFormMain::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_F4:
      if (e->modifiers() & Qt::AltModifier)
        close();
      else
        RubriqueNouvellePartieClick();
      return;
    case Qt::Key_F1:
      RubriqueAProposClick();
      return;
    case Qt::Key_Space:
      // Space is consumed even while Continue is disabled, so it never falls through to the
      // steering keys or the base class.
      if (rubriqueContinuer_->isEnabled()) RubriqueContinuerClick();
      return;
    default:
      break;
  }
  // Lower case lets Shift or Caps Lock steer as well: "W" matches "w". The typed text decides
  // whenever there is one, and the key code serves only for events without text.
  const QString texte = e->text().toLower();
  for (const ToucheCoureur& t : TOUCHES)
    if (texte.isEmpty() ? e->key() == t.touche : texte == QString::fromUtf8(t.texte)) {
      Piloter(t.coureur, t.action);
      return;
    }
  QMainWindow::keyPressEvent(e);
}

// The dialog opens on the settings of the current game. Cancelling leaves that game and its
// settings untouched.
void TFormMain::RubriqueNouvellePartieClick() {
  TFormParametres dialogue(partie_.parametres(), this);
  if (dialogue.exec() == QDialog::Accepted) LancerPartie(dialogue.ControlesVersParametres());
}

void TFormMain::LancerPartie(const Parametres& parametres) {
  // A replay or a flash of the previous game would act on the new riders: stop them.
  timerResume_->stop();
  timerEclat_->stop();
  // The settings go in before nouvellePartie(), and the timer periods are read back from the
  // engine, so the timers follow what it holds.
  partie_.definirParametres(parametres);
  timer_->setInterval(partie_.parametres().vitesse);
  timerResume_->setInterval(partie_.parametres().vitesseResume);
  rubriqueContinuer_->setEnabled(false);
  partie_.nouvellePartie();
  // This is the full repaint that opens a game: the black fill wipes the picture, so cells, score,
  // frames and cubes must all follow it. The corridor views come with the first timer tick.
  peindre([this](QPainter& p) {
    p.fillRect(image_.rect(), Qt::black);
    dessinerCellulesChiffres(p);
    dessinerTableauScore(p, partie_);
    dessinerCadres(p, partie_);
    dessinerCubesCarte(p, partie_);
  });
  timer_->start();
}

void TFormMain::RubriqueContinuerClick() {
  // When the engine refuses the next round, nothing changes: the entry keeps its state and the
  // game timer is not started.
  if (!partie_.mancheSuivante()) return;
  rubriqueContinuer_->setEnabled(false);
  peindre([this](QPainter& p) { dessinerCadres(p, partie_); });
  timer_->start();
}

// Any action other than 1 or 2 changes floor. The call goes straight to the engine, without a
// check here that a round is running.
void TFormMain::Piloter(int coureur, int action) {
  if (action == 1)
    partie_.tournerDroite(coureur);
  else if (action == 2)
    partie_.tournerGauche(coureur);
  else
    partie_.changerEtage(coureur);
}

void TFormMain::dessinerPas() {
  peindre([this](QPainter& p) {
    for (int c = 0; c < 2; ++c) dessinerVue(p, partie_, c, alea_);
    dessinerDistance(p, partie_.distance());
  });
}

// One tick is one step of the game: the engine advances, then both views and the distance are
// redrawn. A tick that comes outside a running round only stops the timer.
void TFormMain::TimerTimer() {
  if (partie_.etat() != Etat::MancheEnCours) {
    timer_->stop();
    return;
  }
  // The mask has one bit for each crashed rider: 1 for the left, 2 for the right, 3 for both. Zero
  // means the round goes on.
  const int masque = partie_.avancer();
  dessinerPas();
  if (masque == 0) return;
  timer_->stop();
  // The mask is kept because the flash is drawn over many later ticks, and the step count restarts
  // so that each flash begins from black.
  masqueEclat_ = masque;
  etapeEclat_ = 0;
  timerEclat_->start();
}

// The red level climbs for 16 steps and falls for 16. Step 1 gives 255 * 1 / 16 = 15, step 16
// gives 255, step 17 gives 255 * 15 / 16 = 239 and step 32 gives 0, so the crashed views end
// black.
void TFormMain::TimerEclatTimer() {
  ++etapeEclat_;
  const int moitie = ETAPES_ECLAT / 2;
  const int montee = etapeEclat_ <= moitie ? etapeEclat_ : ETAPES_ECLAT - etapeEclat_;
  peindre([this, montee, moitie](QPainter& p) {
    dessinerEclatCollision(p, masqueEclat_, 255 * montee / moitie);
  });
  if (etapeEclat_ < ETAPES_ECLAT) return;
  timerEclat_->stop();
  // The score board changes only now, once the flash is over, and the replay follows.
  peindre([this](QPainter& p) { dessinerTableauScore(p, partie_); });
  LancerResume();
}

void TFormMain::LancerResume() {
  partie_.lancerResume();
  // The frames come first because drawing the map's frames erases its cells; cubes drawn earlier
  // would be lost.
  peindre([this](QPainter& p) {
    dessinerCadres(p, partie_);
    dessinerCubesCarte(p, partie_);
  });
  // If the engine did not enter its replay state, one direct call takes the place of the timer, so
  // the end-of-round handling still gets its chance to run.
  if (partie_.etat() == Etat::Resume)
    timerResume_->start();
  else
    TimerResumeTimer();
}

// Each step returns the map cells to add, and only those are painted over the earlier ones. When
// the step is marked finished, the round is closed: either Continue is enabled or the winner is
// announced.
void TFormMain::TimerResumeTimer() {
  const PasResume pas = partie_.pasResume();
  peindre([this, &pas](QPainter& p) {
    for (int i = 0; i < pas.nbCases; ++i) dessinerCaseCarte(p, partie_, pas.cases[static_cast<size_t>(i)]);
  });
  if (!pas.fini) return;
  // The timer stops before the winner's message appears, so no replay tick fires behind it.
  timerResume_->stop();
  const int vainqueur = partie_.vainqueurMatch();
  // A negative winner means the match is still open. Otherwise Continue stays disabled, as it has
  // been since the round began, and a new game is the way on.
  if (vainqueur < 0) {
    rubriqueContinuer_->setEnabled(true);
    return;
  }
  commun::avertir(this,
                  vainqueur == 0 ? QStringLiteral("Le joueur ORANGE (gauche) a GAGNÉ !!!")
                                 : QStringLiteral("Le joueur BLEU (droite) a GAGNÉ !!!"),
                  QStringLiteral("Fin de jeu"));
}

// The window's own repaint draws everything again from the game's state; the map's frames are drawn
// over its cells, so the replay shows only the steps that follow. An expose from the window system
// only shows the picture as it was last drawn.
void TFormMain::FormPaint() {
  // Drawing the views takes sparks from the same random source that the engine was given, so a
  // repaint may use up random numbers and need not match the previous picture exactly.
  peindre([this](QPainter& p) { dessinerEcran(p, partie_, alea_); });
}

void TFormMain::RubriqueAProposClick() {
  formPropos_->show();
  formPropos_->raise();
}

// Qt flips the check mark before it emits triggered, so isChecked() already holds the wanted
// visibility.
void TFormMain::RubriqueSqueletteClick() { formSquelette_->setVisible(rubriqueSquelette_->isChecked()); }

}  // namespace zerd3dw
