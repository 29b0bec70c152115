/*
 * Lets the player build a placement from the rack, then choose where it goes. The whole state is
 * Jetons with DernierJeton: slots 1 to DernierJeton - 1 hold the composed tiles in order, and the
 * slots from DernierJeton to 10 hold what is left. Typing swaps a tile across that border, erasing
 * moves the border back, and actualiser() redraws both sides. finir() then freezes the composition
 * and unlocks direction and position. Last, placer() submits everything to the valider callback
 * and closes the dialog if it agrees.
 */
#include "ui/proposition_f.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "engine/langue.h"
#include "engine/partie/partie.h"
#include "qt/application.h"
#include "qt/messages.h"
#include "ui/definition_f.h"
#include "ui/jetons_edition.h"

namespace korventil {

// The game is kept by reference and must outlive the dialog. rack_ keeps the original slot
// numbers, because premier and dernier refer to them, while Jetons receives the same tiles without
// gaps: slots 1 and 3 filled and 2 empty give Jetons[1] and Jetons[2].
TFormPropositionPose::TFormPropositionPose(const TPartie& partie, const std::array<uint8_t, 11>& rack,
                                           uint8_t premier, uint8_t dernier, QWidget* parent)
    : QDialog(parent), partie_(partie), rack_(rack), premier_(premier), dernier_(dernier) {
  setWindowTitle(QStringLiteral("Proposition de pose"));
  int n = 1;
  for (int k = 1; k <= 10; ++k)
    if (rack[static_cast<size_t>(k)] != 0) Jetons[static_cast<size_t>(n++)] = rack[static_cast<size_t>(k)];

  QFont grande(commun::familleSubstituee(QStringLiteral("Courier New")));
  grande.setBold(true);
  grande.setPixelSize(32);
  auto* grille = new QGridLayout(this);
  grille->addWidget(new QLabel(QStringLiteral("Pose"), this), 0, 0);
  grille->addWidget(new QLabel(QStringLiteral("Reliquat"), this), 0, 1);
  pose_ = new QLabel(this);
  pose_->setFont(grande);
  pose_->setStyleSheet(QStringLiteral("background: white; color: black;"));
  pose_->setMinimumWidth(200);
  reliquat_ = new QLabel(this);
  reliquat_->setFont(grande);
  reliquat_->setStyleSheet(QStringLiteral("background: black; color: white;"));
  reliquat_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  reliquat_->setMinimumWidth(200);
  grille->addWidget(pose_, 1, 0);
  grille->addWidget(reliquat_, 1, 1);
  auto* aide = new QLabel(
      QStringLiteral("Tapez les lettres à poser dans l'ordre (« ? » pour un joker), Retour arrière pour "
                     "effacer, Entrée pour terminer."),
      this);
  aide->setWordWrap(true);
  grille->addWidget(aide, 2, 0, 1, 2);

  auto* boite = new QGroupBox(QStringLiteral(" Direction "), this);
  auto* sens = new QHBoxLayout(boite);
  direction_ = new QButtonGroup(this);
  auto* h = new QRadioButton(QStringLiteral("&Horizontalement"), boite);
  auto* v = new QRadioButton(QStringLiteral("&Verticalement"), boite);
  // The ids 1 and 2 are the direction values given to valider. checkedId() returns -1 while
  // nothing is checked, so a test for more than zero means that a direction was chosen.
  direction_->addButton(h, 1);
  direction_->addButton(v, 2);
  sens->addWidget(h);
  sens->addWidget(v);
  grille->addWidget(boite, 3, 0, 1, 2);
  colonne_ = new QComboBox(this);
  ligne_ = new QComboBox(this);
  // Both lists are indexed from zero: index 0 shows "1" and "A", index 14 shows "15" and "O".
  for (int i = 0; i < 15; ++i) {
    colonne_->addItem(QString::number(i + 1));
    ligne_->addItem(QString(QChar('A' + i)));
  }
  // A combo box selects its first entry by itself when it is filled. Going back to -1 makes the
  // player choose, and keeps Placer disabled until then.
  colonne_->setCurrentIndex(-1);
  ligne_->setCurrentIndex(-1);
  auto* position = new QHBoxLayout;
  auto* etiquetteColonne = new QLabel(QStringLiteral("&Colonne Départ :"), this);
  etiquetteColonne->setBuddy(colonne_);
  auto* etiquetteLigne = new QLabel(QStringLiteral("&Ligne Départ :"), this);
  etiquetteLigne->setBuddy(ligne_);
  position->addWidget(etiquetteColonne);
  position->addWidget(colonne_);
  position->addWidget(etiquetteLigne);
  position->addWidget(ligne_);
  grille->addLayout(position, 4, 0, 1, 2);
  proposer_ = new QPushButton(QStringLiteral("Afficher ma proposition"), this);
  placer_ = new QPushButton(QStringLiteral("Placer"), this);
  auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
  auto* boutons = new QHBoxLayout;
  boutons->addWidget(proposer_);
  boutons->addStretch();
  boutons->addWidget(placer_);
  boutons->addWidget(annuler);
  grille->addLayout(boutons, 5, 0, 1, 2);
  chevalet_ = new QLabel(this);
  grille->addWidget(chevalet_, 6, 0, 1, 2);
  // Comes after the fields and the help label exist, since creerSaisie() changes their font and
  // text. In other editions saisie_ stays null, which eventFilter() and keyPressEvent() rely on.
  if (aDigrammes(partie_.edition())) creerSaisie(grille, aide);
  for (QWidget* w : {static_cast<QWidget*>(boite), static_cast<QWidget*>(colonne_),
                     static_cast<QWidget*>(ligne_), static_cast<QWidget*>(placer_)})
    w->setEnabled(false);
  // A focused button with autoDefault takes Enter as a click. Turned off, Enter reaches
  // keyPressEvent(), where it ends the composition or places it.
  for (QPushButton* b : {proposer_, placer_, annuler}) b->setAutoDefault(false);
  connect(proposer_, &QPushButton::clicked, this, &TFormPropositionPose::proposerCoupJoueur);
  connect(placer_, &QPushButton::clicked, this, &TFormPropositionPose::placer);
  connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
  // The same conditions are tested again in placer(), because Enter calls it without going through
  // the button.
  auto actualiserPlacer = [this] {
    placer_->setEnabled(fini_ && direction_->checkedId() > 0 && colonne_->currentIndex() >= 0 &&
                        ligne_->currentIndex() >= 0);
  };
  connect(direction_, &QButtonGroup::idClicked, this, actualiserPlacer);
  connect(colonne_, &QComboBox::currentIndexChanged, this, actualiserPlacer);
  connect(ligne_, &QComboBox::currentIndexChanged, this, actualiserPlacer);
  actualiser();
}

// Column and row count from zero, so 7 and 7 select "8" and "H". A value outside 0 to 14 clears
// the choice, while a direction other than 1 or 2 leaves the current one as it is.
void TFormPropositionPose::definirPosition(int colonne, int ligne, uint8_t direction) {
  colonne_->setCurrentIndex(colonne >= 0 && colonne < 15 ? colonne : -1);
  ligne_->setCurrentIndex(ligne >= 0 && ligne < 15 ? ligne : -1);
  if (direction == 1 || direction == 2) direction_->button(direction)->setChecked(true);
}

QString TFormPropositionPose::texteJeton(uint8_t jeton) const {
  // A joker is typed as "?" whatever letter it was given.
  if (partie_.estJoker(jeton)) return QStringLiteral("?");
  return QString::fromLatin1(partie_.AffichageJeton(jeton));
}

QString TFormPropositionPose::pose() const {
  QString s;
  // The second bound matters when all ten tiles are composed: DernierJeton is then 11, one past
  // the last slot.
  for (int k = 1; k < DernierJeton && k <= 10; ++k) s += texteJeton(Jetons[static_cast<size_t>(k)]);
  return s;
}

QString TFormPropositionPose::reliquat() const {
  QString s;
  // With five tiles and DernierJeton at 3, pose() covers slots 1 and 2 and this loop gives slots 3
  // to 5; the empty slots 6 to 10 are skipped.
  for (int k = DernierJeton; k <= 10; ++k)
    if (Jetons[static_cast<size_t>(k)] != 0) s += texteJeton(Jetons[static_cast<size_t>(k)]);
  return s;
}

// Must follow every change to Jetons, DernierJeton or fini_, since the labels and the proposal
// button are not updated otherwise.
void TFormPropositionPose::actualiser() {
  pose_->setText(pose());
  reliquat_->setText(reliquat());
  proposer_->setEnabled(!fini_ && DernierJeton == 1);
  QString rack;
  // This line shows all the tiles, composed or not, in their present slot order, so it changes as
  // tiles are swapped.
  for (int k = 1; k <= 10; ++k)
    if (Jetons[static_cast<size_t>(k)] != 0)
      rack += QString::fromLatin1(partie_.LettreJeton(Jetons[static_cast<size_t>(k)]));
  chevalet_->setText(QStringLiteral("Chevalet : ") + rack);
}

bool TFormPropositionPose::taper(QChar lettre) { return taperTexte(QString(lettre.toUpper())); }

bool TFormPropositionPose::taperTexte(const QString& texte) {
  if (fini_) return false;
  // A whole spelling: a one-letter text never picks a two-letter tile.
  for (int k = DernierJeton; k <= 10; ++k) {
    const uint8_t jeton = Jetons[static_cast<size_t>(k)];
    if (jeton != 0 && texteJeton(jeton) == texte) {
      // A swap loses no tile, which is what lets effacer() simply step back. With A, B, C in the
      // slots and nothing composed, typing C gives C, B, A and moves DernierJeton from 1 to 2.
      std::swap(Jetons[static_cast<size_t>(k)], Jetons[DernierJeton]);
      ++DernierJeton;
      actualiser();
      return true;
    }
  }
  return false;
}

void TFormPropositionPose::effacer() {
  if (fini_ || DernierJeton <= 1) return;
  // The tile stays in its slot and becomes the first of the remainder; the order before the swap
  // is not restored.
  --DernierJeton;
  actualiser();
}

void TFormPropositionPose::finir() {
  // An empty composition cannot be ended. Once fini_ is set, typing and erasing are refused, so
  // the tiles no longer change while the position is chosen.
  if (fini_ || DernierJeton <= 1) return;
  fini_ = true;
  for (QWidget* w : {static_cast<QWidget*>(direction_->button(1)->parentWidget()),
                     static_cast<QWidget*>(colonne_), static_cast<QWidget*>(ligne_)})
    w->setEnabled(true);
  // Emitted by hand to run the lambda that enables Placer. A direction and position set beforehand
  // by definirPosition() would otherwise leave the button disabled, as nothing changes at this
  // moment.
  emit colonne_->currentIndexChanged(colonne_->currentIndex());
  actualiser();
}

void TFormPropositionPose::proposerCoupJoueur() {
  if (fini_ || DernierJeton != 1) return;
  // The range refers to the original rack, and empty slots inside it are skipped: 2 to 4 with slot
  // 3 empty composes two tiles. A premier_ of 0 composes nothing, and finir() then refuses to end.
  for (int k = premier_; k >= 1 && k <= dernier_ && k <= 10; ++k)
    if (rack_[static_cast<size_t>(k)] != 0) taperTexte(texteJeton(rack_[static_cast<size_t>(k)]));
  finir();
}

void TFormPropositionPose::creerSaisie(QGridLayout* grille, QLabel* aide) {
  // Two-letter tiles double the text of a word: the smaller size keeps fifteen tiles in the fields.
  for (QLabel* champ : {pose_, reliquat_}) {
    QFont police = champ->font();
    police.setPixelSize(16);
    champ->setFont(police);
  }
  aide->setText(
      QStringLiteral("Tapez les jetons à poser dans l'ordre («\u00A0?\u00A0»\u00A0pour un joker ; "
                     "«\u00A0@\u00A0»\u00A0An, «\u00A0C\u00A0»\u00A0Ch, "
                     "«\u00A0&\u00A0»\u00A0En, «\u00A0$\u00A0»\u00A0Ng, «\u00A0°\u00A0»\u00A0On, "
                     "«\u00A0ù\u00A0»\u00A0Ou, «\u00A0U\u00A0»\u00A0Ui), Retour arrière pour effacer, "
                     "Entrée pour terminer. Vous pouvez aussi écrire le mot ci-dessous (ChAT, "
                     "OuI...) puis appuyer sur Entrée."));
  saisie_ = new QLineEdit(this);
  saisie_->setObjectName(QStringLiteral("Saisie"));
  // Thirty characters are enough for fifteen two-letter tiles.
  saisie_->setMaxLength(30);
  // The keys go to the window until the player clicks the field.
  saisie_->setFocusPolicy(Qt::ClickFocus);
  // The filter sees the keys before the field does, which is how eventFilter() can hold back
  // Enter.
  saisie_->installEventFilter(this);
  auto* ligne = new QHBoxLayout;
  auto* etiquette = new QLabel(QStringLiteral("Jetons tapés :"), this);
  ligne->addWidget(etiquette);
  ligne->addWidget(saisie_, 1);
  grille->addLayout(ligne, 7, 0, 1, 2);
}

bool TFormPropositionPose::eventFilter(QObject* objet, QEvent* evenement) {
  if (objet == saisie_ && evenement->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(evenement)->key();
    // The field's Enter types its text and ends the composition when every tile was there; it goes no
    // further, so that it never places at once.
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
      // The text is cleared only when it was accepted, so a refused one stays in the field to be
      // corrected. After the end of the composition, Enter in the field does nothing.
      if (!fini_ && taperAffichage(saisie_->text())) {
        saisie_->clear();
        finir();
      }
      return true;
    }
  }
  return QDialog::eventFilter(objet, evenement);
}

bool TFormPropositionPose::taperAffichage(const QString& texte) {
  if (fini_) return false;
  const std::string affichage = texte.toStdString();
  const std::string faute = VerifierDigrammes(affichage);
  if (!faute.empty()) {
    commun::avertir(this, QString::fromStdString(faute), QStringLiteral("Saisie incorrecte"));
    return false;
  }
  // Each accepted tile changes both the slot order and the border, so the two are saved together.
  // If a later tile is lacking, restoring them undoes the whole text, including tiles already
  // typed from it.
  const std::array<uint8_t, 11> avant = Jetons;
  const uint8_t dernierAvant = DernierJeton;
  for (const char code : AffichageVersCodes(affichage)) {
    // Each code is turned back into its own spelling, the form taperTexte() compares: "ChAT" is
    // typed as Ch, A and T, never as C followed by h.
    const QString tuile = QString::fromStdString(CodesVersAffichage(std::string(1, code)));
    if (!taperTexte(tuile)) {
      Jetons = avant;
      DernierJeton = dernierAvant;
      actualiser();
      commun::avertir(this, QStringLiteral("Il ne reste pas de jeton « %1 » à poser.").arg(tuile),
                      QStringLiteral("Saisie incorrecte"));
      return false;
    }
  }
  return true;
}

bool TFormPropositionPose::placer() {
  if (!fini_ || direction_->checkedId() <= 0 || colonne_->currentIndex() < 0 || ligne_->currentIndex() < 0)
    return false;
  // Without a callback the placement is accepted as it stands. The last argument is the last
  // composed slot: with three tiles, DernierJeton is 4 and 3 is passed.
  if (valider &&
      !valider(colonne_->currentIndex(), ligne_->currentIndex(),
               static_cast<uint8_t>(direction_->checkedId()), Jetons, static_cast<uint8_t>(DernierJeton - 1)))
    return false;
  accept();
  return true;
}

void TFormPropositionPose::keyPressEvent(QKeyEvent* evenement) {
  if (placer_->hasFocus() && estToucheDefinition(evenement)) {
    if (definition) definition();
    return;
  }
  if (!fini_ && saisie_) {
    // Symbol keys and the capitals that start a single two-letter tile, by the text typed.
    const QString tuile = texteDeTouche(partie_.edition(), evenement->text());
    if (!tuile.isEmpty()) {
      // The key is used up even when no such tile is left, so it does not go on to be tried as a
      // plain letter.
      taperTexte(tuile);
      return;
    }
  }
  if (!fini_) {
    if (evenement->key() == Qt::Key_Backspace) return effacer();
    if (evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter) return finir();
    const QString t = evenement->text();
    // Keys without text, such as the arrows, fail the size test and go on to QDialog.
    if (t.size() == 1 && (t.at(0).isLetter() || t.at(0) == QLatin1Char('?'))) {
      taper(t.at(0));
      return;
    }
  } else if (evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter) {
    placer();
    return;
  }
  // What was not handled above keeps the usual dialog behaviour; Escape, for instance, rejects.
  QDialog::keyPressEvent(evenement);
}

}  // namespace korventil
