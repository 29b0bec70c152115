// The game flow without windows: the turn (proposal, test, pass, change of draw, search, choice,
// sheet row, records, laying, next draw), the thinking clock, the game commands (new, open, save,
// save as, close), the end of a game and the demonstration. Windows show its state and call it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/aleatoire.h"
#include "core/dateheure.h"
#include "core/resultat.h"
#include "engine/flux/dialogues_flux.h"
#include "engine/flux/feuille_match.h"
#include "engine/flux/reglages.h"
#include "engine/outils/saisie_tirage.h"
#include "engine/outils/situation_jetons.h"
#include "engine/partie/partie.h"
#include "engine/recherche/listesolutions.h"
#include "engine/recherche/recherche_pose.h"
#include "engine/records/records.h"

namespace korventil {

class TJournal;

// Placement commands, by the tag of their action.
enum TagPlacement : int {
  TagPasser = 0,
  TagPlacerHorizontal = 1,
  TagPlacerVertical = 2,
  TagTesterHorizontal = 3,
  TagTesterVertical = 4,
};

// What the controller works with; everything must outlive it.
struct ContexteFlux {
  TPartie& partie;
  TRecherchePose& recherche;
  const commun::Horloge& horloge;  // local date for texts, monotonic tick for the thinking time
  commun::Aleatoire& alea;         // the demonstration's choice among the retained solutions
  DialoguesFlux& dialogues;
  std::filesystem::path dossier;  // where the program writes: settings file, reports, journal
  TRecords* records = nullptr;
  OutilsTour* outils = nullptr;
  TJournal* journal = nullptr;
};

class TControleur {
 public:
  explicit TControleur(ContexteFlux contexte);

  Reglages reglages;
  TFeuilleMatch feuille;

  // ---- Turn
  // The placement, test and pass commands on the square (colonne, ligne) with the rack's selection.
  void placer(uint8_t colonne, uint8_t ligne, int tag);
  // The pass command (confirmed outside the demonstration).
  void passer();
  // The change-of-draw command (confirmed; refused with fewer than seven tiles in the bag).
  void changerTirage();

  // ---- Thinking clock
  void chronometrerReflexion(bool actif);
  // Countdown tick (every 250 ms): "+m:ss" / "-m:ss"; an expired limited time passes the turn.
  void tic();
  const std::string& texteChrono() const { return texteChrono_; }
  // Holds the countdown while a box or a modal window is open; nests.
  void suspendreDelai() { ++suspension_; }
  void reprendreDelai() {
    if (suspension_ > 0) --suspension_;
  }
  bool delaiSuspendu() const { return suspension_ > 0; }

  // ---- Game commands
  void nouvellePartie();
  void ouvrir();
  bool OuvrirPartie(const std::filesystem::path& fichier);
  // False when nothing was saved (no game, cancelled or a write failure, which is reported).
  bool enregistrer();
  bool enregistrerSous();
  // The close question: true when the window may close.
  bool peutFermer();

  // ---- Bag mixing between games
  void melanger(bool actif);
  void pasMelange();  // one mixing step, while no game runs

  // ---- Demonstration
  void basculerDemonstration();
  // One step of the demonstration timer: a new game on the first step (or when none runs), else a turn.
  void pasDemonstration();
  bool demonstrationEnCours() const { return demonstration_; }
  // The demonstration timer is to be enabled (a turn ended or a game started during the demonstration).
  bool demonstrationAttendue() const { return demonstrationAttendue_; }

  // ---- Rack (the rack window shows and edits it)
  SelectionJetons selection{};
  uint8_t premier = 0;
  uint8_t dernier = 0;
  void definirSelection(const SelectionJetons& jetons, uint8_t premierChoisi, uint8_t dernierChoisi);
  int nombreJetonsAffiches() const;
  // Lays the rack out after a draw and applies the draw rule; false when the game cannot go on.
  bool NouveauTirage();
  void changerTout();

  // ---- State shown by the windows
  const TPartie& partie() const { return partie_; }
  bool reflexionEnCours() const { return reflexionEnCours_; }
  bool melangeEnCours() const { return melangeEnCours_; }
  bool partieModifiee() const { return partieModifiee_; }
  const std::filesystem::path& fichierPartie() const { return fichierPartie_; }
  std::string titre() const;
  const std::string& statut() const { return statut_; }
  const std::string& statutSolutions() const { return statutSolutions_; }
  const TListeSolutions& solutions() const { return liste_; }
  int colonneCible = -1, ligneCible = -1;
  void messageOption(int code, bool actif);
  // Each edition keeps its own settings file.
  std::filesystem::path fichierReglages() const { return ctx_.dossier / partie_.edition().fichierIni; }

  // ---- Option and report commands
  // The duration (1..3) or type (1..2) of the next game; a game in progress keeps its own, as the
  // warning says.
  void choisirDuree(uint8_t minutes);
  void choisirType(uint8_t type);
  // Rewrites "Parties.html" / "Records.html" in the program's folder; the window opens them when asked.
  commun::Resultat genererPartiesHtml(bool ouvrir);
  commun::Resultat genererRecordsHtml(bool ouvrir);
  // Empties the played-games list, once confirmed.
  void viderPartiesJouees();
  // Puts every record back to its initial value, once confirmed.
  void reinitialiserRecords();

  // ---- Tools around the turn (controleur_outils.cpp)
  // The draw entry over the turn's rack, only while the player's turn runs.
  std::optional<TSaisieTirage> commencerSaisieTirage();
  // OK of the draw entry: the turn's draw is written again, then the bag is checked and the rack laid
  // out again under the draw rule.
  void terminerSaisieTirage(TSaisieTirage& saisie);
  // Where every tile is; the bag mixing is held while it is counted.
  SituationJetons situationJetons();

  // ---- Settings
  void lireOptions();
  commun::Resultat ecrireOptions();
  void optionsParDefaut();
  // Starts or stops the search journal as the setting says.
  void appliquerJournal();

 private:
  // Message through the dialogues with the countdown held.
  bool message(const std::string& texte, const std::string& titre, IconeMessage icone,
               BoutonsMessage boutons = BoutonsMessage::Ok);
  void definirFichierPartie(const std::filesystem::path& fichier);
  void marquerModification(bool modifiee) { partieModifiee_ = modifiee; }
  PartieRecord partieRecord() const;
  void validerSansPoint(int& score);
  // Steps after the proposal: search, choice, row, records, laying, next draw, end.
  void jouerTour(uint8_t colonne, uint8_t ligne, uint8_t sens, int score, bool motsVerifies);
  void verifierRecordsTour(uint8_t colonne, uint8_t ligne, uint8_t sens, const TSolution& sol);
  void finDePartie(const char* texte);
  void terminerPartie();
  bool enregistrerDans();
  void enregistrerSac();

  ContexteFlux ctx_;
  TPartie& partie_;
  TListeSolutions liste_, retenues_;
  bool reflexionEnCours_ = false;
  int64_t debutReflexion_ = -1;  // monotonic ms
  int suspension_ = 0;
  bool melangeEnCours_ = true;
  bool partieModifiee_ = false;
  bool demonstration_ = false;
  bool demonstrationDemarree_ = false;
  bool demonstrationAttendue_ = false;
  std::filesystem::path fichierPartie_;
  std::string statut_, statutSolutions_, texteChrono_;
};

// Holds the turn's countdown for the life of a box or a modal window.
class TenueDelai {
 public:
  explicit TenueDelai(TControleur& c) : c_(c) { c_.suspendreDelai(); }
  ~TenueDelai() { c_.reprendreDelai(); }
  TenueDelai(const TenueDelai&) = delete;
  TenueDelai& operator=(const TenueDelai&) = delete;

 private:
  TControleur& c_;
};

}  // namespace korventil
