/*
 * Shows a throw whose values are fixed beforehand. lancer stores them with preparer and opens the
 * dialog; showEvent resets the widgets and starts the timer, whose ticks show random faces. The
 * first click on the button stops the timer on the stored values and enables the indicators of the
 * events that happened, the second closes the dialog. In between, a click on an enabled indicator
 * writes an amount in the status bar.
 */
#include "ui/des_f.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/evenements.h"
#include "ui/aide_contexte.h"
#include "ui/images.h"

namespace vmrel {

namespace {

// One indicator button: its Qt object name, its tool tip and the index of its event in
// Evenements(), which gives both the image and the price.
struct Indicateur {
  const char* nom;
  const char* bulle;
  int evenement;
};

// Event indices: 13 Max divise min, 18 Somme = 9, 19 Ecart = 0, 20 Produit = 18, 21 Max = 2 Min,
// 22 Tous pairs, 23 Tous impairs, 24 MaxMin premier, 25 MinMax premier.
constexpr Indicateur INDICATEURS[NB_INDICATEURS] = {
    {"ToolButtonSomme9", "Somme = 9 ?", 18},
    {"ToolButtonQuotient2", "Quotient = 2 ?", 21},
    {"ToolButtonMaxDivMin", "Max divise Min ?", 13},
    {"ToolButtonDouble", "Double ?", 19},
    {"ToolButtonDesPairs", "Dés pairs ?", 22},
    {"ToolButtonDesImpairs", "Dés impairs ?", 23},
    {"ToolButtonProduit18", "Produit = 18 ?", 20},
    {"ToolButtonMinMaxPremier", "MinMax premier ?", 25},
    {"ToolButtonMaxMinPremier", "MaxMin premier ?", 24},
};

// What the engine gives the indicator's event for these dice: 0 when it did not happen.
int valeurIndicateur(int indicateur, int d1, int d2) {
  return ValeurEvenement(INDICATEURS[indicateur].evenement, d1, d2);
}

}  // namespace

TfrmDes::TfrmDes(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("frmDes"));
  setWindowTitle(QStringLiteral("Lancés des dés"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0, 128, 0));
  setPalette(pal);
  defilement_.Randomize();

  auto* pile = new QVBoxLayout(this);
  auto* des = new QHBoxLayout;
  des->addStretch();
  const char* bulles[2] = {"Premier dé", "Deuxième dé"};
  for (int i = 0; i < 2; ++i) {
    images_[i] = new QLabel(this);
    images_[i]->setObjectName(QStringLiteral("ImageDe%1").arg(i + 1));
    images_[i]->setFixedSize(32, 32);
    images_[i]->setToolTip(QString::fromUtf8(bulles[i]));
    des->addWidget(images_[i]);
    // Sets the pixmap of images_[i], so the label must have been created first.
    montrerDe(i, 0);
  }
  des->addStretch();
  pile->addLayout(des);

  auto* grille = new QGridLayout;
  grille->setSpacing(2);
  for (int i = 0; i < NB_INDICATEURS; ++i) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(INDICATEURS[i].nom));
    b->setToolTip(QString::fromUtf8(INDICATEURS[i].bulle));
    b->setIcon(QIcon(imagePlateau(Evenements()[INDICATEURS[i].evenement].image)));
    b->setIconSize(QSize(32, 32));
    b->setAutoRaise(false);
    connect(b, &QToolButton::clicked, this, [this, i] { IndicateurClick(i); });
    // Fills three columns row by row: indicator 5 lands on row 1, column 2.
    grille->addWidget(b, i / 3, i % 3);
    indicateurs_[i] = b;
  }
  auto* ligneGrille = new QHBoxLayout;
  ligneGrille->addStretch();
  ligneGrille->addLayout(grille);
  ligneGrille->addStretch();
  pile->addLayout(ligneGrille);

  auto* boutons = new QHBoxLayout;
  boutonArreter_ = new QPushButton(QStringLiteral("&Arrêter"), this);
  boutonArreter_->setObjectName(QStringLiteral("ButtonArreter"));
  boutonArreter_->setToolTip(QStringLiteral("Arrêter le défilement des dés (Entrée)"));
  boutonArreter_->setDefault(true);
  connect(boutonArreter_, &QPushButton::clicked, this, &TfrmDes::ButtonArreterClick);
  boutons->addWidget(boutonArreter_);
  boutons->addWidget(creerBoutonAide(this, AideDes));
  pile->addLayout(boutons);

  barreStatut_ = new QStatusBar(this);
  barreStatut_->setSizeGripEnabled(false);
  barreStatut_->setAutoFillBackground(true);
  // The dialog's green palette passes down to its children; the status bar needs its own window
  // colour to stay light.
  QPalette clair = barreStatut_->palette();
  clair.setColor(QPalette::Window, QColor(240, 240, 240));
  barreStatut_->setPalette(clair);
  statut_ = new QLabel(barreStatut_);
  statut_->setObjectName(QStringLiteral("StatusBar"));
  statut_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  barreStatut_->addWidget(statut_, 1);
  pile->addWidget(barreStatut_);

  installerAideContextuelle(this, AideDes);

  timer_ = new QTimer(this);
  timer_->setObjectName(QStringLiteral("TimerDes"));
  // A new pair of faces every 10 ms. The timer is started by showEvent, not here.
  timer_->setInterval(10);
  connect(timer_, &QTimer::timeout, this, &TfrmDes::TimerDesTimer);
}

// Keeps valeurs_ equal to the face on screen. The digit images must follow one another from
// IMAGE_CHIFFRE_0, as the value is simply added: 4 shows image IMAGE_CHIFFRE_0 + 4.
void TfrmDes::montrerDe(int de, int valeur) {
  valeurs_[de] = valeur;
  images_[de]->setPixmap(imagePlateau(IMAGE_CHIFFRE_0 + valeur));
}

void TfrmDes::lancer(int d1, int d2) {
  // The targets must be in place before exec, since the stop button reads them while the modal
  // loop runs.
  preparer(d1, d2);
  exec();
}

QString TfrmDes::texteStatut() const { return statut_->text(); }

// Puts everything back to the rolling state, so the same dialog can serve for one throw after
// another. The stop button waits, disabled, for the first tick.
void TfrmDes::showEvent(QShowEvent* e) {
  statut_->clear();
  for (QToolButton* b : indicateurs_) b->setEnabled(false);
  boutonArreter_->setText(QStringLiteral("&Arrêter"));
  boutonArreter_->setEnabled(false);
  timer_->start();
  QDialog::showEvent(e);
}

void TfrmDes::TimerDesTimer() {
  montrerDe(0, defilement_.Random(10));
  montrerDe(1, defilement_.Random(10));
  // The dice roll at least once before they can be stopped.
  if (!boutonArreter_->isEnabled()) {
    boutonArreter_->setEnabled(true);
    boutonArreter_->setFocus();
  }
}

// One button, two roles, told apart by the timer: while it runs the click stops the dice,
// afterwards it closes the dialog.
void TfrmDes::ButtonArreterClick() {
  if (timer_->isActive()) {
    timer_->stop();
    boutonArreter_->setText(QStringLiteral("&OK"));
    // Replaces the last random faces by the real throw. This also brings valeurs_ to the targets,
    // which IndicateurClick relies on for its amount.
    montrerDe(0, cibles_[0]);
    montrerDe(1, cibles_[1]);
    for (int i = 0; i < NB_INDICATEURS; ++i)
      indicateurs_[i]->setEnabled(valeurIndicateur(i, cibles_[0], cibles_[1]) > 0);
    return;
  }
  boutonArreter_->setText(QStringLiteral("&Arrêter"));
  accept();
}

void TfrmDes::IndicateurClick(int indicateur) {
  // The slot is public and may be called without a click; while the dice roll, or for an event
  // that did not happen, it does nothing.
  if (!indicateurs_[indicateur]->isEnabled()) return;
  // A local copy, changed in place by the next call, so the event's own price stays as it is.
  // Indicator 6, for instance, takes the price of event 20 and multiplies it by that event's value
  // for the two dice shown.
  score prix = Evenements()[INDICATEURS[indicateur].evenement].prix();
  MultiplierMontant(prix, valeurIndicateur(indicateur, valeurs_[0], valeurs_[1]));
  statut_->setText(QString::fromStdString(texteMontantCourt(prix)));
}

}  // namespace vmrel
