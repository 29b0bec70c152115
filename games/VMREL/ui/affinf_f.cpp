/*
 * Edits an OptionsAffichage through five report check boxes and three radio buttons for the
 * purchase mode. The constructor copies the given options into the widgets, which then hold the
 * only working state, and options() rebuilds a struct from them on request. The two closing
 * buttons only set the dialog's result, so a caller reads options() after an accept and drops it
 * after a reject.
 */
#include "ui/affinf_f.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/aide_contexte.h"

namespace vmrel {

namespace {

// Object name, then label. The row order must match valeurs in the constructor and the indexes in
// options(): row 2 is bilanParis in all three places, and moving it in one alone would tie the box
// to another option.
constexpr const char* BOITES[5][2] = {{"CheckBoxBilanCagnottes", "Bilan des cagnottes"},
                                      {"CheckBoxBilanLancers", "Bilan des lancers"},
                                      {"CheckBoxBilanParis", "Bilan des paris"},
                                      {"CheckBoxBilanTour", "Bilan du tour"},
                                      {"CheckBoxBilanJoueur", "Bilan du joueur"}};
// The index of a label is the value stored in modeDemandeAchat.
constexpr const char* MODES[3] = {"&Toujours", "À partir de la &deuxième moitié du jeu",
                                  "&Jamais (achat si crédit suffisant)"};

}  // namespace

TfrmPrmAffInfo::TfrmPrmAffInfo(const OptionsAffichage& options, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("frmPrmAffInfo"));
  setWindowTitle(QStringLiteral("Affichages des fenêtres d'informations"));
  auto* pile = new QVBoxLayout(this);
  const bool valeurs[5] = {options.bilanCagnottes, options.bilanLancers, options.bilanParis,
                           options.bilanTour, options.bilanJoueur};
  for (int i = 0; i < 5; ++i) {
    boites_[i] = new QCheckBox(QString::fromUtf8(BOITES[i][1]), this);
    boites_[i]->setObjectName(QString::fromLatin1(BOITES[i][0]));
    boites_[i]->setChecked(valeurs[i]);
    pile->addWidget(boites_[i]);
  }
  auto* groupe = new QGroupBox(QStringLiteral(" Demande d'achat case Lancer "), this);
  groupe->setObjectName(QStringLiteral("RadioGroupDmdAchat"));
  auto* colonne = new QVBoxLayout(groupe);
  for (int m = 0; m < 3; ++m) {
    // Sharing groupe as parent makes the radio buttons exclusive, so checking one clears the
    // others.
    modes_[m] = new QRadioButton(QString::fromUtf8(MODES[m]), groupe);
    modes_[m]->setObjectName(QStringLiteral("RadioMode%1").arg(m));
    colonne->addWidget(modes_[m]);
  }
  // An out-of-range mode, such as -1 or 3, falls back to 0. This keeps the index inside modes_ and
  // ensures that one button starts checked.
  const int mode =
      options.modeDemandeAchat >= 0 && options.modeDemandeAchat < 3 ? options.modeDemandeAchat : 0;
  modes_[mode]->setChecked(true);
  pile->addWidget(groupe);

  auto* boutons = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("&Vu && appliqué"), this);
  ok->setObjectName(QStringLiteral("ButtonOk"));
  ok->setToolTip(QStringLiteral("Appliquer les modifications (Entrée)"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
  annuler->setToolTip(QStringLiteral("Annuler les modifications (Echap)"));
  // Without this, Enter would cancel while this button has the focus instead of going to the
  // default button.
  annuler->setAutoDefault(false);
  connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
  boutons->addWidget(ok);
  boutons->addWidget(annuler);
  boutons->addWidget(creerBoutonAide(this, AideOptionsAffichage));
  pile->addLayout(boutons);

  auto* tous = new QAction(QStringLiteral("Afficher &tous les bilans"), this);
  tous->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  connect(tous, &QAction::triggered, this, [this] { AfficherTous(true); });
  addAction(tous);
  auto* aucun = new QAction(QStringLiteral("Afficher &aucun bilan"), this);
  aucun->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  connect(aucun, &QAction::triggered, this, [this] { AfficherTous(false); });
  addAction(aucun);
  // Called last so that the help item comes below the two actions above; it also turns the
  // window's action list into its popup menu.
  installerAideContextuelle(this, AideOptionsAffichage, QStringLiteral("Aide &contextuelle"));
}

// Looks a box up by its object name, the first column of BOITES, and returns null when none
// matches.
QCheckBox* TfrmPrmAffInfo::boite(const char* nom) const {
  return findChild<QCheckBox*>(QString::fromLatin1(nom));
}

void TfrmPrmAffInfo::AfficherTous(bool coches) {
  for (QCheckBox* b : boites_) b->setChecked(coches);
}

OptionsAffichage TfrmPrmAffInfo::options() const {
  OptionsAffichage o;
  o.bilanCagnottes = boites_[0]->isChecked();
  o.bilanLancers = boites_[1]->isChecked();
  o.bilanParis = boites_[2]->isChecked();
  o.bilanTour = boites_[3]->isChecked();
  o.bilanJoueur = boites_[4]->isChecked();
  // At most one button is checked, so the loop stores a single mode; with none checked the
  // struct's own default would stay.
  for (int m = 0; m < 3; ++m)
    if (modes_[m]->isChecked()) o.modeDemandeAchat = m;
  return o;
}

}  // namespace vmrel
