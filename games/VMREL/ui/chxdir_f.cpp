/*
 * Lets the player pick one direction for each of two dice, on different axes, and turns the pair
 * into a move code. Two crosses of four checkable buttons feed SpeedButtonClick, which keeps
 * directions_ and the buttons in step and enables the confirm button once both dice have a
 * direction. Function keys take the same path after toggling the button themselves. Each showing
 * starts from an empty choice, and choisir reads the code after the dialog is accepted.
 */
#include "ui/chxdir_f.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/plateau.h"
#include "ui/aide_contexte.h"
#include "ui/images.h"

namespace vmrel {

namespace {

// All tables here are indexed by direction: 0 up, 1 right, 2 down, 3 left. Even numbers are
// vertical and odd ones horizontal, which the axis test in SpeedButtonClick relies on.
constexpr const char* LETTRES = "HDBG";
constexpr const char* SENS[4] = {"vers le haut", "vers la droite", "vers le bas", "vers la gauche"};
constexpr const char* SENS_MENU[4] = {"VERS LE HAUT", "VERS LA DROITE", "VERS LE BAS", "VERS LA GAUCHE"};
constexpr Qt::ArrowType FLECHES[4] = {Qt::UpArrow, Qt::RightArrow, Qt::DownArrow, Qt::LeftArrow};
// Where each button of a cross sits (row, column) in a 3 x 3 grid.
constexpr int PLACES[4][2] = {{0, 1}, {1, 2}, {2, 1}, {1, 0}};

// Arranges four buttons that must already exist, each above its key name. The keys are numbered
// from premiereTouche: 1 gives F1 to F4 and 5 gives F5 to F8.
QWidget* croix(QWidget* parent, const QString& titre, std::array<QToolButton*, 4>& boutons,
               int premiereTouche) {
  auto* cadre = new QWidget(parent);
  auto* pile = new QVBoxLayout(cadre);
  pile->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(titre, cadre);
  label->setAlignment(Qt::AlignCenter);
  pile->addWidget(label);
  auto* grille = new QGridLayout;
  grille->setSpacing(2);
  for (int d = 0; d < 4; ++d) {
    auto* touche = new QLabel(QStringLiteral("F%1").arg(premiereTouche + d), cadre);
    touche->setAlignment(Qt::AlignCenter);
    auto* caseBouton = new QWidget(cadre);
    auto* v = new QVBoxLayout(caseBouton);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    // Joining this layout makes caseBouton the button's parent instead of the dialog; the pointers
    // in boutons_ stay valid.
    v->addWidget(boutons[d], 0, Qt::AlignCenter);
    v->addWidget(touche);
    grille->addWidget(caseBouton, PLACES[d][0], PLACES[d][1]);
  }
  pile->addLayout(grille);
  return cadre;
}

}  // namespace

TfrmChoixDirection::TfrmChoixDirection(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("frmChoixDirection"));
  setWindowTitle(QStringLiteral("Choix de la direction"));
  setStyleSheet(STYLE_BOUTON_ENFONCE);
  auto* pile = new QVBoxLayout(this);
  auto* texte =
      new QLabel(QStringLiteral("Associez à chaque dé une direction : le chiffre indiqué par chaque dé "
                                "donnera le nombre de cases du déplacement dans la direction choisie."),
                 this);
  texte->setWordWrap(true);
  texte->setMinimumWidth(300);
  pile->addWidget(texte);

  const char* ordinal[2] = {"premier", "deuxième"};
  const char* ordinalMenu[2] = {"PREMIER DÉ", "DEUXIÈME DÉ"};
  for (int de = 0; de < 2; ++de)
    for (int d = 0; d < 4; ++d) {
      auto* b = new QToolButton(this);
      // Dice are numbered from 1 in the names: die 0 with direction 1 is SpeedButton1D.
      b->setObjectName(QStringLiteral("SpeedButton%1%2").arg(de + 1).arg(QLatin1Char(LETTRES[d])));
      b->setCheckable(true);
      b->setArrowType(FLECHES[d]);
      b->setFixedSize(30, 30);
      b->setToolTip(QStringLiteral("Se déplacer %1 du nombre indiqué par le %2 dé")
                        .arg(QString::fromUtf8(SENS[d]), QString::fromUtf8(ordinal[de])));
      // clicked comes from a user's press but not from setChecked, so SpeedButtonClick can release
      // other buttons without being called again.
      connect(b, &QToolButton::clicked, this, [this, de, d] { SpeedButtonClick(de, d); });
      boutons_[de][d] = b;
      auto* action =
          new QAction(QStringLiteral("%1 du nombre de cases indiqué par le %2")
                          .arg(QString::fromUtf8(SENS_MENU[d]), QString::fromUtf8(ordinalMenu[de])),
                      this);
      // Four keys for each die: die 1 with direction 2 gets F1 + 1 * 4 + 2, that is F7, matching
      // the labels drawn by croix.
      action->setShortcut(QKeySequence(Qt::Key_F1 + de * 4 + d));
      // toggle() changes the state without emitting clicked, so the handler has to be called by
      // hand, and after the toggle because it reads the new state.
      connect(action, &QAction::triggered, this, [this, b, de, d] {
        b->toggle();
        SpeedButtonClick(de, d);
      });
      addAction(action);
    }
  auto* croix2 = new QHBoxLayout;
  // The buttons were all created in the loop above; croix only places them.
  croix2->addWidget(croix(this, QStringLiteral("Dé de gauche"), boutons_[0], 1));
  croix2->addSpacing(24);
  croix2->addWidget(croix(this, QStringLiteral("Dé de droite"), boutons_[1], 5));
  pile->addLayout(croix2);

  auto* ligne = new QHBoxLayout;
  boutonChx_ = new QPushButton(QStringLiteral("&Déplacer le pion "), this);
  boutonChx_->setObjectName(QStringLiteral("ButtonChx"));
  boutonChx_->setToolTip(QStringLiteral("Déplacer le pion comme indiqué (Entrée)"));
  boutonChx_->setDefault(true);
  connect(boutonChx_, &QPushButton::clicked, this, &TfrmChoixDirection::ButtonChxClick);
  ligne->addWidget(boutonChx_);
  ligne->addWidget(creerBoutonAide(this, AideDirection));
  pile->addLayout(ligne);
  installerAideContextuelle(this, AideDirection);
}

// directions_ survives the closing of the dialog, so the code can still be computed after exec.
int TfrmChoixDirection::choisir() { return exec() == QDialog::Accepted ? code() : -1; }

int TfrmChoixDirection::code() const { return codeDeplacement(directions_[0], directions_[1]); }

// Clears the previous choice before the dialog appears. setChecked does not emit clicked, so
// directions_ and the confirm button are reset separately.
void TfrmChoixDirection::showEvent(QShowEvent* e) {
  directions_ = {-1, -1};
  for (auto& parDe : boutons_)
    for (QToolButton* b : parDe) b->setChecked(false);
  boutonChx_->setEnabled(false);
  QDialog::showEvent(e);
}

// Runs once the button has changed state: a pressed button sets the die's direction, a released
// one clears it to -1.
void TfrmChoixDirection::SpeedButtonClick(int de, int direction) {
  directions_[de] = boutons_[de][direction]->isChecked() ? direction : -1;
  if (directions_[de] >= 0) {
    // The buttons are not in an exclusive group, which lets a second press release a choice; the
    // other three are therefore released here.
    for (int d = 0; d < 4; ++d)
      if (d != direction) boutons_[de][d]->setChecked(false);
    // The two dice never move along one axis.
    const int autre = 1 - de;
    // Equal parity means the same axis. If die 0 has 1 (right) and die 1 now takes 3 (left), both
    // are odd, so die 0 loses its direction and the newest choice stands.
    if (directions_[autre] >= 0 && directions_[autre] % 2 == direction % 2) {
      // Parity 0 releases buttons 0 and 2, parity 1 releases 1 and 3; only one of the two can be
      // down.
      boutons_[autre][direction % 2]->setChecked(false);
      boutons_[autre][direction % 2 + 2]->setChecked(false);
      directions_[autre] = -1;
    }
  }
  // Evaluated on each change, so losing either direction disables the button again.
  boutonChx_->setEnabled(directions_[0] >= 0 && directions_[1] >= 0);
}

void TfrmChoixDirection::ButtonChxClick() {
  // A negative code leaves the dialog open.
  if (code() >= 0) accept();
}

}  // namespace vmrel
