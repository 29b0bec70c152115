// The placement-quality dialog.
#include "ui/prmpose_f.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "core/fichier_ini.h"

namespace korventil {

namespace {

// Size of the client area that the fixed positions below fill: the track bar and the Annuler
// button both end at x 499, which leaves 16 pixels on the right. elargirPourLeTitre() adds to this
// width when the title needs more room.
constexpr int LARGEUR_CLIENT = 515;
constexpr int HAUTEUR_CLIENT = 121;
const QString INDICATION = QStringLiteral("Qualité des solutions de la liste pour le choix de la pose");

QString pourcent(int v) { return QStringLiteral("%1%").arg(v); }

}  // namespace

// The controls belong to the dialog, directly or through the group, so Qt destroys them with it
// and the raw pointers need no delete. The widening and the first afficher() come last because
// they dereference the controls created before them.
TFormParamPose::TFormParamPose(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(INDICATION);
  setFixedSize(LARGEUR_CLIENT, HAUTEUR_CLIENT);

  RadioGroupTypeQualitePose = new QGroupBox(QStringLiteral(" T&ype de qualité de la pose "), this);
  RadioGroupTypeQualitePose->setObjectName(QStringLiteral("RadioGroupTypeQualitePose"));
  RadioGroupTypeQualitePose->setGeometry(8, 6, 160, 107);
  RadioGroupTypeQualitePose->setToolTip(
      QStringLiteral("Type de la qualité de la liste des solutions pour le choix de la pose"));
  auto* colonne = new QVBoxLayout(RadioGroupTypeQualitePose);
  auto* groupe = new QButtonGroup(this);
  const QString libelles[3] = {QStringLiteral("&Top (100%)"), QStringLiteral("Rapport &Score/Top"),
                               QStringLiteral("&Rang (1er=100%)")};
  for (int i = 0; i < 3; ++i) {
    types_[i] = new QRadioButton(libelles[i], RadioGroupTypeQualitePose);
    types_[i]->setObjectName(QStringLiteral("Type%1").arg(i));
    colonne->addWidget(types_[i]);
    // The id is the array index, so idToggled hands over the very number that DefinirTypeQualite()
    // takes.
    groupe->addButton(types_[i], i);
  }
  // Checked by a click or by the arrow keys.
  connect(groupe, &QButtonGroup::idToggled, this, [this](int i, bool coche) {
    // A change of choice emits the signal twice, for the button released and for the one checked;
    // acting on both would also set the type just left.
    if (coche) RadioGroupTypeQualitePoseClick(i);
  });

  TrackBar = new QSlider(Qt::Horizontal, this);
  TrackBar->setObjectName(QStringLiteral("TrackBar"));
  TrackBar->setGeometry(176, 35, 323, 28);
  TrackBar->setRange(0, 100);
  TrackBar->setPageStep(10);
  TrackBar->setTickInterval(2);
  TrackBar->setTickPosition(QSlider::TicksAbove);
  TrackBar->setToolTip(INDICATION);
  connect(TrackBar, &QSlider::valueChanged, this, [this](int v) { TrackBarChange(v); });

  LabelMin = new QLabel(QStringLiteral("0%"), this);
  LabelMin->setObjectName(QStringLiteral("LabelMin"));
  LabelMin->setAlignment(Qt::AlignCenter);
  LabelMin->setGeometry(168, 16, 40, 16);
  Label2 = new QLabel(QStringLiteral("100%"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setAlignment(Qt::AlignCenter);
  Label2->setGeometry(467, 16, 40, 16);
  Label3 = new QLabel(QStringLiteral("&Qualité : "), this);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setBuddy(TrackBar);
  Label3->setGeometry(184, 80, 60, 16);
  LabelProportion = new QLabel(QStringLiteral("0%"), this);
  LabelProportion->setObjectName(QStringLiteral("LabelProportion"));
  QFont gras = LabelProportion->font();
  gras.setBold(true);
  LabelProportion->setFont(gras);
  LabelProportion->setGeometry(244, 80, 60, 16);

  ButtonOK = new QPushButton(QStringLiteral("OK"), this);
  ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
  ButtonOK->setGeometry(336, 84, 75, 25);
  ButtonOK->setDefault(true);
  connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
  ButtonAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
  ButtonAnnuler->setObjectName(QStringLiteral("ButtonAnnuler"));
  ButtonAnnuler->setGeometry(424, 84, 75, 25);
  // Each change reaches qualite_ at once, so Annuler has to put the opening values back before
  // rejecting, whereas OK only has to close.
  connect(ButtonAnnuler, &QPushButton::clicked, this, [this] { ButtonAnnulerClick(); });
  elargirPourLeTitre();

  afficher();
}

void TFormParamPose::elargirPourLeTitre() {
  // This font draws the group's title wider than the group was drawn for: the group grows to show it
  // whole, and what stands to its right moves over by as much.
  QString titre = RadioGroupTypeQualitePose->title();
  // The ampersand marks the shortcut letter and is not drawn, so it must not count in the width.
  titre.remove(QLatin1Char('&'));
  // For a title 150 pixels wide, besoin is 174 and decalage 14: the group grows from 160 to 174
  // and the dialog from 515 to 529.
  const int besoin = RadioGroupTypeQualitePose->fontMetrics().horizontalAdvance(titre) + 24;
  const int decalage = besoin - RadioGroupTypeQualitePose->width();
  if (decalage <= 0) return;
  RadioGroupTypeQualitePose->resize(besoin, RadioGroupTypeQualitePose->height());
  for (QWidget* w : std::initializer_list<QWidget*>{TrackBar, LabelMin, Label2, Label3, LabelProportion,
                                                    ButtonOK, ButtonAnnuler})
    w->move(w->x() + decalage, w->y());
  setFixedSize(LARGEUR_CLIENT + decalage, HAUTEUR_CLIENT);
}

void TFormParamPose::afficher() {
  // The setters below emit idToggled and valueChanged whenever they change something. Without this
  // flag the handlers would write half-updated control values back into qualite_ and call this
  // method again.
  miseAJour_ = true;
  // The modulo keeps the index inside the three buttons whatever number the model holds; a type 4
  // would check button 1.
  types_[qualite_.TypeQualite() % 3]->setChecked(true);
  // The minimum goes first because setValue() clamps to the current range: coming from a minimum
  // of 50, a value of 20 would otherwise be raised to 50.
  TrackBar->setMinimum(qualite_.minimum());
  TrackBar->setValue(qualite_.PourcentageQualite());
  TrackBar->setEnabled(qualite_.pourcentageLibre());
  LabelMin->setText(pourcent(qualite_.minimum()));
  LabelProportion->setText(pourcent(qualite_.PourcentageQualite()));
  miseAJour_ = false;
}

void TFormParamPose::DefinirTypeQualite(uint8_t type) {
  qualite_.DefinirTypeQualite(type);
  afficher();
}

// The controls are refreshed from the model, not from the argument, so they show the percentage
// that qualite_ actually holds.
void TFormParamPose::DefinirPourcentageQualite(uint8_t pourcentage) {
  qualite_.DefinirPourcentageQualite(pourcentage);
  afficher();
}

void TFormParamPose::RadioGroupTypeQualitePoseClick(int index) {
  if (miseAJour_) return;
  DefinirTypeQualite(static_cast<uint8_t>(index));
}

void TFormParamPose::TrackBarChange(int position) {
  if (miseAJour_) return;
  // The slider stays within 0 to 100, so the cast to eight bits loses nothing.
  DefinirPourcentageQualite(static_cast<uint8_t>(position));
}

void TFormParamPose::LireOptions(const commun::FichierIni& ini) {
  qualite_.LireOptions(ini);
  afficher();
}

void TFormParamPose::EcrireOptions(commun::FichierIni& ini) const { qualite_.EcrireOptions(ini); }

void TFormParamPose::showEvent(QShowEvent* evenement) {
  QDialog::showEvent(evenement);
  // Taken again at each showing, so that Annuler goes back to the values of this opening and not
  // to those of an earlier one.
  TypeInitial = qualite_.TypeQualite();
  PourcentageInitial = qualite_.PourcentageQualite();
  types_[qualite_.TypeQualite() % 3]->setFocus();
}

void TFormParamPose::ButtonAnnulerClick() {
  // The type must be restored before the percentage: setting a type resets the percentage to that
  // type's default, which would overwrite a percentage restored first.
  DefinirTypeQualite(TypeInitial);
  DefinirPourcentageQualite(PourcentageInitial);
  reject();
}

}  // namespace korventil
