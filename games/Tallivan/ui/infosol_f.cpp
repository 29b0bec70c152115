// The solution information window.
#include "ui/infosol_f.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "engine/partie.h"
#include "ui/images.h"

namespace tallivan {

// Builds a side window that shows one search as it stood at opening. The constructor first lays
// out captions and value labels in two boxes, then asks textesInformations for name and text pairs
// and hands them to appliquer. The label names given to ajouterLabel are the link between layout
// and data, so the widgets must exist before the texts arrive. The search state is not kept, so a
// later search does not change an open window.
TfrmInfoSolutions::TfrmInfoSolutions(const etat_recherche& etat, int ordre, QWidget* parent)
    : FenetreAnnexe(parent) {
  setWindowTitle(QStringLiteral("Informations sur les solutions"));
  auto* v = new QVBoxLayout(this);
  auto* haut = new QGridLayout;
  haut->addWidget(new QLabel(QStringLiteral("Ordre des solutions :"), this), 0, 0);
  QLabel* ordreLabel = ajouterLabel(QStringLiteral("LabelOrdre"), {});
  ordreLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  haut->addWidget(ordreLabel, 0, 1);
  v->addLayout(haut);

  // Adds one titled box with a row per pair: the caption on the left, and on the right a label
  // registered under the given name, showing "-" until a text replaces it.
  auto groupe = [&](const QString& titre, const std::vector<std::pair<QString, QString>>& lignes) {
    auto* gb = new QGroupBox(titre, this);
    auto* g = new QGridLayout(gb);
    int r = 0;
    for (const auto& [texte, nom] : lignes) {
      g->addWidget(new QLabel(texte, this), r, 0);
      g->addWidget(ajouterLabel(nom, QStringLiteral("-")), r, 1);
      ++r;
    }
    v->addWidget(gb);
  };
  groupe(QStringLiteral(" Temps (ms) "),
         {{QStringLiteral("Total (toutes solutions) :"), QStringLiteral("LabelTpsTotal")},
          {QStringLiteral("Première solution trouvée :"), QStringLiteral("LabelTpsPrmSol")},
          {QStringLiteral("Votre solution :"), QStringLiteral("LabelTpsSaisie")}});
  // Two rows share the caption "Position de votre solution :"; their names, LabelPosPossM and
  // LabelPosSolM, tell them apart.
  groupe(QStringLiteral(" Solutions "),
         {{QStringLiteral("Compte à trouver :"), QStringLiteral("LabelBut")},
          {QStringLiteral("Meilleur(s) résultat(s) trouvé(s) :"), QStringLiteral("LabelMeilleursRes")},
          {QStringLiteral("Nombre de possibilités envisagées :"), QStringLiteral("LabelNbCalculs")},
          {QStringLiteral("Position de votre solution :"), QStringLiteral("LabelPosPossM")},
          {QStringLiteral("Nombre de solutions indépendantes :"), QStringLiteral("LabelNbSolutions")},
          {QStringLiteral("Position de votre solution :"), QStringLiteral("LabelPosSolM")},
          {QStringLiteral("Nombre de solutions à 2 plaques :"), QStringLiteral("LabelNbSol2Plq")},
          {QStringLiteral("Nombre de solutions à 3 plaques :"), QStringLiteral("LabelNbSol3Plq")},
          {QStringLiteral("Nombre de solutions à 4 plaques :"), QStringLiteral("LabelNbSol4Plq")},
          {QStringLiteral("Nombre de solutions à 5 plaques :"), QStringLiteral("LabelNbSol5Plq")},
          {QStringLiteral("Nombre de solutions à 6 plaques :"), QStringLiteral("LabelNbSol6Plq")}});
  v->addWidget(note(Images::icone(QStringLiteral("info"))));
  statut_ = new QLabel(this);
  statut_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  statut_->setToolTip(QStringLiteral("Possibilités envisagées par nombre de plaques"));
  v->addWidget(statut_);

  auto textes = textesInformations(etat, ordre);
  // statut_ is a plain QLabel not made by ajouterLabel, so its text is picked out of the list here
  // by the key "Statut".
  for (const auto& [nom, texte] : textes)
    if (nom == "Statut") statut_->setText(QString::fromStdString(texte));
  appliquer(textes);
}

QString TfrmInfoSolutions::texteStatut() const { return statut_->text(); }

}  // namespace tallivan
