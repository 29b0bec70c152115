// The presentation.
#include "ui/presentation_f.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/textes_ui.h"

namespace htwoc {

TFormPresentation::TFormPresentation(QWidget* parent, const TextesUi& tu)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Prs"));
  setWindowTitle(tu.titrePlateau);
  auto* v = new QVBoxLayout(this);
  auto* lettres = new QHBoxLayout;
  const QString mot = QStringLiteral("HALTIMOR");
  for (QChar c : mot) {
    auto* l = new QLabel(QString(c), this);
    l->setAlignment(Qt::AlignCenter);
    l->setFixedSize(32, 32);
    l->setStyleSheet(
        QStringLiteral("background:#008000;color:white;font-weight:bold;font-size:20px;"
                       "border:1px solid black"));
    lettres->addWidget(l);
  }
  v->addLayout(lettres);
  auto* texte = new QLabel(tu.aPrepausTexte, this);
  texte->setAlignment(Qt::AlignCenter);
  texte->setWordWrap(true);
  v->addWidget(texte);
  auto* clavar = new QPushButton(
      tu.programme == QStringLiteral("HTWOC") ? QStringLiteral("&Clavar") : QStringLiteral("&Fermer"), this);
  clavar->setObjectName(QStringLiteral("ok"));
  v->addWidget(clavar, 0, Qt::AlignHCenter);
  connect(clavar, &QPushButton::clicked, this, &QDialog::accept);
  QTimer::singleShot(3000, this, &QDialog::accept);
  // Always centred on the board window: its position is never restored.
  if (parent) {
    adjustSize();
    move(parent->frameGeometry().center() - rect().center());
  }
}

}  // namespace htwoc
