// Records window.
#include "ui/records_f.h"

#include <QLabel>
#include <QScreen>

#include "ui/dessins.h"

namespace quorb {

namespace {

// Shows two sets of records side by side on a sheet laid out like the main one: the scores of the
// best game, with its totals, and the best score of each category. The constructor creates the
// labels once, and FormShow fills them from the records, at the end of construction and again at
// each showing. Totals are worked out here from the category scores of the record game.
constexpr int PAS_LIGNE = 37;
// Leaves room for the column headings, which end at 8 + 20 = 28.
constexpr int HAUT_LIGNES = 34;

}  // namespace

TFormRecords::TFormRecords(const Records& records, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), records_(records) {
  setObjectName(QStringLiteral("FormRecords"));
  setWindowTitle(QStringLiteral("Records"));
  setModal(true);
  setFixedSize(352, 438);
  setAutoFillBackground(true);
  colorer(this, Qt::black, Qt::white);

  QFont entete(QStringLiteral("Comic Sans MS"));
  entete.setPixelSize(14);
  entete.setBold(true);
  for (int colonne = 0; colonne < 2; ++colonne) {
    const int x = colonne == 0 ? 20 : 190;
    auto* partie = new QLabel(QStringLiteral("Partie"), this);
    auto* comb = new QLabel(QStringLiteral("Comb."), this);
    // Headings and figures share their right edges: x + 34 + 48 and x + 36 + 46 both give x + 82,
    // and the second column ends at x + 134 in both cases.
    partie->setGeometry(x + 34, 8, 48, 20);
    comb->setGeometry(x + 86, 8, 48, 20);
    for (QLabel* l : {partie, comb}) {
      l->setFont(entete);
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    colorer(partie, Qt::black, couleurs::cyan);
    colorer(comb, Qt::black, couleurs::fuchsia);
  }

  for (int i = 0; i < NB_NOMS; ++i) {
    const NomFeuille& n = nomsFeuille()[static_cast<size_t>(i)];
    const int x = i < 9 ? 20 : 190;
    // The last row starts at 34 + 8 * 37 = 330 and its picture ends at 362, above the notes that
    // begin at 371.
    const int y = HAUT_LIGNES + (i % 9) * PAS_LIGNE;
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image") + n.nom);
    image->setGeometry(x, y, 32, 32);
    image->setPixmap(imageFeuille(i));
    image->setToolTip(n.bulle);
    const QColor couleurPartie = n.code >= 0 ? couleurs::cyan : n.couleurReset;
    labelsPartie_[static_cast<size_t>(i)] =
        creerLabel(QStringLiteral("LabelRecordPartie") + n.nom, QRect(x + 36, y + 3, 46, 26), couleurPartie);
    // A total has no record of its own, so its place in labelsCombinaison_ receives no label.
    // Reach that array only through a category's name index.
    if (n.code >= 0)
      labelsCombinaison_[static_cast<size_t>(i)] = creerLabel(
          QStringLiteral("LabelRecordCombinaison") + n.nom, QRect(x + 88, y + 3, 46, 26), couleurs::fuchsia);
  }

  QFont petite(QStringLiteral("Arial"));
  petite.setPixelSize(11);
  const int yNotes = HAUT_LIGNES + 9 * PAS_LIGNE + 4;
  auto* noteCombinaison =
      new QLabel(QStringLiteral("Si un record de combinaison est battu, le score se met à clignoter."), this);
  auto* notePartie =
      new QLabel(QStringLiteral("Si un record de partie est battu, le total se met à clignoter."), this);
  noteCombinaison->setGeometry(8, yNotes, 336, 18);
  notePartie->setGeometry(8, yNotes + 20, 336, 18);
  for (QLabel* l : {noteCombinaison, notePartie}) {
    l->setFont(petite);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
  }
  colorer(noteCombinaison, Qt::black, couleurs::fuchsia);
  colorer(notePartie, Qt::black, couleurs::cyan);
  // Must stay after the loop above, since it writes to the labels created there.
  FormShow();
}

// The label belongs to the dialog, which deletes it; the caller only keeps the pointer.
QLabel* TFormRecords::creerLabel(const QString& nom, const QRect& zone, const QColor& couleur) {
  QFont police(QStringLiteral("Comic Sans MS"));
  police.setPixelSize(16);
  police.setBold(true);
  auto* l = new QLabel(QStringLiteral("0"), this);
  l->setObjectName(nom);
  l->setGeometry(zone);
  l->setFont(police);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  colorer(l, Qt::black, couleur);
  return l;
}

void TFormRecords::showEvent(QShowEvent* e) {
  // Filled before the base class handles the event, so the window opens with the current records.
  FormShow();
  QDialog::showEvent(e);
  // Done at each showing, so the window returns to the centre of the screen even if the player had
  // moved it.
  if (const QScreen* ecran = screen())
    move(ecran->availableGeometry().center() - frameGeometry().center() + pos());
}

void TFormRecords::FormShow() {
  const Scores& partie = records_.feuille_record();
  const Scores& combinaisons = records_.record_combinaison();
  // Sums are wide: the file may hold any int32.
  int64_t gauche = 0, droite = 0;
  for (int code = 0; code < NB_COMBINAISONS; ++code) {
    // Scores are stored by code but labels by name index: the score of code 6 goes to label 10.
    const size_t i = static_cast<size_t>(indiceNom(code));
    labelsPartie_[i]->setText(QString::number(partie[static_cast<size_t>(code)]));
    labelsCombinaison_[i]->setText(QString::number(combinaisons[static_cast<size_t>(code)]));
    (code <= TotalDes6 ? gauche : droite) += partie[static_cast<size_t>(code)];
  }
  labelsPartie_[NomTotalGauche]->setText(QString::number(gauche));
  // A left sum exactly equal to SEUIL_BONUS already earns the bonus.
  const int bonus = gauche >= SEUIL_BONUS ? BONUS : 0;
  labelsPartie_[NomBonus]->setText(QString::number(bonus));
  // gauche is 64 bits wide, so the addition is too, and extreme values from the file do not
  // overflow.
  labelsPartie_[NomCumulGauche]->setText(QString::number(gauche + bonus));
  labelsPartie_[NomCumulDroite]->setText(QString::number(droite));
  labelsPartie_[NomTotal]->setText(QString::number(gauche + bonus + droite));
}

}  // namespace quorb
