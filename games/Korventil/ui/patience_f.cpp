// The progress window's look (400 x 40, black, white text over a gauge) and its gauge arithmetic.
#include "ui/patience_f.h"

#include <QLabel>
#include <QLayout>
#include <QProgressBar>

#include "qt/messages.h"

namespace korventil {

TFormPatience::TFormPatience(QWidget* parent) : commun::FenetreProgression(parent) { FormCreate(); }

void TFormPatience::FormCreate() {
  setWindowModality(Qt::NonModal);
  setFixedSize(400, 40);
  layout()->setContentsMargins(0, 0, 0, 0);
  layout()->setSpacing(0);

  QPalette noir = palette();
  noir.setColor(QPalette::Window, Qt::black);
  noir.setColor(QPalette::WindowText, Qt::white);
  setPalette(noir);
  setAutoFillBackground(true);

  libelle_->setObjectName(QStringLiteral("Panel"));
  libelle_->setFixedHeight(16);
  libelle_->setFont(QFont(QStringLiteral("Tahoma"), 8));
  libelle_->setPalette(noir);
  libelle_->setAutoFillBackground(true);

  jauge_->setObjectName(QStringLiteral("Gauge"));
  jauge_->setFixedHeight(24);
  jauge_->setTextVisible(true);
  jauge_->setValue(0);
}

void TFormPatience::etape(const std::string& texte, int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
  position_ = minimum;
  // The window shows with the first step, so a load that finds no file never opens it.
  if (!isVisible()) afficher();
  definirTexte(QString::fromStdString(texte));
  definirPourcentage(0);
}

void TFormPatience::avancer(int position) {
  position_ = position;
  // The truncated share of the range, 0 for an empty range.
  const long long etendue = static_cast<long long>(maximum_) - minimum_;
  const long long fait = static_cast<long long>(position) - minimum_;
  definirPourcentage(etendue <= 0 ? 0 : static_cast<int>(fait * 100 / etendue));
}

TDico chargerDicoAvecPatience(const Edition& edition, const TableLettres& lettres,
                              const std::filesystem::path& dossier) {
  TDico dico;
  {
    TFormPatience patience;
    dico = TDico(edition, lettres, dossier, &patience);
  }
  if (!dico.Charge())
    commun::signalerErreur(nullptr, QString::fromStdString(dico.chargement().erreur()),
                           QString::fromUtf8(TITRE_ERREUR_DICO));
  return dico;
}

}  // namespace korventil
