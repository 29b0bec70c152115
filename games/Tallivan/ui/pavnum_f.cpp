// The proposed-draw keypad window.
#include "ui/pavnum_f.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace tallivan {

// Lets the player enter a problem by mouse or keyboard, both routes ending in Button1Click or
// ButtonRetourClick. The keypad object from Partie decides which keys are allowed and when the
// entry is complete. After each accepted change the window refreshes its buttons and calls
// repeindre so the main window follows. It accepts itself on the last key, without an OK button.
TfrmPaveNumerique::TfrmPaveNumerique(Partie& jeu, std::function<void()> repeindre, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      pave_(jeu.paveNumerique()),
      repeindre_(std::move(repeindre)) {
  setWindowTitle(QStringLiteral("Pavé numérique"));
  auto* grille = new QGridLayout(this);
  grille->setSpacing(3);
  // Rows: 1-5, 6-10, the large tiles and 0, then "Retour".
  const int ordre[15] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0};
  for (int i = 0; i < 15; ++i) {
    const int tag = ordre[i];
    auto* b = new QPushButton(QString::number(PaveNumerique::valeurTouche(tag)), this);
    b->setObjectName(QStringLiteral("Button%1").arg(PaveNumerique::valeurTouche(tag)));
    b->setFixedSize(40, 30);
    // Without focus on the buttons, typed keys reach keyPressEvent instead of, for example, Space
    // pressing a button.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, tag] { Button1Click(tag); });
    // Buttons are stored by tag, not by grid position, so majBoutons can index them directly; tag
    // 0 sits last in the grid but first in the array.
    boutons_[static_cast<size_t>(tag)] = b;
    grille->addWidget(b, i / 5, i % 5);
  }
  retour_ = new QPushButton(QStringLiteral("Retour"), this);
  retour_->setObjectName(QStringLiteral("ButtonRetour"));
  retour_->setFocusPolicy(Qt::NoFocus);
  retour_->setAutoDefault(false);
  connect(retour_, &QPushButton::clicked, this, &TfrmPaveNumerique::ButtonRetourClick);
  grille->addWidget(retour_, 3, 0, 1, 5);
  majBoutons();
}

void TfrmPaveNumerique::majBoutons() {
  for (int t = 0; t < PaveNumerique::NB_TOUCHES; ++t)
    boutons_[static_cast<size_t>(t)]->setEnabled(pave_.toucheActive(t));
  retour_->setEnabled(pave_.retourActif());
}

void TfrmPaveNumerique::Button1Click(int tag) {
  if (!pave_.entrer(tag)) return;
  majBoutons();
  if (repeindre_) repeindre_();
  if (pave_.termine()) accept();
}

void TfrmPaveNumerique::ButtonRetourClick() {
  if (!pave_.retour()) return;
  majBoutons();
  if (repeindre_) repeindre_();
}

void TfrmPaveNumerique::keyPressEvent(QKeyEvent* evenement) {
  if (evenement->key() == Qt::Key_Backspace) {
    ButtonRetourClick();
    return;
  }
  const QString t = evenement->text();
  // The ASCII limit makes the cast to char lossless.
  if (t.size() == 1 && t[0].unicode() < 128) {
    const int tag = PaveNumerique::toucheDeCaractere(static_cast<char>(t[0].unicode()));
    if (tag >= 0) {
      Button1Click(tag);
      return;
    }
  }
  // Unused keys go on to QDialog, which keeps Escape working as cancel.
  QDialog::keyPressEvent(evenement);
}

}  // namespace tallivan
