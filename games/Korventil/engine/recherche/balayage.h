// Working state of one search (the scan of squares, slots, letter combinations, joker expansions, word
// fits and tile assignments) shared by the two files that implement it. Fixed arrays only: nothing is
// allocated per candidate.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dico/arbre_mots.h"
#include "engine/dico/index_anagrammes.h"
#include "engine/partie/partie.h"
#include "engine/partie/plateau.h"
#include "engine/recherche/lettres_recherche.h"
#include "engine/recherche/listesolutions.h"
#include "engine/recherche/recherche_pose.h"

namespace korventil {

class TDico;
class TJournal;
class TPartie;

// Positions of a word are 1-based, one per square of a line, with a spare at the end.
inline constexpr int TAILLE_MOT = TaillePlateau + 1;
// Rack slots are 1-based.
inline constexpr int TAILLE_SLOTS = TAILLE_CHEVALET + 1;
// Characters a single tile can play, from 'A' to the last Latin-1 lower-case form a joker's letter
// may take ('\xFB', the joker form of a two-letter code).
inline constexpr int PREMIER_CARACTERE_JOUE = 'A';
inline constexpr int NB_CARACTERES_JOUES = 0xFB - PREMIER_CARACTERE_JOUE + 1;

// How far the tile assignment stands at one word position.
enum class EtapePosition : uint8_t {
  SansJeton,  // a board letter, or past the word: no rack tile goes there
  Premier,    // the first suitable rack tile is still to be taken
  Suivant,    // the rack tile after the one placed is to be tried
  Place,      // a rack tile is placed
};

// Kinds of rack tile still allowed at a word position, one bit each: once a kind has been tried, the
// other tiles of that kind would give the same candidate.
inline constexpr uint8_t SORTE_LETTRE = 1;
inline constexpr uint8_t SORTE_JOKER = 2;
inline constexpr uint8_t SORTES_TOUTES = SORTE_LETTRE | SORTE_JOKER;

// Score of one assignment and the plain value of its placed tiles (a part of its sort key).
struct ScoreAffectation {
  int score = 0;
  int valeurPosee = 0;
};

// The solution of a placement the search recorded (`PoseTrouvee`, a retained one waiting): its word in
// capitals, the square its slot starts on, its tiles, and the letter of each joker of the rack
// (`jokersRack`) it may use.
template <typename Pose>
void remplirSolution(TSolution& solution, const Pose& pose, const PaireJokers& jokersRack) {
  solution.Mot.assign(pose.mot, pose.longueurMot);
  solution.Colonne = pose.colonne;
  solution.Ligne = pose.ligne;
  solution.Direction = pose.direction;
  solution.Selection = pose.selection;
  solution.PremierChoisi = 1;
  solution.DernierChoisi = pose.jetons;
  solution.LettresJokersSolution = PaireJokers{0, 1, 1};
  for (int k = 1; k <= 2; ++k) {
    const uint8_t joker = jokersRack[static_cast<size_t>(k)];
    if (joker == 1 || joker == 2) solution.LettresJokersSolution[joker] = pose.lettresJokers[joker];
  }
}

struct Balayage {
  Balayage(TPartie& partie, const TDico& dico, const LettresRecherche& lettres, const TIndexAnagrammes* index,
           const TArbreMots* arbre, TJournal* journal, uint8_t typeQualite,
           std::vector<PoseTrouvee>& trouvees, TListeSolutions& retenues);

  // Preparation of the rack and the scan of the 225 squares.
  void executer(commun::Progression* progression);

  // ---- Scan (recherche_pose.cpp)
  void preparerChevalet();
  void balayerCase(int colonne, int ligne);
  bool TesterEmplacementPremierTour();
  bool TesterEmplacement();
  // The side neighbours and first contacts of every square, which the slot test reads.
  void preparerContacts();
  void preparerPose(int nombre);
  void combiner(int niveau, int debut);
  void DevelopperJokers();
  void definirJoker(uint8_t jeton, uint8_t code);
  bool occupee(int decalage) const;
  bool voisinLateral(int decalage) const;

  // ---- Words from the prefix tree (balayage_arbre.cpp): the same placements, found by walking the
  // tree along each slot instead of looking up every letter combination.
  void balayerCaseArbre(int colonne, int ligne);
  void preparerCombinaisons();
  void parcourirLigne();
  void prolonger(uint32_t noeud, int decalage, int jetonsPoses, int longueur);
  // The walk itself, once built for any processor and once for those that count bits in one instruction
  // (the child's place in the tree is a bit count): `prolonger` takes the one the processor runs.
  template <bool COMPTE_MATERIEL>
  [[gnu::always_inline]] inline void prolongerDepuis(uint32_t noeud, int decalage, int jetonsPoses,
                                                     int longueur);
  void prolongerLogiciel(uint32_t noeud, int decalage, int jetonsPoses, int longueur);
  void prolongerMateriel(uint32_t noeud, int decalage, int jetonsPoses, int longueur);
  // Some word below the node, whose letters go on from the square at `decalage`, fits the first square
  // that touches the board, with a tile still on the rack, and the board letter after it (always true
  // from that square on).
  bool peutAtteindreAncre(uint32_t noeud, int decalage) const {
    if (decalage >= ancre) return true;
    const int profondeur = ancre - decalage + 1;
    const uint32_t jouables = jokersRestants ? masqueAncre : masqueAncre & masqueRestants;
    return (arbre->lettresSous(noeud, profondeur) & jouables) &&
           (!bitApresAncre || (arbre->lettresSous(noeud, profondeur + 1) & bitApresAncre));
  }
  void traiterMotTrouve(int nombre, const char* lettres, int longueur);
  // The slot's geometry for a word of `nombre` tiles and `longueur` letters, and the word's counts reset;
  // false when no placement of it fits there.
  bool commencerMot(int nombre, int longueur);
  struct Combinaison;
  // One combination that spells the word, its jokers standing for `premiere` and `seconde`.
  void traiterCombinaison(const Combinaison& combinaison, int premiere, int seconde, const char* lettres);
  // The horizontal slot of the centre row on turn 1 on an empty board (see `motsPremierTour`).
  void traiterPremierTour();
  void parcourirPremierTour(int longueur);
  bool commencerProfil(int lettresProfil);
  void essayerMot(const char* lettres);
  void affecterDepuis(int position, int rang);
  bool affecterSansJoker();
  enum class ChoixSansJoker : uint8_t { AChercher, Aucun, Trouve };
  ChoixSansJoker choisirSansJoker(const char* lettresMot, int longueur, const bool* plateau,
                                  uint64_t& choisis) const;
  // The tiles of a jokerless assignment, ranks 1 to 7 a byte each, when known before the word is tried.
  struct SelectionSansJoker {
    ChoixSansJoker choix = ChoixSansJoker::AChercher;
    uint64_t selection = 0;
  };
  const SelectionSansJoker* selectionConnue = nullptr;
  void rejouerMiroir(int rang);
  struct PoseMiroir;
  void reprendreTrouvee(const PoseMiroir& miroirHorizontal);

  // ---- Words and assignments (balayage_affectation.cpp)
  void TesterAnagrammes(const TIndexAnagrammes::Classe& classe);
  void journaliserLettres();
  bool AffecterJetons();
  bool convient(int numeroSlot, int position) const;
  uint8_t sorteDuSlot(int numeroSlot) const { return jokerSlot[numeroSlot] ? SORTE_JOKER : SORTE_LETTRE; }
  void PoserJetonMot(int position, int vus);
  bool PremierJeton(int position, int vus);
  bool JetonSuivant(int position, int vus);
  bool reculer(int position);
  bool ReprendreAffectation(int position);
  int enregistrerAffectation();
  void compterRepetitions(int nombre, int auDessus);
  // One assignment of the word under test, of several tiles, whose jokers stand at the positions of
  // `masqueJokers`: recorded in full the first time, counted again after.
  void enregistrerFeuille(uint32_t masqueJokers);
  // Cross words and score of the current assignment, as the word check and the scoring of the game
  // would find them; false when a cross word is not valid.
  bool evaluerAffectation(ScoreAffectation& resultat);
  // The one-tile rule: the same tile on the same square forms a word both ways, and only one of the two
  // placements counts. False when this one gives way to the horizontal one already recorded.
  bool retenirUnJeton(int score);
  void journaliserPoseValide(int score);
  // Appends the placement to the found ones, under its sort key.
  PoseTrouvee& ajouterTrouvee(const ScoreAffectation& resultat);
  // Rank, top score and the retained list of the turn.
  void noterStatistiques(int score, const PaireJokers& lettresJokers);
  // Puts the placements waiting at the top score into the retained list, in the order found.
  void verserRetenues();
  // The key of this assignment is one of the word's already stored (tree walk only).
  bool repeteMotEnCours(const ScoreAffectation& resultat);
  // The letters of the word under test make valid cross words on every free square.
  bool croisementsValables();

  TPartie& partie;
  const TDico& dico;
  const TIndexAnagrammes* index;  // null but for the combination scan
  const TArbreMots* arbre;        // null: the combination scan (always used while a journal is written)
  TJournal* journal;              // null unless lines are written
  uint8_t typeQualite;
  std::vector<PoseTrouvee>& trouvees;
  TListeSolutions& retenues;
  int tour = 1;

  // The edition's letters (arrays are sized for the largest edition; the search runs over
  // `lettres.nombre`).
  const LettresRecherche lettres;
  int lettreDeCaractere(char c) const { return lettres.indice[static_cast<unsigned char>(c)]; }
  char minuscule(char c) const { return lettres.minuscule[static_cast<unsigned char>(c)]; }
  // The edition's readable form of a text of codes (journal and retained-list texts).
  std::string lisible(std::string_view codes) const;

  // Rack: sorted letters 1..nbJetonsChevalet (blanks first), joker tiles present, slots 1..7.
  int nbJetonsChevalet = 0;
  char tries[TAILLE_SLOTS + 1] = {};
  uint8_t jokers[2] = {0, 0};
  uint8_t jetonSlot[TAILLE_SLOTS] = {};
  bool jokerSlot[TAILLE_SLOTS] = {};
  char lettreSlot[TAILLE_SLOTS] = {};
  uint8_t slotsDeLettre[256] = {};  // the slots holding a tile of each character, bit s for slot s
  uint8_t slotsJokers = 0;          // the slots holding a joker tile
  uint8_t valeurDeJeton[256] = {};  // value of each rack tile, by tile number

  // Board as the search reads it.
  uint8_t tuile[TaillePlateau][TaillePlateau] = {};
  char car[TaillePlateau][TaillePlateau] = {};
  uint8_t valeur[TaillePlateau][TaillePlateau] = {};
  bool plateauVide = true;
  bool lateral[DIRECTION_VERTICALE + 1][TaillePlateau][TaillePlateau] = {};  // voisinLateral of each square
  // The first offset where the slot test's search for a contact stops, from each square.
  uint8_t premierContact[DIRECTION_VERTICALE + 1][TaillePlateau][TaillePlateau] = {};

  // Cross words of an empty square for a main direction (the cross runs the other way).
  struct Croix {
    bool calcule = false;
    bool existe = false;  // a board tile touches the square across
    uint32_t masque = 0;  // letter indexes giving a valid cross word
    int base = 0;         // plain value of the board tiles of the cross word
  };
  Croix croisements[DIRECTION_VERTICALE + 1][TaillePlateau][TaillePlateau];
  // Computed on first use, then read for every assignment: the read stays inline.
  const Croix& croixDe(int colonne, int ligne) {
    const Croix& croix = croisements[direction][colonne][ligne];
    return croix.calcule ? croix : calculerCroix(colonne, ligne);
  }
  const Croix& calculerCroix(int colonne, int ligne);
  uint32_t lettresCroisables(const char* texte, int position, int longueur) const;

  // Current square and slot.
  int colonne = 0, ligne = 0;
  uint8_t direction = DIRECTION_HORIZONTALE;
  int dx = 1, dy = 0;
  int minimum = 0, maximum = 0;

  // One-tile caches by played character from PREMIER_CARACTERE_JOUE: the candidate of the horizontal one-tile
  // solution.
  char cacheMot[NB_CARACTERES_JOUES][TAILLE_MOT] = {};
  uint8_t longueurCache[NB_CARACTERES_JOUES] = {};
  size_t trouveeCache[NB_CARACTERES_JOUES] = {};  // index in `trouvees` of that horizontal solution
  int cacheEnCours = -1;  // the entry of the one-tile caches the assignment being recorded has set

  // Current combination: nbJetons rack letters, by their index in `tries`.
  int nbJetons = 0;
  int choix[TAILLE_SLOTS] = {};
  int nbJokers = 0;
  int posJoker[2] = {0, 0};
  // Classes of the two-joker expansions of a combination, by first and second letter (row by row, rows of
  // MAX_LETTRES_RECHERCHE): sized on first use, as only the scan that writes a journal expands jokers.
  std::vector<TIndexAnagrammes::Classe> memoJokers;

  // Geometry of the slot for nbJetons tiles: word positions 1..longueurMot, board letters among them.
  int longueurMot = 0;
  int avant = 0;             // board letters before the first tile
  bool geometrieOk = false;  // every tile falls on the board
  bool plateauOk = false;    // every board letter is a letter of the edition
  bool estPlateau[TAILLE_MOT] = {};
  char lettreMot[TAILLE_MOT] = {};  // board letter by position
  int colPos[TAILLE_MOT] = {}, ligPos[TAILLE_MOT] = {};
  int sommePlateau = 0;
  CleMultiset clePlateau;
  std::string lettresApres, lettresAvant;  // journal only

  // Word under test and its assignment.
  const char* mot = nullptr;  // 1-based letters of the word under test
  char motCourant[TAILLE_MOT + 1] = {};
  char candidat[TAILLE_MOT] = {};
  EtapePosition etape[TAILLE_MOT] = {};
  uint8_t slot[TAILLE_MOT] = {};
  uint8_t sortes[TAILLE_MOT] = {};
  bool utilise[TAILLE_SLOTS] = {};
  SelectionJetons selection{};
  int derniereLibre = 0;

  // Tree walk. The rack's letters still free (by letter) and jokers still free.
  uint8_t restants[MAX_LETTRES_RECHERCHE] = {};
  int jokersRestants = 0;
  char lettresParcours[TAILLE_MOT] = {};
  // The line from the starting square, by offset: the board letter (0 on a free square) and the letters
  // the free square's cross word accepts (all where none forms); `longueurLigne` squares up to the edge.
  char lettreLigne[TaillePlateau + 1] = {};
  uint32_t masqueLigne[TaillePlateau + 1] = {};
  int longueurLigne = 0;
  // Offset of the first tile that touches the board, the letters it may take and the board letter
  // right after it (one bit, 0 when none).
  int ancre = 0;
  uint32_t masqueAncre = 0;
  uint32_t bitApresAncre = 0;
  // Words found from the current square and direction, by tile count: processed in increasing count,
  // as the combination scan does, for the one-tile rule reads the retained list as it then stands.
  struct MotTrouve {
    uint8_t nombre = 0, longueur = 0;
    char lettres[TaillePlateau];
  };
  std::vector<MotTrouve> motsTrouves;
  // The letter combinations of the scan, per tile count and in its order.
  struct Combinaison {
    uint64_t lettresBas = 0, lettresHaut = 0;  // its letters but the jokers, four bits each: 0..15, 16..
    int nbJokers = 0;
    int posJoker[2] = {0, 0};
  };
  std::vector<Combinaison> combinaisons[TAILLE_SLOTS];
  // Without a joker on the rack a word's free letters are one combination's exactly. Each combination is
  // numbered by how many of each distinct rack letter it takes (mixed radix over those letters): the sum
  // of its letters' `baseDeLettre`, past the table for a letter the rack lacks. The table gives its index
  // in its list, -1 for none.
  static constexpr int NUMEROS_SANS_JOKER = 1 << TAILLE_CHEVALET;
  int baseDeLettre[MAX_LETTRES_RECHERCHE] = {};
  int16_t indiceSansJoker[NUMEROS_SANS_JOKER] = {};
  int jokersDuChevalet = 0;
  // The index in `combinaisons[nombre]` of the combination of exactly these letters, of that number; -1
  // when none.
  int combinaisonSansJoker(uint64_t bas, uint64_t haut, int numero, int nombre) const;
  // Turn 1 on an empty board: the walk from every start of the centre row meets the same words in the
  // same order, but for those with fewer tiles than the start needs. The line is walked once for the
  // smallest count, its words kept by tile count (in the walk's order within a count), each with the
  // combinations that spell it, and every start takes those with enough tiles.
  struct Correspondance {
    uint16_t combinaison = 0;
    uint8_t premiere = 0, seconde = 0;
  };
  std::vector<MotTrouve> motsPremierTour;
  std::vector<uint32_t> finCorrespondances;  // per word of `motsPremierTour`, the end of its matches
  std::vector<Correspondance> correspondances;
  std::vector<SelectionSansJoker> selectionsPremierTour;  // per correspondance
  uint32_t debutNombre[TAILLE_SLOTS + 1] = {};            // first word of each tile count, then the end
  bool premierTourParcouru = false;
  int longueurPremierTour = 0, minimumPremierTour = 0, maximumPremierTour = 0;
  int nombrePrepare = 0;  // tile count of the last preparerPose
  // Scores and placed values of the word's stored placements; a word with more keeps the rest.
  static constexpr int TAILLE_VUES_MOT = 64;
  ScoreAffectation vuesMot[TAILLE_VUES_MOT];
  int nbVuesMot = 0;
  // Turn 1 on an empty board with premiums symmetric about the diagonal: a vertical slot through the
  // centre gives the placements of the horizontal slot of the same rank, found first, with the same
  // scores. They are kept per starting column and given again, in the same order, for the row.
  struct PoseMiroir {
    // Not 0: no placement, but this many repeated assignments, that many scoring above the proposal.
    int repetitions = 0, repetitionsAuDessus = 0;
    ScoreAffectation resultat;
    bool stockee = false;
    size_t trouvee = 0;  // index in `trouvees` of the stored placement
    uint8_t nbJetons = 0, longueurMot = 0;
    char mot[TaillePlateau];
    char candidat[TaillePlateau];
    SelectionJetons selection{};
    uint8_t lettresJokers[2] = {0, 0};
  };
  bool miroir = false;
  std::vector<PoseMiroir> posesMiroir[TaillePlateau];
  std::vector<PoseMiroir>* miroirEnCours = nullptr;  // where the horizontal slot's placements go
  bool affectationFinie = false;                     // the word's only assignment without a joker is recorded
  // The rack letters still free, one bit each.
  uint32_t masqueRestants = 0;

  // Multiplicities of the word under test (several tiles). The positions that jokers take decide the
  // score, so an assignment with the jokers where an earlier one had them repeats it. And the joker
  // letters of a combination, without their order, decide which assignments there are: a combination
  // whose joker letters an earlier one had repeats all of that one's assignments.
  struct JokersVus {
    uint32_t masque = 0;
    int score = 0;
  };
  static constexpr int TAILLE_JOKERS_VUS = 32;
  JokersVus jokersVus[TAILLE_JOKERS_VUS];
  int nbJokersVus = 0;
  struct ProfilVu {
    int lettres = 0;  // 0 no joker, 1 + letter, or PROFIL_DEUX_JOKERS + first * MAX + second, first <= second
    int feuilles = 0, auDessus = 0;
  };
  static constexpr int PROFIL_DEUX_JOKERS = 1 + MAX_LETTRES_RECHERCHE;
  static constexpr int TAILLE_PROFILS_VUS = 64;
  ProfilVu profilsVus[TAILLE_PROFILS_VUS];
  int nbProfilsVus = 0;
  ProfilVu* profilEnCours = nullptr;  // where the assignments being enumerated are counted
  uint32_t masqueJokersEnCours = 0;

  // Placements at the top score not yet in the retained list: the list's texts are built only for the
  // placements still at the top when the list is next read, so that a top beaten later costs nothing.
  struct RetenueEnAttente {
    uint8_t colonne = 0, ligne = 0, direction = 0, jetons = 0, longueurMot = 0;
    char candidat[TaillePlateau];
    char mot[TaillePlateau];
    SelectionJetons selection{};
    PaireJokers lettresJokers{};
  };
  std::vector<RetenueEnAttente> retenuesEnAttente;
  std::string textesAttente;          // their texts, one after the other
  std::vector<uint32_t> finsAttente;  // end of each text
  struct TriAttente {
    uint64_t debut = 0, suite = 0;  // the text's characters 0..7 and 8..15 in capitals
    uint32_t indice = 0;            // in retenuesEnAttente
  };
  std::vector<TriAttente> triAttente;  // their order by text
};

}  // namespace korventil
