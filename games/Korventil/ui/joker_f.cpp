/*
 * Asks which tile the joker stands for and returns its character. demander resets the answer and
 * runs the dialog; a button or a key then stores the choice before accepting. Editions with
 * two-letter tiles get a grid of buttons and read keys through texteDeTouche, while the others
 * take the letters A to Z from the keyboard.
 */
#include "ui/joker_f.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/jetons_edition.h"

namespace korventil {

TFormJoker::TFormJoker(QWidget* parent) : TFormJoker(Edition::francaise(), parent) {}

TFormJoker::TFormJoker(const Edition& edition, QWidget* parent) : QDialog(parent), edition_(edition) {
  setWindowTitle(QStringLiteral("Attribuer une lettre au joker '?'"));
  auto* disposition = new QVBoxLayout(this);
  mot_ = new QLabel(this);
  mot_->setAlignment(Qt::AlignCenter);
  QFont police = mot_->font();
  police.setPointSize(16);
  police.setBold(true);
  mot_->setFont(police);
  auto* aide =
      new QLabel(QStringLiteral("Tapez la lettre que le joker doit remplacer (Échap pour annuler)."), this);
  aide->setWordWrap(true);
  disposition->addWidget(mot_);
  disposition->addWidget(aide);
  if (aDigrammes(edition_)) {
    setWindowTitle(QStringLiteral("Attribuer un jeton au joker '?'"));
    aide->setText(
        QStringLiteral("Cliquez sur le jeton que le joker doit remplacer ou tapez sa lettre "
                       "(«\u00A0@\u00A0»\u00A0An, «\u00A0&\u00A0»\u00A0En, «\u00A0$\u00A0»\u00A0Ng, "
                       "«\u00A0°\u00A0»\u00A0On, «\u00A0ù\u00A0»\u00A0Ou) ; Échap pour annuler."));
    // Comes after both labels are in the layout, since the grid is inserted between them.
    creerBoutons();
    setFixedWidth(281);
  }
}

char TFormJoker::demander(const QString& motPartiel) {
  // Clears the choice of an earlier call; 0 is also what a cancelled dialog returns.
  lettre_ = 0;
  mot_->setText(motPartiel);
  return exec() == QDialog::Accepted ? lettre_ : 0;
}

void TFormJoker::creerBoutons() {
  auto* grille = new QGridLayout;
  grille->setSpacing(2);
  for (int code = CODE_JOKER + 1; code <= edition_.nombreLettres; ++code) {
    const std::string_view a = edition_.affichage[static_cast<size_t>(code)];
    const QString texte = QString::fromLatin1(a.data(), static_cast<qsizetype>(a.size()));
    const QString symbole = toucheSymbole(texte);
    // The symbol keys' tiles carry their key as a hint; the others their first letter as accelerator.
    auto* bouton = new QPushButton(symbole.isEmpty() ? QLatin1Char('&') + texte : texte, this);
    // The name is one less than the code: code 2 is "Button1".
    bouton->setObjectName(QStringLiteral("Button%1").arg(code - 1));
    if (!symbole.isEmpty()) bouton->setToolTip(symbole);
    // Buttons in a dialog are auto-default in Qt, so Enter would otherwise press one of the tiles.
    bouton->setAutoDefault(false);
    bouton->setFixedWidth(30);  // eight a row in the window's width
    // Captured by value below, as this variable is gone when the click comes.
    const char caractere = edition_.caractere[static_cast<size_t>(code)];
    connect(bouton, &QPushButton::clicked, this, [this, caractere] {
      lettre_ = caractere;
      accept();
    });
    // Codes are laid out from 2, eight to a row: code 9 goes to row 0, column 7, and code 10
    // starts row 1.
    grille->addWidget(bouton, (code - 2) / 8, (code - 2) % 8);
  }
  // Index 1 lies between the word and the help text. The cast holds because the constructor
  // installs a QVBoxLayout.
  static_cast<QVBoxLayout*>(layout())->insertLayout(1, grille);
}

void TFormJoker::keyPressEvent(QKeyEvent* evenement) {
  if (aDigrammes(edition_) &&
      (evenement->modifiers() == Qt::NoModifier || evenement->modifiers() == Qt::ShiftModifier)) {
    // The typed text decides, whatever key gave it (the symbols sit on different keys by layout).
    const QString tuile = texteDeTouche(edition_, evenement->text());
    for (int code = CODE_JOKER + 1; code <= edition_.nombreLettres && !tuile.isEmpty(); ++code)
      if (edition_.affichage[static_cast<size_t>(code)] == tuile.toStdString()) {
        // The answer is the tile's single character, not its spelling, so a two-letter tile also
        // fits in one char.
        lettre_ = edition_.caractere[static_cast<size_t>(code)];
        accept();
        return;
      }
    // With two-letter tiles, an unmatched key stops here, so Enter does not reach QDialog and only
    // Escape goes on. Keys held with Ctrl or Alt skip this block and reach the base class.
    if (evenement->key() != Qt::Key_Escape) return;
  }
  const QString texte = evenement->text().toUpper();
  if (evenement->modifiers() == Qt::NoModifier || evenement->modifiers() == Qt::ShiftModifier) {
    // The size test comes before at(0): keys without text give an empty string, and upper case can
    // lengthen one, "ß" becoming "SS".
    if (texte.size() == 1 && texte.at(0) >= QLatin1Char('A') && texte.at(0) <= QLatin1Char('Z')) {
      lettre_ = texte.at(0).toLatin1();
      accept();
      return;
    }
  }
  QDialog::keyPressEvent(evenement);  // Escape rejects
}

}  // namespace korventil
