// The game parameters dialog; the values it gives apply at once to the game in progress.
#include "ui/parametres_f.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>
#include <utility>

namespace elmir {

namespace {

// One group of three choices: the one `retenu` holds starts checked, and `retenu` follows the
// player's clicks.
template <typename Choix>
QGroupBox* groupe(QDialog* parent, QButtonGroup& boutons, const QString& titre,
                  const std::array<std::pair<QString, Choix>, 3>& choix, Choix& retenu) {
  // `retenu` is captured by reference in the click handlers, so it must outlive any click. The
  // callers pass fields of the dialog's own choisis_, never a local or a temporary.
  auto* boite = new QGroupBox(titre, parent);
  auto* ligne = new QHBoxLayout(boite);
  for (size_t i = 0; i < choix.size(); ++i) {
    auto* b = new QRadioButton(choix[i].first, boite);
    // The button group makes the three exclusive, and the id is the index in `choix`, from 0 to 2.
    boutons.addButton(b, static_cast<int>(i));
    ligne->addWidget(b);
    // Checked before the signal is connected, so the starting state does not run the handler. A
    // value outside the three choices would leave the group with nothing checked.
    b->setChecked(choix[i].second == retenu);
    const Choix valeur = choix[i].second;
    QObject::connect(b, &QRadioButton::toggled, parent, [&retenu, valeur](bool coche) {
      // Moving from one choice to another emits toggled twice, with false from the old button and
      // true from the new one. Only the true one may write, or the old value could overwrite the
      // new.
      if (coche) retenu = valeur;
    });
  }
  return boite;
}

}  // namespace

// Works on a copy of the current parameters. Clicks change the copy even if the player then
// cancels, so the caller must read parametres() only after an accepted exec.
TFormParametres::TFormParametres(const Parametres& courant, QWidget* parent)
    : QDialog(parent), choisis_(courant) {
  setWindowTitle(QStringLiteral("Paramètres de jeu"));
  auto* colonne = new QVBoxLayout(this);
  colonne->addWidget(groupe<ChoixPions>(this, RadioGroupNbPions,
                                        QStringLiteral(" Nombre de pions-joueurs par équipe "),
                                        {{{QStringLiteral("&5 pions"), ChoixPions::Cinq},
                                          {QStringLiteral("&6 pions"), ChoixPions::Six},
                                          {QStringLiteral("&7 pions"), ChoixPions::Sept}}},
                                        choisis_.pions));
  colonne->addWidget(groupe<ChoixTours>(this, RadioGroupNbTours,
                                        QStringLiteral(" Nombre de tours par joueur "),
                                        {{{QStringLiteral("2x&10 tours"), ChoixTours::DeuxFoisDix},
                                          {QStringLiteral("2x&20 tours"), ChoixTours::DeuxFoisVingt},
                                          {QStringLiteral("2x&30 tours"), ChoixTours::DeuxFoisTrente}}},
                                        choisis_.tours));
  // The mnemonics are distinct across the three groups: 5, 6, 7, then 1, 2, 3, then S, M, 0. A
  // repeated one would only move the focus between its buttons instead of choosing one.
  colonne->addWidget(groupe<ChoixTemps>(this, RadioGroupMaxTemps,
                                        QStringLiteral(" Temps pour chaque tour de joueur "),
                                        {{{QStringLiteral("30 &secondes"), ChoixTemps::TrenteSecondes},
                                          {QStringLiteral("1 &minute"), ChoixTemps::UneMinute},
                                          {QStringLiteral("1 minute 3&0"), ChoixTemps::UneMinuteTrente}}},
                                        choisis_.temps));
  auto* boutons = new QDialogButtonBox(this);
  QPushButton* ok = boutons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  boutons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
  // The box sorts its buttons by role and emits accepted or rejected, which decide the result of
  // exec.
  connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  colonne->addWidget(boutons);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace elmir
