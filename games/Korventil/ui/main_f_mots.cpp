// The main window's word tools (word search, costly-letter lists), the detailed match sheet and the
// 15-letter challenge: what their commands open and what the turn flow asks of them.
#include <QMenu>

#include "engine/rapports/feuille_detaillee.h"
#include "qt/messages.h"
#include "ui/feuille_f.h"
#include "ui/jetons_edition.h"
#include "ui/journal_recherche.h"
#include "ui/listemots_f.h"
#include "ui/main_f.h"
#include "ui/rechdico_f.h"

namespace korventil {

void TFormMain::creerOutilsMots() {
  // Built once the word list is there, for the whole run; the search window is reused.
  defi_ = std::make_unique<TDefi15Lettres>(*partie_.Dico, partie_.edition());
  rechercheMots_ = new TFormRechercheMots(*partie_.Dico, dossierDonnees_ / FICHIER_NOUVEAUTES, this);
}

void TFormMain::afficherRechercheMots() {
  TenueDelai tenue(controleur_);
  rechercheMots_->exec();
}

void TFormMain::afficherListeMots() {
  TenueDelai tenue(controleur_);
  TFormListeMots liste(*partie_.Dico, dossier_, this);
  liste.exec();
}

void TFormMain::afficherDefis() {
  const commun::Resultat ecrite = defi_->GenererHtml(controleur_.fichierReglages(), dossier_ / FICHIER_DEFIS);
  ouvrirPage(ecrite, FICHIER_DEFIS, "Défis relevés");
  if (ecrite) controleur_.messageOption(32, true);
  actualiser();
}

commun::Resultat TFormMain::ecrireFeuilleDetaillee(const std::filesystem::path& fichierPartie, bool ouvrir) {
  const bool visible = feuille_->isVisible();
  if (visible) feuille_->hide();
  const std::filesystem::path page = cheminFeuilleDetaillee(fichierPartie, dossier_, partie_.edition());
  const commun::Resultat ecrite =
      GenererFeuilleMatchHtml(partie_, controleur_.feuille, controleur_.reglages.modeRapports, page);
  if (visible) {
    // Back as it was, without taking the keyboard from the window the player is using.
    const bool sansActivation = feuille_->testAttribute(Qt::WA_ShowWithoutActivating);
    feuille_->setAttribute(Qt::WA_ShowWithoutActivating, true);
    feuille_->show();
    feuille_->setAttribute(Qt::WA_ShowWithoutActivating, sansActivation);
  }
  if (ecrite && ouvrir) OuvrirDocument(page);
  return ecrite;
}

bool TFormMain::VerifierDefi(const TPartie& partie) {
  const TDefi15Lettres::Verification v =
      defi_->VerifierDefi(partie, controleur_.fichierReglages(), dossier_ / FICHIER_DEFIS, horloge_);
  if (!v.enregistre) return false;
  TenueDelai tenue(controleur_);
  const QString titre = QString::fromUtf8(partie_.edition().jetonsDoubles ? TITRE_DEFI_JETONS : TITRE_DEFI);
  commun::informer(nullptr, texteQt(v.message), titre);
  if (!v.ecriture) commun::signalerErreur(this, texteQt(v.ecriture.erreur()), titre);
  return true;
}

void TFormMain::GenererFeuilleMatchDetaillee(const TPartie& /*partie*/, const TFeuilleMatch& /*feuille*/,
                                             const std::filesystem::path& fichierPartie) {
  // An unsaved game gets no automatic sheet.
  if (fichierPartie.empty()) return;
  const commun::Resultat ecrite = ecrireFeuilleDetaillee(fichierPartie, false);
  if (!ecrite)
    message(ecrite.erreur(), "Feuille de match détaillée", IconeMessage::Avertissement, BoutonsMessage::Ok);
}

std::string TFormMain::MotColoreHtml(const TPartie& partie, int tour, int mot) {
  return korventil::MotColoreHtml(partie, controleur_.feuille, tour, mot);
}

}  // namespace korventil
