// The landing statistics.
#include "ui/statistiques_f.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/edition.h"
#include "ui/zone_plateau.h"

namespace htwoc {

// Steers what the board paints over its squares by writing a player, an "all players" flag and a
// mode into the ZonePlateau, then asking it to repaint. Mode 0 means nothing is painted; 123, 124
// and 125 are the three choices. The constructor sets the zone before it creates the widgets,
// since their initial state is read from it. modeRetenu_ holds the last non-zero mode, so hiding
// and showing returns to the same choice, and done() resets the mode to 0 on closing.
TFormStatistiques::TFormStatistiques(QWidget* parent, const TextesFenetres& tu, const Partie& partie,
                                     ZonePlateau& zone, int joueur)
    : QDialog(parent), partie_(partie), zone_(zone), tu_(tu) {
  setObjectName(QStringLiteral("StatsChutes"));
  setWindowTitle(tu.titreStatistiques);
  zone_.joueurStatistiques = joueur;
  // A mode already active in the zone is kept; from 0 it becomes modeRetenu_, initially 123, so
  // one radio button starts checked.
  if (zone_.modeStatistiques == 0) zone_.modeStatistiques = modeRetenu_;
  auto* v = new QVBoxLayout(this);
  auto* h = new QHBoxLayout;
  h->addWidget(new QLabel(tu.jugaireStatistiques, this));
  nom_ = new QLabel(this);
  nom_->setMinimumWidth(120);
  h->addWidget(nom_);
  auto* avant = new QPushButton(QStringLiteral("&<"), this);
  auto* apres = new QPushButton(QStringLiteral("&>"), this);
  h->addWidget(avant);
  h->addWidget(apres);
  v->addLayout(h);
  auto* tous = new QCheckBox(tu.tousStatistiques, this);
  tous->setChecked(zone_.statistiquesTous);
  v->addWidget(tous);
  const auto& modes = tu.modesStatistiques;
  for (int i = 0; i < 3; ++i) {
    auto* r = new QRadioButton(modes[static_cast<size_t>(i)], this);
    r->setChecked(zone_.modeStatistiques == 123 + i);
    v->addWidget(r);
    connect(r, &QRadioButton::clicked, this, [this, i] {
      zone_.modeStatistiques = 123 + i;
      zone_.update();
    });
  }
  auto* bas = new QHBoxLayout;
  escondre_ = new QPushButton(tu.cacherStatistiques, this);
  auto* clavar = new QPushButton(tu.clavarStatistiques, this);
  clavar->setObjectName(QStringLiteral("ok"));
  bas->addWidget(escondre_);
  bas->addStretch();
  bas->addWidget(clavar);
  v->addLayout(bas);
  const int n = partie.etat().nbJoueurs;
  connect(avant, &QPushButton::clicked, this, [this, n] {
    // Adding n before subtracting keeps the operand of % from going negative: with four players,
    // player 0 gives (0 + 4 - 1) % 4 = 3. The count n is captured at construction and must not be
    // zero.
    zone_.joueurStatistiques = (zone_.joueurStatistiques + n - 1) % n;
    majNom();
  });
  connect(apres, &QPushButton::clicked, this, [this, n] {
    zone_.joueurStatistiques = (zone_.joueurStatistiques + 1) % n;
    majNom();
  });
  // Connected after the initial setChecked, so restoring the box's state does not trigger this
  // handler.
  connect(tous, &QCheckBox::toggled, this, [this](bool c) {
    zone_.statistiquesTous = c;
    zone_.update();
  });
  connect(escondre_, &QPushButton::clicked, this, [this] {
    if (zone_.modeStatistiques != 0) {
      // The mode is saved before it is cleared, otherwise the next press would have nothing to
      // bring back.
      modeRetenu_ = zone_.modeStatistiques;
      zone_.modeStatistiques = 0;
      escondre_->setText(tu_.afficherStatistiques);
    } else {
      zone_.modeStatistiques = modeRetenu_;
      escondre_->setText(tu_.cacherStatistiques);
    }
    zone_.update();
  });
  connect(clavar, &QPushButton::clicked, this, &QDialog::accept);
  majNom();
  apres->setFocus();
}

// Every way out (the button, Esc, the window's close box) takes the counts off the board.
void TFormStatistiques::done(int resultat) {
  // Keeps the mode for this dialog object only if one is showing; if the counts are already
  // hidden, modeRetenu_ was set when they were.
  if (zone_.modeStatistiques != 0) modeRetenu_ = zone_.modeStatistiques;
  zone_.modeStatistiques = 0;
  zone_.update();
  // The base call comes last: it hides the dialog and emits its closing signals, by which time the
  // zone's mode is already 0.
  QDialog::done(resultat);
}

// Both arrows come through here after changing the player index, so the name shown and the painted
// counts follow the same player.
void TFormStatistiques::majNom() {
  nom_->setText(QString::fromStdString(partie_.joueur(zone_.joueurStatistiques).nom));
  zone_.update();
}

}  // namespace htwoc
