// Settings dialogs of the computer players.
#include "ui/options_f.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "engine/edition.h"

namespace htwoc {

namespace {

// Shared by the two dialogs. Using a QDialogButtonBox also matters to the board window, whose
// ajouterBoutonAide() looks for one to place the help button in.
QDialogButtonBox* boutons(QDialog* d, const TextesFenetres& tu) {
  auto* b = new QDialogButtonBox(d);
  b->addButton(tu.oc, QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("ok"));
  b->addButton(tu.anullar, QDialogButtonBox::RejectRole);
  QObject::connect(b, &QDialogButtonBox::accepted, d, &QDialog::accept);
  QObject::connect(b, &QDialogButtonBox::rejected, d, &QDialog::reject);
  return b;
}

}  // namespace

// Shows a copy of the options in its widgets; the game's options stay untouched until the caller
// runs appliquer().
TFormMessagesAutomates::TFormMessagesAutomates(QWidget* parent, const TextesFenetres& tu,
                                               const Options& options)
    : QDialog(parent), tu_(tu) {
  setObjectName(QStringLiteral("AffMsgAuto"));
  setWindowTitle(tu.titreMsgAuto);
  auto* v = new QVBoxLayout(this);
  auto* groupe = new QGroupBox(tu.tempsAffichage, this);
  auto* gv = new QVBoxLayout(groupe);
  delai_ = new QSlider(Qt::Horizontal, groupe);
  // The delay is in milliseconds, from none to three seconds. The slider holds any stored value
  // outside this range to the nearest end, and appliquer() would then return that end.
  delai_->setRange(0, 3000);
  delai_->setSingleStep(100);
  delai_->setPageStep(1000);
  delai_->setValue(options.delaiInfo);
  texteDelai_ = new QLabel(groupe);
  gv->addWidget(delai_);
  gv->addWidget(texteDelai_);
  v->addWidget(groupe);
  sansInfo_ = new QCheckBox(tu.sansInfoAuto, this);
  // The box is worded as a negative, so it is ticked when infoAutomate is 0; appliquer() makes the
  // same inversion on the way back.
  sansInfo_->setChecked(options.infoAutomate == 0);
  interruption_ = new QCheckBox(tu.interruptionFinTour, this);
  interruption_->setChecked(options.interruption == 1);
  v->addWidget(sansInfo_);
  v->addWidget(interruption_);
  v->addWidget(boutons(this, tu));
  connect(delai_, &QSlider::valueChanged, this, &TFormMessagesAutomates::majTexte);
  // The initial value was set before the signal was connected, so the text has to be filled in
  // once by hand.
  majTexte();
  delai_->setFocus();
}

// Shows the delay in seconds with one decimal: 1500 gives "1.5" and the unit, 2500 gives "2.5" and
// the unit with an "s". Zero has its own text.
void TFormMessagesAutomates::majTexte() {
  const int d = delai_->value();
  if (d == 0) {
    texteDelai_->setText(tu_.pasDeTemps);
    return;
  }
  texteDelai_->setText(QStringLiteral("%1 %2%3")
                           .arg(d / 1000.0, 3, 'f', 1)
                           .arg(tu_.seconde)
                           .arg(d >= 2000 ? QStringLiteral("s") : QString()));
}

void TFormMessagesAutomates::appliquer(Options& options) const {
  options.interruption = interruption_->isChecked() ? 1 : 0;
  options.infoAutomate = sansInfo_->isChecked() ? 0 : 1;
  options.delaiInfo = delai_->value();
}

TFormDemandesAutomates::TFormDemandesAutomates(QWidget* parent, const TextesFenetres& tu, int politique)
    : QDialog(parent), politique_(politique) {
  setObjectName(QStringLiteral("DmdAchAuto"));
  setWindowTitle(tu.titreDmdAchAuto);
  const auto& textes = tu.choixDmdAchAuto;
  auto* v = new QVBoxLayout(this);
  // Radio buttons with the same parent exclude one another by default. Separate groups make three
  // independent choices: 41 to 43, 44 and 45, 46 and 47.
  std::array<QButtonGroup*, 3> groupes{new QButtonGroup(this), new QButtonGroup(this),
                                       new QButtonGroup(this)};
  for (int i = 0; i < 7; ++i) {
    radios_[static_cast<size_t>(i)] = new QRadioButton(textes[static_cast<size_t>(i)], this);
    groupes[static_cast<size_t>(i < 3 ? 0 : i < 5 ? 1 : 2)]->addButton(radios_[static_cast<size_t>(i)]);
    if (i >= 3) radios_[static_cast<size_t>(i)]->setContentsMargins(24, 0, 0, 0);
    v->addWidget(radios_[static_cast<size_t>(i)]);
    // The clicked signal comes only from the user, so the setChecked() calls in majRadios() do not
    // lead back into choisir().
    connect(radios_[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { choisir(41 + i); });
  }
  v->addWidget(boutons(this, tu));
  majRadios();
}

QRadioButton* TFormDemandesAutomates::radio(int id) const { return radios_[static_cast<size_t>(id - 41)]; }

// Replaces one part of the packed policy and keeps what it can of the others. From 6, choosing 41
// gives 2 * 4 + 6 % 4 = 10; from 4, choosing 45 gives 4 + 2 + 0 = 6. Choices 44 to 47 always put
// the frequency at 1, the only level where they are enabled.
void TFormDemandesAutomates::choisir(int id) {
  if (id <= 43)
    politique_ = (43 - id) * 4 + politique_ % 4;
  else if (id <= 45)
    politique_ = 4 + (id - 44) * 2 + (politique_ & 1);
  else
    politique_ = 4 + 2 * ((politique_ >> 1) & 1) + (id - 46);
  majRadios();
}

void TFormDemandesAutomates::majRadios() {
  // Unpacks the policy: 7 gives frequency 7 / 4 = 1, so button 42, then 45 and 47 for its two low
  // bits. The clamp keeps an out-of-range stored value on an existing button.
  const int frequence = std::clamp(politique_ / 4, 0, 2);
  radio(43 - frequence)->setChecked(true);
  radio(44 + ((politique_ >> 1) & 1))->setChecked(true);
  radio(46 + (politique_ & 1))->setChecked(true);
  // The two finer choices keep showing their stored bits when disabled, so they come back
  // unchanged if the middle frequency is chosen again.
  for (int id = 44; id <= 47; ++id) radio(id)->setEnabled(frequence == 1);
}

}  // namespace htwoc
