/*
 * Draws names and amounts as two widgets side by side that share a row height and one selected
 * row, so a name stays level with its money. Both read the game through the owning TfrmScores when
 * they paint and keep no copy of it. rafraichir takes the selection from the game and requests
 * both repaints; showing the window or clicking a grid goes through it, and a change in the game
 * while the window is open needs a call to it.
 */
#include "ui/scores_f.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

#include "engine/partie.h"
#include "ui/aide_contexte.h"
#include "ui/images.h"

namespace vmrel {

namespace {

constexpr int HAUTEUR_LIGNE = 23;
constexpr int LARGEUR_NOMS = 116;
constexpr int LARGEUR_COLONNE = 14;
// Column 0 holds the pawn and 1 to 16 the amount, matching the indexes of the array chiffresScore
// returns.
constexpr int NB_COLONNES = 17;

}  // namespace

// Leading zeros stay at -1, zeros inside the number are drawn, and the ones digit is forced so
// that 0 still shows. For 1234 units and 5 centimes, columns 9, 11, 12 and 13 get 1, 2, 3, 4, then
// come the comma, 0 and 5.
std::array<int, 17> chiffresScore(uint32_t unites, uint32_t centimes) {
  std::array<int, 17> images;
  images.fill(-1);
  // Columns of the place values 10^9 .. 1; 2, 6 and 10 stay blank between groups of three.
  const int colonnes[10] = {1, 3, 4, 5, 7, 8, 9, 11, 12, 13};
  // The largest power of ten a uint32_t holds, so ten digit columns cover its whole range.
  uint32_t place = 1000000000u;
  for (int i = 0; i < 10; ++i, place /= 10)
    if (unites >= place || i == 9) images[colonnes[i]] = static_cast<int>((unites / place) % 10);
  images[14] = IMAGE_VIRGULE;
  // Both centime digits are always filled, and only the last two digits of the value count, so
  // `centimes` is expected below 100.
  images[15] = static_cast<int>(centimes / 10 % 10);
  images[16] = static_cast<int>(centimes % 10);
  return images;
}

class GrilleNoms : public QWidget {
 public:
  explicit GrilleNoms(TfrmScores& scores) : QWidget(&scores), scores_(scores) {
    setObjectName(QStringLiteral("StringGridNoms"));
    setToolTip(QStringLiteral("Noms des joueurs"));
    setFixedSize(LARGEUR_NOMS, 6 * HAUTEUR_LIGNE);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter g(this);
    g.fillRect(rect(), Qt::black);
    for (int r = 0; r < NB_JOUEURS; ++r) {
      const QRect cellule(0, r * HAUTEUR_LIGNE, LARGEUR_NOMS, HAUTEUR_LIGNE);
      // Filled before the text so the name lands on top; a selection of -1 matches no row.
      if (r == scores_.selection_) g.fillRect(cellule, QColor(0, 0, 128));
      g.setPen(Qt::white);
      g.drawText(cellule.adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, scores_.nomLigne(r));
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    scores_.cliquerLigne(e->position().toPoint().y() / HAUTEUR_LIGNE);
  }

 private:
  TfrmScores& scores_;
};

class GrilleScores : public QWidget {
 public:
  explicit GrilleScores(TfrmScores& scores) : QWidget(&scores), scores_(scores) {
    setObjectName(QStringLiteral("DrawGridScores"));
    setToolTip(QStringLiteral("Pions et scores des joueurs"));
    setFixedSize(NB_COLONNES * LARGEUR_COLONNE, 6 * HAUTEUR_LIGNE);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter g(this);
    g.fillRect(rect(), Qt::black);
    const Partie& partie = scores_.partie_;
    if (partie.etat() == EtatPartie::AucunePartie) return;
    for (int r = 0; r < NB_JOUEURS; ++r) {
      // The row is a position in the play order and p the player found there: r places the
      // drawing, p chooses the record and the pawn.
      const int p = partie.plateau().ordre[r];
      const FicheJoueur& j = partie.joueur(p);
      // An absent player is skipped before the highlight, so the row stays black here even when
      // selected.
      if (!j.present) continue;
      const int haut = r * HAUTEUR_LIGNE;
      if (r == scores_.selection_) g.fillRect(QRect(0, haut, width(), HAUTEUR_LIGNE), QColor(0, 0, 128));
      g.save();
      // The image is shifted to bring the wanted part under the cell, and the clip keeps the rest
      // off the neighbours. Player 4, for example, shifts it 10 pixels left and 10 up.
      g.setClipRect(QRect(0, haut, LARGEUR_COLONNE, HAUTEUR_LIGNE));
      g.drawPixmap(-(p % 3) * 10, haut - (p / 3) * 10, imageChiffre(IMAGE_CHIFFRES_PION_1 + p));
      g.restore();
      const auto images = chiffresScore(j.argent.unites, j.argent.centimes);
      for (int c = 1; c < NB_COLONNES; ++c) {
        if (images[c] < 0) continue;
        const int gauche = c * LARGEUR_COLONNE;
        g.save();
        g.setClipRect(QRect(gauche, haut, LARGEUR_COLONNE, HAUTEUR_LIGNE));
        g.drawPixmap(gauche - 9, haut - 5, imageChiffre(images[c]));
        g.restore();
      }
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    scores_.cliquerLigne(e->position().toPoint().y() / HAUTEUR_LIGNE);
  }

 private:
  TfrmScores& scores_;
};

TfrmScores::TfrmScores(const Partie& partie, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      partie_(partie) {
  setObjectName(QStringLiteral("frmScores"));
  setWindowTitle(QStringLiteral("Scores"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);
  auto* ligne = new QHBoxLayout(this);
  ligne->setContentsMargins(2, 2, 2, 3);
  ligne->setSpacing(6);
  noms_ = new GrilleNoms(*this);
  scores_ = new GrilleScores(*this);
  ligne->addWidget(noms_);
  ligne->addWidget(scores_);
  // Exactly the sum of the parts: 2 + 116 + 6 + 17 x 14 + 2 = 364 wide and 2 + 6 x 23 + 3 = 143
  // high. A change to a cell size or margin has to be carried over here.
  setFixedSize(364, 143);

  auto* index = new QAction(QStringLiteral("&Index de l'aide"), this);
  index->setShortcut(QKeySequence(Qt::Key_F1));
  connect(index, &QAction::triggered, this, [this] { ouvrirAideContexte(this, 0); });
  // A shortcut works only once its action belongs to a widget, and no menu here carries this one.
  addAction(index);
  installerAideContextuelle(this, AideScores);
}

// A row out of range, no game and an absent player all give an empty string, so the painter can
// ask for a row without testing first.
QString TfrmScores::nomLigne(int ligne) const {
  if (ligne < 0 || ligne >= NB_JOUEURS || partie_.etat() == EtatPartie::AucunePartie) return {};
  const FicheJoueur& j = partie_.joueur(partie_.plateau().ordre[ligne]);
  return j.present ? QString::fromStdString(j.nom) : QString();
}

// The selection is copied now, but update() only queues a repaint: names and amounts are read
// later, when the paint events run.
void TfrmScores::rafraichir() {
  selection_ = partie_.indexOrdre();
  noms_->update();
  scores_->update();
}

// The selection always returns to the current player's row.
void TfrmScores::cliquerLigne(int) { rafraichir(); }

void TfrmScores::showEvent(QShowEvent* e) {
  rafraichir();
  emit visibiliteChangee(true);
  QWidget::showEvent(e);
}

// Qt also sends this when the user minimizes the window, so listeners must not take false to mean
// closed.
void TfrmScores::hideEvent(QHideEvent* e) {
  emit visibiliteChangee(false);
  QWidget::hideEvent(e);
}

}  // namespace vmrel
