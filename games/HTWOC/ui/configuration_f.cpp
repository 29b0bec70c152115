// Set-up dialogs of the rules.
#include "ui/configuration_f.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/textes_ui.h"

namespace htwoc {

namespace {

void ajouterBoutons(QDialog* d, QBoxLayout* v, const TextesUi& tu) {
  auto* b = new QDialogButtonBox(d);
  b->addButton(tu.oc, QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("ok"));
  b->addButton(tu.anullar, QDialogButtonBox::RejectRole);
  QObject::connect(b, &QDialogButtonBox::accepted, d, &QDialog::accept);
  QObject::connect(b, &QDialogButtonBox::rejected, d, &QDialog::reject);
  v->addWidget(b);
}

bool occitan(const TextesUi& tu) { return tu.programme == QStringLiteral("HTWOC"); }

}  // namespace

TFormNomsCases::TFormNomsCases(QWidget* parent, const TextesUi& tu, const Plateau& plateau)
    : QDialog(parent) {
  setObjectName(QStringLiteral("RedefCases"));
  setWindowTitle(occitan(tu) ? QStringLiteral("Redefinicion dei noms de casas")
                             : QStringLiteral("Redéfinition des noms des cases"));
  auto* v = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  Plateau copie = plateau;
  for (int i = 0; i < NB_NOMS_REGLABLES; ++i) {
    auto* e = new QLineEdit(QString::fromStdString(nomReglable(copie, i)), this);
    e->setMaxLength(static_cast<int>(LONGUEUR_NOM_REGLABLE));
    e->setMinimumWidth(190);
    champs_[static_cast<size_t>(i)] = e;
    g->addWidget(e, i % 10, i / 10);
  }
  v->addLayout(g);
  ajouterBoutons(this, v, tu);
}

void TFormNomsCases::appliquer(Plateau& plateau) const {
  for (int i = 0; i < NB_NOMS_REGLABLES; ++i) {
    const std::string nom = nomNettoye(champs_[static_cast<size_t>(i)]->text().toStdString());
    if (!nom.empty()) nomReglable(plateau, i) = nom;
  }
}

TFormParcGratuit::TFormParcGratuit(QWidget* parent, const TextesUi& tu, int creditPG)
    : QDialog(parent), autresBits_(creditPG & ~7) {
  setObjectName(QStringLiteral("ParcGratuit"));
  setWindowTitle(tu.titreParcGratuit);
  auto* v = new QVBoxLayout(this);
  // Bit 0 prison bail, bit 2 tax squares, bit 1 card payments.
  const auto& textes = tu.originesParcGratuit;
  const std::array<int, 3> bits{1, 4, 2};
  for (size_t i = 0; i < 3; ++i) {
    cases_[i] = new QCheckBox(textes[i], this);
    cases_[i]->setChecked((creditPG & bits[i]) != 0);
    cases_[i]->setProperty("bit", bits[i]);
    v->addWidget(cases_[i]);
  }
  ajouterBoutons(this, v, tu);
}

int TFormParcGratuit::creditPG() const {
  int v = autresBits_;
  for (QCheckBox* c : cases_)
    if (c->isChecked()) v |= c->property("bit").toInt();
  return v;
}

TFormCoefficients::TFormCoefficients(QWidget* parent, const TextesUi& tu, const Options& options)
    : QDialog(parent) {
  setObjectName(QStringLiteral("CoefAV"));
  setWindowTitle(tu.titreCoefAV);
  auto* v = new QVBoxLayout(this);
  auto* tete = new QLabel(tu.teteCoefAV, this);
  tete->setWordWrap(true);
  v->addWidget(tete);
  const auto& lignes = tu.lignesCoefAV;
  auto* g = new QGridLayout;
  for (int c = 0; c < 5; ++c) {
    g->addWidget(new QLabel(lignes[static_cast<size_t>(c)], this), c, 0);
    for (int l = 0; l < 2; ++l) {
      auto* e = new QLineEdit(
          QString::number(1 + options.coefAV[static_cast<size_t>(l)][static_cast<size_t>(c)] / 10.0, 'f', 1),
          this);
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
