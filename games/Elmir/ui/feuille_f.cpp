// The match sheet, filled from the turn records when it is created.
#include "ui/feuille_f.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>

#include "engine/textes.h"

namespace elmir {

namespace {

// Builds a read-only table from the state of a game at the moment the dialog is constructed. The
// constructor fixes the columns and sizes, then remplir writes the rows as plain strings, so
// nothing refers to the game afterwards and later play does not show in an open sheet. Column 0
// holds the turn number, followed by three columns for each team. An unset position becomes an
// empty string, which lets the cells be joined without special cases.
QString texte(const position& p) {
  return p.aucune() ? QString() : QString::fromStdString(formaterPosition(p.col, p.ligne));
}

}  // namespace

TFormFeuilleDeMatch::TFormFeuilleDeMatch(const jeu& partie, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Feuille de match"));
  setToolTip(QStringLiteral("Feuille de match"));
  auto* colonne = new QVBoxLayout(this);
  grille_ = new QTableWidget(this);
  QFont petite = grille_->font();
  petite.setPointSize(8);
  grille_->setFont(petite);
  grille_->setColumnCount(7);
  grille_->verticalHeader()->hide();
  grille_->horizontalHeader()->hide();
  grille_->verticalHeader()->setDefaultSectionSize(18);
  grille_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grille_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grille_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grille_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Wide enough for seven placements, a move and a shot.
  const std::array<int, 7> largeurs{36, 150, 48, 28, 150, 48, 28};
  // The widths add up to 488; the total sizes the grid below.
  int total = 0;
  for (int i = 0; i < 7; ++i) {
    grille_->setColumnWidth(i, largeurs[static_cast<size_t>(i)]);
    total += largeurs[static_cast<size_t>(i)];
  }

  auto* entetes = new QHBoxLayout;
  entetes->setSpacing(0);
  // Skips the turn number column so that each team label, 150 + 48 + 28 = 226 wide, sits over its
  // own three columns.
  entetes->addSpacing(largeurs[0]);
  for (const char* equipe : {"Bleus", "Rouges"}) {
    auto* l = new QLabel(QString::fromUtf8(equipe), this);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Raised);
    l->setFixedWidth(largeurs[1] + largeurs[2] + largeurs[3]);
    entetes->addWidget(l);
  }
  entetes->addStretch();
  colonne->addLayout(entetes);
  colonne->addWidget(grille_);
  // There is no horizontal scroll bar, so the width must hold all columns plus the vertical bar
  // and both frame edges, or the last column would be cut.
  grille_->setFixedSize(total + grille_->verticalScrollBar()->sizeHint().width() + 2 * grille_->frameWidth(),
                        400);
  remplir(partie);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TFormFeuilleDeMatch::remplir(const jeu& partie) {
  // Bounds the table to NB_TOURS_MAX turns whatever the state holds; row 0 is added for the
  // titles.
  const int lignes = std::clamp(partie.nbTours, 0, NB_TOURS_MAX);
  grille_->setRowCount(lignes + 1);
  auto poser = [this](int r, int c, const QString& t, bool fixe = false) {
    auto* item = new QTableWidgetItem(t);
    if (fixe) item->setBackground(palette().button());
    // The table takes ownership of the item. The row and column must already exist, which is why
    // the counts are set first.
    grille_->setItem(r, c, item);
  };
  poser(0, 0, {}, true);
  const std::array<const char*, 3> titres{"Placement", "Dépl.", "Tir"};
  // Column 3 * t + 1 + i puts the second team's shot, t = 1 and i = 2, in column 6.
  for (int t = 0; t < 2; ++t)
    for (int i = 0; i < 3; ++i)
      poser(0, 3 * t + 1 + i, QString::fromUtf8(titres[static_cast<size_t>(i)]), true);
  for (int n = 1; n <= lignes; ++n) poser(n, 0, QStringLiteral("  %1").arg(n, 2, 10, QLatin1Char('0')), true);
  // Turns not yet reached keep only their number. In the current turn both teams are written, and
  // a team without entries gives empty cells.
  for (int n = 1; n <= std::min(partie.numTour, lignes); ++n) {
    for (int e = 0; e < 2; ++e) {
      const tour& t = partie.tourDe(n, e);
      QString placements;
      for (int k = 0; k < std::min<int>(partie.nbPions, NB_PLACEMENTS); ++k) {
        // The first unset placement ends the list, so placements count only as long as they are
        // filled in order.
        if (t.placements[static_cast<size_t>(k)].aucune()) break;
        placements += texte(t.placements[static_cast<size_t>(k)]);
      }
      QString deplacement = texte(t.depart);
      // The arrival is shown only when there is a departure.
      if (!t.depart.aucune()) deplacement += texte(t.arrivee);
      poser(n, 3 * e + 1, placements);
      poser(n, 3 * e + 2, deplacement);
      poser(n, 3 * e + 3, texte(t.tir));
    }
  }
}

}  // namespace elmir
