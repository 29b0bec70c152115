/*
 * Draws the players' money over the last turns as curves on a black background. The menu actions
 * change three settings of the window (number of turns, all players or the current one, grid) and
 * call rafraichir, which asks ZoneGraphe to repaint. Its paintEvent reads those settings and the
 * game afresh and gets each curve from courbeJoueur, which relies on ordonneeGraphe for the
 * heights. Nothing here watches the game, so rafraichir has to be called when it changes.
 */
#include "ui/evol_f.h"

#include <QActionGroup>
#include <QMenuBar>
#include <QPainter>
#include <algorithm>

#include "engine/partie.h"
#include "ui/aide_contexte.h"
#include "ui/images.h"

namespace vmrel {

namespace {

// The amount at the top edge of the graph, in thousands like the history: 150 million units.
constexpr int64_t ECHELLE = 150000;

}  // namespace

// Pixel rows grow downwards, so 0 lies at hauteur and ECHELLE at 0. With a height of 300, 75000
// gives 300 - 75000 * 300 / 150000 = 150. Amounts are not clamped: beyond the scale the result is
// negative, below zero it exceeds hauteur.
int ordonneeGraphe(int64_t milliers, int hauteur) {
  return static_cast<int>(hauteur - (milliers * hauteur) / ECHELLE);
}

// One point per turn from s to the current turn. At turn 37 with nbTours 10, origine is 27: turns
// 27 to 36 come from the history and 37 closes the curve at the right edge. At turn 4 origine is 0
// and the curve stops at 4/10 of the width.
std::vector<QPoint> courbeJoueur(const Partie& partie, int joueur, int nbTours, int largeur, int hauteur) {
  const FicheJoueur& j = partie.joueur(joueur);
  const int t = partie.tour();
  const int premier = partie.premierTourHistorique();
  // The history keeps the last 100 turns: an older start is not known any more.
  const int origine = t >= nbTours ? t - nbTours : 0;
  // If the history starts after origine, the curve begins further right rather than being
  // stretched.
  const int s = std::max(origine, premier);
  // Entry 0 of the history belongs to turn premier. The first point is read unconditionally, so an
  // entry for turn s must exist, even at turn 0.
  const auto valeur = [&](int tour) -> int64_t { return j.historique[static_cast<size_t>(tour - premier)]; };
  std::vector<QPoint> points;
  // Multiplying before dividing matters with integers: 370 * 3 / 10 is 111, whereas 3 / 10 alone
  // would be 0.
  points.emplace_back(largeur * (s - origine) / nbTours, ordonneeGraphe(valeur(s), hauteur));
  for (int tour = s + 1; tour < t; ++tour)
    points.emplace_back(largeur * (tour - origine) / nbTours, ordonneeGraphe(valeur(tour), hauteur));
  // The current turn uses the money held now, brought from units to the thousands of the history.
  points.emplace_back(largeur * (t - origine) / nbTours, ordonneeGraphe(j.argent.unites / 1000, hauteur));
  return points;
}

class ZoneGraphe : public QWidget {
 public:
  explicit ZoneGraphe(TfrmEvolution& evolution) : QWidget(&evolution), evolution_(evolution) {
    setObjectName(QStringLiteral("PaintBox"));
    setToolTip(QStringLiteral("Evolution du score"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter g(this);
    const int w = width();
    const int h = height();
    const int n = evolution_.nbTours_;
    if (evolution_.quadrillage_)
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < 15; ++j) {
          // The grid is made of dots, one per turn across and fifteen levels up, each level worth
          // 10 million units. Every tenth turn and every fifth level is white. The -1 keeps level
          // 0 on the last visible row.
          g.setPen(i % 10 == 0 || j % 5 == 0 ? Qt::white : Qt::gray);
          g.drawPoint(w * i / n, h - h * j / 15 - 1);
        }
    const Partie& partie = evolution_.partie_;
    // Without a game the grid alone is shown; the player data below is not touched.
    if (partie.etat() == EtatPartie::AucunePartie) return;
    for (int p = 0; p < NB_JOUEURS; ++p) {
      if (!partie.joueur(p).present) continue;
      if (!evolution_.tous_ && p != partie.joueurCourant()) continue;
      g.setPen(QPen(couleurJoueur(p), 1));
      const std::vector<QPoint> points = courbeJoueur(partie, p, n, w, h);
      g.drawPolyline(points.data(), static_cast<int>(points.size()));
    }
  }

 private:
  TfrmEvolution& evolution_;
};

TfrmEvolution::TfrmEvolution(const Partie& partie, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::WindowMinimizeButtonHint),
      partie_(partie) {
  setObjectName(QStringLiteral("frmEvolution"));
  setWindowTitle(QStringLiteral("Evolution"));
  zone_ = new ZoneGraphe(*this);
  setCentralWidget(zone_);

  QMenu* affichage = menuBar()->addMenu(QStringLiteral("&Affichage"));
  auto* groupeTours = new QActionGroup(this);
  const struct {
    const char* texte;
    Qt::Key touche;
    int tours;
  } tours[4] = {{"&10 derniers tours", Qt::Key_1, 10},
                {"&20 derniers tours", Qt::Key_2, 20},
                {"&50 derniers tours", Qt::Key_5, 50},
                {"1&00 derniers tours", Qt::Key_0, 100}};
  for (const auto& t : tours) {
    QAction* a = affichage->addAction(QString::fromUtf8(t.texte));
    a->setObjectName(QStringLiteral("MenuTours%1").arg(t.tours));
    a->setShortcut(QKeySequence(Qt::CTRL | t.touche));
    a->setCheckable(true);
    // The ticked entry must agree with the initial nbTours_, because setChecked does not emit
    // triggered. The same goes for tous_ and quadrillage_ further down.
    a->setChecked(t.tours == 10);
    groupeTours->addAction(a);
    // Copied for the lambda: t refers to a local table that is gone when the action is triggered.
    const int n = t.tours;
    connect(a, &QAction::triggered, this, [this, n] {
      nbTours_ = n;
      rafraichir();
    });
  }
  affichage->addSeparator();
  auto* groupeJoueurs = new QActionGroup(this);
  QAction* tous = affichage->addAction(QStringLiteral("&Tous les joueurs"));
  tous->setObjectName(QStringLiteral("MenuTousLesJoueurs"));
  tous->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  QAction* courant = affichage->addAction(QStringLiteral("&Joueur Courant"));
  courant->setObjectName(QStringLiteral("MenuJoueurCourant"));
  courant->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
  for (QAction* a : {tous, courant}) {
    a->setCheckable(true);
    groupeJoueurs->addAction(a);
  }
  tous->setChecked(true);
  connect(tous, &QAction::triggered, this, [this] {
    tous_ = true;
    rafraichir();
  });
  connect(courant, &QAction::triggered, this, [this] {
    tous_ = false;
    rafraichir();
  });
  affichage->addSeparator();
  QAction* grille = affichage->addAction(QStringLiteral("&Quadrillage"));
  grille->setObjectName(QStringLiteral("MenuQuadrillage"));
  grille->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  grille->setCheckable(true);
  grille->setChecked(true);
  // toggled carries the new state. It is connected after setChecked, so building the menu causes
  // no refresh.
  connect(grille, &QAction::toggled, this, [this](bool coche) {
    quadrillage_ = coche;
    rafraichir();
  });
  QMenu* aide = menuBar()->addMenu(QStringLiteral("&?"));
  QAction* index = aide->addAction(QStringLiteral("&Index"));
  index->setShortcut(QKeySequence(Qt::Key_F1));
  connect(index, &QAction::triggered, this, [this] { ouvrirAideContexte(this, 0); });
  QAction* contexte = aide->addAction(QStringLiteral("&Aide contextuelle"));
  contexte->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
  connect(contexte, &QAction::triggered, this, [this] { ouvrirAideContexte(this, AideEvolution); });
  resize(370, 314);
}

void TfrmEvolution::rafraichir() { zone_->update(); }

void TfrmEvolution::showEvent(QShowEvent* e) {
  emit visibiliteChangee(true);
  QMainWindow::showEvent(e);
}

// Closing the window hides it, so this signal also reports a close from the title bar.
void TfrmEvolution::hideEvent(QHideEvent* e) {
  emit visibiliteChangee(false);
  QMainWindow::hideEvent(e);
}

}  // namespace vmrel
