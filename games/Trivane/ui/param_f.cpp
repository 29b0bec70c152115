// The new-game dialog.
#include "ui/param_f.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/partie.h"
#include "ui/dessin.h"
#include "ui/heurauto_f.h"

namespace trivane {

// A coloured circle standing for a team.
class TPastille : public QWidget {
 public:
  // `equipe` is a team number from 1 to 3, used only to choose the fill colour in paintEvent. The
  // size is fixed, so the layout neither stretches nor shrinks the circle.
  TPastille(int equipe, QWidget* parent) : QWidget(parent), equipe_(equipe) { setFixedSize(24, 24); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(equipe_ == 1 ? couleurDepart(1) : couleurEquipe(equipe_));
    p.drawEllipse(rect().adjusted(1, 1, -1, -1));
  }

 private:
  int equipe_;
};

// Builds the two radio buttons, one row per team and the two buttons, then ends in the two-team
// state with the third row hidden.
TfrmParametres::TfrmParametres(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmParametres"));
  setWindowTitle(QStringLiteral("Nouvelle partie"));
  auto* disposition = new QVBoxLayout(this);

  auto* groupeNb = new QGroupBox(QStringLiteral(" Nombre de joueurs "), this);
  groupeNb->setToolTip(QStringLiteral("Nombre de joueurs SUR LE PLATEAU DE JEU"));
  auto* ligneNb = new QHBoxLayout(groupeNb);
  radio2_ = new QRadioButton(QStringLiteral("&2 joueurs"), groupeNb);
  radio3_ = new QRadioButton(QStringLiteral("&3 joueurs"), groupeNb);
  radio2_->setObjectName(QStringLiteral("RadioDeuxJoueurs"));
  radio3_->setObjectName(QStringLiteral("RadioTroisJoueurs"));
  ligneNb->addWidget(radio2_);
  ligneNb->addWidget(radio3_);
  auto* groupe = new QButtonGroup(this);
  groupe->addButton(radio2_);
  groupe->addButton(radio3_);
  // clicked comes from the user's clicks and not from setChecked, so code that checks a radio
  // button itself has to call RadioGroupNbJoueursClick afterwards.
  connect(radio2_, &QRadioButton::clicked, this, &TfrmParametres::RadioGroupNbJoueursClick);
  connect(radio3_, &QRadioButton::clicked, this, &TfrmParametres::RadioGroupNbJoueursClick);
  disposition->addWidget(groupeNb);

  auto* groupeType = new QGroupBox(QStringLiteral(" Type des joueurs "), this);
  auto* grille = new QGridLayout(groupeType);
  const char* noms[4] = {"", "CheckBoxBleus", "CheckBoxRouges", "CheckBoxJaunes"};
  // Teams count from 1, so slot 0 of both arrays stays null, while grid rows count from 0: team 3
  // sits in row 2.
  for (int t = 1; t <= 3; ++t) {
    pastilles_[static_cast<size_t>(t)] = new TPastille(t, groupeType);
    auto* c = new QCheckBox(QStringLiteral("Automate"), groupeType);
    c->setObjectName(QString::fromLatin1(noms[t]));
    c->setToolTip(QStringLiteral("Non coché = Humain ; Coché = Ordinateur"));
    cases_[static_cast<size_t>(t)] = c;
    grille->addWidget(pastilles_[static_cast<size_t>(t)], t - 1, 0);
    grille->addWidget(c, t - 1, 1);
  }
  disposition->addWidget(groupeType);

  auto* boutons = new QHBoxLayout;
  // The doubled ampersand shows as a single one; alone it would mark a keyboard shortcut.
  auto* ok = new QPushButton(QStringLiteral("Vu && appliqué"), this);
  ok->setObjectName(QStringLiteral("ButtonOk"));
  ok->setDefault(true);
  auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
  annuler->setObjectName(QStringLiteral("ButtonAnnuler"));
  connect(ok, &QPushButton::clicked, this, &TfrmParametres::ButtonOkClick);
  connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
  boutons->addStretch();
  boutons->addWidget(ok);
  boutons->addWidget(annuler);
  disposition->addLayout(boutons);
  // Measured while the third row still counts in the layout, so the fixed size has room for three
  // teams even when two are shown.
  setFixedSize(sizeHint().expandedTo(QSize(260, 0)));
  radio2_->setChecked(true);
  RadioGroupNbJoueursClick();
}

void TfrmParametres::FormShow(const TPartie& actuelle) {
  (actuelle.NbJoueurs == 3 ? radio3_ : radio2_)->setChecked(true);
  // Team 3's box is filled for a two-team game as well, ready to appear if the user switches to
  // three.
  for (int t = 1; t <= 3; ++t) cases_[static_cast<size_t>(t)]->setChecked(actuelle.joueur(t).EstAutomate);
  RadioGroupNbJoueursClick();
}

// Lends `nouvelle` to ButtonOkClick for as long as exec() runs. ButtonOkClick sets it up before
// the heuristics are approved, so the caller must test the returned code before using it.
int TfrmParametres::Executer(const TPartie& actuelle, TPartie& nouvelle) {
  nouvelle_ = &nouvelle;
  FormShow(actuelle);
  const int resultat = exec();
  nouvelle_ = nullptr;
  return resultat;
}

void TfrmParametres::RadioGroupNbJoueursClick() {
  const bool trois = radio3_->isChecked();
  pastilles_[3]->setVisible(trois);
  cases_[3]->setVisible(trois);
}

void TfrmParametres::ButtonOkClick() {
  if (!nouvelle_) return;
  TPartie& p = *nouvelle_;
  std::array<bool, 4> automates{};
  for (size_t t = 1; t <= 3; ++t) automates[t] = cases_[t]->isChecked();
  p.DemarrerPartie(radio3_->isChecked() ? 3 : 2, automates);
  bool automate = false;
  // Stops at NbJoueurs: a box left ticked but hidden for team 3 must not open the heuristics
  // dialog in a two-team game.
  for (int t = 1; t <= p.NbJoueurs; ++t) automate = automate || p.joueur(t).EstAutomate;
  // Hiding ends the loop of exec(), but exec() returns only after this slot does, and by then
  // accept() or done() has set the result.
  hide();
  if (!automate) {
    accept();
    return;
  }
  TfrmHeuristiques heuristiques(p, this);
  // The heuristics dialog's answer becomes this one's, so cancelling there cancels the new game.
  done(heuristiques.exec());
}

}  // namespace trivane
