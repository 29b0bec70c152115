// The wealth graph.
#include "ui/evolution_f.h"

#include <QCloseEvent>
#include <QPainter>

#include "ui/zone_plateau.h"

namespace htwoc {

TFormEvolution::TFormEvolution(const Partie& partie, const QString& titre, QWidget* parent)
    : QWidget(parent, Qt::Window), partie_(partie) {
  setObjectName(QStringLiteral("Evol"));
  setWindowTitle(titre);
  resize(200, 200);
}

void TFormEvolution::closeEvent(QCloseEvent* e) {
  emit ferme();
  QWidget::closeEvent(e);
}

void TFormEvolution::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  const int64_t W = width(), H = height();
  auto y = [&](int64_t v) { return static_cast<int>(H - v * H / yMax); };
  if (quadrillage) {
    p.setPen(Qt::white);
    for (int64_t n = 0; n <= (yMax / 100000) * xMax; ++n)
      p.drawPoint(static_cast<int>((n % xMax) * W / xMax),
                  static_cast<int>(H - (n / xMax) * H * 100000 / yMax));
  }
  if (!partieVisible) return;
  const EtatJeu& e = partie_.etat();
  // The current player last, on top of the others.
  for (int i = 1; i <= e.nbJoueurs; ++i) {
    const int j = (e.courant + i) % e.nbJoueurs;
    const Joueur& J = partie_.joueur(j);
    p.setPen(couleurJoueur(J.pion));
    QPoint precedent(0, y(J.historique[0]));
    for (int t = 1; t <= J.tours && t < xMax && t < NB_HISTORIQUE; ++t) {
      const QPoint point(static_cast<int>(W * t / xMax), y(J.historique[static_cast<size_t>(t)]));
      p.drawLine(precedent, point);
      precedent = point;
    }
    const int64_t x =
        (static_cast<int64_t>(J.caseActuelle) * W / NB_CASES + static_cast<int64_t>(J.tours) * W) / xMax;
    p.drawLine(precedent, QPoint(static_cast<int>(x), y(J.especes + nature(J, partie_.plateau()))));
  }
}

}  // namespace htwoc
