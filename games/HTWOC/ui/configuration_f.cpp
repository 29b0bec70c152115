// Set-up dialogs of the rules.
#include "ui/configuration_f.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <vector>

#include "engine/edition.h"
#include "ui/operations_f.h"

namespace htwoc {

namespace {

// OK, Cancel and Help; the board window connects Help to the dialog's help context.
void ajouterBoutons(QDialog* d, QBoxLayout* v, const TextesFenetres& tu) {
  auto* b = new QDialogButtonBox(d);
  b->addButton(tu.oc, QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("ok"));
  b->addButton(tu.anullar, QDialogButtonBox::RejectRole);
  auto* aide = new QPushButton(tu.ajuda, d);
  aide->setObjectName(QStringLiteral("aide"));
  // Keeps Enter from opening the help when this button has the focus.
  aide->setAutoDefault(false);
  aide->setProperty("aideLibre", true);
  b->addButton(aide, QDialogButtonBox::HelpRole);
  // OK only closes the dialog with an accepted result. The entries take effect when the caller
  // then uses appliquer or creditPG.
  QObject::connect(b, &QDialogButtonBox::accepted, d, &QDialog::accept);
  QObject::connect(b, &QDialogButtonBox::rejected, d, &QDialog::reject);
  v->addWidget(b);
}

}  // namespace

TFormNomsCases::TFormNomsCases(QWidget* parent, const TextesFenetres& tu, const Plateau& plateau)
    : QDialog(parent) {
  setObjectName(QStringLiteral("RedefCases"));
  setWindowTitle(tu.titreNomsCases);
  auto* v = new QVBoxLayout(this);
  // nomReglable gives access for writing too, as appliquer shows, so it cannot take the const
  // board; reading goes through a copy.
  Plateau copie = plateau;
  // Created in board order, so that Tab walks the names in that order whatever the layout.
  for (int i = 0; i < NB_NOMS_REGLABLES; ++i) {
    auto* e = new QLineEdit(QString::fromStdString(nomReglable(copie, i)), this);
    e->setMaxLength(static_cast<int>(LONGUEUR_NOM_REGLABLE));
    e->setMinimumWidth(190);
    e->setCursorPosition(0);  // a name longer than its box shows its beginning
    // The index in champs_ is the index nomReglable takes, and appliquer relies on it. The layout
    // below only decides where a field appears.
    champs_[static_cast<size_t>(i)] = e;
  }
  auto* taxes = new QLabel(tu.libelleTaxes, this);
  taxes->setObjectName(QStringLiteral("taxes"));
  taxes->setWordWrap(true);
  // The marks' column is as wide as the widest of the icons and the label's lines (cut after "/").
  int largeur = 36;
  // Splitting removes the slash, so it is added back before measuring, with 4 pixels to spare.
  for (const QString& morceau : taxes->text().split(QLatin1Char('/')))
    largeur = std::max(largeur, taxes->fontMetrics().horizontalAdvance(morceau + QLatin1Char('/')) + 4);
  // Each block of names beside what tells its group: the group's icon, or the label of the taxes.
  auto bloc = [largeur, this](QWidget* marque, const std::vector<int>& noms) {
    auto* h = new QHBoxLayout;
    // The same width in every block lines up the name fields down a column.
    marque->setFixedWidth(largeur);
    h->addWidget(marque, 0, Qt::AlignTop);
    auto* champs = new QVBoxLayout;
    champs->setSpacing(2);
    // The fields already belong to the dialog; this only places them.
    for (int i : noms) champs->addWidget(champs_[static_cast<size_t>(i)]);
    h->addLayout(champs);
    return h;
  };
  auto icone = [this, &plateau](const QString& nom, int caseJeu) {
    auto* l = new QLabel(this);
    l->setObjectName(nom);
    l->setPixmap(iconeGroupe(plateau, caseJeu));
    return l;
  };
  constexpr int NB_GROUPES_RUES = 8;
  // Indexed directly by group number from 1 to 8, hence the extra entry; entry 0 is not displayed.
  // The streets are added in rising order, so each group keeps board order. Field indices start at
  // 0 while caseDeRue counts streets from 1.
  std::array<std::vector<int>, NB_GROUPES_RUES + 1> rues;
  for (int i = 0; i < NB_RUES; ++i)
    rues[static_cast<size_t>(plateau.groupeRue(Plateau::caseDeRue(i + 1)))].push_back(i);
  auto groupe = [&](int g) {
    return bloc(icone(QStringLiteral("cgr%1").arg(g), Plateau::caseDeRue(Plateau::premiereRueDuGroupe(g))),
                rues[static_cast<size_t>(g)]);
  };
  // After the streets come four stations, two companies and two taxes. These offsets must agree
  // with the numbering of nomReglable, or a field would stand beside the wrong icon.
  const int premiereGare = NB_RUES, premiereCompagnie = NB_RUES + 4, premiereTaxe = NB_RUES + 6;
  // Three columns in board order; the companies and the taxes fill the shorter ones.
  const std::array<std::vector<QHBoxLayout*>, 3> colonnes = {
      std::vector<QHBoxLayout*>{
          groupe(1), groupe(2), groupe(3),
          bloc(icone(QStringLiteral("comp"), 12), {premiereCompagnie, premiereCompagnie + 1})},
      std::vector<QHBoxLayout*>{groupe(4), groupe(5), groupe(6)},
      std::vector<QHBoxLayout*>{groupe(7), groupe(8),
                                bloc(icone(QStringLiteral("gare"), 5),
                                     {premiereGare, premiereGare + 1, premiereGare + 2, premiereGare + 3}),
                                bloc(taxes, {premiereTaxe, premiereTaxe + 1})}};
  auto* h = new QHBoxLayout;
  h->setSpacing(14);
  for (const auto& colonne : colonnes) {
    auto* c = new QVBoxLayout;
    c->setSpacing(10);
    for (QHBoxLayout* b : colonne) c->addLayout(b);
    // Pushes the blocks to the top, so that columns of unequal height start level.
    c->addStretch();
    h->addLayout(c);
  }
  v->addLayout(h);
  ajouterBoutons(this, v, tu);
}

// Writes straight into the given board. A field left empty after cleaning keeps the name the board
// already has, so no square loses its name.
void TFormNomsCases::appliquer(Plateau& plateau) const {
  for (int i = 0; i < NB_NOMS_REGLABLES; ++i) {
    const std::string nom = nomNettoye(champs_[static_cast<size_t>(i)]->text().toStdString());
    if (!nom.empty()) nomReglable(plateau, i) = nom;
  }
}

// Bits above the three shown are set aside and given back by creditPG. With 13, autresBits_ is 8
// and the boxes for 1 and 4 are checked; accepting without a change returns 8 + 1 + 4 = 13.
TFormParcGratuit::TFormParcGratuit(QWidget* parent, const TextesFenetres& tu, int creditPG)
    : QDialog(parent), autresBits_(creditPG & ~7) {
  setObjectName(QStringLiteral("ParcGratuit"));
  setWindowTitle(tu.titreParcGratuit);
  auto* v = new QVBoxLayout(this);
  // Bit 0 prison bail, bit 2 tax squares, bit 1 card payments.
  const auto& textes = tu.originesParcGratuit;
  // In the order of the labels in textes, not in numeric order; the two must be changed together.
  const std::array<int, 3> bits{1, 4, 2};
  for (size_t i = 0; i < 3; ++i) {
    cases_[i] = new QCheckBox(textes[i], this);
    cases_[i]->setChecked((creditPG & bits[i]) != 0);
    // Each box carries its own bit, so creditPG does not depend on the order of the boxes.
    cases_[i]->setProperty("bit", bits[i]);
    v->addWidget(cases_[i]);
  }
  ajouterBoutons(this, v, tu);
}

int TFormParcGratuit::creditPG() const {
  // Starts without the three bits, so that an unchecked box clears its own.
  int v = autresBits_;
  for (QCheckBox* c : cases_)
    if (c->isChecked()) v |= c->property("bit").toInt();
  return v;
}

TFormCoefficients::TFormCoefficients(QWidget* parent, const TextesFenetres& tu, const Options& options)
    : QDialog(parent) {
  setObjectName(QStringLiteral("CoefAV"));
  setWindowTitle(tu.titreCoefAV);
  auto* v = new QVBoxLayout(this);
  auto* tete = new QLabel(tu.teteCoefAV, this);
  tete->setWordWrap(true);
  v->addWidget(tete);
  const auto& lignes = tu.lignesCoefAV;
  auto* g = new QGridLayout;
  // In coefAV and champs_ the first index is the column on screen and the second the row. A stored
  // 5 is shown as 1.5, and 0 as 1.0.
  for (int c = 0; c < 5; ++c) {
    g->addWidget(new QLabel(lignes[static_cast<size_t>(c)], this), c, 0);
    for (int l = 0; l < 2; ++l) {
      auto* e = new QLineEdit(
          QString::number(1 + options.coefAV[static_cast<size_t>(l)][static_cast<size_t>(c)] / 10.0, 'f', 1),
          this);
      // Five characters are just enough for 100.0, the upper limit appliquer accepts.
      e->setMaxLength(5);
      e->setFixedWidth(60);
      e->setEnabled(!(l == 0 && c == 0));  // a buyer who completes nothing has no entry
      champs_[static_cast<size_t>(l)][static_cast<size_t>(c)] = e;
      g->addWidget(e, c, 1 + l);
    }
  }
  v->addLayout(g);
  auto* pied = new QLabel(tu.piedCoefAV, this);
  pied->setWordWrap(true);
  v->addWidget(pied);
  ajouterBoutons(this, v, tu);
  setMinimumWidth(380);
}

// The disabled field is read like the others; as it shows the stored tenths exactly, a value in
// range is written back unchanged.
void TFormCoefficients::appliquer(Options& options) const {
  for (int l = 0; l < 2; ++l)
    for (int c = 0; c < 5; ++c) {
      bool bon = false;
      const double x =
          champs_[static_cast<size_t>(l)][static_cast<size_t>(c)]->text().replace(',', '.').toDouble(&bon);
      // Stored as tenths above 1; an unreadable or out-of-range entry keeps the coefficient.
      if (bon && x >= 1.0 && x <= 100.0)
        options.coefAV[static_cast<size_t>(l)][static_cast<size_t>(c)] =
            static_cast<int32_t>((x - 1.0) * 10.0 + 0.5);
    }
}

}  // namespace htwoc
