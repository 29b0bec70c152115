// The player-name dialog.
#include "ui/nomjoueur_f.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace corvlw {

// Asks for a player name and refuses to close without one. Typing enables the button through
// textChanged; the button's accept, like a reject from Escape, ends in done, which returns early
// while the trimmed name is empty. nom can still be read after closing, since the field is cleared
// only at the next showing.
TfrmNomJoueur::TfrmNomJoueur(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("frmNomJoueur"));
  setWindowTitle(QStringLiteral("Entrez votre nom"));
  EditNomJoueur = new QLineEdit(this);
  EditNomJoueur->setObjectName(QStringLiteral("EditNomJoueur"));
  EditNomJoueur->setMinimumWidth(160);
  ButtonVu = new QPushButton(QStringLiteral("&Vu"), this);
  ButtonVu->setObjectName(QStringLiteral("ButtonVu"));
  ButtonVu->setDefault(true);
  ButtonVu->setEnabled(false);
  connect(EditNomJoueur, &QLineEdit::textChanged, this,
          [this](const QString& t) { ButtonVu->setEnabled(!t.trimmed().isEmpty()); });
  connect(ButtonVu, &QPushButton::clicked, this, &QDialog::accept);
  auto* ligne = new QHBoxLayout(this);
  ligne->addWidget(EditNomJoueur);
  ligne->addWidget(ButtonVu);
}

QString TfrmNomJoueur::nom() const { return EditNomJoueur->text().trimmed(); }

void TfrmNomJoueur::showEvent(QShowEvent* e) {
  // Clearing before display drops the previous name and, through textChanged, disables the button
  // again.
  EditNomJoueur->clear();
  EditNomJoueur->setFocus();
  QDialog::showEvent(e);
}

void TfrmNomJoueur::done(int resultat) {
  // No way out without a name: the game is saved under it.
  if (nom().isEmpty()) return;
  QDialog::done(resultat);
}

}  // namespace corvlw
