// The player's calculation dialog.
#include "ui/calcul_f.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

#include "qt/messages.h"
#include "ui/images.h"

namespace tallivan {

// Turns clicks and key presses into calls on its own SaisieCalcul, which decides what is allowed,
// then shows the result. After an accepted step the buttons are refreshed from that state and the
// main window is redrawn through the callback. Keys go through the same slots as the mouse, so
// both follow one path. The dialog ends through terminer(), which raises the flag that
// closeEvent() and reject() check; until then other attempts to close it are ignored.
TfrmSaisieCalcul::TfrmSaisieCalcul(SaisieCalcul saisie, std::function<void()> majPrincipale, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint),
      saisie_(std::move(saisie)),
      majPrincipale_(std::move(majPrincipale)) {
  setWindowTitle(QStringLiteral("Saisie du calcul"));
  auto* grille = new QGridLayout(this);
  for (int i = 0; i < 6; ++i) {
    auto* b = new QPushButton(this);
    b->setObjectName(QStringLiteral("BitBtn%1").arg(i + 1));
    b->setFixedSize(64, 44);
    b->setIconSize(QSize(32, 32));
    b->setAutoDefault(false);
    // Buttons that cannot take the focus leave the keyboard to keyPressEvent(); a focused one
    // would keep the space bar for itself.
    b->setFocusPolicy(Qt::NoFocus);
    // The index is captured by value because the loop variable is gone by the time of the click.
    // It is also the number passed to the calculation.
    connect(b, &QPushButton::clicked, this, [this, i] { BitBtnNombreClick(i); });
    nombres_[static_cast<size_t>(i)] = b;
    grille->addWidget(b, i / 2, i % 2);  // 2 columns of 3, as the keys A Z / Q S / W X
  }
  const char* noms[4] = {"BitBtnPlus", "BitBtnMoins", "BitBtnMult", "BitBtnDiv"};
  const QString textes[4] = {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("×"),
                             QStringLiteral("÷")};
  // The order of the signs is the operation number used by the calculation and by the keyboard: 0
  // is plus, 3 is the division.
  for (int op = 0; op < 4; ++op) {
    auto* b = new QPushButton(textes[op], this);
    b->setObjectName(QString::fromLatin1(noms[op]));
    b->setFixedSize(44, 32);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    QFont f = b->font();
    f.setPointSize(14);
    f.setBold(true);
    b->setFont(f);
    connect(b, &QPushButton::clicked, this, [this, op] { BitBtnSigneClick(op); });
    signes_[static_cast<size_t>(op)] = b;
    grille->addWidget(b, op, 2);
  }
  auto* bas = new QHBoxLayout;
  auto* effacer = new QPushButton(QStringLiteral("Refaire"), this);
  effacer->setObjectName(QStringLiteral("ButtonEffacer"));
  ok_ = new QPushButton(QStringLiteral("Ok"), this);
  ok_->setObjectName(QStringLiteral("ButtonOk"));
  ok_->setDefault(true);
  auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
  annuler->setObjectName(QStringLiteral("ButtonAnnuler"));
  for (QPushButton* b : {effacer, ok_, annuler}) {
    b->setFocusPolicy(Qt::NoFocus);
    bas->addWidget(b);
  }
  connect(effacer, &QPushButton::clicked, this, &TfrmSaisieCalcul::ButtonEffacerClick);
  connect(ok_, &QPushButton::clicked, this, &TfrmSaisieCalcul::ButtonOkClick);
  connect(annuler, &QPushButton::clicked, this, &TfrmSaisieCalcul::ButtonAnnulerClick);
  // Row 4 lies under the four signs in rows 0 to 3, and the bar spans all three columns.
  grille->addLayout(bas, 4, 0, 1, 3);
  // The state is set before majBoutons() reads it. The callback then runs inside the constructor,
  // so it must not count on the caller already holding a pointer to this dialog.
  saisie_.initialiser();
  majBoutons();
  if (majPrincipale_) majPrincipale_();
}

// Rebuilds the whole display from the calculation and keeps nothing of its own, so it can be
// called after any change.
void TfrmSaisieCalcul::majBoutons() {
  for (int i = 0; i < 6; ++i) {
    QPushButton* b = nombres_[static_cast<size_t>(i)];
    b->setEnabled(saisie_.nombreActif(i));
    // A computed number is shown as text and an original one as a tile picture. The other of the
    // two is cleared each time, since a button can switch between them, for example after a
    // restart.
    if (saisie_.compose(i)) {
      b->setIcon(QIcon());
      b->setText(QString::number(saisie_.valeur(i)));
    } else {
      b->setText(QString());
      b->setIcon(QIcon(Images::plaque(saisie_.valeur(i))));
    }
  }
  for (QPushButton* b : signes_) b->setEnabled(saisie_.operationActive());
  ok_->setEnabled(saisie_.okActif());
}

// The flag goes up before done(), so that a close event sent on the way is accepted.
void TfrmSaisieCalcul::terminer(int resultat) {
  fermeturePermise_ = true;
  done(resultat);
}

// A refused number changes nothing on screen. A pointless operation, such as 4 - 2 = 2, brings a
// warning and leaves the dialog open for another choice.
void TfrmSaisieCalcul::BitBtnNombreClick(int bouton) {
  const auto issue = saisie_.choisirNombre(bouton);
  if (issue == SaisieCalcul::Issue::Refuse) return;
  if (issue == SaisieCalcul::Issue::Inutile) {
    commun::avertir(
        this,
        QStringLiteral("Le résultat de cette opération est égal à l'un des deux nombres utilisés !\n\n"
                       "Choisir un autre nombre."),
        QStringLiteral("Opération inutile !"));
    return;
  }
  majBoutons();
  if (majPrincipale_) majPrincipale_();
  // The buttons and main window are updated first, so the last step is visible before the dialog
  // ends.
  if (issue == SaisieCalcul::Issue::Termine) terminer(QDialog::Accepted);
}

void TfrmSaisieCalcul::BitBtnSigneClick(int operation) {
  if (!saisie_.choisirOperation(operation)) return;
  majBoutons();
  if (majPrincipale_) majPrincipale_();
}

void TfrmSaisieCalcul::ButtonEffacerClick() {
  saisie_.initialiser();
  majBoutons();
  if (majPrincipale_) majPrincipale_();
}

// The Enter key arrives here even while the Ok button is disabled, so the answer of valider()
// decides, not the button's state.
void TfrmSaisieCalcul::ButtonOkClick() {
  if (saisie_.valider()) terminer(QDialog::Accepted);
}

// The calculation is told of the cancellation before the dialog ends, so whoever reads saisie()
// afterwards finds it done.
void TfrmSaisieCalcul::ButtonAnnulerClick() {
  saisie_.annuler();
  terminer(QDialog::Rejected);
}

void TfrmSaisieCalcul::keyPressEvent(QKeyEvent* evenement) {
  if (evenement->key() == Qt::Key_Backspace) {
    ButtonEffacerClick();
    return;
  }
  // Escape is taken here because QDialog would turn it into reject(), which does nothing while the
  // flag is down.
  if (evenement->key() == Qt::Key_Escape) {
    ButtonAnnulerClick();
    return;
  }
  if (evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter) {
    ButtonOkClick();
    return;
  }
  const QString t = evenement->text();
  // The limit of 128 makes the cast to char lossless; other characters go to the base class.
  if (t.size() == 1 && t[0].unicode() < 128) {
    // A negative code means no shortcut, codes from 0 are number buttons and codes from 10 are
    // signs: 12 gives operation 2, the multiplication.
    const int k = SaisieCalcul::toucheDeCaractere(static_cast<char>(t[0].unicode()));
    if (k >= 10)
      BitBtnSigneClick(k - 10);
    else if (k >= 0)
      BitBtnNombreClick(k);
    // A shortcut is consumed even when the calculation refuses it.
    if (k >= 0) return;
  }
  QDialog::keyPressEvent(evenement);
}

// The window closes only through Ok, Annuler or the end of the calculation.
void TfrmSaisieCalcul::closeEvent(QCloseEvent* evenement) {
  if (fermeturePermise_)
    evenement->accept();
  else
    evenement->ignore();
}

// Blocks QDialog's own ways of cancelling until terminer() has run; ButtonAnnulerClick() does not
// pass through here.
void TfrmSaisieCalcul::reject() {
  if (fermeturePermise_) QDialog::reject();
}

}  // namespace tallivan
