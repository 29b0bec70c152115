/*
 * Asks which of eight moves a pawn makes with two known dice and returns its code. The constructor
 * builds one radio button per code; a click reaches RadioGroupChxClick, which stores the code in
 * choix_ and has the target square framed through cadrer_. ButtonChxClick then accepts the dialog,
 * and choisir, which runs it modally, clears the frame and hands back the code.
 */
#include "ui/chxplc_f.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/plateau.h"
#include "ui/aide_contexte.h"

namespace vmrel {

namespace {

// The index is the move code, so the order must agree with what CaseCible does for each code. %1
// takes d1 and %2 takes d2: with dice 3 and 5, code 1 reads "3 case(s) en haut et 5 case(s) à
// droite".
constexpr const char* ITEMS[8] = {
    "%1 case(s) en haut et %2 case(s) à gauche", "%1 case(s) en haut et %2 case(s) à droite",
    "%1 case(s) à droite et %2 case(s) en haut", "%1 case(s) à droite et %2 case(s) en bas",
    "%1 case(s) en bas et %2 case(s) à droite",  "%1 case(s) en bas et %2 case(s) à gauche",
    "%1 case(s) à gauche et %2 case(s) en bas",  "%1 case(s) à gauche et %2 case(s) en haut",
};

}  // namespace

TfrmChoixPlacement::TfrmChoixPlacement(int colonne, int ligne, int d1, int d2,
                                       std::function<void(int, int)> cadrer, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      colonne_(colonne),
      ligne_(ligne),
      d1_(d1),
      d2_(d2),
      cadrer_(std::move(cadrer)) {
  setObjectName(QStringLiteral("frmChoixPlacement"));
  setWindowTitle(QStringLiteral("Choix du déplacement du pion"));
  auto* pile = new QVBoxLayout(this);
  auto* groupe = new QGroupBox(QStringLiteral(" Déplacement de... "), this);
  auto* colonneItems = new QVBoxLayout(groupe);
  auto* boutons = new QButtonGroup(this);
  for (int code = 0; code < NB_CODES_DEPLACEMENT; ++code) {
    items_[code] = new QRadioButton(QString::fromUtf8(ITEMS[code]).arg(d1_).arg(d2_), groupe);
    items_[code]->setObjectName(QStringLiteral("RadioChx%1").arg(code));
    // The button's id in the group is the move code, which is what idClicked passes on.
    boutons->addButton(items_[code], code);
    colonneItems->addWidget(items_[code]);
  }
  connect(boutons, &QButtonGroup::idClicked, this, &TfrmChoixPlacement::RadioGroupChxClick);
  pile->addWidget(groupe);
  auto* ligneBoutons = new QHBoxLayout;
  boutonChx_ = new QPushButton(QStringLiteral("&Déplacer le pion"), this);
  boutonChx_->setObjectName(QStringLiteral("ButtonChx"));
  boutonChx_->setToolTip(QStringLiteral("Déplacer le pion comme indiqué (Entrée)"));
  boutonChx_->setDefault(true);
  // Nothing is selected at first; the first click on a radio button enables it.
  boutonChx_->setEnabled(false);
  connect(boutonChx_, &QPushButton::clicked, this, &TfrmChoixPlacement::ButtonChxClick);
  ligneBoutons->addWidget(boutonChx_);
  ligneBoutons->addWidget(creerBoutonAide(this, AideDirection));
  pile->addLayout(ligneBoutons);
  installerAideContextuelle(this, AideDirection);
}

int TfrmChoixPlacement::choisir() {
  const int resultat = exec();
  // The frame is cleared however the dialog ended, so none stays on the board. A choice that was
  // clicked but not accepted still gives -1.
  cadrer_(-1, -1);
  return resultat == QDialog::Accepted ? choix_ : -1;
}

void TfrmChoixPlacement::RadioGroupChxClick(int code) {
  boutonChx_->setEnabled(true);
  choix_ = code;
  const auto [colonne, ligne] = CaseCible(colonne_, ligne_, code, d1_, d2_);
  cadrer_(colonne, ligne);
}

void TfrmChoixPlacement::ButtonChxClick() {
  if (choix_ >= 0) accept();
}

}  // namespace vmrel
