// The game commands of the flow (new, open, save, save as, close), the thinking clock, the bag
// mixing between games, the end of a game, the demonstration and the settings.
#include <cmath>

#include "core/fichier_ini.h"
#include "core/format.h"
#include "engine/flux/controleur.h"
#include "engine/flux/parties_jouees.h"
#include "engine/rapports/journal.h"
#include "engine/records/records.h"

namespace korventil {

namespace {

const char* const TITRE_CONFIRMATION = "Confirmation";

}  // namespace

// ctx_ is declared before partie_ in the class, so it is built first and partie_ can bind through
// it. The game keeps the address of the caller's dialogues object, which must outlive both.
TControleur::TControleur(ContexteFlux contexte) : ctx_(std::move(contexte)), partie_(ctx_.partie) {
  partie_.definirDialogues(&ctx_.dialogues);
}

void TControleur::messageOption(int code, bool actif) { statut_ = texteMessageOption(code, actif); }

// The first letter is lowered only while a game runs, and only when it is a plain A to Z. With a
// program named "Jeu" and a modified game in "a.dat", the title is "jeu - a.dat*", and "Jeu -
// a.dat*" once the bag is mixing.
std::string TControleur::titre() const {
  std::string programme(partie_.edition().programme);
  if (!programme.empty() && !melangeEnCours_ && programme[0] >= 'A' && programme[0] <= 'Z')
    programme[0] = static_cast<char>(programme[0] - 'A' + 'a');
  const std::string fichier = fichierPartie_.empty() ? "" : " - " + fichierPartie_.filename().string();
  return commun::formater("%s%s%s", {programme, fichier, partieModifiee_ ? "*" : ""});
}

// The path and the game's own name change together. The name is the file name without folder or
// extension, and an empty path clears both.
void TControleur::definirFichierPartie(const std::filesystem::path& fichier) {
  fichierPartie_ = fichier;
  partie_.NomPartie = fichier.empty() ? std::string() : fichier.stem().string();
}

// ---- Thinking clock

void TControleur::chronometrerReflexion(bool actif) {
  reflexionEnCours_ = actif;
  if (actif) {
    debutReflexion_ = ctx_.horloge.tickMs();
    return;
  }
  // A negative start means that no measure is running, so a second stop in a row cannot overwrite
  // the time already written for the turn.
  if (debutReflexion_ < 0 || !partie_.tourValide()) return;
  const int t = partie_.Tour;
  // Times are kept in days: 90 seconds is 90000 ms, and 90000 / 86400000 gives about 0.00104.
  double jours = static_cast<double>(ctx_.horloge.tickMs() - debutReflexion_) / 86400000.0;
  if (jours < 0) jours = 0;
  // DureeTour is in minutes. Under a limited time, a turn of 2 minutes is charged at most 2 / 24 /
  // 60 of a day, even when the expiry is noticed late or was held by a box.
  if (reglages.tempsLimite) jours = std::min(jours, partie_.DureeTour / 24.0 / 60.0);
  partie_.TempsReflexion[t] = jours;
  // The running total is built on the previous turn's entry. Turn 1 has none and starts from zero.
  partie_.CumulReflexion[t] = jours + (t > 1 ? partie_.CumulReflexion[t - 1] : 0.0);
  debutReflexion_ = -1;
}

void TControleur::tic() {
  if (!reflexionEnCours_ || debutReflexion_ < 0) return;
  const double ecoule = static_cast<double>(ctx_.horloge.tickMs() - debutReflexion_) / 1000.0;
  // The rest may go below zero when time is not limited. With 2 minutes allowed and 30.4 s spent,
  // 89.6 rounds to 90 and shows as "+1:30".
  const int64_t restant = commun::arrondiPair(partie_.DureeTour * 60.0 - ecoule);
  const int64_t absolu = restant < 0 ? -restant : restant;
  // The sign is written apart because minutes and seconds are cut from the absolute value: -75
  // gives "-1:15". Exactly zero takes the minus sign.
  texteChrono_ = commun::formater(
      "%s%d:%02d", {restant > 0 ? "+" : "-", static_cast<int>(absolu / 60), static_cast<int>(absolu % 60)});
  // A suspension holds only the expiry. The text still counts down and the start tick does not
  // move, so a limit that ran out behind a box passes the turn on the first tick after its
  // release.
  if (!delaiSuspendu() && reglages.tempsLimite && restant <= 0) {
    // The clock stops before the box opens: this writes the turn's time, and a tick arriving while
    // the box is shown leaves at the first test instead of announcing the expiry again.
    chronometrerReflexion(false);
    message("Le temps de réflexion est écoulé et vous n'avez rien proposé !", "Temps imparti écoulé",
            IconeMessage::Avertissement);
    placer(0, 0, TagPasser);
  }
}

// ---- Bag mixing

void TControleur::melanger(bool actif) {
  // Going into mixing drops the thinking flag without writing a time for the turn. Leaving it
  // saves the bag order reached, so melanger(false) must be called while the bag still holds that
  // order.
  melangeEnCours_ = actif;
  if (actif) {
    reflexionEnCours_ = false;
    return;
  }
  enregistrerSac();
}

void TControleur::enregistrerSac() {
  commun::FichierIni ini(fichierReglages());
  if (!partie_.EcrireSac(ini)) statut_ = "L'ordre du sac n'a pas pu être enregistré.";
}

// The flag is tested here, so a caller may go on stepping during a game without disturbing its
// bag.
void TControleur::pasMelange() {
  if (melangeEnCours_) partie_.melangerSac();
}

// ---- Game commands

void TControleur::nouvellePartie() {
  // The tests run from left to right, so the question appears only for a modified game that is
  // still running. Answering No leaves everything untouched.
  if (partieModifiee_ && !melangeEnCours_ &&
      !message(
          "Une partie est en cours, êtes-vous sûr(e) de vouloir abandonner et en commencer une nouvelle ?",
          TITRE_CONFIRMATION, IconeMessage::Avertissement, BoutonsMessage::OuiNon))
    return;
  // Once a game has been opened, saved or played past its first turn, the bag is mixed again. The
  // mixing flag stays on while the box waits, so pasMelange steps made meanwhile take effect.
  if (!fichierPartie_.empty() || partie_.Tour > 1) {
    melanger(true);
    message(
        "Veuillez attendre un instant avant de commencer une nouvelle partie, le temps que les jetons soient "
        "mélangés...\r\n\r\nAppuyez sur [OK] lorsque vous souhaitez commencer.",
        "Mélange des jetons", IconeMessage::Information);
  }
  melanger(false);
  // The type and the duration are copied from the settings here, which is why choisirType and
  // choisirDuree leave a running game alone.
  partie_.TypeTirage = reglages.typePartie;
  partie_.DureeTour = reglages.minutes;
  marquerModification(false);
  definirFichierPartie({});
  statut_.clear();
  {
    commun::FichierIni ini(fichierReglages());
    partie_.NouvellePartie(ini);
  }
  NouveauTirage();
  feuille.Reinitialiser(partie_);
  messageOption(1, true);
  if (demonstration_)
    demonstrationAttendue_ = true;
  else
    chronometrerReflexion(true);
}

void TControleur::ouvrir() {
  // The state is remembered because OuvrirPartie can start or stop the clock. Testing
  // reflexionEnCours_ again at the end could leave the suspension count unbalanced.
  const bool tenir = reflexionEnCours_;
  if (tenir) suspendreDelai();
  if (!partieModifiee_ || melangeEnCours_ ||
      message("Une partie est en cours, êtes-vous sûr(e) de vouloir abandonner et ouvrir une partie "
              "sauvegardée ?",
              TITRE_CONFIRMATION, IconeMessage::Avertissement, BoutonsMessage::OuiNon)) {
    if (const auto fichier = ctx_.dialogues.choisirFichierOuverture()) OuvrirPartie(*fichier);
  }
  if (tenir) reprendreDelai();
}

bool TControleur::OuvrirPartie(const std::filesystem::path& fichier) {
  // The mixed bag is kept for the next run before the game's own bag replaces it; the mixing itself
  // stops only once the game is read, so that a refused file leaves everything as it was.
  if (melangeEnCours_) enregistrerSac();
  EtatFenetres fenetres;
  const commun::Resultat lu = partie_.Charger(fichier, fenetres);
  if (!lu) {
    // The running game, its file, its clock and its modified mark stay as they were.
    message(lu.erreur(), "Impossible d'ouvrir la partie sauvegardée", IconeMessage::Erreur);
    messageOption(3, false);
    return false;
  }
  // The flag is cleared directly. melanger(false) would save the bag again, and by now that is the
  // bag of the opened game rather than the mixed one saved above.
  melangeEnCours_ = false;
  definirFichierPartie(fichier);
  colonneCible = fenetres.colonne;
  ligneCible = fenetres.ligne;
  // The selection comes back from the file first, since the bag check that follows takes it as its
  // argument.
  definirSelection(fenetres.selection, fenetres.premier, fenetres.dernier);
  partie_.VerifierSac(selection);

  // The sheet is a separate file beside the game. When it cannot be read or does not match, blank
  // rows replace it and the opening still succeeds.
  const commun::Resultat copie = feuille.charger(cheminFeuille(fichier), partie_);
  if (!copie) {
    feuille.Reconstruire(partie_);
    message(copie.erreur(), "Feuille de match", IconeMessage::Avertissement);
  }
  messageOption(3, true);
  marquerModification(false);
  if (nombreJetonsAffiches() > 0) {
    chronometrerReflexion(true);
  } else {
    reflexionEnCours_ = false;
    statut_ = "Partie terminée.";
    message("Il n'y a plus de jetons. Partie terminée.", "Fin de partie", IconeMessage::Information);
    // A finished game returns to the mixing state with the next tile set back to 1, and the clock
    // is not started.
    partie_.ProchainJeton = 1;
    melanger(true);
  }
  return true;
}

bool TControleur::enregistrerDans() {
  EtatFenetres fenetres;
  fenetres.selection = selection;
  fenetres.premier = premier;
  fenetres.dernier = dernier;
  fenetres.colonne = colonneCible;
  fenetres.ligne = ligneCible;
  const commun::Resultat partie = partie_.Enregistrer(fichierPartie_, fenetres);
  // The copy starts as a failure, so a sheet that was not attempted because the game itself failed
  // cannot count as saved.
  commun::Resultat copie = commun::Resultat::Echec("La partie n'a pas été enregistrée.");
  if (partie) {
    if (ctx_.records && ctx_.records->ReenregistrerPartie(partieRecord())) {
      const commun::Resultat page =
          GenererRecordsHtml(*ctx_.records, partie_.edition(), ctx_.dossier, reglages.modeRapports);
      if (!page) statut_ = page.erreur();
    }
    copie = feuille.enregistrer(cheminFeuille(fichierPartie_));
  }
  // The modified mark goes only when both the game and its sheet are written.
  if (partie && copie) {
    marquerModification(false);
    messageOption(4, true);
    return true;
  }
  // The game stays marked as modified: closing the window still asks before losing it.
  statut_ = "La partie N'A PAS été enregistrée.";
  // The game's own error is shown first. The sheet's error is shown only when the game was
  // written.
  message((partie ? copie : partie).erreur(), "Enregistrement impossible", IconeMessage::Erreur);
  return false;
}

bool TControleur::enregistrer() {
  if (melangeEnCours_) {
    message("Aucune partie n'est en cours ou la partie est terminée.", "Enregistrement impossible",
            IconeMessage::Avertissement);
    return false;
  }
  const bool tenir = reflexionEnCours_;
  if (tenir) suspendreDelai();
  bool fait = false;
  if (fichierPartie_.empty()) {
    if (const auto fichier = ctx_.dialogues.choisirFichierEnregistrement()) {
      // enregistrerDans writes to fichierPartie_, so the chosen path must be set before the call.
      definirFichierPartie(*fichier);
      fait = enregistrerDans();
    }
  } else {
    fait = enregistrerDans();
  }
  if (tenir) reprendreDelai();
  return fait;
}

bool TControleur::enregistrerSous() {
  // With no game running, enregistrer gives the refusal message and returns false.
  if (melangeEnCours_) return enregistrer();
  const bool tenir = reflexionEnCours_;
  if (tenir) suspendreDelai();
  bool fait = false;
  if (const auto fichier = ctx_.dialogues.choisirFichierEnregistrement()) {
    definirFichierPartie(*fichier);
    fait = enregistrerDans();
  }
  if (tenir) reprendreDelai();
  return fait;
}

bool TControleur::peutFermer() {
  return !partieModifiee_ || melangeEnCours_ ||
         message("Une partie est en cours, êtes-vous sûr(e) de vouloir abandonner ?", TITRE_CONFIRMATION,
                 IconeMessage::Avertissement, BoutonsMessage::OuiNon);
}

// ---- End of game

void TControleur::terminerPartie() {
  // Games of the demonstration enter neither the played-games list nor the records from here.
  if (demonstration_) return;
  const BilanFinPartie bilan = TerminerPartie(partie_, fichierReglages(), ctx_.records, ctx_.horloge);
  // A file that cannot be written is said, and the end of the game goes on.
  if (!bilan.ecriture) {
    message(bilan.ecriture.erreur(), "Parties jouées", IconeMessage::Avertissement);
    return;
  }
  if (!bilan.ajoutee) return;
  // The page is built from the list returned by the end of game, without reading the settings file
  // again.
  const commun::Resultat page =
      GenererPartiesHtml(bilan.parties, ctx_.dossier, reglages.modeRapports, partie_.edition());
  if (page)
    messageOption(30, false);
  else
    message(page.erreur(), "Parties jouées", IconeMessage::Avertissement);
}

// ---- Demonstration

void TControleur::basculerDemonstration() {
  demonstration_ = !demonstration_;
  partie_.Demonstration = demonstration_ ? 1 : 0;
  // This only asks for the timer to be enabled. The first step then happens in pasDemonstration.
  demonstrationAttendue_ = demonstration_;
  if (!demonstration_) {
    messageOption(2, false);
    // The player's turn goes on with a fresh clock.
    if (!melangeEnCours_) chronometrerReflexion(true);
  } else {
    reflexionEnCours_ = false;
    statut_ = texteDemonstrationEnCours();
  }
}

void TControleur::pasDemonstration() {
  // The request is used up by each step. A new game sets it again during the demonstration, and
  // the step after it waits for that.
  demonstrationAttendue_ = false;
  if (!demonstration_) return;
  // A first step, or no game running: a new game rather than a turn of a finished one.
  if (!demonstrationDemarree_ || melangeEnCours_) {
    demonstrationDemarree_ = true;
    nouvellePartie();
    return;
  }
  passer();
}

// ---- Option and report commands

void TControleur::choisirDuree(uint8_t minutes) {
  if (minutes < 1 || minutes > 3) return;
  if (!melangeEnCours_)
    message(
        "Le temps de réflexion de la partie en cours n'est pas modifié.\r\rLe nouveau choix sera appliqué "
        "lors "
        "de la prochaine partie.",
        "Temps de réflexion", IconeMessage::Avertissement);
  reglages.minutes = minutes;
  // The codes run from 18 to 20 here and are 21 or 22 for the type, so they stay clear of 17, used
  // by the records.
  messageOption(17 + minutes, true);
}

void TControleur::choisirType(uint8_t type) {
  if (type < 1 || type > 2) return;
  if (!melangeEnCours_)
    message(
        "Le type de la partie en cours n'est pas modifié.\r\rLe nouveau type de partie sera appliqué lors de "
        "la "
        "prochaine partie.",
        "Type de partie", IconeMessage::Avertissement);
  reglages.typePartie = type;
  messageOption(20 + type, true);
}

commun::Resultat TControleur::genererPartiesHtml(bool ouvrir) {
  commun::Resultat r =
      GenererPartiesHtml(fichierReglages(), ctx_.dossier, reglages.modeRapports, partie_.edition());
  if (r) messageOption(30, ouvrir);
  return r;
}

commun::Resultat TControleur::genererRecordsHtml(bool ouvrir) {
  if (!ctx_.records) return commun::Resultat::Echec("Les records ne sont pas chargés.");
  commun::Resultat r =
      GenererRecordsHtml(*ctx_.records, partie_.edition(), ctx_.dossier, reglages.modeRapports);
  if (r) messageOption(31, ouvrir);
  return r;
}

void TControleur::viderPartiesJouees() {
  if (!message("Êtes-vous sûr(e) de vouloir vider la liste des parties jouées ?", TITRE_CONFIRMATION,
               IconeMessage::Avertissement, BoutonsMessage::OuiNon)) {
    messageOption(14, false);
    return;
  }
  commun::FichierIni ini(fichierReglages());
  // The section is removed from the loaded settings, and the list counts as emptied only when the
  // save below succeeds.
  ini.effacerSection(SECTION_PARTIES);
  const commun::Resultat r = ini.enregistrer();
  if (r)
    messageOption(14, true);
  else
    message(r.erreur(), "Parties jouées", IconeMessage::Erreur);
}

void TControleur::reinitialiserRecords() {
  if (!ctx_.records) return;
  if (!message("Êtes-vous sûr(e) de vouloir réinitialiser tous les records ?", TITRE_CONFIRMATION,
               IconeMessage::Avertissement, BoutonsMessage::OuiNon)) {
    messageOption(17, false);
    return;
  }
  const commun::Resultat r = ctx_.records->Reinitialiser();
  if (r)
    messageOption(17, true);
  else
    message(r.erreur(), "Records", IconeMessage::Erreur);
}

// ---- Settings

void TControleur::appliquerJournal() {
  if (!ctx_.journal) return;
  if (!reglages.journal) {
    ctx_.journal->arreter();
  } else if (!ctx_.journal->JournalOuvert()) {
    // A journal that is already open is left running, so this may be called after each change of
    // the settings. If the start fails, the setting is switched off to match the real state.
    const commun::Resultat r = ctx_.journal->demarrer(ctx_.dossier / partie_.edition().fichierJournal);
    if (!r) reglages.journal = false;
  }
}

void TControleur::lireOptions() {
  const commun::FichierIni ini(fichierReglages());
  reglages = lireReglages(ini, partie_.edition());
  if (ctx_.records) ctx_.records->AfficherNouveaux = reglages.nouveauxRecords;
  appliquerJournal();
  messageOption(7, reglages.toutesSolutions);
  messageOption(33, reglages.modeRapports != 0);
}

commun::Resultat TControleur::ecrireOptions() {
  // The same file also holds the bag order and the played games, so the settings are written over
  // its loaded content.
  commun::FichierIni ini(fichierReglages());
  ecrireReglages(ini, reglages, partie_.edition());
  commun::Resultat r = ini.enregistrer();
  if (r) messageOption(10, true);
  return r;
}

void TControleur::optionsParDefaut() {
  // The window sizes are carried over too, so restoring the defaults does not resize the windows.
  const Reglages anciens = reglages;
  reglages = Reglages{};
  reglages.largeurPrincipale = anciens.largeurPrincipale;
  reglages.hauteurPrincipale = anciens.hauteurPrincipale;
  reglages.largeurTirage = anciens.largeurTirage;
  reglages.hauteurTirage = anciens.hauteurTirage;
  // The display language is the player's choice, not an option the defaults restore.
  reglages.langueAffichage = anciens.langueAffichage;
  if (ctx_.records) ctx_.records->AfficherNouveaux = true;
  appliquerJournal();
  messageOption(12, true);
}

}  // namespace korventil
