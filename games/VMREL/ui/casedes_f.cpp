/*
 * Explains one landing by showing the two dice, the square's name and kind, and the unit value,
 * quantity and total of the amount. The constructor creates named labels through ajouter and lays
 * them out; remplir finds them by those names and writes both the values and the captions that
 * depend on the kind of square. montrer fills the dialog and then runs it, while texte reads a
 * label back.
 */
#include "ui/casedes_f.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/aide_contexte.h"
#include "ui/images.h"
#include "ui/textes.h"

namespace vmrel {

// The flags leave a title bar without a close button; Vu, Enter or Escape ends the dialog.
TfrmCaseDes::TfrmCaseDes(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("frmCaseDes"));
  setWindowTitle(QStringLiteral("Résultat Dés / Case"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0, 128, 0));
  pal.setColor(QPalette::WindowText, Qt::white);
  setPalette(pal);

  auto* pile = new QVBoxLayout(this);
  auto* des = new QHBoxLayout;
  des->addStretch();
  for (int i = 0; i < 2; ++i) {
    des_[i] = new QLabel(this);
    des_[i]->setObjectName(QStringLiteral("ImageDe%1").arg(i + 1));
    des_[i]->setFixedSize(32, 32);
    des->addWidget(des_[i]);
  }
  des->addStretch();
  pile->addLayout(des);

  // This text is only there until remplir puts in the square's name.
  QLabel* nom = ajouter("LabelNom", QStringLiteral("Nom de la case"));
  nom->setAlignment(Qt::AlignCenter);
  // The label's font is copied, changed and set back, since font() gives read-only access.
  QFont gras = nom->font();
  gras.setBold(true);
  gras.setPointSize(gras.pointSize() + 2);
  nom->setFont(gras);
  pile->addWidget(nom);

  auto* grille = new QGridLayout;
  grille->setColumnMinimumWidth(1, 110);
  // Each row pairs a caption label with a value label. The names are the keys that remplir uses,
  // so a change here must be made there too.
  const char* lignes[4][2] = {{"LabelTitreType", "LabelType"},
                              {"LabelTitreValeur", "LabelValeur"},
                              {"LabelTitreQuantite", "LabelQuantite"},
                              {"LabelTitreTotal", "LabelTotal"}};
  // Hints for the value labels in the same row order; the total has none.
  const QString bulles[4] = {QStringLiteral("Type de la case"),
                             QStringLiteral("Valeur unitaire (par quantité)"),
                             QStringLiteral("Quantité résultant des dés"),
                             {}};
  for (int i = 0; i < 4; ++i) {
    QLabel* titre = ajouter(lignes[i][0]);
    QLabel* valeur = ajouter(lignes[i][1], bulles[i]);
    valeur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grille->addWidget(titre, i, 0);
    grille->addWidget(valeur, i, 1);
  }
  // These two captions hold for all kinds of square. Those of the value and the total depend on
  // the kind and stay empty until remplir.
  findChild<QLabel*>(QStringLiteral("LabelTitreType"))->setText(QStringLiteral("Type :"));
  findChild<QLabel*>(QStringLiteral("LabelTitreQuantite"))->setText(QStringLiteral("Quantité :"));
  pile->addLayout(grille);

  auto* boutons = new QHBoxLayout;
  auto* vu = new QPushButton(QStringLiteral("&Vu"), this);
  vu->setObjectName(QStringLiteral("ButtonVu"));
  vu->setToolTip(QStringLiteral("Continuer (Entrée)"));
  vu->setDefault(true);
  connect(vu, &QPushButton::clicked, this, &QDialog::accept);
  boutons->addWidget(vu);
  boutons->addWidget(creerBoutonAide(this, AideDes));
  pile->addLayout(boutons);
  installerAideContextuelle(this, AideDes);
}

// The label gets the dialog as parent but no place; the caller must add it to a layout.
QLabel* TfrmCaseDes::ajouter(const char* nom, const QString& bulle) {
  auto* label = new QLabel(this);
  label->setObjectName(QString::fromLatin1(nom));
  label->setToolTip(bulle);
  return label;
}

// An unknown name gives an empty string, the same as a label with no text.
QString TfrmCaseDes::texte(const char* nomLabel) const {
  const QLabel* label = findChild<QLabel*>(QString::fromLatin1(nomLabel));
  return label ? label->text() : QString();
}

void TfrmCaseDes::remplir(const ResultatCase& resultat, int d1, int d2) {
  // The digit images are consecutive, so a die showing 4 uses IMAGE_CHIFFRE_0 + 4.
  des_[0]->setPixmap(imagePlateau(IMAGE_CHIFFRE_0 + d1));
  des_[1]->setPixmap(imagePlateau(IMAGE_CHIFFRE_0 + d2));
  // A result without a square type is handled as GenreCase::ND, with an empty name.
  const GenreCase genre = resultat.type ? resultat.type->genre() : GenreCase::ND;
  auto definir = [this](const char* nom, const QString& t) {
    // No null test here: each name passed must be one created by the constructor.
    findChild<QLabel*>(QString::fromLatin1(nom))->setText(t);
  };
  definir("LabelNom", resultat.type ? QString::fromStdString(resultat.type->nom) : QString());
  definir("LabelType", enQString(nomGenre(genre)));
  const MontantAtterrissage& m = resultat.montant;
  definir("LabelValeur", texteMontantAligne(m.valeur));
  // A pot pays a share, so its quantity reads as a fraction: quantite 5 with diviseur 12 shows
  // "5/12".
  if (genre == GenreCase::Cagnotte) {
    definir("LabelTitreValeur", QStringLiteral("Cagnotte :"));
    definir("LabelQuantite", QStringLiteral("%1/%2").arg(m.quantite).arg(m.diviseur));
    definir("LabelTitreTotal", QStringLiteral("Total crédité :"));
  } else {
    // Captions are written in both branches because the dialog can be filled again, and those of
    // an earlier pot would otherwise remain.
    definir("LabelTitreValeur", QStringLiteral("Valeur :"));
    definir("LabelQuantite", QString::number(m.quantite));
    // Only a Chute is labelled as a debit; the remaining kinds, ND included, read as credits.
    definir("LabelTitreTotal",
            genre == GenreCase::Chute ? QStringLiteral("Total débité :") : QStringLiteral("Total crédité :"));
  }
  definir("LabelTotal", texteMontantAligne(m.total));
}

// The result is read before exec starts and is not kept, so the open dialog does not depend on it.
void TfrmCaseDes::montrer(const ResultatCase& resultat, int d1, int d2) {
  remplir(resultat, d1, d2);
  exec();
}

}  // namespace vmrel
