// TPartie: one duplicate game (board, bag, rack, jokers, turns and their records) with its rules and file.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/aleatoire.h"
#include "core/fichier_ini.h"
#include "core/resultat.h"
#include "engine/edition.h"
#include "engine/partie/dialogues.h"
#include "engine/partie/plateau.h"

namespace commun {
class EcrivainBinaire;
class LecteurBinaire;
}  // namespace commun

namespace korventil {

class TDico;
class TSolution;
struct MotPose;

// Arrays keep the game's 1-based numbering: entry 0 is unused and stays 0.
// Per-turn records, turns 1..nombreJetons.
template <typename T>
using ParTour = std::array<T, MAX_JETONS + 1>;
// Bag positions 1..nombreJetons, or per tile number 1..nombreJetons.
using TableJetons = std::array<uint8_t, MAX_JETONS + 1>;
// Rack slots 1..7.
using TableChevalet = std::array<uint8_t, 8>;
// Placement selection: tile numbers in slots 1..10 (0 = empty slot).
using SelectionJetons = std::array<uint8_t, 11>;
// One entry per joker tile (1 and 2).
using TableJokers = std::array<uint8_t, 3>;
// [column][row], 0-based.
using Grille = std::array<std::array<uint8_t, TaillePlateau>, TaillePlateau>;

inline constexpr int TAILLE_CHEVALET = 7;
inline constexpr int TAILLE_SELECTION = 10;
inline constexpr int32_t FORMAT_ACTUEL = 358;
inline constexpr int BONUS_SEPT_JETONS = 50;

// What a saved game keeps of the windows: the rack window's selection and the highlighted square.
struct EtatFenetres {
  SelectionJetons selection{};
  uint8_t premier = 0;
  uint8_t dernier = 0;
  int32_t colonne = -1;
  int32_t ligne = -1;
};

class TPartie {
 public:
  // The edition, the generator and the dictionary must outlive the game. Without a dictionary every
  // word is refused; without dialogues a joker question counts as cancelled and warnings are dropped.
  TPartie(const Edition& edition, commun::Aleatoire& alea, const TDico* dico = nullptr);

  const Edition& edition() const { return *edition_; }
  void definirDico(const TDico* dico) { Dico = dico; }
  void definirDialogues(DialoguesPartie* dialogues) { dialogues_ = dialogues; }

  // ---- Creation and turns
  // Empties the board, rack and every per-turn record (draw texts included) for a new game; keeps the
  // bag order, the game type and duration and the game number.
  void Reinitialiser();
  // Reinitialiser, next number from the counter in `ini`, first draw.
  void NouvellePartie(commun::FichierIni& ini);
  // Key "ProchainNumero" of [Compteur] (default 1); with `avancer`, writes it plus one and saves `ini`
  // when it has a file. Returns the value read. Pass the program's one settings object, so that no other
  // copy of the file writes over the counter.
  static int32_t NumeroPartie(commun::FichierIni& ini, bool avancer);
  int JetonsSurPlateau() const;

  // ---- Tiles
  uint8_t codeJeton(int jeton) const;  // letter code of a tile number (joker: CODE_JOKER)
  bool estJoker(int jeton) const { return jeton == 1 || jeton == 2; }
  int valeurJeton(int jeton) const;  // jokers 0
  // Character of a tile in words: its code's character; a joker's assigned letter (" " without one).
  char caractereJeton(int jeton) const;
  std::string LettreJeton(int jeton) const { return std::string(1, caractereJeton(jeton)); }
  // As LettreJeton, a joker's letter in lower case.
  std::string TexteJeton(int jeton) const;
  // Display spelling of a tile (a two-letter tile's two letters), a joker through its letter (" " without
  // one); empty for no tile.
  std::string AffichageJeton(int jeton) const;
  std::string AffichageCase(int colonne, int ligne) const {
    return AffichageJeton(surPlateau(colonne, ligne) ? Plateau[colonne][ligne] : 0);
  }
  // Off the board: the character of "no tile".
  std::string LettreCase(int colonne, int ligne) const {
    return LettreJeton(surPlateau(colonne, ligne) ? Plateau[colonne][ligne] : 0);
  }
  uint8_t ClasseJeton(int jeton) const;

  // ---- Bag and rack
  void Tirer();
  bool ForcerJoker();
  bool TirageValide() const;
  bool SacPresqueVide() const { return ProchainJeton > edition_->limitePresqueVide(); }
  bool sacVide() const { return ProchainJeton > edition_->nombreJetons; }
  uint8_t JetonsSurChevalet() const;
  void RetirerJetons(const SelectionJetons& selection, int premier, int dernier);
  bool RemplacerJokers(SelectionJetons& selection, int premier, int dernier);
  // Bag order from / to section [Sac]. A stored order that is not a permutation of the tiles is mended
  // (first occurrences kept, the missing tiles in order); LireSac then answers false.
  bool LireSac(const commun::FichierIni& ini);
  // EcrireSac saves `ini` when it has a file; false when that failed.
  bool EcrireSac(commun::FichierIni& ini) const;
  // One mixing step: swaps two distinct random bag positions.
  void melangerSac();
  // Checks that board, rack and bag agree; repairs them (and `selection`) with the two warnings. True
  // when nothing had to be repaired.
  bool VerifierSac(SelectionJetons& selection);
  static int NombreJetonsChoisis(const SelectionJetons& selection, int premier, int dernier);
  static int NombreJokersChoisis(const SelectionJetons& selection, int premier, int dernier);
  int ValeurJetonsChoisis(const SelectionJetons& selection, int premier, int dernier) const;

  // ---- Placement checks, scoring, laying
  bool VerifierPlacement(int colonne, int ligne, uint8_t direction, const SelectionJetons& selection,
                         int premier, int dernier);
  bool InverserUnJeton(int colonne, int ligne, uint8_t direction) const;
  // question 0: jokers as they stand, no text (the search); 1: jokers asked, `Erreur` written, main word
  // and one-tile flag recorded for the turn (the proposal); 2: as 1 without recording.
  bool VerifierMots(int colonne, int ligne, uint8_t direction, const SelectionJetons& selection, int premier,
                    int dernier, uint8_t question);
  bool VerifierMotCroise(int colonne, int ligne, uint8_t direction, char lettre, std::string& mot) const;
  int CalculerScore(int colonne, int ligne, uint8_t direction, const SelectionJetons& selection, int premier,
                    int dernier);
  int ScoreMotCroise(int colonne, int ligne, uint8_t direction, int jeton);
  // Lays a checked placement, then starts the next turn with a new draw. Checks nothing.
  void Jouer(int colonne, int ligne, uint8_t direction, SelectionJetons& selection, int premier, int dernier);
  void PoserJetons(int colonne, int ligne, uint8_t direction, const SelectionJetons& selection, int premier,
                   int dernier, uint8_t marque);
  static std::string TexteCase(int colonne, int ligne);
  static std::string TextePosition(int colonne, int ligne, uint8_t direction);
  static std::string TexteCaseDecalee(int colonne, int ligne, uint8_t direction, int decalage);

  // ---- Turn results
  void NoterPropositionTour(uint8_t colonne, uint8_t ligne, uint8_t direction);
  // The column, row, direction and main word of the solution laid; the solution stays the caller's.
  void NoterSolutionTour(const TSolution& solution);
  void NoterSolutionTour(uint8_t colonne, uint8_t ligne, uint8_t direction, std::string_view mot);
  // Exchanges each rack tile listed in slots 1..10 (0 = none) with a random undrawn one; each slot then
  // names the tile that took its place, so a selection kept by tile number still points at its rack slots.
  void ChangerTirage(SelectionJetons& jetons);

  // ---- Saved games
  // Writes the game atomically; on failure the old file is untouched.
  commun::Resultat Enregistrer(const std::filesystem::path& fichier, const EtatFenetres& fenetres);
  // Reads a game of any accepted format: what the file does not hold is what a new game has. On failure
  // (unknown format, damaged or truncated file) the game is left exactly as it was.
  commun::Resultat Charger(const std::filesystem::path& fichier, EtatFenetres& fenetres);
  // The same on bytes in memory.
  std::string versOctets(const EtatFenetres& fenetres);
  commun::Resultat depuisOctets(std::string_view octets, EtatFenetres& fenetres);

  // ---- Text form of a position (partie_texte.cpp)
  // One line: the board's rows A..O separated by '/', each giving columns 1..15 (a letter for a tile, in
  // lower case for a joker with that letter, '?' for a joker without one, a number for a run of empty
  // squares); a space, the rack in slot order ('?' a joker, '-' when empty); a space, the turn number.
  // The empty board at turn 1: "15/15/15/15/15/15/15/15/15/15/15/15/15/15/15 ESA?INT 1".
  std::string texte() const;
  // Sets up the position of `ligne` on a new game (each tile the first free one of its letter, the tiles
  // in play first in the bag, the others after them in tile order, everything else as a new game has it);
  // on failure the game is left as it was and the reason given.
  commun::Resultat chargerTexte(std::string_view ligne);

  // ---- Game fields
  uint8_t JetonRemplace = 0;
  uint8_t JokerForce = 0;
  int32_t NumPartie = 0;
  int32_t NumeroFormat = FORMAT_ACTUEL;
  const TDico* Dico = nullptr;
  Grille Plateau{};
  TableJetons Sac{};
  TableChevalet Chevalet{};
  TableJetons JetonsRemplacants{};
  // A fresh game (one set up from its text form, say) holds a standard game of 3-minute turns, the values
  // a saved game of the oldest format reads as, so that saving it writes a file the reader accepts.
  uint8_t TypeTirage = 1;  // 1 standard, 2 joker game
  uint8_t DureeTour = 3;   // minutes per turn (1 to 3)
  Grille Marques{};
  TableJokers JokersPose{};
  TableJokers LettresJokers{0, CODE_JOKER, CODE_JOKER};
  int32_t LongueurMax = 0;
  int32_t TopTour = 0;
  int32_t TopMax = 0;
  int32_t SolutionsMax = 0;
  uint8_t Tour = 1;
  int32_t ProchainJeton = 1;
  uint8_t PremierNouveau = 0;
  int32_t DernierDecalage = 0;
  uint8_t PropositionUnJeton = 0;
  uint8_t DernierJoker = 0;
  uint8_t DerniereLettreJoker = CODE_JOKER;
  uint8_t Demonstration = 0;
  std::string NomPartie;
  std::string MotLePlusLong;
  std::string DernierMot;
  std::string Erreur;

  // ---- Per-turn records
  ParTour<int32_t> ScorePropose{}, ScoreTop{}, ScoreJoue{};
  ParTour<int32_t> CumulPropose{}, CumulTop{}, CumulJoue{};
  ParTour<int32_t> SolutionsDemiTop{}, SolutionsB50{}, CumulB50{};
  ParTour<int32_t> Rang{}, NbSolutions{}, RangMoyen{}, CumulSolutions{};
  ParTour<int32_t> PropColonne{}, PropLigne{}, SolColonne{}, SolLigne{};
  ParTour<uint8_t> PropDirection{}, SolDirection{};
  ParTour<uint8_t> PropSeptJetons{}, TopSeptJetons{}, TirageSaisi{};
  ParTour<std::string> TexteTirage{}, MotPropose{}, MotSolution{};
  ParTour<double> TempsReflexion{}, CumulReflexion{}, CumulDifficulte{};
  ParTour<double> TempsRecherche{}, CumulRecherche{};

  // True when `Tour` indexes a per-turn record.
  bool tourValide() const { return Tour >= 1 && Tour <= edition_->nombreJetons; }
  // RangMoyen of turn t from the records of turns t-1 and t (turn 1: its Rang); false when the
  // formula does not apply (no solution, no earlier total, or a value out of range).
  bool calculerRangMoyen(int t, int32_t& resultat) const;

 private:
  bool estEnContact(int colonne, int ligne) const;
  // The letters of a word the placement forms, each tile as it reads in words.
  std::string lettresMot(const MotPose& mot) const;
  bool demanderJoker(const std::string& motPartiel, int jeton, uint8_t& lettre);
  void effacerLettresJokers(const SelectionJetons& selection, int premier, int dernier);
  void marquerSac(TableJetons& marques) const;
  bool enJeu(uint8_t jeton) const;
  int premierePositionEnJeuNonTiree() const;
  void avertir(const std::string& texte) const;
  // What a reader keeps of the game it reads into: the program's session (list, dialogues, demonstration
  // mode), none of the game itself.
  void conserverSession(const TPartie& autre) {
    dialogues_ = autre.dialogues_;
    Demonstration = autre.Demonstration;
  }
  void ecrireFichier(commun::EcrivainBinaire& sortie, const EtatFenetres& fenetres) const;
  commun::Resultat lireFichier(commun::LecteurBinaire& entree, EtatFenetres& fenetres);
  void lireTour(commun::LecteurBinaire& entree, int t);

  const Edition* edition_;
  commun::Aleatoire* alea_;
  DialoguesPartie* dialogues_ = nullptr;
};

}  // namespace korventil
