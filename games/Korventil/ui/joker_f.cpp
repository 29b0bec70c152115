#include "ui/joker_f.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace korventil {

TFormJoker::TFormJoker(QWidget* parent) : QDialog(parent) {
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
}

char TFormJoker::demander(const QString& motPartiel) {
  lettre_ = 0;
  mot_->setText(motPartiel);
  return exec() == QDialog::Accepted ? lettre_ : 0;
}

void TFormJoker::keyPressEvent(QKeyEvent* evenement) {
  const QString texte = evenement->text().toUpper();
  if (evenement->modifiers() == Qt::NoModifier || evenement->modifiers() == Qt::ShiftModifier) {
    if (texte.size() == 1 && texte.at(0) >= QLatin1Char('A') && texte.at(0) <= QLatin1Char('Z')) {
      lettre_ = texte.at(0).toLatin1();
      accept();
      return;
    }
  }
  QDialog::keyPressEvent(evenement);  // Escape rejects
}

}  // namespace korventil
