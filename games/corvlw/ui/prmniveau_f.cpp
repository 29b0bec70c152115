// The level-parameters dialog.
#include "ui/prmniveau_f.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/editeur.h"

namespace corvlw {

namespace {

// Builds the dialog that edits a level's parameters and turns its controls back into a
// ParametresNiveau. preparer fills the controls from a level before the dialog is shown; once it
// is accepted, valeurs, serie and bordureDemandee read them. The level itself is never written
// here, so applying the values is up to the caller. The number of beasts to block is kept within
// the number of slots by a signal between the two spin boxes. In creerSpin the range is set before
// the value, because a new QSpinBox stops at 99 and would cut 500 down to that.
QSpinBox* creerSpin(QWidget* parent, const char* nom, int minimum, int maximum, int pas, int valeur) {
  auto* s = new QSpinBox(parent);
  s->setObjectName(QLatin1String(nom));
  s->setRange(minimum, maximum);
  s->setSingleStep(pas);
  s->setValue(valeur);
  s->setMinimumWidth(90);
  return s;
}

}  // namespace

TfrmPrmNiveau::TfrmPrmNiveau(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmPrmNiveau"));
  setWindowTitle(QStringLiteral("Paramètres du niveau"));
  auto* formulaire = new QFormLayout;
  EditNomSerie = new QLineEdit(this);
  EditNomSerie->setObjectName(QStringLiteral("EditNomSerie"));
  // The ranges also clamp what preparer loads: a turn period of 30 would show, and come back, as
  // 50. The steps bind only the arrows, so 75 can still be typed.
  CSpinEditNumNiv = creerSpin(this, "CSpinEditNumNiv", 0, 999, 1, 0);
  CSpinEditNbMaxBetes = creerSpin(this, "CSpinEditNbMaxBetes", 1, 100, 1, 10);
  CSpinEditNbMaxBetes->setToolTip(
      QStringLiteral("Vous ne pouvez changer le nombre maximal de bêtes que si aucune n'a été placée"));
  LabelNbCrtBetes = new QLabel(QStringLiteral("0"), this);
  LabelNbCrtBetes->setObjectName(QStringLiteral("LabelNbCrtBetes"));
  CSpinEditDelai = creerSpin(this, "CSpinEditDelai", 50, 1000, 50, 500);
  CSpinEditNbMaxTours = creerSpin(this, "CSpinEditNbMaxTours", 100, 9999, 100, 1000);
  CSpinEditBarre = creerSpin(this, "CSpinEditBarre", 0, 999900, 100, 0);
  CSpinEditNbBetesAImmobiliser = creerSpin(this, "CSpinEditNbBetesAImmobiliser", 0, 99, 1, 10);
  CSpinEditEffet = creerSpin(this, "CSpinEditEffet", 0, 500, 1, 5);
  CheckBoxBordure = new QCheckBox(QStringLiteral("Ajouter une bordure de murs"), this);
  CheckBoxBordure->setObjectName(QStringLiteral("CheckBoxBordure"));
  CheckBoxBordure->setEnabled(false);
  formulaire->addRow(QStringLiteral("Nom de la &série :"), EditNomSerie);
  formulaire->addRow(QStringLiteral("&Numéro du niveau :"), CSpinEditNumNiv);
  formulaire->addRow(QStringLiteral("Nombre ma&ximal de bêtes :"), CSpinEditNbMaxBetes);
  formulaire->addRow(QStringLiteral("Nombre de bêtes placées :"), LabelNbCrtBetes);
  formulaire->addRow(QStringLiteral("&Délai des tours (ms) :"), CSpinEditDelai);
  formulaire->addRow(QStringLiteral("Nombre maxi de &tours :"), CSpinEditNbMaxTours);
  formulaire->addRow(QStringLiteral("&Barre (points) :"), CSpinEditBarre);
  formulaire->addRow(QStringLiteral("Bêtes à &immobiliser :"), CSpinEditNbBetesAImmobiliser);
  formulaire->addRow(QStringLiteral("&Effet limite du curseur :"), CSpinEditEffet);
  formulaire->addRow(CheckBoxBordure);
  auto* boutons = new QDialogButtonBox(this);
  auto* ok = boutons->addButton(QStringLiteral("&Vu && appliqué"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("ButtonOk"));
  ok->setDefault(true);
  boutons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole)
      ->setObjectName(QStringLiteral("ButtonAnnuler"));
  connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(CSpinEditNbMaxBetes, &QSpinBox::valueChanged, this, &TfrmPrmNiveau::CSpinEditNbMaxBetesChange);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(formulaire);
  principal->addWidget(boutons);
  // Comes last because the size hint is only complete once all the rows and buttons are in the
  // layout.
  setFixedSize(sizeHint());
}

void TfrmPrmNiveau::preparer(const niveau& n, const std::string& serie, bool bordure) {
  const ParametresNiveau p = lireParametres(n);
  EditNomSerie->setText(QString::fromStdString(serie));
  CSpinEditNumNiv->setValue(p.numero);
  // A level without slots shows the control's minimum.
  CSpinEditNbMaxBetes->setValue(std::max(1, p.nb_max_betes));
  // Once beasts are placed the slot count is locked; it can be edited only while the level has
  // none.
  CSpinEditNbMaxBetes->setReadOnly(n.nb_betes > 0);
  CSpinEditNbMaxBetes->setEnabled(n.nb_betes == 0);
  LabelNbCrtBetes->setText(QString::number(n.nb_betes));
  CSpinEditDelai->setValue(p.delai);
  CSpinEditNbMaxTours->setValue(p.nb_max_tours);
  CSpinEditBarre->setValue(p.barre);
  // Set explicitly because valueChanged fires only on a change: a level with 10 slots matches the
  // constructor's value, so no signal comes and the maximum would stay at 99. It precedes the
  // value so that the value is clamped to the right limit.
  CSpinEditNbBetesAImmobiliser->setMaximum(std::min(99, CSpinEditNbMaxBetes->value()));
  CSpinEditNbBetesAImmobiliser->setValue(p.nb_a_immobiliser);
  CSpinEditEffet->setValue(p.effet_limite);
  CheckBoxBordure->setChecked(false);
  CheckBoxBordure->setEnabled(bordure);
}

void TfrmPrmNiveau::CSpinEditNbMaxBetesChange(int valeur) {
  // Qt pulls the value down with the maximum: going from 10 slots to 6 turns 8 beasts to block
  // into 6, and raising the slots again doesn't bring the 8 back.
  CSpinEditNbBetesAImmobiliser->setMaximum(std::min(99, valeur));
}

std::string TfrmPrmNiveau::serie() const { return EditNomSerie->text().toStdString(); }

ParametresNiveau TfrmPrmNiveau::valeurs(const niveau& n) const {
  ParametresNiveau p;
  p.numero = CSpinEditNumNiv->value();
  // With beasts placed, the level's own count is returned rather than the control's, which may
  // have been clamped to 1..100. Pass the level that was given to preparer.
  p.nb_max_betes = n.nb_betes > 0 ? n.nb_max_betes : CSpinEditNbMaxBetes->value();
  p.delai = CSpinEditDelai->value();
  p.nb_max_tours = CSpinEditNbMaxTours->value();
  p.barre = CSpinEditBarre->value();
  p.nb_a_immobiliser = CSpinEditNbBetesAImmobiliser->value();
  p.effet_limite = CSpinEditEffet->value();
  return p;
}

bool TfrmPrmNiveau::bordureDemandee() const {
  // A tick counts only if preparer enabled the box for this level.
  return CheckBoxBordure->isEnabled() && CheckBoxBordure->isChecked();
}

}  // namespace corvlw
