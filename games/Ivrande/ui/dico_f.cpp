// Progress window of the word list.
#include "ui/dico_f.h"

namespace ivrande {

TFormDico::TFormDico(QWidget* parent) : commun::FenetreProgression(parent) {
  setObjectName(QStringLiteral("FormDico"));
  setWindowTitle(QStringLiteral("Chargement du dictionnaire"));
  // The game goes on beside it when the list is missing.
  setWindowModality(Qt::NonModal);
  setMinimumWidth(260);
}

void TFormDico::etape(const std::string& texte, int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum > minimum ? maximum : minimum + 1;
  definirTexte(QString::fromStdString(texte));
  definirPourcentage(0);
}

void TFormDico::avancer(int position) {
  definirPourcentage(
      static_cast<int>((static_cast<long long>(position) - minimum_) * 100 / (maximum_ - minimum_)));
}

void TFormDico::conclure(const commun::Resultat& chargement) {
  if (chargement) {
    close();
    return;
  }
  // A frame so that the player can move the window off the board.
  const bool visible = isVisible();
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  definirTexte(QString::fromStdString(chargement.erreur()));
  if (visible) show();
}

}  // namespace ivrande
