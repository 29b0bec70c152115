// The players dialog.
#include "ui/joueurs_f.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/texte.h"
#include "ui/textes_ui.h"
#include "ui/zone_plateau.h"

namespace htwoc {

TFormJoueurs::TFormJoueurs(QWidget* parent, const TextesUi& tu, const Partie& partie, bool edition)
    : QDialog(parent) {
  setObjectName(QStringLiteral("DefNom"));
  setWindowTitle(tu.titreJugaires);
  auto* v = new QVBoxLayout(this);
  auto* f = new QFormLayout;
  nombre_ = new QSpinBox(this);
  nombre_->setRange(2, NB_JOUEURS_MAX);
  nombre_->setValue(partie.etat().nbJoueurs);
  nombre_->setEnabled(!edition);
  f->addRow(tu.nombreJugaires, nombre_);
  v->addLayout(f);
  auto* g = new QGridLayout;
  for (int j = 0; j < NB_JOUEURS_MAX; ++j) {
    const Joueur& J = partie.joueur(j);
    auto* couleur = new QLabel(this);
    couleur->setFixedSize(16, 16);
    couleur->setStyleSheet(
        QStringLiteral("background:%1;border:1px solid black").arg(couleurJoueur(J.pion).name()));
    noms_[static_cast<size_t>(j)] = new QLineEdit(QString::fromStdString(J.nom), this);
    noms_[static_cast<size_t>(j)]->setMaxLength(15);
    automates_[static_cast<size_t>(j)] = new QCheckBox(tu.automata, this);
    automates_[static_cast<size_t>(j)]->setChecked(J.automate);
    g->addWidget(couleur, j, 0);
    g->addWidget(noms_[static_cast<size_t>(j)], j, 1);
    g->addWidget(automates_[static_cast<size_t>(j)], j, 2);
  }
  v->addLayout(g);
  auto* boutons = new QDialogButtonBox(this);
  auto* ok = boutons->addButton(tu.oc, QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("ok"));
  boutons->addButton(tu.anullar, QDialogButtonBox::RejectRole);
  v->addWidget(boutons);
  connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(nombre_, &QSpinBox::valueChanged, this, &TFormJoueurs::majLignes);
  majLignes();
}

void TFormJoueurs::majLignes() {
  for (int j = 0; j < NB_JOUEURS_MAX; ++j) {
    noms_[static_cast<size_t>(j)]->setEnabled(j < nombre_->value());
    automates_[static_cast<size_t>(j)]->setEnabled(j < nombre_->value());
  }
}

int TFormJoueurs::appliquer(Partie& partie) const {
  const int n = nombre_->value();
  for (int j = 0; j < n; ++j) {
    // A name holds 16 bytes in cp1252 in the saved game; an empty one keeps the old.
    QString nom = noms_[static_cast<size_t>(j)]->text().trimmed();
    std::string texte = nom.toStdString();
    while (!texte.empty() && commun::utf8VersCp1252(texte).size() > 16) {
      nom.chop(1);
      texte = nom.toStdString();
    }
    if (!texte.empty()) partie.joueur(j).nom = texte;
    partie.joueur(j).automate = automates_[static_cast<size_t>(j)]->isChecked();
  }
  return n;
}

}  // namespace htwoc
