// The property dialogs.
#include "ui/operations_f.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/textes_ui.h"

namespace htwoc {

QString descriptionCase(const Partie& partie, int caseJeu) {
  const TextesUi& tu = textesUi(partie.edition());
  const Parcours& c = partie.plateau()[caseJeu];
  QStringList l;
  l << QString::fromStdString(partie.plateau().nomCase(caseJeu));
  const QString proprio = c.proprietaire == 0 ? QString::fromUtf8(partie.t().banque)
                                              : QString::fromStdString(partie.joueur(c.proprietaire - 1).nom);
  l << tu.proprietari.arg(proprio);
  l << tu.prixCase.arg(c.prix);
  if (c.proprietaire != 0) {
    const int des = partie.plateau().de1 + partie.plateau().de2;
    l << tu.loyer.arg(partie.plateau().Loyer(caseJeu, des > 0 ? des : 7));
  }
  if (c.genre == Genre::Rue) l << tu.construccions.arg(c.constructions);
  if (c.hypotheque) l << tu.hipotecada;
  return l.join(QLatin1Char('\n'));
}

TFormInfoPrp::TFormInfoPrp(QWidget* parent, const TextesUi& tu, const Partie& partie, int caseJeu,
                           const QString& titre, int fermeture)
    : QDialog(parent) {
  setObjectName(QStringLiteral("InfoPrp"));
  setWindowTitle(titre);
  auto* v = new QVBoxLayout(this);
  auto* t = new QLabel(descriptionCase(partie, caseJeu), this);
  t->setObjectName(QStringLiteral("texte"));
  t->setMinimumWidth(240);
  v->addWidget(t);
  auto* h = new QHBoxLayout;
  auto* avant = new QPushButton(QStringLiteral("&<"), this);
  auto* apres = new QPushButton(QStringLiteral("&>"), this);
  avant->setObjectName(QStringLiteral("avant"));
  apres->setObjectName(QStringLiteral("apres"));
  auto* ok = new QPushButton(tu.oc, this);
  ok->setObjectName(QStringLiteral("ok"));
  ok->setDefault(true);
  h->addWidget(avant);
  h->addWidget(apres);
  h->addStretch();
  h->addWidget(ok);
  v->addLayout(h);
  // In consultation the arrows walk the properties of the board.
  avant->setVisible(fermeture < 0);
  apres->setVisible(fermeture < 0);
  auto aller = [this, &partie, t](int sens) {
    do caseJeu_ = (caseJeu_ + sens + NB_CASES) % NB_CASES;
    while (!partie.plateau()[caseJeu_].achetable());
    t->setText(descriptionCase(partie, caseJeu_));
  };
  caseJeu_ = caseJeu;
  connect(avant, &QPushButton::clicked, this, [aller] { aller(-1); });
  connect(apres, &QPushButton::clicked, this, [aller] { aller(+1); });
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  if (fermeture >= 0) QTimer::singleShot(fermeture, this, &QDialog::accept);
}

TFormOperations::TFormOperations(QWidget* parent, const TextesUi& tu, Partie& partie, int joueur, Genre genre,
                                 std::function<void()> enregistrer,
                                 std::function<int(int, const std::string&)> prix)
    : QDialog(parent), tu_(tu), partie_(partie), joueur_(joueur), genre_(genre), prix_(std::move(prix)) {
  setObjectName(genre == Genre::FinDeTour     ? QStringLiteral("OpAchats")
                : genre == Genre::Liquidation ? QStringLiteral("OpLiq")
                                              : QStringLiteral("OpAchAPart"));
  const QString titre = genre == Genre::FinDeTour     ? tu.titreOperations
                        : genre == Genre::Liquidation ? tu.titreLiquidation
                                                      : tu.titreAchats;
  setWindowTitle(QStringLiteral("%1 - %2").arg(titre, QString::fromStdString(partie.joueur(joueur).nom)));
  auto* v = new QVBoxLayout(this);
  especes_ = new QLabel(this);
  v->addWidget(especes_);
  liste_ = new QListWidget(this);
  liste_->setMinimumSize(330, 200);
  v->addWidget(liste_);
  auto* h = new QHBoxLayout;
  auto ajouter = [&](const QString& texte, Partie::ModeOperation mode) {
    auto* b = new QPushButton(texte, this);
    b->setAutoDefault(false);
    h->addWidget(b);
    boutons_.emplace_back(b, mode);
    connect(b, &QPushButton::clicked, this, [this, mode] { agir(mode); });
  };
  using M = Partie::ModeOperation;
  auto* bas = new QHBoxLayout;
  if (genre == Genre::FinDeTour) {
    ajouter(tu.bastir, M::Construction);
    ajouter(tu.levar, M::LeveeHypotheque);
    ajouter(tu.hipotecar, M::Hypotheque);
    ajouter(tu.vendreCons, M::VenteConstruction);
    auto* svg = new QPushButton(tu.enregistrarPartida, this);
    svg->setAutoDefault(false);
    bas->addWidget(svg);
    connect(svg, &QPushButton::clicked, this, [enregistrer] {
      if (enregistrer) enregistrer();
    });
    auto* stop = new QPushButton(tu.interrompre, this);
    stop->setObjectName(QStringLiteral("interrompre"));
    stop->setAutoDefault(false);
    bas->addWidget(stop);
    connect(stop, &QPushButton::clicked, this, [this] {
      interrompu_ = true;
      accept();
    });
  } else if (genre == Genre::Liquidation) {
    ajouter(tu.hipotecar, M::Hypotheque);
    ajouter(tu.vendreCons, M::VenteConstruction);
    ajouter(tu.liquidar, M::Liquidation);
  } else {
    auto* b = new QPushButton(tu.crompar, this);
    b->setObjectName(QStringLiteral("crompar"));
    b->setAutoDefault(false);
    h->addWidget(b);
    connect(b, &QPushButton::clicked, this, &TFormOperations::acheter);
  }
  v->addLayout(h);
  bas->addStretch();
  auto* fin = new QPushButton(genre == Genre::FinDeTour ? tu.finTorn : tu.oc, this);
  fin->setObjectName(QStringLiteral("fin"));
  fin->setDefault(true);
  bas->addWidget(fin);
  connect(fin, &QPushButton::clicked, this, [this] {
    termine_ = true;
    accept();
  });
  v->addLayout(bas);
  connect(liste_, &QListWidget::currentRowChanged, this, &TFormOperations::majBoutons);
  remplir();
}

void TFormOperations::remplir() {
  const int ligne = liste_->currentRow();
  liste_->clear();
  const Plateau& P = partie_.plateau();
  for (int c = 0; c < NB_CASES; ++c) {
    const Parcours& p = P[c];
    if (!p.achetable()) continue;
    const bool aLui = p.proprietaire == joueur_ + 1;
    const bool autre = p.proprietaire != 0 && !aLui && !partie_.joueur(p.proprietaire - 1).enFaillite;
    if (genre_ == Genre::Achats ? !autre : !aLui) continue;
    QString texte = QString::fromStdString(P.nomCase(c));
    if (genre_ == Genre::Achats)
      texte += QStringLiteral(" (%1)").arg(QString::fromStdString(partie_.joueur(p.proprietaire - 1).nom));
    if (p.constructions > 0)
      texte += QStringLiteral(" [%1]").arg(p.constructions == HOTEL ? QStringLiteral("H")
                                                                    : QString::number(p.constructions));
    if (p.hypotheque) texte += QStringLiteral(" - ") + tu_.hipotecada;
    auto* item = new QListWidgetItem(texte, liste_);
    item->setData(Qt::UserRole, c);
  }
  if (liste_->count() > 0) liste_->setCurrentRow(std::clamp(ligne, 0, liste_->count() - 1));
  especes_->setText(QStringLiteral("F %1").arg(partie_.joueur(joueur_).especes));
  majBoutons();
}

int TFormOperations::caseDeLigne(int ligne) const {
  const QListWidgetItem* item = liste_->item(ligne);
  return item ? item->data(Qt::UserRole).toInt() : -1;
}

int TFormOperations::caseChoisie() const { return caseDeLigne(liste_->currentRow()); }

void TFormOperations::majBoutons() {
  const int c = caseChoisie();
  for (auto& [b, mode] : boutons_) b->setEnabled(c >= 0 && partie_.operationPossible(mode, c, joueur_));
}

void TFormOperations::agir(Partie::ModeOperation mode) {
  const int c = caseChoisie();
  if (c < 0) return;
  using M = Partie::ModeOperation;
  switch (mode) {
    case M::Construction:
      partie_.construire(c, joueur_);
      break;
    case M::LeveeHypotheque:
      partie_.leverHypotheque(c, joueur_);
      break;
    case M::Hypotheque:
      partie_.hypothequer(c, joueur_);
      break;
    case M::VenteConstruction:
      partie_.vendreConstruction(c, joueur_);
      break;
    case M::Liquidation:
      partie_.liquiderPropriete(c, joueur_);
      break;
    default:
      break;
  }
  remplir();
  if (parentWidget()) parentWidget()->update();
}

void TFormOperations::acheter() {
  const int c = caseChoisie();
  if (c < 0 || !prix_) return;
  const int prix = prix_(partie_.plateau()[c].prix, partie_.plateau().nomCase(c));
  if (prix > 0) partie_.acheterPropriete(joueur_, c, prix);
  remplir();
  if (parentWidget()) parentWidget()->update();
}

}  // namespace htwoc
