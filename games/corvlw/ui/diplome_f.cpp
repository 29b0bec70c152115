// The diploma window.
#include "ui/diplome_f.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include "core/format.h"
#include "qt/impression.h"

namespace corvlw {

namespace {
constexpr int LARGEUR_DIPLOME = 512, HAUTEUR_DIPLOME = 384;
// The ovals trade width for height in steps of 8: the first is 512 by 144, the fifteenth 400 by
// 256. paintEvent writes these sizes out as literals, so a change of window size must be carried
// there too.
constexpr int NB_OVALES = 15;
}  // namespace

TfrmDiplome::TfrmDiplome(const QString& joueur, const QString& serie, int numeroNiveau, int scoreTotal,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmDiplome"));
  setWindowTitle(QStringLiteral("Diplôme de corvale"));
  setFixedSize(LARGEUR_DIPLOME, HAUTEUR_DIPLOME);
  QFont titre(QStringLiteral("Times New Roman"));
  titre.setStyleHint(QFont::Serif);
  titre.setPixelSize(48);
  // Created before the black title so that it lies beneath it; moved two pixels right and down, it
  // becomes its shadow.
  auto* arriere = new QLabel(QStringLiteral("Diplôme de corvale"), this);
  arriere->setObjectName(QStringLiteral("LabelDiplomeArriere"));
  arriere->setFont(titre);
  arriere->setStyleSheet(QStringLiteral("color: grey"));
  auto* avant = new QLabel(QStringLiteral("Diplôme de corvale"), this);
  avant->setObjectName(QStringLiteral("LabelDiplomeAvant"));
  avant->setFont(titre);
  avant->setStyleSheet(QStringLiteral("color: black"));
  avant->adjustSize();
  arriere->adjustSize();
  // The title above the frame, the three lines inside it, where every oval leaves room.
  avant->move((LARGEUR_DIPLOME - avant->width()) / 2, 6);
  arriere->move(avant->x() + 2, avant->y() + 2);

  LabelNomJoueur = valeur("LabelNomJoueur", joueur);
  LabelNomSerie = valeur("LabelNomSerie", serie);
  // The level number counts from 0, so level 0 reads as 1 level passed.
  LabelNbNiveaux = valeur("LabelNbNiveaux", QString::number(numeroNiveau + 1));
  // Pads the score with zeros to six digits: 1234 reads *001234*.
  LabelScore = valeur("LabelScore", QString::fromStdString(commun::formater("*%06d*", {scoreTotal})));
  // The three lines, each 24 high and 32 apart, fill y = 150 to 238, within the clear area that
  // runs from 123 to 261 at the middle of the frame.
  const int base = HAUTEUR_DIPLOME / 2 - 42;
  placerLigne({texte(QStringLiteral("Décerné à")), LabelNomJoueur}, base);
  placerLigne({texte(QStringLiteral("pour avoir réussi")), LabelNbNiveaux,
               texte(QStringLiteral("niveau(x) de la série")), LabelNomSerie},
              base + 32);
  placerLigne({texte(QStringLiteral("avec un score de ")), LabelScore}, base + 64);

  auto* imprimer = new QAction(QStringLiteral("&Imprimer"), this);
  imprimer->setObjectName(QStringLiteral("RubriqueImprimer"));
  imprimer->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
  connect(imprimer, &QAction::triggered, this, &TfrmDiplome::RubriqueImprimerClick);
  auto* fermer = new QAction(QStringLiteral("&Fermer"), this);
  fermer->setObjectName(QStringLiteral("RubriqueFermer"));
  // Return and the keypad's Enter are distinct keys in Qt, so both are listed.
  fermer->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
  connect(fermer, &QAction::triggered, this, &QDialog::accept);
  // Adding the actions to the window makes their shortcuts work without a menu bar and also fills
  // the list that contextMenuEvent shows, in this order.
  addAction(imprimer);
  addAction(fermer);
}

QLabel* TfrmDiplome::texte(const QString& t) {
  auto* l = new QLabel(t, this);
  QFont f(QStringLiteral("Comic Sans MS"));
  f.setPixelSize(16);
  l->setFont(f);
  l->setStyleSheet(QStringLiteral("color: black"));
  l->adjustSize();
  return l;
}

QLabel* TfrmDiplome::valeur(const char* nom, const QString& t) {
  auto* l = new QLabel(t, this);
  l->setObjectName(QLatin1String(nom));
  QFont f(QStringLiteral("Courier New"));
  f.setStyleHint(QFont::Monospace);
  f.setPixelSize(19);
  f.setBold(true);
  f.setUnderline(true);
  l->setFont(f);
  l->setStyleSheet(QStringLiteral("color: black"));
  l->adjustSize();
  return l;
}

// Centres a row of labels with gaps of 6 pixels. Widths of 80 and 120 make 206, so the first goes
// to x = 153 and the second to 239. The labels must already have their final size, which texte and
// valeur ensure through adjustSize.
void TfrmDiplome::placerLigne(const QList<QLabel*>& labels, int haut) {
  int largeur = 0;
  for (QLabel* l : labels) largeur += l->width();
  largeur += 6 * (static_cast<int>(labels.size()) - 1);
  int x = (LARGEUR_DIPLOME - largeur) / 2;
  for (QLabel* l : labels) {
    l->move(x, haut + (24 - l->height()) / 2);
    x += l->width() + 6;
  }
}

void TfrmDiplome::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // A parchment of tiles, odd rows shifted half a tile to the left.
  for (int i = 0; i < 17 * 12; ++i) {
    const int rang = i / 17;
    const int x = (i % 17) * 32 - (rang % 2 ? 16 : 0), y = rang * 32;
    p.fillRect(x, y, 32, 32, (i % 2) ? QColor(252, 246, 226) : QColor(246, 238, 212));
    p.setPen(QColor(232, 222, 190));
    p.drawEllipse(x + 10, y + 10, 12, 12);
  }
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(LARGEUR_DIPLOME / 2.0, HAUTEUR_DIPLOME / 2.0);
  for (int i = 0; i < NB_OVALES; ++i) {
    const double l = 512 - 8 * i, h = 144 + 8 * i;
    // Fifteen steps of 24 degrees spread the rings once round the colour wheel, from hue 0 to 336.
    p.setPen(QPen(QColor::fromHsv((i * 24) % 360, 120, 200), 2));
    p.setBrush(Qt::NoBrush);
    // Half the pen width comes off each radius so that the stroke stays within the nominal oval.
    p.drawEllipse(centre, l / 2 - 1, h / 2 - 1);
  }
  // The inside of the frame, clear for the text.
  QPainterPath large, haut;
  large.addEllipse(centre, 512 / 2.0 - 3, 144 / 2.0 - 3);
  haut.addEllipse(centre, (512 - 8 * (NB_OVALES - 1)) / 2.0 - 3, (144 + 8 * (NB_OVALES - 1)) / 2.0 - 3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 253, 245));
  // What the widest and the tallest oval share lies inside all those between them, so this fill
  // covers no ring; the 3 pixels taken off the radii leave a thin gap. NoPen avoids an extra
  // outline in the last ring's colour.
  p.drawPath(large.intersected(haut));
}

void TfrmDiplome::contextMenuEvent(QContextMenuEvent* e) {
  QMenu menu(this);
  // The menu borrows the window's own actions without owning them, so they outlive this local
  // menu.
  menu.addActions(actions());
  menu.exec(e->globalPos());
}

void TfrmDiplome::RubriqueImprimerClick() {
  commun::imprimerWidgetAvecDialogue(this, this, QStringLiteral("Diplôme de corvale"));
}

}  // namespace corvlw
