// Progress window of the word list.
#include "ui/dico_f.h"

namespace ulvan {

TfrmDico::TfrmDico(QWidget* parent) : commun::FenetreProgression(parent) {
  setObjectName(QStringLiteral("frmDico"));
  setWindowTitle(QStringLiteral("Chargement du dictionnaire"));
  // Play goes on beside it when the list is missing.
  setWindowModality(Qt::NonModal);
  setMinimumWidth(260);
}

void TfrmDico::etape(const std::string& texte, int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum > minimum ? maximum : minimum + 1;
  definirTexte(QString::fromStdString(texte));
  definirPourcentage(0);
}

void TfrmDico::avancer(int position) {
  definirPourcentage(
      static_cast<int>((static_cast<long long>(position) - minimum_) * 100 / (maximum_ - minimum_)));
}

void TfrmDico::conclure(const commun::Resultat& chargement) {
  if (chargement) {
    close();
    return;
  }
  // A title bar, so that the player can move it off the board.
  const bool visible = isVisible();
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  definirTexte(QString::fromStdString(chargement.erreur()));
  if (visible) show();
}

}  // namespace ulvan
