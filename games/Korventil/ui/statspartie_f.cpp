// The score graph window.
#include "ui/statspartie_f.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/partie/partie.h"

namespace korventil {

namespace {

// Player's curve, then the dark reference of absolute mode.
const QColor COULEURS[NOMBRE_COURBES_GRAPHE][2] = {
    {QColor(255, 0, 0), QColor(128, 0, 0)},
    {QColor(255, 255, 0), QColor(128, 128, 0)},
    {QColor(0, 0, 255), QColor(0, 0, 128)},
    {QColor(0, 255, 255), QColor(0, 128, 128)},
};

// Holds no picture of its own: a paint hands its painter and its present size to the window's
// dessiner, which computes the graph afresh for that size.
class ZoneGraphe : public QWidget {
 public:
  ZoneGraphe(TFormStatsPartie& fenetre) : QWidget(&fenetre), fenetre_(fenetre) {
    // Qt then skips erasing the background, so the paint has to cover the whole area itself; the
    // black fill at the start of dessiner does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter peintre(this);
    fenetre_.dessiner(peintre, width(), height());
  }

 private:
  TFormStatsPartie& fenetre_;
};

// Joins the points in their order, with coordinates cut down to whole pixels (12.9 becomes 12). An
// empty curve returns before the painter's pen is touched.
void tracer(QPainter& peintre, const std::vector<PointGraphe>& points, const QColor& couleur, int largeur) {
  if (points.empty()) return;
  QPen stylo(couleur, largeur);
  peintre.setPen(stylo);
  QPolygon ligne;
  for (const PointGraphe& p : points) ligne << QPoint(static_cast<int>(p.x), static_cast<int>(p.y));
  // A polyline needs two points to show anything, so a curve with a single point is drawn as a
  // dot.
  if (ligne.size() == 1)
    peintre.drawPoint(ligne.first());
  else
    peintre.drawPolyline(ligne);
}

}  // namespace

// Keeps a reference to the game, not a copy: the game must outlive the window, and the timer below
// sees its turn change through that reference.
TFormStatsPartie::TFormStatsPartie(const TPartie& partie, QWidget* parent)
    : QWidget(parent, Qt::Tool), partie_(partie) {
  setWindowTitle(QStringLiteral("Graphe d'évolution"));
  resize(432, 422);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->setSpacing(0);
  zone_ = new ZoneGraphe(*this);
  zone_->setObjectName(QStringLiteral("ZoneGraphe"));
  // Stretch 1 gives the drawing area the spare height; the status bar keeps its own.
  disposition->addWidget(zone_, 1);
  barre_ = new QStatusBar(this);
  barre_->setObjectName(QStringLiteral("StatusBar"));
  barre_->setSizeGripEnabled(false);
  disposition->addWidget(barre_);

  quadrillage_ = creerAction("ActionQuadrillage", QStringLiteral("&Quadrillage"),
                             QKeySequence(QStringLiteral("Shift+Ctrl+Q")),
                             QStringLiteral("Affiche (coché) ou cache (décoché) le quadrillage"), true);
  relatif_ = creerAction("ActionAffichageRelatif", QStringLiteral("Affichage &relatif"),
                         QKeySequence(QStringLiteral("Shift+Ctrl+R")),
                         QStringLiteral("Affiche en % (coché) ou format Joueur+Top (décoché)"), true);
  // Passing false makes a plain command without a tick, so creerAction connects no repaint for it;
  // the triggered handlers below ask for one.
  diminuer_ = creerAction("ActionDiminuerTrait", QStringLiteral("Diminuer l'épaisseur du trait"),
                          QKeySequence(Qt::KeypadModifier | Qt::Key_Minus), QString(), false);
  augmenter_ = creerAction("ActionAugmenterTrait", QStringLiteral("Augmenter l'épaisseur du trait"),
                           QKeySequence(Qt::KeypadModifier | Qt::Key_Plus), QString(), false);
  // The order of the rows matters: dessiner uses the same index to read courbes_, to pick the
  // colours and to cast to CourbeGraphe. A row moved here would make its tick drive another curve.
  const struct {
    const char* nom;
    QString texte, aide;
    Qt::Key touche;
  } courbes[NOMBRE_COURBES_GRAPHE] = {
      {"ActionScorePropositions", QStringLiteral("Score Propositions"),
       QStringLiteral(
           "Affiche le score des propositions (ordonnée) par tour (abscisse), en foncé : le score top"),
       Qt::Key_F5},
      {"ActionScorePartie", QStringLiteral("Score Partie"),
       QStringLiteral(
           "Affiche l'évolution du score de la partie (ordonnée) par tour (abscisse),  en foncé : le "
           "score top"),
       Qt::Key_F6},
      {"ActionRangPropositions", QStringLiteral("Rang Propositions"),
       QStringLiteral(
           "Affiche le rang des propositions (ordonnée) par tour (abscisse) par rapport au nb de sol. "
           "(en foncé)"),
       Qt::Key_F7},
      {"ActionRangMoyen", QStringLiteral("Rang Moyen"),
       QStringLiteral(
           "Affiche le rang moyen (ordonnée) par tour (abscisse) par rapport au nb de sol. moyen (en "
           "foncé)"),
       Qt::Key_F8},
  };
  for (int i = 0; i < NOMBRE_COURBES_GRAPHE; ++i)
    courbes_[static_cast<size_t>(i)] =
        creerAction(courbes[i].nom, courbes[i].texte, QKeySequence(courbes[i].touche), courbes[i].aide, true);

  // Nothing tells the graph that a turn ended: while it is shown, it looks for a new turn itself.
  auto* veille = new QTimer(this);
  veille->setInterval(500);
  // dessiner stores the turn it painted in tourDessine_, so after the repaint the ticks do nothing
  // until Tour changes again. A new turn is noticed within about half a second.
  connect(veille, &QTimer::timeout, this, [this] {
    if (isVisible() && partie_.Tour != tourDessine_) zone_->update();
  });
  veille->start();

  connect(diminuer_, &QAction::triggered, this, [this] {
    // The width starts at 2 and stays within 1 to 4: one press here gives 1, and further presses
    // leave it there.
    if (largeurTrait_ > 1) --largeurTrait_;
    zone_->update();
  });
  connect(augmenter_, &QAction::triggered, this, [this] {
    if (largeurTrait_ < 4) ++largeurTrait_;
    zone_->update();
  });
}

QAction* TFormStatsPartie::creerAction(const char* nom, const QString& texte, const QKeySequence& raccourci,
                                       const QString& aide, bool coche) {
  auto* a = new QAction(texte, this);
  a->setObjectName(QString::fromLatin1(nom));
  a->setShortcut(raccourci);
  a->setShortcutContext(Qt::WindowShortcut);
  a->setStatusTip(aide);
  if (coche) {
    a->setCheckable(true);
    // Ticked before toggled is connected, so creating the action asks for no repaint.
    a->setChecked(true);
    connect(a, &QAction::toggled, this, [this] { zone_->update(); });
  }
  // The window is no main window: the hint goes to its status bar by hand.
  connect(a, &QAction::hovered, this, [this, a] { barre_->showMessage(a->statusTip()); });
  // A shortcut works once its action belongs to a widget. The pop-up menu exists only while it is
  // open, so without this the keys would do nothing the rest of the time.
  addAction(a);
  return a;
}

// Looks the action up by the object name that creerAction gave it; a name that matches no action
// gives null.
QAction* TFormStatsPartie::action(const char* nom) const {
  return findChild<QAction*>(QString::fromLatin1(nom));
}

void TFormStatsPartie::dessiner(QPainter& peintre, int largeur, int hauteur) {
  // Recorded before the early return below, so that a game with nothing to plot counts as painted
  // too. Otherwise the timer would ask for a repaint at every tick.
  tourDessine_ = partie_.Tour;
  peintre.fillRect(0, 0, largeur, hauteur, Qt::black);
  const auto g = geometrieGraphe(partie_, largeur, hauteur);
  if (!g) return;
  // The grid is made of dots: one column per turn, g->dx apart, and eleven rows, numbered 0 to 10
  // and g->h apart. Row 5, the middle one, is white and the others grey.
  if (quadrillage_->isChecked())
    for (int i = 0; i < g->tours; ++i)
      for (int j = 0; j <= 10; ++j) {
        peintre.setPen(j == 5 ? QColor(255, 255, 255) : QColor(192, 192, 192));
        peintre.drawPoint(static_cast<int>(i * g->dx), static_cast<int>(j * g->h));
      }
  const bool relatif = relatif_->isChecked();
  for (int c = 0; c < NOMBRE_COURBES_GRAPHE; ++c) {
    if (!courbes_[static_cast<size_t>(c)]->isChecked()) continue;
    const TraceGraphe t = tracerCourbe(partie_, *g, static_cast<CourbeGraphe>(c), relatif);
    // The reference goes first, so that the player's curve stays on top where the two meet.
    tracer(peintre, t.reference, COULEURS[c][1], largeurTrait_);
    tracer(peintre, t.joueur, COULEURS[c][0], largeurTrait_);
  }
}

void TFormStatsPartie::showEvent(QShowEvent* evenement) {
  QWidget::showEvent(evenement);
  // Removes the hint that the last hovered action may have left before the window was hidden.
  barre_->clearMessage();
  if (surVisibilite) surVisibilite(true);
}

void TFormStatsPartie::hideEvent(QHideEvent* evenement) {
  QWidget::hideEvent(evenement);
  if (surVisibilite) surVisibilite(false);
}

// The menu shows the window's own actions, so a tick changed here and one changed by shortcut are
// the same state. The actions belong to the window and survive the menu, which is destroyed on
// return; exec blocks until it closes.
void TFormStatsPartie::contextMenuEvent(QContextMenuEvent* evenement) {
  QMenu menu(this);
  menu.addActions({quadrillage_, relatif_});
  menu.addSeparator();
  menu.addActions({diminuer_, augmenter_});
  menu.addSeparator();
  for (QAction* a : courbes_) menu.addAction(a);
  menu.exec(evenement->globalPos());
}

}  // namespace korventil
