// The records window.
#include "ui/records_f.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/edition.h"

namespace htwoc {

namespace {

// The four rankings of each type, as positions in the file.
constexpr std::array<std::array<int, 4>, 3> RANGS_FICHIER{{{0, 3, 1, 2}, {4, 5, 8, 9}, {6, 7, 10, 11}}};

// Inverts RANG_FICHIER by linear search: the result is the category whose position in the file
// equals rangFichier. A position that matches nothing falls through to category 0, so the caller
// gets a valid index rather than an error.
int categorieDuRang(int rangFichier) {
  for (int c = 0; c < NB_CATEGORIES; ++c)
    if (Records::RANG_FICHIER[static_cast<size_t>(c)] == rangFichier) return c;
  return 0;
}

}  // namespace

// The records and the edition are held by reference and must outlive the window. The labels are
// created once, empty, and their pointers stored; switching type later only rewrites their text
// through remplir.
TFormRecords::TFormRecords(QWidget* parent, const TextesFenetres& tu, const Records& records,
                           const Edition& edition)
    : QDialog(parent), records_(records), edition_(edition) {
  setObjectName(QStringLiteral("Records"));
  setWindowTitle(tu.titreRecords);
  auto* v = new QVBoxLayout(this);
  auto* grille = new QGridLayout;
  for (int k = 0; k < 4; ++k) {
    auto* boite = new QGroupBox(this);
    boites_[static_cast<size_t>(k)] = boite;
    auto* g = new QGridLayout(boite);
    g->setVerticalSpacing(1);
    for (int p = 0; p < 10; ++p) {
      g->addWidget(new QLabel(QString::number(p + 1), boite), p, 0);
      auto* n = new QLabel(boite);
      n->setMinimumWidth(120);
      auto* val = new QLabel(boite);
      val->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      val->setMinimumWidth(70);
      g->addWidget(n, p, 1);
      g->addWidget(val, p, 2);
      noms_[static_cast<size_t>(k)][static_cast<size_t>(p)] = n;
      valeurs_[static_cast<size_t>(k)][static_cast<size_t>(p)] = val;
    }
    // Boxes run left to right, then down: k = 2 gives row 1, column 0.
    grille->addWidget(boite, k / 2, k % 2);
  }
  v->addLayout(grille);
  auto* bas = new QHBoxLayout;
  auto* groupe = new QGroupBox(tu.typeRecords, this);
  auto* h = new QHBoxLayout(groupe);
  const auto& libelles = tu.typesRecords;
  for (int t = 0; t < 3; ++t) {
    auto* r = new QRadioButton(libelles[static_cast<size_t>(t)], groupe);
    types_[static_cast<size_t>(t)] = r;
    h->addWidget(r);
    // clicked comes from a user's action and not from setChecked, so remplir can check the button
    // itself without being called again.
    connect(r, &QRadioButton::clicked, this, [this, t] { remplir(t); });
  }
  bas->addWidget(groupe, 1);
  auto* ok = new QPushButton(tu.oc, this);
  ok->setObjectName(QStringLiteral("ok"));
  ok->setDefault(true);
  bas->addWidget(ok, 0, Qt::AlignBottom);
  v->addLayout(bas);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  types_[0]->setChecked(true);
  // The setChecked above emits no clicked signal, so the first ranking has to be filled
  // explicitly.
  remplir(0);
  ok->setFocus();
}

// Maps type and box to a file position, then that position to a category, which supplies both the
// title and the ranking. For type 1 and box 2 the table gives position 8, and categorieDuRang(8)
// finds the category. The type is not range-checked and must be 0 to 2.
void TFormRecords::remplir(int type) {
  types_[static_cast<size_t>(type)]->setChecked(true);
  const Textes& t = edition_.textes;
  for (size_t k = 0; k < 4; ++k) {
    const int categorie = categorieDuRang(RANGS_FICHIER[static_cast<size_t>(type)][k]);
    boites_[k]->setTitle(QString::fromUtf8(t.categoriesRecords[static_cast<size_t>(categorie)]));
    const Classement& c = records_.classement(categorie);
    for (size_t p = 0; p < 10; ++p) {
      const Position& pos = c.positions[p];
      noms_[k][p]->setText(QString::fromStdString(pos.nom));
      // A row is blank only when the name is empty and the value is zero. A named player with zero
      // still shows "0", and a value without a name is shown too.
      valeurs_[k][p]->setText(pos.nom.empty() && pos.valeur == 0 ? QString() : QString::number(pos.valeur));
    }
  }
}

// Reads back what the last remplir put on screen, not the records themselves. Box must be 0 to 3,
// as for the two readers below, whose row is 0 to 9, counted from zero although the window numbers
// rows from 1.
QString TFormRecords::titreBoite(int boite) const { return boites_[static_cast<size_t>(boite)]->title(); }
QString TFormRecords::nom(int boite, int rang) const {
  return noms_[static_cast<size_t>(boite)][static_cast<size_t>(rang)]->text();
}
QString TFormRecords::valeur(int boite, int rang) const {
  return valeurs_[static_cast<size_t>(boite)][static_cast<size_t>(rang)]->text();
}

}  // namespace htwoc
