// The main window's word tools (word search, costly-letter lists), the detailed match sheet and the
// 15-letter challenge: their menu entries and what the turn flow asks of them.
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

void TFormMain::creerMenusOutils(QMenu* actions, QMenu* affichage) {
  // Built once the word list is there, for the whole run; the search window is reused.
  defi_ = std::make_unique<TDefi15Lettres>(*partie_.Dico, partie_.edition());
  rechercheMots_ = new TFormRechercheMots(*partie_.Dico, dossierDonnees_ / FICHIER_NOUVEAUTES, this);

  QAction* rechercher =
      creerAction("ActionActionsRechercherMots", QStringLiteral("Rechercher des &mots..."),
                  QKeySequence(QStringLiteral("Ctrl+M")),
                  QStringLiteral("Permet de rechercher des mots correspondant à un tirage ou non"));
  connect(rechercher, &QAction::triggered, this, &TFormMain::afficherRechercheMots);
  QAction* lister = creerAction(
      "ActionActionsListerMotsLettresCheres", QStringLiteral("Lister des mots à lettres chères..."),
      QKeySequence(QStringLiteral("Shift+Ctrl+L")),
      QStringLiteral("Permet de générer une liste de mots contenant des lettres chères"));
  connect(lister, &QAction::triggered, this, &TFormMain::afficherListeMots);
  actions->addSeparator();
  actions->addActions({rechercher, lister});

  QMenu* defis = affichage->addMenu(QStringLiteral("Liste des défis relevés (HTML)"));
  defis->setObjectName(QStringLiteral("MenuListeDefisReleves"));
  // The edition with two-letter tiles counts a word's length in tiles.
  const bool jetons = aDigrammes(partie_.edition());
  defis->setStatusTip(jetons ? QStringLiteral("Affiche sous format HTML la liste des défis relevés")
                             : QStringLiteral("Affiche sous forme de page HTML la liste des défis relevés"));
  QAction* defi =
      creerAction("ActionAffichageListeDefisReleves1M15L",
                  QStringLiteral("Défi n°&1 : Formation d'un mot de 15 %1 avec le moins de jetons possible")
                      .arg(jetons ? QStringLiteral("jetons") : QStringLiteral("lettres")),
                  {}, QStringLiteral("Affiche la liste des défis relevés"));
  connect(defi, &QAction::triggered, this, &TFormMain::afficherDefis);
  defis->addAction(defi);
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
