// The game parameters dialog; the values it gives apply at once to the game in progress.
#include "ui/parametres_f.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace elmir {

namespace {

QGroupBox* groupe(QDialog* parent, QButtonGroup& boutons, const QString& titre, const QStringList& choix,
                  int coche) {
  auto* boite = new QGroupBox(titre, parent);
  auto* ligne = new QHBoxLayout(boite);
  for (int i = 0; i < choix.size(); ++i) {
    auto* b = new QRadioButton(choix[i], boite);
    boutons.addButton(b, i);
    ligne->addWidget(b);
  }
  if (QAbstractButton* b = boutons.button(coche)) b->setChecked(true);
  return boite;
}

}  // namespace

TFormParametres::TFormParametres(const jeu& courant, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Paramètres de jeu"));
  auto* colonne = new QVBoxLayout(this);
  colonne->addWidget(
      groupe(this, RadioGroupNbPions, QStringLiteral(" Nombre de pions-joueurs par équipe "),
             {QStringLiteral("&5 pions"), QStringLiteral("&6 pions"), QStringLiteral("&7 pions")},
             courant.nbPions - 5));
  colonne->addWidget(
      groupe(this, RadioGroupNbTours, QStringLiteral(" Nombre de tours par joueur "),
             {QStringLiteral("2x&10 tours"), QStringLiteral("2x&20 tours"), QStringLiteral("2x&30 tours")},
             courant.nbTours / 20 - 1));
  colonne->addWidget(
      groupe(this, RadioGroupMaxTemps, QStringLiteral(" Temps pour chaque tour de joueur "),
             {QStringLiteral("30 &secondes"), QStringLiteral("1 &minute"), QStringLiteral("1 minute 3&0")},
             courant.msParTour / 30000 - 1));
  auto* boutons = new QDialogButtonBox(this);
  QPushButton* ok = boutons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  boutons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
  connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  colonne->addWidget(boutons);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace elmir
