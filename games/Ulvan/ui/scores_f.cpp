// Scores grid drawn by hand: five columns, rows of 17 pixels, each player on its light colour.
#include "ui/scores_f.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>

#include "engine/partie/partie.h"
#include "ui/dessin.h"

namespace ulvan {

namespace {
// The original widths, too narrow for three digits ("65101" for 65 and 101), are the least each column
// gets; each number column is widened to the widest text the game can show there: a score or a sum of
// counts of four digits, 169 tokens at most, and a hundred minutes and more of thinking time.
constexpr std::array<int, 5> LARGEURS_MIN = {56, 21, 15, 15, 31};
constexpr std::array<const char*, 5> PLUS_LARGES = {"", "8888", "888", "8888", "888:88"};
constexpr int MARGE = 4;  // two pixels either side of a centred number
constexpr int HAUTEUR_LIGNE = 17;
}  // namespace

TfrmScores::TfrmScores(const Partie& partie, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), partie_(partie) {
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setToolTip(
      QStringLiteral("\"pts\"=Score - \"jtn\"=Nombre de jetons placés - \"p-j\"=Score des jetons placés"));
  move(646, 0);
  QFont police = font();
  police.setPixelSize(10);
  setFont(police);
  const QFontMetrics mesures(police);
  for (size_t i = 0; i < largeurs_.size(); ++i)
    largeurs_[i] =
        std::max(LARGEURS_MIN[i], mesures.horizontalAdvance(QString::fromLatin1(PLUS_LARGES[i])) + MARGE);
  timer_.setInterval(100);
  connect(&timer_, &QTimer::timeout, this, &TfrmScores::TimerTimer);
  timer_.start();
  classement_ = ulvan::classer_joueurs(partie_.etat());
  setFixedSize(largeurGrille(), nombreLignes() * (HAUTEUR_LIGNE + 1) + 1);
}

int TfrmScores::largeurGrille() const {
  int largeur = 1;
  for (int l : largeurs_) largeur += l + 1;
  return largeur;
}

int TfrmScores::nombreLignes() const { return partie_.etat().nb_joueurs + 1; }

void TfrmScores::initialiser_scores() {
  classement_ = Classement{};
  for (int i = 0; i < NB_JOUEURS_MAX; ++i) classement_.ordre[static_cast<size_t>(i)] = i;
  qualifies_ = Partie::nombreQualifies(partie_.etat().nb_joueurs);
  classer_joueurs();
}

void TfrmScores::showEvent(QShowEvent* evenement) {
  QWidget::showEvent(evenement);
  initialiser_scores();
}

void TfrmScores::rafraichir_temps() {
  if (!partie_.grille().chrono_actif) return;
  const int ligne = classement_.rang[static_cast<size_t>(partie_.etat().joueur_courant)] + 1;
  int x = 1;
  for (int col = 0; col < 4; ++col) x += largeurs_[static_cast<size_t>(col)] + 1;
  update(QRect(x, ligne * (HAUTEUR_LIGNE + 1) + 1, largeurs_[4], HAUTEUR_LIGNE));
}

void TfrmScores::classer_joueurs() {
  classement_ = ulvan::classer_joueurs(partie_.etat());
  setWindowTitle(QStringLiteral("Scores - Tour n°%1").arg(partie_.etat().tour));
  // 18 pixels per row and the grid's edge: the height follows the number of players.
  setFixedSize(largeurGrille(), nombreLignes() * (HAUTEUR_LIGNE + 1) + 1);
  if (!isVisible()) show();
  update();
}

QString TfrmScores::texteCellule(int ligne, int colonne) const {
  static const std::array<const char*, 5> TITRES = {"Joueur", "pts", "jtn", "p-j", "temps"};
  if (ligne == 0) return QString::fromUtf8(TITRES[static_cast<size_t>(colonne)]);
  const int p = classement_.ordre[static_cast<size_t>(ligne - 1)];
  if (p < 0) return {};
  const auto& j = partie_.etat().joueur(p);
  const auto i = static_cast<size_t>(p);
  switch (colonne) {
    case 0:
      return QString::fromStdString(j.nom);
    case 1:
      return QStringLiteral("%1").arg(j.points, 3, 10, QChar('0'));
    case 2:
      return QStringLiteral("%1").arg(classement_.jetons[i], 2, 10, QChar('0'));
    case 3:
      return QStringLiteral("%1").arg(classement_.points_jetons[i], 2, 10, QChar('0'));
    default: {
      const double t = p == partie_.etat().joueur_courant ? partie_.tempsCourant() : j.temps;
      return QString::fromStdString(texteTemps(t));
    }
  }
}

void TfrmScores::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::gray);
  int y = 0;
  for (int ligne = 0; ligne < nombreLignes(); ++ligne) {
    int x = 0;
    const int joueur = ligne == 0 ? -1 : classement_.ordre[static_cast<size_t>(ligne - 1)];
    const QColor fond = ligne == 0 ? QColor(0xC0, 0xC0, 0xC0) : couleurClaire(joueur + 1);
    p.setPen(joueur == 0 ? Qt::white : Qt::black);
    for (int col = 0; col < 5; ++col) {
      const QRect cellule(x + 1, y + 1, largeurs_[static_cast<size_t>(col)], HAUTEUR_LIGNE);
      p.fillRect(cellule, fond);
      const auto texte = texteCellule(ligne, col);
      if (col == 0)
        p.drawText(cellule.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, texte);
      else
        p.drawText(cellule, Qt::AlignCenter, texte);
      x += largeurs_[static_cast<size_t>(col)] + 1;
    }
    y += HAUTEUR_LIGNE + 1;
  }
}

}  // namespace ulvan
