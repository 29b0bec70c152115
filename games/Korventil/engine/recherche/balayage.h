// Working state of one search (the scan of squares, slots, letter combinations, joker expansions, word
// fits and tile assignments) shared by the two files that implement it. Fixed arrays only: nothing is
// allocated per candidate.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/dico/index_anagrammes.h"
#include "engine/recherche/listesolutions.h"
#include "engine/recherche/recherche_pose.h"

namespace korventil {

class TDico;
class TJournal;
class TPartie;

struct Balayage {
  Balayage(TPartie& partie, const TDico& dico, const TIndexAnagrammes& index, TJournal* journal,
           uint8_t typeQualite, std::vector<PoseTrouvee>& trouvees, TListeSolutions& retenues);

  // Preparation of the rack and the scan of the 225 squares.
  void Executer(commun::Progression* progression);

  // ---- Scan (recherche_pose.cpp)
  void PreparerChevalet();
  void BalayerCase(int colonne, int ligne);
  bool TesterEmplacementPremierTour();
  bool TesterEmplacement();
  void PreparerPose(int k);
  void Combiner(int niveau, int debut);
  void DevelopperJokers();
  void DefinirJoker(uint8_t jeton, uint8_t code);
  bool occupee(int decalage) const;
  bool voisinLateral(int decalage) const;

  // ---- Words and assignments (recherche_affectation.cpp)
  void TesterAnagrammes(const TIndexAnagrammes::Classe& classe);
  void JournaliserLettres();
  bool AffecterJetons();
  bool convient(int slot, int p) const;
  void PoserJetonMot(int p, int vus);
  bool PremierJeton(int p, int vus);
  bool JetonSuivant(int p, int vus);
  bool Reculer(int p);
  bool ReprendreAffectation(int p);
  void EnregistrerAffectation();
  // The letters of the word under test make valid cross words on every free square.
  bool croisementsValables();
  int ecrirePosition(char* sortie) const;

  TPartie& g;
  const TDico& dico;
  const TIndexAnagrammes& index;
  TJournal* jr;  // null unless lines are written
  uint8_t typeQualite;
  std::vector<PoseTrouvee>& trouvees;
  TListeSolutions& retenues;
  int t = 1;

  // Rack: sorted letters 1..n (blanks first), joker tiles present, slots 1..7.
  int n = 0;
  char tries[9] = {};
  uint8_t jokers[2] = {0, 0};
  uint8_t jetonSlot[8] = {};
  bool jokerSlot[8] = {};
  char lettreSlot[8] = {};

  // Board as the search reads it.
  uint8_t tuile[15][15] = {};
  char car[15][15] = {};
  uint8_t valeur[15][15] = {};

  // Cross words of an empty square for a main direction (the cross runs the other way).
  struct Croix {
    bool calcule = false;
    bool existe = false;    // a board tile touches the square across
    uint32_t masque = 0;    // letters A..Z giving a valid cross word
    int base = 0;           // plain value of the board tiles of the cross word
  };
  Croix croix_[3][15][15];
  const Croix& croixDe(int colonne, int ligne);

  // Current square and slot.
  int colonne = 0, ligne = 0;
  uint8_t direction = 1;
  int dx = 1, dy = 0;
  int minimum = 0, maximum = 0;

  // One-tile caches by played character 'A'..'z': the candidate of the horizontal one-tile solution.
  char cacheMot[58][16] = {};
  uint8_t longueurCache[58] = {};

  // Current combination.
  int k = 0;
  int p[8] = {};
  int nbJokers = 0;
  int posJoker[2] = {0, 0};
  TIndexAnagrammes::Classe memoJokers[26][26];  // classes of the two-joker expansions of a combination

  // Geometry of the slot for k tiles: word positions 1..L, board letters among them.
  int L = 0;
  int avant = 0;             // board letters before the first tile
  bool geometrieOk = false;  // every tile falls on the board
  bool plateauOk = false;    // every board letter is a letter A..Z
  bool estPlateau[16] = {};
  char lettreMot[16] = {};   // board letter by position
  int colPos[16] = {}, ligPos[16] = {};
  int sommePlateau = 0;
  CleMultiset clePlateau;
  std::string lettresApres, lettresAvant;  // journal only

  // Word under test and its assignment.
  const char* mot = nullptr;  // 1-based letters of the word under test
  char motCourant[17] = {};
  char candidat[16] = {};
  uint8_t etat[16] = {};
  uint8_t slot[16] = {};
  uint8_t sortes[16] = {};
  bool utilise[8] = {};
  SelectionJetons selection{};
  int derniereLibre = 0;
};

}  // namespace korventil
