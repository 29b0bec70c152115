// Records window: four rows of label, value, name and date.
#include "ui/records_f.h"

#include <QGridLayout>
#include <QLabel>

#include "engine/records/records.h"
#include "qt/application.h"

namespace ulvan {

// Lays out four records as grid rows of caption, value, name and date, and fills them from the
// store when asked. Row k of the label arrays matches entry k read from the store and bit k of the
// mask of beaten records. For the pop-up, montrerPopup reloads the texts, reddens the beaten
// values, shows the window and starts the timer, whose timeout undoes the colour and hides it. The
// labels are children of the dialog, so Qt deletes them with it.
TfrmRecords::TfrmRecords(Records& records, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowCloseButtonHint), records_(records) {
  setWindowTitle(QStringLiteral("Records de tour de jeu"));
  auto* grille = new QGridLayout(this);
  grille->setContentsMargins(4, 3, 4, 3);
  grille->setVerticalSpacing(0);
  grille->setHorizontalSpacing(10);
  static const std::array<const char*, 4> LIBELLES = {
      "Mot le plus long :", "Meilleur score :", "Points pris à l'adversaire :",
      "Lettres prises à l'adversaire :"};
  QFont fixe(commun::familleSubstituee(QStringLiteral("Courier New")));
  fixe.setPointSize(9);
  for (int i = 0; i < 4; ++i) {
    const auto k = static_cast<size_t>(i);
    grille->addWidget(new QLabel(QString::fromUtf8(LIBELLES[k]), this), i, 0);
    // Row 0 holds a word and starts empty, while the others hold numbers and start at 0. These
    // texts stay on screen for a record never set, because lire_records skips it.
    valeurs_[k] = new QLabel(i == 0 ? QString() : QStringLiteral("0"), this);
    QFont gras = i == 0 ? QFont(commun::familleSubstituee(QStringLiteral("Comic Sans MS"))) : font();
    gras.setBold(true);
    valeurs_[k]->setFont(gras);
    valeurs_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    valeurs_[k]->setMinimumWidth(70);
    noms_[k] = new QLabel(this);
    noms_[k]->setFont(fixe);
    noms_[k]->setMinimumWidth(QFontMetrics(fixe).horizontalAdvance(QStringLiteral("MMMMMMMM")));
    dates_[k] = new QLabel(this);
    dates_[k]->setFont(fixe);
    dates_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    static const std::array<const char*, 4> NOMS_VALEURS = {"LabelMot", "LabelScore", "LabelPointsPris",
                                                            "LabelLettresPrises"};
    valeurs_[k]->setObjectName(QString::fromLatin1(NOMS_VALEURS[k]));
    noms_[k]->setObjectName(QStringLiteral("LabelNom%1").arg(i + 1));
    dates_[k]->setObjectName(QStringLiteral("LabelDate%1").arg(i + 1));
    grille->addWidget(valeurs_[k], i, 1);
    grille->addWidget(noms_[k], i, 2);
    grille->addWidget(dates_[k], i, 3);
  }
  // Single shot, or the timeout would come back every three seconds after the window is hidden.
  fermeture_.setSingleShot(true);
  fermeture_.setInterval(3000);
  connect(&fermeture_, &QTimer::timeout, this, &TfrmRecords::TimerTimer);
}

void TfrmRecords::TimerTimer() {
  // Back to black before hiding, so that a later showing on demand does not open with old red
  // values.
  colorerValeurs(0);
  hide();
}

void TfrmRecords::colorerValeurs(int nouveaux) {
  for (size_t k = 0; k < 4; ++k) {
    QPalette palette = valeurs_[k]->palette();
    // A mask of 5 (binary 101) turns rows 0 and 2 red and the others black; 0 turns all four
    // black.
    palette.setColor(QPalette::WindowText, (nouveaux >> k) & 1 ? Qt::red : Qt::black);
    valeurs_[k]->setPalette(palette);
  }
}

bool TfrmRecords::valeurEnRouge(int i) const {
  return valeurs_[static_cast<size_t>(i)]->palette().color(QPalette::WindowText) == Qt::red;
}

commun::Resultat TfrmRecords::lire_records() {
  auto lus = records_.lire();
  // A failed read returns before any label is touched, so the window keeps its previous texts.
  if (!lus) return lus.resultat();
  for (size_t k = 0; k < 4; ++k) {
    const auto& r = (*lus)[k];
    // A record never set keeps the labels as they stand.
    if (r.nom.empty() && r.date.empty() && (r.valeur.empty() || r.valeur == "0")) continue;
    valeurs_[k]->setText(QString::fromStdString(r.valeur));
    noms_[k]->setText(QString::fromStdString(r.nom));
    dates_[k]->setText(QString::fromStdString(r.date));
  }
  return {};
}

void TfrmRecords::montrerPopup(int nouveaux) {
  // The engine has just written the records and reported a store it could not use: the pop-up shows
  // what could be read.
  (void)lire_records();
  colorerValeurs(nouveaux);
  show();
  raise();
  // Starting a timer that already runs restarts it, so a second pop-up gets its full three
  // seconds.
  fermeture_.start();
}

QString TfrmRecords::texteLigne(int i) const {
  const auto k = static_cast<size_t>(i);
  return valeurs_[k]->text() + ' ' + noms_[k]->text() + ' ' + dates_[k]->text();
}

}  // namespace ulvan
