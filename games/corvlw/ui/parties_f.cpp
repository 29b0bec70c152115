// The saved-games window.
#include "ui/parties_f.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/format.h"
#include "engine/registre_corvale.h"
#include "qt/messages.h"

namespace corvlw {

// Lists one player's saved games and deletes one game, one player's games or all of them. Choosing
// a player fills the table through afficher_parties. The radio buttons only note a deletion;
// appliquer carries it out, reports a failure and goes back to the choice that deletes nothing.
// The table is the link back to the stored games: cleChoisie reads the key from the first cell of
// the current row. preparer reloads the players and clears a pending choice for a new showing.
TfrmParties::TfrmParties(Parties& parties, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), parties_(parties) {
  setObjectName(QStringLiteral("frmParties"));
  setWindowTitle(QStringLiteral("Parties"));
  auto* joueur = new QLabel(QStringLiteral("&Joueur :"), this);
  ComboBoxNom = new QComboBox(this);
  ComboBoxNom->setObjectName(QStringLiteral("ComboBoxNom"));
  QFont gras = ComboBoxNom->font();
  gras.setBold(true);
  ComboBoxNom->setFont(gras);
  ComboBoxNom->setMinimumWidth(220);
  joueur->setBuddy(ComboBoxNom);
  StringGridParties = new QTableWidget(10, 5, this);
  StringGridParties->setObjectName(QStringLiteral("StringGridParties"));
  StringGridParties->setHorizontalHeaderLabels({QStringLiteral("N°"), QStringLiteral("Série"),
                                                QStringLiteral("Niv"), QStringLiteral("Score"),
                                                QStringLiteral("Date et heure")});
  StringGridParties->verticalHeader()->hide();
  StringGridParties->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGridParties->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGridParties->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QFont fixe(QStringLiteral("Courier New"));
  fixe.setStyleHint(QFont::Monospace);
  StringGridParties->setFont(fixe);
  const int largeurs[] = {34, 130, 34, 60, 130};
  for (int i = 0; i < 5; ++i) StringGridParties->setColumnWidth(i, largeurs[i]);
  StringGridParties->verticalHeader()->setDefaultSectionSize(20);
  StringGridParties->setMinimumSize(410, 240);
  StringGridParties->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGridParties->horizontalHeader()->setStretchLastSection(true);
  // A double click acts like the default button, so it also carries out a pending deletion before
  // accepting. With the first radio button checked nothing is deleted, and the selected row stays
  // for the caller to read.
  connect(StringGridParties, &QTableWidget::cellDoubleClicked, this, [this] {
    appliquer();
    accept();
  });
  auto* groupe = new QGroupBox(QStringLiteral(" Supprimer... "), this);
  auto* colonne = new QVBoxLayout(groupe);
  RadioGroupTypeSuppression = new QButtonGroup(this);
  const QString choix[] = {QStringLiteral("Aucune partie sauvegardée"),
                           QStringLiteral("La partie sauvegardée sélectionnée"),
                           QStringLiteral("Toutes les parties sauvegardées du joueur courant"),
                           QStringLiteral("Toutes les parties sauvegardées de tous les joueurs")};
  for (int i = 0; i < 4; ++i) {
    auto* r = new QRadioButton(choix[i], groupe);
    r->setObjectName(QStringLiteral("RadioSuppression%1").arg(i));
    RadioGroupTypeSuppression->addButton(r, i);
    colonne->addWidget(r);
  }
  ButtonOk = new QPushButton(QStringLiteral("&Vu && appliqué"), this);
  ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
  ButtonOk->setDefault(true);
  ButtonAppliquer = new QPushButton(QStringLiteral("Appli&quer"), this);
  ButtonAppliquer->setObjectName(QStringLiteral("ButtonAppliquer"));
  ButtonAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
  ButtonAnnuler->setObjectName(QStringLiteral("ButtonAnnuler"));
  connect(ButtonOk, &QPushButton::clicked, this, [this] {
    appliquer();
    accept();
  });
  connect(ButtonAppliquer, &QPushButton::clicked, this, &TfrmParties::appliquer);
  connect(ButtonAnnuler, &QPushButton::clicked, this, &QDialog::reject);
  // Ids follow the order of choix, and 0 means no deletion, so there is nothing to apply or
  // abandon. setChecked does not emit idClicked; code that calls it must set the two buttons
  // itself, as preparer and appliquer do.
  connect(RadioGroupTypeSuppression, &QButtonGroup::idClicked, this, [this](int id) {
    ButtonAppliquer->setEnabled(id != 0);
    ButtonAnnuler->setEnabled(id != 0);
  });
  connect(ComboBoxNom, &QComboBox::currentIndexChanged, this, &TfrmParties::afficher_parties);
  auto* haut = new QHBoxLayout;
  haut->addWidget(joueur);
  haut->addWidget(ComboBoxNom, 1);
  auto* boutons = new QHBoxLayout;
  boutons->addStretch();
  boutons->addWidget(ButtonOk);
  boutons->addWidget(ButtonAppliquer);
  boutons->addWidget(ButtonAnnuler);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(haut);
  principal->addWidget(StringGridParties);
  principal->addWidget(groupe);
  principal->addLayout(boutons);
}

void TfrmParties::preparer(const QString& joueur) {
  RadioGroupTypeSuppression->button(0)->setChecked(true);
  ButtonAppliquer->setEnabled(false);
  ButtonAnnuler->setEnabled(false);
  remplirJoueurs(joueur);
  ComboBoxNom->setFocus();
}

void TfrmParties::remplirJoueurs(const QString& joueur) {
  // Refilling the box changes its index, for instance from -1 to 0 at the first addItem, and each
  // change would load a player's games. Signals stay blocked and the table is filled once at the
  // end.
  const QSignalBlocker bloque(ComboBoxNom);
  ComboBoxNom->clear();
  for (const std::string& j : parties_.joueurs()) ComboBoxNom->addItem(QString::fromStdString(j));
  // findText gives -1 for a name that is not listed; the box then shows no player and
  // afficher_parties leaves ten blank rows.
  ComboBoxNom->setCurrentIndex(ComboBoxNom->findText(joueur));
  afficher_parties();
}

QString TfrmParties::joueurChoisi() const { return ComboBoxNom->currentText(); }

QString TfrmParties::cleChoisie() const {
  const int rang = StringGridParties->currentRow();
  // Rows that only pad the table have no item, so a selection there gives an empty key.
  const QTableWidgetItem* item = rang >= 0 ? StringGridParties->item(rang, 0) : nullptr;
  return item ? item->text() : QString();
}

void TfrmParties::afficher_parties() {
  StringGridParties->clearContents();
  StringGridParties->setRowCount(10);
  const QString joueur = joueurChoisi();
  if (joueur.isEmpty()) return;
  const auto liste = parties_.lister(joueur.toStdString());
  // At least ten rows are kept: 3 games leave 7 blank rows, 12 games make 12 rows.
  StringGridParties->setRowCount(std::max(10, static_cast<int>(liste.size())));
  int rang = 0;
  for (const PartieSauvee& p : liste) {
    const QString cellules[] = {QString::fromStdString(p.cle), QString::fromStdString(p.serie),
                                QString::fromStdString(commun::formater("%03d", {p.niveau})),
                                QString::fromStdString(commun::formater("%06d", {p.score})),
                                QString::fromStdString(texteDate(p.date))};
    // The table owns the items it is given. Column 0 must hold the key unchanged, because a
    // deletion uses its text.
    for (int c = 0; c < 5; ++c) StringGridParties->setItem(rang, c, new QTableWidgetItem(cellules[c]));
    ++rang;
  }
  if (!liste.empty()) StringGridParties->selectRow(0);
}

void TfrmParties::appliquer() {
  ButtonAppliquer->setEnabled(false);
  ButtonAnnuler->setEnabled(false);
  const std::string joueur = joueurChoisi().toStdString();
  commun::Resultat r;
  switch (RadioGroupTypeSuppression->checkedId()) {
    case 1:
      // The key is read before the refresh, which clears the cells it comes from and selects the
      // first row.
      r = parties_.supprimerChoisie(joueur, cleChoisie().toStdString());
      afficher_parties();
      break;
    case 2:
      r = parties_.supprimerJoueur(joueur);
      remplirJoueurs({});
      break;
    case 3:
      r = parties_.supprimerToutes();
      remplirJoueurs({});
      break;
    default:
      break;
  }
  if (!r) commun::signalerErreur(this, QString::fromStdString(r.erreur()));
  RadioGroupTypeSuppression->button(0)->setChecked(true);
}

}  // namespace corvlw
