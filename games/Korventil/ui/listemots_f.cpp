// The costly-letter list dialog: lengths, the letters' or the values' counts, the summary and the writing.
#include "ui/listemots_f.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/dico/dico.h"
#include "qt/messages.h"
#include "qt/shell.h"
#include "ui/patience_f.h"

namespace korventil {

namespace {

// The position of a text in the list is the count it stands for, because the constructor gives
// each radio button its index as id and critere() reads that id back. A maximum of 2 therefore
// offers the counts 0 to 2, and 3 or more offers 0 to 3. Texts must stay in this order, with new
// ones at the end.
QStringList choixLettre(const QString& l, int maximum) {
  QStringList r{QStringLiteral("Aucun %1").arg(l), QStringLiteral("Un seul %1").arg(l),
                QStringLiteral("Deux %1 (nécessitant 1 joker)").arg(l)};
  if (maximum >= 3) r << QStringLiteral("Trois %1 (nécessitant 2 jokers)").arg(l);
  return r;
}

// A tile of which the bag holds two: the third needs a joker (the On group's text keeps its blank).
QStringList choixJeton(const QString& l, int maximum) {
  // With fewer than three of the tile to offer, the wording of choixLettre() serves; only the
  // longer list says that two come without a joker.
  if (maximum < 3) return choixLettre(l, maximum);
  return {QStringLiteral("Aucun %1").arg(l), QStringLiteral("Un seul %1").arg(l),
          l == QStringLiteral("On") ? QStringLiteral("Deux On ") : QStringLiteral("Deux %1").arg(l),
          QStringLiteral("Trois %1 (nécessitant 1 joker)").arg(l)};
}

}  // namespace

// Builds every widget once and fills groupes_ and cadres_, which the other methods index without
// testing for null. It does not call actualiser(), so the summary stays empty until a mode is
// clicked.
TFormListeMots::TFormListeMots(const TDico& dico, std::filesystem::path dossier, QWidget* parent)
    : QDialog(parent), dico_(dico), dossier_(std::move(dossier)), jeu_(lettresCheres(dico.edition())) {
  const bool jetons = jeu_.jetons;
  setObjectName(QStringLiteral("FormListeMots"));
  setWindowTitle(QStringLiteral("Génération d'une liste de mots avec lettres chères"));
  // CustomizeWindowHint removes the default title bar buttons and leaves the bare title; the
  // dialog is left through its cancel button or Escape.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);

  min_ = new QComboBox(this);
  max_ = new QComboBox(this);
  // Both lists run from 2 to 15 at first, so both start at 2; the maximum is then moved to its
  // last entry, 15.
  for (int n = 2; n <= 15; ++n) {
    min_->addItem(QString::number(n));
    max_->addItem(QString::number(n));
  }
  max_->setCurrentIndex(max_->count() - 1);
  // Connected after the lists are filled, because adding the first item to an empty combo box
  // already changes its current index and would call changerMinimum() on half-built lists.
  connect(min_, &QComboBox::currentIndexChanged, this, &TFormListeMots::changerMinimum);
  auto* labelMin = new QLabel(QStringLiteral("Générer la liste des mots &de"), this);
  labelMin->setBuddy(min_);
  auto* labelMax = new QLabel(QStringLiteral("&à"), this);
  labelMax->setBuddy(max_);
  auto* longueurs = new QHBoxLayout;
  longueurs->addWidget(labelMin);
  longueurs->addWidget(min_);
  longueurs->addWidget(labelMax);
  longueurs->addWidget(max_);
  longueurs->addWidget(new QLabel(
      jetons ? QStringLiteral("jetons comportant...") : QStringLiteral("lettres comportant..."), this));
  longueurs->addStretch(1);

  lettres_ = new QRadioButton(jetons ? QStringLiteral("Un nombre exact de &jetons :")
                                     : QStringLiteral("Un nombre exact de &lettres :"),
                              this);
  valeurs_ = new QRadioButton(QStringLiteral("Un nombre exact de &valeurs :"), this);
  // clicked comes from the user and not from setChecked(), so reinitialiser() can untick both
  // modes without running choisirMode().
  connect(lettres_, &QRadioButton::clicked, this, [this] { choisirMode(ModeLettresCheres::Lettres); });
  connect(valeurs_, &QRadioButton::clicked, this, [this] { choisirMode(ModeLettresCheres::Valeurs); });

  // Builds one frame of exclusive choices and stores it under slot i. The buttons are children of
  // the frame, so their exclusivity does not mix with that of the two mode buttons, which belong
  // to the dialog. The first choice, a count of none, is checked from the start so that
  // checkedId() has a valid answer, and the frame stays disabled until its mode is chosen.
  const auto creerGroupe = [this](int i, const QString& titre, const QStringList& items) {
    auto* cadre = new QGroupBox(titre, this);
    auto* boutons = new QButtonGroup(cadre);
    auto* colonne = new QVBoxLayout(cadre);
    for (int k = 0; k < items.size(); ++k) {
      auto* b = new QRadioButton(items[k], cadre);
      boutons->addButton(b, k);
      colonne->addWidget(b);
    }
    colonne->addStretch(1);
    boutons->button(0)->setChecked(true);
    cadre->setEnabled(false);
    // idClicked ignores changes made by code, so the loops that reset several groups refresh the
    // dialog once, through their own call of actualiser().
    connect(boutons, &QButtonGroup::idClicked, this, &TFormListeMots::actualiser);
    groupes_[static_cast<size_t>(i)] = boutons;
    cadres_[static_cast<size_t>(i)] = cadre;
    return cadre;
  };
  auto* grilleLettres = new QGridLayout;
  for (int k = 0; k < jeu_.nombre; ++k) {
    const auto i = static_cast<size_t>(k);
    // Built from a pointer and a length, so the name needs no terminating zero.
    const QString nom = QString::fromUtf8(jeu_.noms[i].data(), static_cast<qsizetype>(jeu_.noms[i].size()));
    auto* cadre =
        creerGroupe(k, QStringLiteral(" %1 ").arg(nom),
                    jetons ? choixJeton(nom, jeu_.maximums[i]) : choixLettre(nom, jeu_.maximums[i]));
    if (jetons) cadre->setObjectName(QStringLiteral("RadioGroup") + nom);
    // Four frames to a row: k = 5 lands in row 1, column 1.
    grilleLettres->addWidget(cadre, k / 4, k % 4);
  }
  // The two point classes take the slots just after the letters: with seven letters, 7 and 8.
  // critere(), choisirMode() and reinitialiser() rely on this layout, which is why the arrays have
  // two extra places.
  const int groupeBas = jeu_.nombre;
  const int groupeHaut = jeu_.nombre + 1;
  auto* classes = new QHBoxLayout;
  if (jetons) {
    classes->addWidget(creerGroupe(
        groupeBas, QStringLiteral(" Jetons à 4 pts (An, En, On, F, V) "),
        {QStringLiteral("Aucune lettre à 4 points"), QStringLiteral("Une seule lettre à 4 points"),
         QStringLiteral("Deux lettres à 4 points"), QStringLiteral("Trois lettres à 4 points"),
         QStringLiteral("Quatre lettres à 4 points"), QStringLiteral("Cinq lettres à 4 points")}));
    classes->addWidget(
        creerGroupe(groupeHaut, QStringLiteral(" Jetons à 10 points (H, Ng, Ui) "),
                    {QStringLiteral("Aucune lettre à 10 points"), QStringLiteral("Une seule lettre à 10 pts"),
                     QStringLiteral("Deux lettres à 10 pts"), QStringLiteral("Trois lettres à 10 pts"),
                     QStringLiteral("Quatre lettres à 10 pts")}));
  } else {
    classes->addWidget(creerGroupe(
        groupeBas, QStringLiteral(" Lettres à 8 points (J, Q) "),
        {QStringLiteral("Aucune lettre à 8 points"), QStringLiteral("Une seule lettre à 8 points"),
         QStringLiteral("Deux lettres à 8 points"), QStringLiteral("Trois lettres à 8 points")}));
    classes->addWidget(
        creerGroupe(groupeHaut, QStringLiteral(" Lettres à 10 points (K, W, X, Y, Z) "),
                    {QStringLiteral("Aucune lettre à 10 points"), QStringLiteral("Une seule lettre à 10 pts"),
                     QStringLiteral("Deux lettres à 10 pts"), QStringLiteral("Trois lettres à 10 pts"),
                     QStringLiteral("Quatre lettres à 10 pts")}));
  }

  resume_ = new QLabel(this);
  resume_->setObjectName(QStringLiteral("LabelResume"));
  QFont gras = resume_->font();
  gras.setBold(true);
  resume_->setFont(gras);
  resume_->setWordWrap(true);
  // Room for two lines is kept from the start, measured after the bold font is set, so that a
  // summary that wraps onto a second line does not shift the widgets below.
  resume_->setMinimumHeight(resume_->fontMetrics().height() * 2);

  auto* remarque = new QGroupBox(QStringLiteral(" Remarque "), this);
  auto* texteRemarque = new QLabel(
      QStringLiteral(
          "La liste des mots est générée dans un fichier texte nommé \"listemots.txt\" dans le dossier de "
          "%1.")
          .arg(QString::fromUtf8(dico_.edition().programme.data(),
                                 static_cast<qsizetype>(dico_.edition().programme.size()))),
      remarque);
  texteRemarque->setFont(gras);
  texteRemarque->setWordWrap(true);
  (new QVBoxLayout(remarque))->addWidget(texteRemarque);

  generer_ = new QPushButton(QStringLiteral("&Générer"), this);
  generer_->setDefault(true);
  // No mode is checked yet; from here on actualiser() decides whether the button is enabled.
  generer_->setEnabled(false);
  auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
  reinitialiser_ = new QPushButton(QStringLiteral("&Réinitialiser"), this);
  connect(generer_, &QPushButton::clicked, this, &TFormListeMots::generer);
  connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
  connect(reinitialiser_, &QPushButton::clicked, this, &TFormListeMots::reinitialiser);
  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  boutons->addWidget(generer_);
  boutons->addWidget(annuler);
  boutons->addWidget(reinitialiser_);

  auto* disposition = new QVBoxLayout(this);
  disposition->addLayout(longueurs);
  disposition->addWidget(lettres_);
  disposition->addLayout(grilleLettres);
  disposition->addWidget(valeurs_);
  disposition->addLayout(classes);
  disposition->addWidget(resume_);
  disposition->addWidget(remarque);
  disposition->addLayout(boutons);
}

// Reads the widgets afresh at each call, so no copy of the criterion can fall out of step with the
// screen. All groups are read whatever the mode, and the disabled ones give 0 because
// choisirMode() resets them.
CritereLettresCheres TFormListeMots::critere() const {
  CritereLettresCheres c;
  c.minimum = min_->currentText().toInt();
  c.maximum = max_->currentText().toInt();
  c.mode = lettres_->isChecked()   ? ModeLettresCheres::Lettres
           : valeurs_->isChecked() ? ModeLettresCheres::Valeurs
                                   : ModeLettresCheres::Aucun;
  for (int k = 0; k < jeu_.nombre; ++k)
    c.lettres[static_cast<size_t>(k)] = groupes_[static_cast<size_t>(k)]->checkedId();
  c.huitPoints = groupes_[static_cast<size_t>(jeu_.nombre)]->checkedId();
  c.dixPoints = groupes_[static_cast<size_t>(jeu_.nombre + 1)]->checkedId();
  return c;
}

void TFormListeMots::choisirMode(ModeLettresCheres mode) {
  const bool parLettres = mode == ModeLettresCheres::Lettres;
  // The other mode's counts go back to none, so that the criterion holds only what its mode shows.
  for (int i = 0; i < jeu_.nombre + 2; ++i) {
    // True for a letter group in letter mode and for a class group in value mode. With seven
    // letters and the value mode, slots 0 to 6 are reset and disabled while 7 and 8 are enabled.
    const bool duMode = (i < jeu_.nombre) == parLettres;
    if (!duMode) groupes_[static_cast<size_t>(i)]->button(0)->setChecked(true);
    cadres_[static_cast<size_t>(i)]->setEnabled(duMode);
  }
  actualiser();
}

// Each change of mode or count ends here, so the summary and the state of the button come from the
// same criterion.
void TFormListeMots::actualiser() {
  const CritereLettresCheres c = critere();
  resume_->setText(QString::fromStdString(resumeLettresCheres(c, jeu_)));
  generer_->setEnabled(c.generable());
}

// Brings the dialog back to having no mode, with all counts at none. The two lengths are left as
// the user set them.
void TFormListeMots::reinitialiser() {
  for (int i = 0; i < jeu_.nombre + 2; ++i) {
    groupes_[static_cast<size_t>(i)]->button(0)->setChecked(true);
    cadres_[static_cast<size_t>(i)]->setEnabled(false);
  }
  // Radio buttons of one parent are exclusive: unchecking both needs the exclusivity off a moment.
  lettres_->setAutoExclusive(false);
  valeurs_->setAutoExclusive(false);
  lettres_->setChecked(false);
  valeurs_->setChecked(false);
  lettres_->setAutoExclusive(true);
  valeurs_->setAutoExclusive(true);
  actualiser();
}

// Rebuilds the upper list so that it starts at the new minimum, which keeps the range from being
// reversed. The old maximum is kept when it still fits: minimum 5 and maximum 9 give the list 5 to
// 15 with index 4, again 9. With minimum 8 and maximum 6, index 0 selects 8.
void TFormListeMots::changerMinimum() {
  const int maximum = max_->currentText().toInt();
  const int minimum = min_->currentText().toInt();
  // Both values have been read by now, as clear() empties the current text. The blocker keeps max_
  // from announcing the passing states of the rebuild.
  const QSignalBlocker bloque(max_);
  max_->clear();
  for (int n = minimum; n <= 15; ++n) max_->addItem(QString::number(n));
  max_->setCurrentIndex(maximum >= minimum ? maximum - minimum : 0);
}

// The dialog stays open afterwards, so another list can be asked for; it goes to the same file
// name.
bool TFormListeMots::generer() {
  const std::filesystem::path fichier = dossier_ / FICHIER_LISTE_MOTS;
  commun::Resultat ecrit;
  {
    // The inner block destroys the waiting window before an error box or the finished document
    // appears.
    TFormPatience patience(this);
    patience.afficher();
    ecrit = genererListeMotsCheres(dico_, critere(), fichier, &patience);
  }
  if (!ecrit) {
    commun::signalerErreur(this, QString::fromStdString(ecrit.erreur()));
    return false;
  }
  // The list is already on disk here, so a failure to open it only brings a warning and the result
  // stays true.
  const commun::Resultat ouvert = commun::ouvrirDocument(QString::fromStdString(fichier.string()));
  if (!ouvert) commun::avertir(this, QString::fromStdString(ouvert.erreur()));
  return true;
}

}  // namespace korventil
