// The balance sheet.
#include "ui/bilan_f.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/edition.h"

namespace htwoc {

namespace {

// The index of a line is its meaning: comptes, estDebit, the labels of the edition and the
// headings of the grid all rely on the same order, so a line cannot be moved in one place alone.
struct Comptes {
  std::array<int64_t, TFormBilan::NB_LIGNES> v{};
};

// Wealth, cash, four credits, four debits, four totals, the balance.
Comptes comptes(const Partie& partie, int j) {
  const Joueur& J = partie.joueur(j);
  Comptes c;
  // Held in 64 bits, so that adding the cash to it is also done in 64 bits.
  const int64_t nat = nature(J, partie.plateau());
  c.v = {J.especes + nat,
         J.especes,
         J.loyersRecus,
         J.cartesRecues,
         J.cagnotteRecue,
         J.salairesRecus,
         J.loyersPayes,
         J.cartesPayees,
         J.cautionsPayees,
         J.taxesPayees,
         J.loyersRecus - J.loyersPayes,
         J.cartesRecues - J.cartesPayees,
         J.cagnotteRecue - J.cautionsPayees,
         J.salairesRecus - J.taxesPayees,
         0};
  // Filled last because it sums the four totals: 300, -50, 0 and 200 give 450.
  c.v[14] = c.v[10] + c.v[11] + c.v[12] + c.v[13];
  return c;
}

bool estDebit(int ligne) { return ligne >= 6 && ligne <= 9; }

}  // namespace

TFormBilan::TFormBilan(QWidget* parent, const Partie& partie, int joueur)
    : QDialog(parent), partie_(partie), joueur_(joueur) {
  setObjectName(QStringLiteral("Bilan"));
  const TextesFenetres& tu = partie.edition().fenetres;
  const auto& libelles = tu.bilanLibelles;
  const auto& groupes = tu.bilanGroupes;
  auto* v = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  int rangee = 0;
  for (int l = 0; l < NB_LIGNES; ++l) {
    if (l == 2 || l == 6 || l == 10) {
      auto* titre =
          new QLabel(QStringLiteral("<b>%1</b>").arg(groupes[static_cast<size_t>((l - 2) / 4)]), this);
      g->addWidget(titre, rangee++, 0, 1, 3);
    }
    g->addWidget(new QLabel(libelles[static_cast<size_t>(l)], this), rangee, 0);
    valeurs_[static_cast<size_t>(l)] = new QLabel(this);
    valeurs_[static_cast<size_t>(l)]->setAlignment(Qt::AlignRight);
    valeurs_[static_cast<size_t>(l)]->setMinimumWidth(80);
    places_[static_cast<size_t>(l)] = new QLabel(this);
    places_[static_cast<size_t>(l)]->setAlignment(Qt::AlignRight);
    g->addWidget(valeurs_[static_cast<size_t>(l)], rangee, 1);
    g->addWidget(places_[static_cast<size_t>(l)], rangee, 2);
    ++rangee;
  }
  v->addLayout(g);
  auto* h = new QHBoxLayout;
  auto* avant = new QPushButton(QStringLiteral("&<"), this);
  auto* apres = new QPushButton(QStringLiteral("&>"), this);
  auto* ok = new QPushButton(tu.oc, this);
  ok->setObjectName(QStringLiteral("ok"));
  ok->setDefault(true);
  h->addWidget(avant);
  h->addWidget(apres);
  h->addStretch();
  h->addWidget(ok);
  v->addLayout(h);
  const int n = partie.etat().nbJoueurs;
  // Adding n before the modulo keeps the operand from going negative: with 4 players, 0 leads to
  // (0 + 4 - 1) % 4 = 3.
  connect(avant, &QPushButton::clicked, this, [this, n] { remplir((joueur_ + n - 1) % n); });
  connect(apres, &QPushButton::clicked, this, [this, n] { remplir((joueur_ + 1) % n); });
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // Must come after the loop above, since it writes into the labels created there.
  remplir(joueur);
}

// Recomputes everything from the game on each call, so calling it again with the same player
// refreshes the figures.
void TFormBilan::remplir(int joueur) {
  joueur_ = joueur;
  const Joueur& J = partie_.joueur(joueur);
  const TextesFenetres& tu = partie_.edition().fenetres;
  QString titre = tu.bilanTitre + QString::fromStdString(J.nom);
  if (J.automate) titre += QStringLiteral(" (%1)").arg(tu.automata);
  titre += QString::fromUtf8(tu.bilanTour).arg(J.tours + 1);
  setWindowTitle(titre);
  const Comptes lui = comptes(partie_, joueur);
  const int n = partie_.etat().nbJoueurs;
  for (int l = 0; l < NB_LIGNES; ++l) {
    // The place is one plus the number of players strictly better, so equals share it: 500, 500
    // and 300 give 1, 1 and 3.
    int place = 1;
    for (int o = 0; o < n; ++o) {
      if (o == joueur) continue;
      const int64_t autre = comptes(partie_, o).v[static_cast<size_t>(l)];
      // For a debit the smaller amount is the better one.
      if (estDebit(l) ? autre < lui.v[static_cast<size_t>(l)] : autre > lui.v[static_cast<size_t>(l)])
        ++place;
    }
    QString texte =
        QString::number(estDebit(l) ? -lui.v[static_cast<size_t>(l)] : lui.v[static_cast<size_t>(l)]);
    // Only the text of wealth and cash is replaced for a bankrupt player; his place is still
    // shown.
    if (J.enFaillite && l < 2) texte = partie_.edition().fenetres.falhida;
    valeurs_[static_cast<size_t>(l)]->setText(texte);
    places_[static_cast<size_t>(l)]->setText(QString::number(place));
  }
}

// Expects a line from 0 to NB_LIGNES - 1; the index is not checked.
QString TFormBilan::valeur(int ligne) const { return valeurs_[static_cast<size_t>(ligne)]->text(); }
QString TFormBilan::place(int ligne) const { return places_[static_cast<size_t>(ligne)]->text(); }

}  // namespace htwoc
