/*
 * Edits the list of players and the number of turns, and shows the Lancer price these give. The
 * constructor fills the widgets from the current definition and counts the players present in
 * nombre_. Adding or removing a pawn goes through ToolButtonClick, which updates that count, and
 * every change of players or turns ends in AfficherPrixLancer, which adjusts the turn limit, the
 * price and the OK button. After the dialog is accepted, definition reads the result back from the
 * widgets.
 */
#include "ui/defjo_f.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/aide_contexte.h"
#include "ui/images.h"
#include "ui/textes.h"

namespace vmrel {

TfrmDefinitionJoueurs::TfrmDefinitionJoueurs(const DefinitionJoueurs& actuelle, bool nouvellePartie,
                                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), actuelle_(actuelle) {
  setObjectName(QStringLiteral("frmDefinitionJoueurs"));
  setWindowTitle(QStringLiteral("Définition des joueurs"));
  setStyleSheet(STYLE_BOUTON_ENFONCE);
  auto* pile = new QVBoxLayout(this);
  auto* grille = new QGridLayout;
  grille->addWidget(new QLabel(QStringLiteral("Pion"), this), 0, 1);
  grille->addWidget(new QLabel(QStringLiteral("Nom"), this), 0, 2);
  grille->addWidget(new QLabel(QStringLiteral("Automate"), this), 0, 3);
  for (int j = 0; j < NB_JOUEURS; ++j) {
    const QString couleur = nomCouleurJoueur(j);
    // Row 0 holds the headings, so player j sits on row j + 1. The label names the function key
    // that toggles the pawn: F1 for player 0.
    grille->addWidget(new QLabel(QStringLiteral("F%1").arg(j + 1), this), j + 1, 0);
    auto* pion = new QToolButton(this);
    pion->setObjectName(QStringLiteral("ToolButton%1").arg(j + 1));
    pion->setCheckable(true);
    pion->setIcon(QIcon(pionCentre(j)));
    pion->setIconSize(QSize(24, 24));
    pion->setToolTip(QStringLiteral("Ajouter/retirer le joueur %1").arg(couleur));
    pion->setChecked(actuelle.presents[j]);
    pion->setEnabled(nouvellePartie);
    // clicked comes from the user, not from setChecked or toggle, so the initial state set above
    // does not go through ToolButtonClick and is not counted twice.
    connect(pion, &QToolButton::clicked, this, [this, j] { ToolButtonClick(j); });
    pions_[j] = pion;
    grille->addWidget(pion, j + 1, 1);

    auto* nom = new QLineEdit(QString::fromStdString(actuelle.noms[j]), this);
    nom->setObjectName(QStringLiteral("Edit%1").arg(j + 1));
    nom->setMaxLength(LONGUEUR_NOM_MAX);
    nom->setToolTip(QStringLiteral("Nom du joueur %1").arg(couleur));
    nom->setMinimumWidth(150);
    nom->setEnabled(actuelle.presents[j]);
    noms_[j] = nom;
    grille->addWidget(nom, j + 1, 2);

    auto* automate = new QCheckBox(this);
    automate->setObjectName(QStringLiteral("CheckBox%1").arg(j + 1));
    automate->setToolTip(QStringLiteral("Joueur %1 automate ?").arg(couleur));
    automate->setChecked(actuelle.automates[j]);
    automate->setEnabled(actuelle.presents[j]);
    automates_[j] = automate;
    grille->addWidget(automate, j + 1, 3, Qt::AlignCenter);

    // The flag adds 1 or 0; after the loop nombre_ is the number of pawns checked, and
    // ToolButtonClick keeps it so.
    nombre_ += actuelle.presents[j];
    auto* action = new QAction(QStringLiteral("Ajouter/Retirer le joueur %1").arg(j + 1), this);
    action->setShortcut(QKeySequence(static_cast<Qt::Key>(Qt::Key_F1 + j)));
    connect(action, &QAction::triggered, this, [this, j] {
      // In a game already running the pawns are disabled, and the shortcut must not get round
      // that.
      if (!pions_[j]->isEnabled()) return;
      // toggle does not emit clicked, hence the direct call to ToolButtonClick after it.
      pions_[j]->toggle();
      ToolButtonClick(j);
    });
    addAction(action);
  }
  pile->addLayout(grille);

  auto* infos = new QGridLayout;
  infos->addWidget(new QLabel(QStringLiteral("Nombre de joueurs :"), this), 0, 0);
  nombreLabel_ = new QLabel(this);
  nombreLabel_->setObjectName(QStringLiteral("LabelNombreJoueurs"));
  infos->addWidget(nombreLabel_, 0, 1, 1, 2);
  infos->addWidget(new QLabel(QStringLiteral("Nombre de tours :"), this), 1, 0);
  tours_ = new QSpinBox(this);
  tours_->setObjectName(QStringLiteral("CSpinEditNbTours"));
  tours_->setMinimum(TOURS_MIN);
  // The maximum depends on the final nombre_ and must be set before the value, because a spin box
  // clamps setValue to its current range.
  tours_->setMaximum(Partie::toursMax(nombre_));
  tours_->setValue(actuelle.nbTours);
  // Connected only after the initial value is set: AfficherPrixLancer uses prix_ and ok_, which do
  // not exist yet. The call at the end of the constructor makes the first display.
  connect(tours_, &QSpinBox::valueChanged, this, &TfrmDefinitionJoueurs::AfficherPrixLancer);
  infos->addWidget(tours_, 1, 1);
  infos->addWidget(new QLabel(QStringLiteral("Prix case Lancer :"), this), 2, 0);
  prix_ = new QLabel(QStringLiteral("-"), this);
  prix_->setObjectName(QStringLiteral("LabelPrixLancer"));
  infos->addWidget(prix_, 2, 1, 1, 2);
  infos->setColumnStretch(2, 1);
  pile->addLayout(infos);

  auto* boutons = new QHBoxLayout;
  ok_ = new QPushButton(QStringLiteral("&Vu && appliqué"), this);
  ok_->setObjectName(QStringLiteral("ButtonOk"));
  ok_->setToolTip(QStringLiteral("Commencer la partie (Entrée)"));
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, [this] {
    if (ok_->isEnabled()) accept();
  });
  auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
  annuler->setObjectName(QStringLiteral("ButtonAnnuler"));
  annuler->setToolTip(QStringLiteral("Annuler la nouvelle partie (Echap)"));
  // Without this the button could become the default one when it gets the focus, and Enter would
  // cancel.
  annuler->setAutoDefault(false);
  connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
  boutons->addWidget(ok_);
  boutons->addWidget(annuler);
  boutons->addWidget(creerBoutonAide(this, AideDefinitionJoueurs));
  pile->addLayout(boutons);
  // This dialog's own spelling of the item.
  installerAideContextuelle(this, AideDefinitionJoueurs, QStringLiteral("&Aide contexctuelle"));
  AfficherPrixLancer();
}

// The pawn must already have its new state when this runs, and each call must match one real
// change: nombre_ moves by one every time, so a call without a change would falsify the count.
void TfrmDefinitionJoueurs::ToolButtonClick(int joueur) {
  const bool present = pions_[joueur]->isChecked();
  noms_[joueur]->setEnabled(present);
  automates_[joueur]->setEnabled(present);
  if (present) {
    // A player who comes back gets the automaton flag of the definition the dialog was opened
    // with, not the one last ticked. The name keeps what was typed.
    automates_[joueur]->setChecked(actuelle_.automates[joueur]);
    noms_[joueur]->setFocus();
    noms_[joueur]->selectAll();
    ++nombre_;
  } else {
    --nombre_;
  }
  AfficherPrixLancer();
}

void TfrmDefinitionJoueurs::AfficherPrixLancer() {
  nombreLabel_->setText(QString::number(nombre_));
  // Lowering the maximum below the current value changes that value and so emits valueChanged,
  // which runs this method once more from inside. The inner call finds the maximum already set and
  // goes no deeper; the outer one then reads the clamped value, so both show the same result.
  tours_->setMaximum(Partie::toursMax(nombre_));
  const int n = tours_->value();
  // The engine decides whether this pair of players and turns can be played. If not, OK is
  // disabled and prixLancer is not called; a dash stands in for the price.
  const bool possible = static_cast<bool>(Partie::verifierNombres(nombre_, n));
  ok_->setEnabled(possible);
  prix_->setText(possible ? QString::fromStdString(texteMontantCourt(Partie::prixLancer(nombre_, n)))
                          : QStringLiteral("-"));
}

QString TfrmDefinitionJoueurs::textePrix() const { return prix_->text(); }

DefinitionJoueurs TfrmDefinitionJoueurs::definition() const {
  DefinitionJoueurs def;
  // Absent players are copied too, with the name and flag still in their disabled widgets;
  // presents tells who plays.
  for (int j = 0; j < NB_JOUEURS; ++j) {
    def.presents[j] = pions_[j]->isChecked();
    def.automates[j] = automates_[j]->isChecked();
    def.noms[j] = nomLimite(noms_[j]->text().toStdString());
  }
  def.nbTours = tours_->value();
  return def;
}

}  // namespace vmrel
