// The legend window, painted with the board's own pictures.
#include "ui/legende_f.h"

#include <QAction>
#include <QKeyEvent>
#include <QPainter>

#include "ui/dessin.h"

namespace trivane {

namespace {

// Paints a key with seven rows: one picture for each of the three teams in narrow columns, then
// the meaning in words on the right. The row number ties the parts together, since it selects both
// the text in this table and the case in the paint switch, so a change to one order must be made
// in the other. The window hides itself on a few keys, and its show and hide events keep the menu
// item's check mark in step however it was opened or closed.
const char* const SIGNIFICATIONS[7] = {
    "Pions de l'équipe",
    "Liste des pions de l'équipe arrivés sur la ligne opposée",
    "Liste des pions capturés par l'équipe",
    "Cases de la ligne d'arrivée des pions de l'équipe",
    "Equipe dont c'est le tour de jouer",
    "Cases traversées par un segment de l'équipe",
    "Cases départ des pions de l'équipe (dépendant du nombre de joueurs)",
};

constexpr int HAUTEUR_LIGNE = 40;
constexpr int HAUT = 44;
constexpr int COLONNE = 48;  // one column per team
// Left margin of 6, three columns of 48 and a gap of 8: the texts start at x = 158.
constexpr int GAUCHE_TEXTE = 6 + 3 * COLONNE + 8;

}  // namespace

TfrmLegende::TfrmLegende(QWidget* fenetre, QAction* rubrique)
    : QWidget(fenetre, Qt::Tool | Qt::WindowStaysOnTopHint), fenetre_(fenetre), rubrique_(rubrique) {
  setObjectName(QStringLiteral("frmLegende"));
  setWindowTitle(QStringLiteral("Légende"));
  setMinimumSize(277, 322);
  // The height is 44 + 7 × 40 + 8 = 332, which holds the heading and the seven rows.
  resize(460, HAUT + 7 * HAUTEUR_LIGNE + 8);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0x00, 0x80, 0x00));
  setPalette(pal);
}

void TfrmLegende::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // setChecked does not emit triggered, so a slot connected to that signal is not run again by
  // this update.
  if (rubrique_) rubrique_->setChecked(true);
  if (fenetre_) {
    const QRect f = fenetre_->frameGeometry();
    // Puts the bottom right corners of the two frames together, again at each showing, so the
    // legend follows a main window that was moved or resized meanwhile.
    move(f.left() + f.width() - frameGeometry().width(), f.top() + f.height() - frameGeometry().height());
  }
}

void TfrmLegende::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  // The guarded pointer becomes null if the action is destroyed first, hence the test.
  if (rubrique_) rubrique_->setChecked(false);
}

void TfrmLegende::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      hide();
      return;
    default:
      QWidget::keyPressEvent(e);
  }
}

void TfrmLegende::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QFont f = font();
  f.setPixelSize(11);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(6, 2, 3 * COLONNE, 16), Qt::AlignCenter, QStringLiteral("É   Q   U   I   P   E"));
  const char* equipes[3] = {"Bleus", "Rouges", "Jaunes"};
  for (int t = 0; t < 3; ++t)
    p.drawText(QRect(6 + COLONNE * t, 20, COLONNE, 16), Qt::AlignCenter, QString::fromUtf8(equipes[t]));
  p.drawText(QRect(GAUCHE_TEXTE, 20, width() - GAUCHE_TEXTE - 4, 16), Qt::AlignLeft,
             QStringLiteral("Signification"));
  f.setBold(false);
  for (int ligne = 0; ligne < 7; ++ligne) {
    const int y = HAUT + ligne * HAUTEUR_LIGNE;
    for (int t = 1; t <= 3; ++t) {
      // Team 2 gives x = 6 + 48 + 3 = 57, and its cell anchor is then at x = 68.
      const int x = 6 + COLONNE * (t - 1) + 3;
      const QPoint a(x + 11, y + 2);  // a cell anchor whose pictures fit in the column
      switch (ligne) {
        case 0:
          dessinerPion(p, a, t, t, true);
          break;
        case 1:
          dessinerEnTeteColonne(p, QPoint(x + 6, y + 4), t, true);
          break;
        case 2:
          dessinerEnTeteColonne(p, QPoint(x + 6, y + 4), t, false);
          break;
        case 3:
          dessinerHexagone(p, a, Qt::black);
          dessinerMarqueArrivee(p, a, t);
          break;
        case 4:
          dessinerSigneTour(p, QPoint(x + 6, y + 4), t);
          break;
        case 5: {
          dessinerHexagone(p, a, Qt::black);
          // Index 0 is a filler, because axes are numbered from 1: one segment of team t on axis
          // 1, none on the other two.
          const int axes[4] = {0, t, 0, 0};
          dessinerSegments(p, a, axes);
          break;
        }
        case 6:
          dessinerHexagone(p, a, couleurDepart(t));
          break;
      }
    }
    // The pictures were drawn with the same painter, so font and pen are set again before the
    // text. This is also where the switch from bold to normal takes effect, as the painter holds
    // its own copy of the font.
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(GAUCHE_TEXTE, y, width() - GAUCHE_TEXTE - 4, HAUTEUR_LIGNE),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, QString::fromUtf8(SIGNIFICATIONS[ligne]));
  }
}

}  // namespace trivane
