/*
 * Shows a player's credits and debits in a fixed table of four rows by two columns, with a total
 * under each column. The scope given to the constructor decides the object name, the help topic
 * and, at each filling, the title and which of the player's two sets of cells is read. The
 * constructor creates every cell once with a zero text; remplir only replaces texts and adds up
 * the totals, and montrer calls it before running the dialog.
 */
#include "ui/bilsolde_f.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/aide_contexte.h"
#include "ui/textes.h"

namespace vmrel {

namespace {

// Row header, credit and debit widths, used for the table and again for the totals below it so
// that the amounts line up.
constexpr int LARGEURS[3] = {128, 97, 97};
constexpr int HAUTEUR_LIGNE = 20;
// Row r here names row r of CATEGORIES, with the credit before the slash and the debit after it;
// the two tables must change together.
constexpr const char* LIGNES[4] = {"Fortunes/Chutes", "Cagnottes/Lancers", "Gains/Ach.Lancers",
                                   "Gains/Ach.Paris"};
// Category of each row, credit then debit.
constexpr int CATEGORIES[4][2] = {{FortuneEncaissee, ChutePayee},
                                  {PartCagnotte, DroitsLancerPayes},
                                  {DroitsLancerRecus, AchatLancer},
                                  {GainsParis, AchatParis}};

}  // namespace

// The scope is fixed for the dialog's life, so each scope needs its own instance.
TfrmBilanSolde::TfrmBilanSolde(PorteeSolde portee, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), portee_(portee) {
  const bool tour = portee == PorteeSolde::Tour;
  setObjectName(tour ? QStringLiteral("frmBilanTour") : QStringLiteral("frmBilanJoueur"));
  setWindowTitle(tour ? QStringLiteral("Bilan du tour") : QStringLiteral("Bilan global du joueur"));
  auto* pile = new QVBoxLayout(this);
  grille_ = new QTableWidget(4, 2, this);
  grille_->setObjectName(QStringLiteral("StringGrid"));
  grille_->setHorizontalHeaderLabels({QStringLiteral("Crédit"), QStringLiteral("Débit")});
  QStringList lignes;
  for (const char* l : LIGNES) lignes << QString::fromUtf8(l);
  grille_->setVerticalHeaderLabels(lignes);
  grille_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grille_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grille_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grille_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grille_->verticalHeader()->setFixedWidth(LARGEURS[0]);
  grille_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grille_->verticalHeader()->setDefaultSectionSize(HAUTEUR_LIGNE);
  grille_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grille_->horizontalHeader()->setFixedHeight(HAUTEUR_LIGNE + 2);
  grille_->setColumnWidth(0, LARGEURS[1]);
  grille_->setColumnWidth(1, LARGEURS[2]);
  // Four rows fit exactly, which is why both scroll bars are off: the width is 128 + 97 + 97 = 322
  // pixels and the height 22 + 4 x 20 = 102, each plus the frame on both sides.
  grille_->setFixedSize(LARGEURS[0] + LARGEURS[1] + LARGEURS[2] + 2 * grille_->frameWidth(),
                        HAUTEUR_LIGNE + 2 + 4 * HAUTEUR_LIGNE + 2 * grille_->frameWidth());
  // remplir writes through item(r, c) without a test, and Qt returns null for a cell that never
  // got an item, so all eight are created here.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 2; ++c) {
      auto* item = new QTableWidgetItem(QStringLiteral("0,00"));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grille_->setItem(r, c, item);
    }
  pile->addWidget(grille_);

  auto* totaux = new QGridLayout;
  // The minimum widths repeat the table's columns, with the caption under the row headers.
  totaux->setColumnMinimumWidth(0, LARGEURS[0]);
  totaux->setColumnMinimumWidth(1, LARGEURS[1]);
  totaux->setColumnMinimumWidth(2, LARGEURS[2]);
  totaux->addWidget(new QLabel(QStringLiteral("Totaux :"), this), 0, 0);
  credits_ = new QLabel(QStringLiteral("0,00"), this);
  credits_->setObjectName(QStringLiteral("LabelTotalCredits"));
  debits_ = new QLabel(QStringLiteral("0,00"), this);
  debits_->setObjectName(QStringLiteral("LabelTotalDebits"));
  credits_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  debits_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  totaux->addWidget(credits_, 0, 1);
  totaux->addWidget(debits_, 0, 2);
  pile->addLayout(totaux);

  auto* boutons = new QHBoxLayout;
  boutons->addStretch();
  auto* vu = new QPushButton(QStringLiteral("&Vu"), this);
  vu->setObjectName(QStringLiteral("ButtonVu"));
  vu->setToolTip(QStringLiteral("Continuer (Entrée)"));
  vu->setDefault(true);
  connect(vu, &QPushButton::clicked, this, &QDialog::accept);
  boutons->addWidget(vu);
  // The same topic serves the help button and the contextual help.
  const int aide = tour ? AideBilanTour : AideBilanJoueur;
  boutons->addWidget(creerBoutonAide(this, aide));
  pile->addLayout(boutons);
  installerAideContextuelle(this, aide);
}

// Reads `joueur` only during the call and keeps no reference to it; later changes to the player
// show after another call.
void TfrmBilanSolde::remplir(const FicheJoueur& joueur, int tour) {
  const QString nom = QString::fromStdString(joueur.nom);
  // The two-string form of arg fills both places in one pass, so a player's name containing %1 or
  // %2 is left as typed. It takes strings only, hence QString::number.
  setWindowTitle(portee_ == PorteeSolde::Tour
                     ? QStringLiteral("Bilan du tour n°%1 pour %2").arg(QString::number(tour), nom)
                     : QStringLiteral("Bilan global de %1 au tour n°%2").arg(nom, QString::number(tour)));
  // The turn and the whole game share one cell layout, so the loop below serves both.
  const auto& cellules = portee_ == PorteeSolde::Tour ? joueur.cellulesTour : joueur.cellulesCumul;
  score totaux[2];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 2; ++c) {
      // The category gives the cell through CelluleBilan. Row 1, column 1, for instance, is
      // DroitsLancerPayes, shown as the debit of "Cagnottes/Lancers".
      const score& m = cellules[CelluleBilan[CATEGORIES[r][c]]];
      grille_->item(r, c)->setText(texteMontantAligne(m));
      // Column 0 adds to the credits and column 1 to the debits, so each total is the sum of the
      // four amounts above it.
      AjouterMontant(totaux[c], m);
    }
  credits_->setText(texteMontantAligne(totaux[0]));
  debits_->setText(texteMontantAligne(totaux[1]));
}

// Filling comes first because exec blocks until the dialog is closed.
void TfrmBilanSolde::montrer(const FicheJoueur& joueur, int tour) {
  remplir(joueur, tour);
  exec();
}

// Returns the displayed text, which is "0,00" until the first remplir.
QString TfrmBilanSolde::totalCredits() const { return credits_->text(); }
QString TfrmBilanSolde::totalDebits() const { return debits_->text(); }

}  // namespace vmrel
