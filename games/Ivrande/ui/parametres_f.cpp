// New-game dialog: the side always stays larger than the most letters per turn.
#include "ui/parametres_f.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/plateau.h"
#include "qt/messages.h"

namespace ivrande {

namespace {

// Builds the new-game dialog from three sets of radio buttons and gives the picks back as numbers.
// Two sets sit in button groups whose ids are turned into results; the side buttons belong to no
// group, exclude one another as siblings in their box, and have their pick kept in cote_. A click
// on the maximum greys the sides that are too small and moves a pick that no longer fits.
// Confirming closes the dialog only once all three picks are made.
QGroupBox* groupe(QWidget* parent, const QString& titre, QButtonGroup* boutons, const QStringList& libelles,
                  const char* nom, const QString& aide) {
  auto* g = new QGroupBox(titre, parent);
  g->setObjectName(QLatin1String(nom));
  g->setToolTip(aide);
  auto* grille = new QGridLayout(g);
  for (int i = 0; i < libelles.size(); ++i) {
    auto* b = new QRadioButton(libelles[i], g);
    b->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(nom)).arg(i));
    // The id is the index in `libelles`; checkedId() gives it back, or -1 while nothing is
    // checked.
    boutons->addButton(b, i);
    grille->addWidget(b, i / 3, i % 3);
  }
  return g;
}

}  // namespace

TFormParametres::TFormParametres(const plateau* actuel, QWidget* parent)
    : QDialog(parent), camps_(new QButtonGroup(this)), maximum_(new QButtonGroup(this)) {
  setObjectName(QStringLiteral("FormParametres"));
  setWindowTitle(QStringLiteral("Paramètres"));
  auto* disposition = new QVBoxLayout(this);
  disposition->addWidget(
      groupe(this, QStringLiteral(" Nombre de camps "), camps_, {"2", "3", "6"}, "RadioGroupNbCamps",
             QStringLiteral("Nombre de camps dirigés par des joueurs et par l'ordinateur.")));
  disposition->addWidget(
      groupe(this, QStringLiteral(" Nombre max. de lettres à placer "), maximum_,
             {"6", "7", "8", "9", "10", "11"}, "RadioGroupNbMaxLettresAPlacer",
             QStringLiteral("Nombre maximum de lettres à placer par camp et par tour sur le "
                            "plateau de jeu.")));
  auto* tailles = new QGroupBox(QStringLiteral(" Taille du plateau de jeu (hexagones de côté) "), this);
  auto* grille = new QGridLayout(tailles);
  for (int s = COTE_MIN; s <= COTE_MAX; ++s) {
    auto* b = new QRadioButton(QStringLiteral("%1 (%2 hexagones)").arg(s).arg(nombreCases(s)), tailles);
    b->setObjectName(QStringLiteral("RadioButton%1").arg(s));
    // cotes_ has six slots, so COTE_MAX may exceed COTE_MIN by five at most.
    cotes_[static_cast<size_t>(s - COTE_MIN)] = b;
    grille->addWidget(b, (s - COTE_MIN) / 2, (s - COTE_MIN) % 2);
    // clicked comes from the user, not from setChecked(), so code that checks a side button must
    // set cote_ itself.
    connect(b, &QRadioButton::clicked, this, [this, s] { RadioButtonCoteClick(s); });
  }
  disposition->addWidget(tailles);
  auto* boutons = new QDialogButtonBox(this);
  auto* vu = boutons->addButton(QStringLiteral("&Vu && appliqué"), QDialogButtonBox::AcceptRole);
  vu->setObjectName(QStringLiteral("ButtonVu"));
  vu->setDefault(true);
  auto* annuler = boutons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
  annuler->setObjectName(QStringLiteral("ButtonAnnuler"));
  disposition->addWidget(boutons);
  connect(vu, &QPushButton::clicked, this, &TFormParametres::ButtonVuClick);
  connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
  connect(maximum_, &QButtonGroup::idClicked, this, &TFormParametres::RadioGroupNbMaxLettresAPlacerClick);

  // Without a running game nothing is preselected: cote_ stays 0 and both groups answer -1, which
  // ButtonVuClick reports as missing.
  if (actuel) {
    cote_ = actuel->cote;
    cotes_[static_cast<size_t>(cote_ - COTE_MIN)]->setChecked(true);
    camps_->button(actuel->option_camps)->setChecked(true);
    maximum_->button(actuel->max_lettres - MAX_LETTRES_MIN)->setChecked(true);
    // Checking a button from code does not emit idClicked, so the sides are greyed by a direct
    // call.
    RadioGroupNbMaxLettresAPlacerClick();
  }
}

// Gives the button's position, not the number of camps: "6" yields 2, and no choice yields -1.
int TFormParametres::optionCamps() const { return camps_->checkedId(); }

int TFormParametres::maxLettres() const {
  return maximum_->checkedId() < 0 ? -1 : maximum_->checkedId() + MAX_LETTRES_MIN;
}

void TFormParametres::RadioButtonCoteClick(int cote) { cote_ = cote; }

void TFormParametres::RadioGroupNbMaxLettresAPlacerClick() {
  const int m = maxLettres();
  if (m < 0) return;
  // The side must be strictly larger: with a maximum of 8, side 8 is greyed and 9 stays available.
  for (int s = COTE_MIN; s <= COTE_MAX; ++s) cotes_[static_cast<size_t>(s - COTE_MIN)]->setEnabled(m < s);
  // A side of 0 means no pick and is left alone. Otherwise the smallest side that fits is taken:
  // side 7 with a maximum of 9 becomes 10.
  if (cote_ != 0 && cote_ <= m) {
    cote_ = m + 1;
    cotes_[static_cast<size_t>(cote_ - COTE_MIN)]->setChecked(true);
  }
}

void TFormParametres::ButtonVuClick() {
  // Gathers every missing choice first, so that one message names them all and the dialog stays
  // open.
  QString manque;
  if (cote_ == 0) manque += QStringLiteral("\n - la taille du plateau de jeu");
  if (optionCamps() < 0) manque += QStringLiteral("\n - le nombre de camps");
  if (maxLettres() < 0) manque += QStringLiteral("\n - le nombre maximum de lettres à placer");
  if (!manque.isEmpty()) {
    commun::avertir(this, QStringLiteral("Veuillez compléter ce qui suit avant de réessayer :") + manque,
                    QStringLiteral("Paramètre(s) incomplet(s)"));
    return;
  }
  accept();
}

}  // namespace ivrande
