// The parameters dialog that starts a new game: board size, cubes, speeds, second rider, computer.
#include "ui/parametres_f.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zerd3dw {

namespace {

// Builds the settings dialog in code, fills it from its own copy of the current settings and turns
// the controls back into a settings value on request. The constructor creates and lays out the
// widgets, then ParametresVersControles() loads them, and only after that are the two board size
// boxes connected to the slot that limits the cubes. The dialog itself starts nothing: its buttons
// just accept or reject, and the caller reads ControlesVersParametres() after an accept. Level and
// passivity are stored on wider scales than their five-notch sliders, so loading divides and
// reading multiplies by the same factors, 20 and 5.
QSpinBox* champ(int min, int max, int pas = 1) {
  auto* s = new QSpinBox;
  s->setRange(min, max);
  s->setSingleStep(pas);
  return s;
}

// The notches run from 1 to 5, and the factors used when loading and reading rely on that range.
QSlider* curseur() {
  auto* s = new QSlider(Qt::Horizontal);
  s->setRange(1, 5);
  s->setPageStep(1);
  s->setTickPosition(QSlider::TicksBelow);
  return s;
}

// The buddy makes the label's "&" letter move the focus to the field, which must therefore exist
// before its label.
QLabel* etiquette(const QString& texte, QWidget* pour) {
  auto* l = new QLabel(texte);
  l->setBuddy(pour);
  return l;
}

}  // namespace

TFormParametres::TFormParametres(const Parametres& actuels, QWidget* parent)
    : QDialog(parent), actuels_(actuels) {
  setObjectName(QStringLiteral("FormParametres"));
  setWindowTitle(QStringLiteral("Paramètres"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);

  SpinEditX = champ(COLONNES_MIN, COLONNES_MAX);
  SpinEditY = champ(LIGNES_MIN, LIGNES_MAX);
  // The 40 is only a starting limit; SpinEditXYChange() replaces it with one that depends on the
  // board.
  SpinEditNbCubes = champ(0, 40);
  SpinEditVitesse = champ(100, 1000, 10);
  SpinEditVitesseResume = champ(100, 1000, 10);
  SpinEditX->setObjectName(QStringLiteral("SpinEditX"));
  SpinEditY->setObjectName(QStringLiteral("SpinEditY"));
  SpinEditNbCubes->setObjectName(QStringLiteral("SpinEditNbCubes"));
  SpinEditVitesse->setObjectName(QStringLiteral("SpinEditVitesse"));
  SpinEditVitesseResume->setObjectName(QStringLiteral("SpinEditVitesseResume"));

  auto* plateau = new QGridLayout;
  plateau->addWidget(etiquette(QStringLiteral("Nom&bre de cases :"), SpinEditX), 0, 0, 1, 3);
  plateau->addWidget(SpinEditX, 1, 0);
  plateau->addWidget(etiquette(QStringLiteral("&sur"), SpinEditY), 1, 1, Qt::AlignCenter);
  plateau->addWidget(SpinEditY, 1, 2);
  plateau->addWidget(etiquette(QStringLiteral("Nombre de &cubes (par étage) :"), SpinEditNbCubes), 2, 0, 1,
                     2);
  plateau->addWidget(SpinEditNbCubes, 2, 2);

  auto* vitesse = new QGroupBox(QStringLiteral(" Vitesse (millisecondes/case) "));
  auto* grilleVitesse = new QGridLayout(vitesse);
  grilleVitesse->addWidget(etiquette(QStringLiteral("&Jeu :"), SpinEditVitesse), 0, 0);
  grilleVitesse->addWidget(SpinEditVitesse, 0, 1);
  grilleVitesse->addWidget(etiquette(QStringLiteral("&Résumé :"), SpinEditVitesseResume), 0, 2);
  grilleVitesse->addWidget(SpinEditVitesseResume, 0, 3);

  auto* type = new QGroupBox(QStringLiteral(" Type du deuxième joueur "));
  type->setObjectName(QStringLiteral("RadioGroupTypeDeuxiemeJoueur"));
  // Radio buttons exclude each other among siblings of one parent. Giving each pair its own group
  // box keeps the choice of rider independent from the choice of side.
  RadioHumain = new QRadioButton(QStringLiteral("&Humain"));
  RadioOrdinateur = new QRadioButton(QStringLiteral("&Ordinateur"));
  auto* ligneType = new QHBoxLayout(type);
  ligneType->addWidget(RadioHumain);
  ligneType->addWidget(RadioOrdinateur);

  GroupBoxOrdinateur = new QGroupBox(QStringLiteral(" Ordinateur "));
  GroupBoxOrdinateur->setObjectName(QStringLiteral("GroupBoxOrdinateur"));
  auto* cote = new QGroupBox(QStringLiteral(" Côté "));
  cote->setObjectName(QStringLiteral("RadioGroupCoteOrdi"));
  RadioGauche = new QRadioButton(QStringLiteral("À &Gauche"));
  RadioDroite = new QRadioButton(QStringLiteral("À &Droite"));
  auto* ligneCote = new QHBoxLayout(cote);
  ligneCote->addWidget(RadioGauche);
  ligneCote->addWidget(RadioDroite);
  TrackBarNiveau = curseur();
  TrackBarPassivite = curseur();
  TrackBarNiveau->setObjectName(QStringLiteral("TrackBarNiveau"));
  TrackBarPassivite->setObjectName(QStringLiteral("TrackBarPassivite"));
  auto* grilleOrdi = new QGridLayout(GroupBoxOrdinateur);
  grilleOrdi->addWidget(cote, 0, 0, 1, 2);
  grilleOrdi->addWidget(etiquette(QStringLiteral("&Niveau :"), TrackBarNiveau), 1, 0);
  grilleOrdi->addWidget(TrackBarNiveau, 1, 1);
  grilleOrdi->addWidget(etiquette(QStringLiteral("&Passivité :"), TrackBarPassivite), 2, 0);
  grilleOrdi->addWidget(TrackBarPassivite, 2, 1);

  auto* commencer = new QPushButton(QStringLiteral("Co&mmencer"));
  auto* annuler = new QPushButton(QStringLiteral("&Annuler"));
  commencer->setDefault(true);
  commencer->setObjectName(QStringLiteral("ButtonOk"));
  annuler->setObjectName(QStringLiteral("ButtonAnnuler"));
  connect(commencer, &QPushButton::clicked, this, &QDialog::accept);
  connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
  auto* boutons = new QHBoxLayout;
  boutons->addStretch();
  boutons->addWidget(commencer);
  boutons->addWidget(annuler);

  // Installing the outer layout on the dialog makes it the parent of the widgets created without
  // one, so they are deleted with it.
  auto* tout = new QVBoxLayout(this);
  tout->setSpacing(4);
  tout->setContentsMargins(8, 8, 8, 8);
  tout->addLayout(plateau);
  tout->addWidget(vitesse);
  tout->addWidget(type);
  tout->addWidget(GroupBoxOrdinateur);
  tout->addLayout(boutons);

  // Loading comes before the connections, so the cube limit is not recomputed from a half-loaded
  // board, which could cut the cube count.
  ParametresVersControles();
  connect(SpinEditX, &QSpinBox::valueChanged, this, &TFormParametres::SpinEditXYChange);
  connect(SpinEditY, &QSpinBox::valueChanged, this, &TFormParametres::SpinEditXYChange);
  // The size is fixed to what the layout asks for, but never less than 230 x 306.
  setFixedSize(sizeHint().expandedTo(QSize(230, 306)));
}

// The board goes in first, then the cube limit, then the cube count, because a spin box clamps a
// value to its current maximum.
void TFormParametres::ParametresVersControles() {
  SpinEditX->setValue(actuels_.colonnes);
  SpinEditY->setValue(actuels_.lignes);
  // The cube limit follows the stored board, or a larger board's cube count would be cut to 40.
  SpinEditXYChange();
  SpinEditNbCubes->setValue(actuels_.nbCubes);
  SpinEditVitesse->setValue(actuels_.vitesse);
  SpinEditVitesseResume->setValue(actuels_.vitesseResume);
  (actuels_.deuxiemeHumain ? RadioHumain : RadioOrdinateur)->setChecked(true);
  // These are the defaults shown when the stored second rider is human: computer on the right,
  // both sliders in the middle. The block below overrides them for a stored computer rider.
  RadioDroite->setChecked(true);
  TrackBarNiveau->setValue(3);
  TrackBarPassivite->setValue(3);
  if (!actuels_.deuxiemeHumain) {
    (actuels_.coteOrdinateur == 0 ? RadioGauche : RadioDroite)->setChecked(true);
    // Integer division finds the notch: a level of 60 gives 3, and 70 also gives 3. The slider
    // clamps a result outside 1 to 5, so a stored 0 shows as 1.
    TrackBarNiveau->setValue(actuels_.niveau / 20);
    TrackBarPassivite->setValue(actuels_.passivite / 5);
  }
  ActiverOrdinateur();
}

// Follows the stored second rider, not the type buttons while the dialog is open.
void TFormParametres::ActiverOrdinateur() { GroupBoxOrdinateur->setEnabled(!actuels_.deuxiemeHumain); }

// One cube is allowed per ten cells, rounded down: 25 x 13 = 325 cells allow 32. Lowering the
// maximum also pulls down a larger count already entered, and enlarging the board again does not
// bring it back.
void TFormParametres::SpinEditXYChange() {
  SpinEditNbCubes->setMaximum(SpinEditX->value() * SpinEditY->value() / 10);
}

Parametres TFormParametres::ControlesVersParametres() const {
  // Starting from the stored copy keeps every setting that is not overwritten below. With a human
  // second rider, the side, level and passivity of the computer stay as they were.
  Parametres p = actuels_;
  p.colonnes = SpinEditX->value();
  p.lignes = SpinEditY->value();
  p.nbCubes = SpinEditNbCubes->value();
  p.vitesse = SpinEditVitesse->value();
  p.vitesseResume = SpinEditVitesseResume->value();
  p.deuxiemeHumain = RadioHumain->isChecked();
  if (!p.deuxiemeHumain) {
    p.coteOrdinateur = RadioGauche->isChecked() ? 0 : 1;
    // This is the inverse of the loading step: notch 3 gives a level of 60 and a passivity of 15,
    // and notch 5 gives 100 and 25.
    p.niveau = 20 * TrackBarNiveau->value();
    p.passivite = 5 * TrackBarPassivite->value();
  }
  return p;
}

}  // namespace zerd3dw
