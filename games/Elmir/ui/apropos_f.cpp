// The about box.
#include "ui/apropos_f.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/application.h"
#include "ui/dessins.h"

namespace elmir {

// Builds a small dialog and runs it modally until it is dismissed. The button and the one-shot
// timer both end in accept, so the exec loop in afficher returns on whichever comes first. The
// timer starts in the constructor, not when the box appears, so the box should be executed as soon
// as it is built, as afficher does with its stack object.
TFormAPropos::TFormAPropos(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("À propos..."));
  // With CustomizeWindowHint the default title bar buttons are dropped and only the title itself
  // is asked for.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* colonne = new QVBoxLayout(this);
  auto* haut = new QHBoxLayout;
  auto* icone = new QLabel(this);
  icone->setPixmap(iconeProgramme().pixmap(32, 32));
  haut->addWidget(icone);
  auto* nom = new QLabel(QStringLiteral("Elmir"), this);
  QFont police(commun::familleSubstituee(QStringLiteral("Times New Roman")));
  police.setPixelSize(32);
  nom->setFont(police);
  haut->addWidget(nom, 1, Qt::AlignCenter);
  colonne->addLayout(haut);
  version_ = new QLabel(QStringLiteral("version ") + QLatin1String(VERSION), this);
  version_->setAlignment(Qt::AlignCenter);
  colonne->addWidget(version_);
  auto* credit = new QLabel(QStringLiteral("Un jeu de hockey sur quadrillage pour deux équipes"), this);
  credit->setAlignment(Qt::AlignCenter);
  colonne->addWidget(credit);
  auto* fermer = new QPushButton(QStringLiteral("&Fermer"), this);
  fermer->setDefault(true);
  connect(fermer, &QPushButton::clicked, this, &QDialog::accept);
  colonne->addWidget(fermer, 0, Qt::AlignCenter);
  timer_.setSingleShot(true);
  timer_.setInterval(DUREE_MS);
  connect(&timer_, &QTimer::timeout, this, &QDialog::accept);
  timer_.start();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TFormAPropos::afficher(QWidget* parent) {
  TFormAPropos boite(parent);
  boite.exec();
}

}  // namespace elmir
