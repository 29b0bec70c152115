// The wealth graph.
#include "ui/evolution_f.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>

#include "engine/edition.h"
#include "ui/zone_plateau.h"

namespace htwoc {

// Draws the players' wealth against laps in a separate window, straight from the running game. The
// Partie is held by reference, so it must outlive the window and is read afresh at each paint.
// Menu entries change the public scale and grid fields, then call update(); paintEvent() does the
// rest. The curves appear only once partieVisible is set.
TFormEvolution::TFormEvolution(const Partie& partie, const QString& titre, const Edition& edition,
                               QWidget* parent)
    : QWidget(parent, Qt::Window), partie_(partie) {
  const TextesFenetres& tu = edition.fenetres;
  setObjectName(tu.nomEvolution);
  setWindowTitle(titre);
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  menus_ = new QMenuBar(this);
  v->setMenuBar(menus_);
  v->addStretch();
  QMenu* parametres = menus_->addMenu(tu.parametresEvolution);
  parametres->addAction(tu.dimensionsDefaut, this, [this] { definirTailleGraphe(QSize(200, 200)); });
  parametres->addSeparator();
  auto* groupeX = new QActionGroup(this);
  for (int x : {20, 50, 100}) {
    QAction* a = parametres->addAction(QString::fromUtf8(tu.xMaxTours).arg(x, 3));
    a->setCheckable(true);
    // The check marks follow the fields only at construction; code that later writes xMax or yMax
    // directly leaves the menu as it was.
    a->setChecked(x == xMax);
    groupeX->addAction(a);
    connect(a, &QAction::triggered, this, [this, x] {
      xMax = x;
      update();
    });
  }
  parametres->addSeparator();
  auto* groupeY = new QActionGroup(this);
  for (int64_t y : {int64_t{1000000}, int64_t{1500000}, int64_t{2000000}}) {
    // 1500000 splits into 1 and 500, giving "F 1 500 000". The zero padding turns the middle group
    // of 1000000 into "000".
    QAction* a = parametres->addAction(
        QStringLiteral("Ymax: F %1 %2 000").arg(y / 1000000).arg((y / 1000) % 1000, 3, 10, QLatin1Char('0')));
    a->setCheckable(true);
    a->setChecked(y == yMax);
    groupeY->addAction(a);
    connect(a, &QAction::triggered, this, [this, y] {
      yMax = y;
      update();
    });
  }
  parametres->addSeparator();
  QAction* grille = parametres->addAction(tu.quadrillage);
  grille->setCheckable(true);
  grille->setChecked(quadrillage);
  connect(grille, &QAction::toggled, this, [this](bool c) {
    quadrillage = c;
    update();
  });
  definirTailleGraphe(QSize(200, 200));
}

// Uses the menu bar's size hint, as definirTailleGraphe() does, so that a stored size comes back
// unchanged even before the bar has been laid out.
QSize TFormEvolution::tailleGraphe() const { return QSize(width(), height() - menus_->sizeHint().height()); }

void TFormEvolution::definirTailleGraphe(QSize taille) {
  resize(taille.width(), taille.height() + menus_->sizeHint().height());
}

QRect TFormEvolution::zoneGraphe() const { return rect().adjusted(0, menus_->height(), 0, 0); }

void TFormEvolution::closeEvent(QCloseEvent* e) {
  emit ferme();
  QWidget::closeEvent(e);
}

void TFormEvolution::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect zone = zoneGraphe();
  p.fillRect(zone, Qt::black);
  p.setClipRect(zone);
  p.translate(zone.topLeft());
  const int64_t W = zone.width(), H = std::max(1, zone.height());
  // Zero lies on the bottom edge and yMax on the top: with H = 200 and yMax = 1500000, 750000
  // lands at 100. The 64-bit product cannot overflow as an int would, and larger wealth is cut by
  // the clip.
  auto y = [&](int64_t v) { return static_cast<int>(H - v * H / yMax); };
  if (quadrillage) {
    p.setPen(Qt::white);
    // One counter walks the whole grid, columns by remainder and rows by quotient: with xMax = 20,
    // n = 45 is lap 5 at 200000 francs.
    for (int64_t n = 0; n <= (yMax / 100000) * xMax; ++n)
      p.drawPoint(static_cast<int>((n % xMax) * W / xMax),
                  static_cast<int>(H - (n / xMax) * H * 100000 / yMax));
  }
  if (!partieVisible) return;
  const EtatJeu& e = partie_.etat();
  // The current player last, on top of the others.
  for (int i = 1; i <= e.nbJoueurs; ++i) {
    // With four players and courant = 1 the order is 2, 3, 0, 1.
    const int j = (e.courant + i) % e.nbJoueurs;
    const Joueur& J = partie_.joueur(j);
    p.setPen(couleurJoueur(J.pion));
    QPoint precedent(0, y(J.historique[0]));
    for (int t = 1; t <= J.tours && t < xMax && t < NB_HISTORIQUE; ++t) {
      const QPoint point(static_cast<int>(W * t / xMax), y(J.historique[static_cast<size_t>(t)]));
      p.drawLine(precedent, point);
      precedent = point;
    }
    // Adds the part of the lap already covered: with W = 200 and xMax = 20, three laps and half a
    // board give (100 + 600) / 20 = 35, midway between laps 3 and 4.
    const int64_t x =
        (static_cast<int64_t>(J.caseActuelle) * W / NB_CASES + static_cast<int64_t>(J.tours) * W) / xMax;
    p.drawLine(precedent, QPoint(static_cast<int>(x), y(J.especes + nature(J, partie_.plateau()))));
  }
}

}  // namespace htwoc
