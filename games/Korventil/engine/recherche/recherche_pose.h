// The best-placement search: every valid placement of the rack on the board, recorded in the sorted list
// of the turn's solutions, with the retained list, the turn's statistics, its rating and the records.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/dateheure.h"
#include "core/progression.h"
#include "engine/dico/arbre_mots.h"
#include "engine/dico/index_anagrammes.h"
#include "engine/partie/plateau.h"
#include "engine/partie/qualite.h"
#include "engine/partie/solution.h"
#include "engine/recherche/lettres_recherche.h"
#include "engine/recherche/listesolutions.h"

namespace korventil {

class TDico;
class TJournal;
class TPartie;
class TRecords;

// What the search needs besides the game: the clock that times it, the quality setting and the
// optional journal, progress and records.
struct ContexteRecherche {
  explicit ContexteRecherche(const commun::Horloge& horlogeRecherche) : horloge(horlogeRecherche) {}

  const commun::Horloge& horloge;
  TQualitePose qualite;
  TJournal* journal = nullptr;                 // trace written when switched on
  commun::Progression* progression = nullptr;  // one step per board square
  TRecords* records = nullptr;                 // per-turn records checked at the end
};

// One placement found by the scan, before it goes into the sorted list. Its key's text is written only
// for the placements that enter the list.
struct PoseTrouvee {
  // The key's order packed into two integers when its fields have their usual widths (`compacte`): from
  // the high bits, 9999 less the score (14 bits), the tile count (4), the placed value (7), the rank of the
  // position text (9), then the word's letters by `LettresRecherche::rangCle`, six bits each, 0 past its
  // end. Equal integers, equal keys but for case.
  uint64_t triHaut = 0, triBas = 0;
  int32_t score = 0;
  int32_t valeurPosee = 0;
  uint8_t colonne = 0, ligne = 0, direction = 0, jetons = 0;
  uint8_t debutColonne = 0, debutLigne = 0;  // the word's first square, which the key names
  uint8_t longueurMot = 0;
  bool compacte = false;
  bool retiree = false;     // a one-tile twin replaced by the other direction: neither counted nor listed
  char mot[TaillePlateau];  // capitals
  char candidat[TaillePlateau];  // a joker's letter in lower case
  SelectionJetons selection{};
  PaireJokers lettresJokers{0, 1, 1};
};

// The key of `pose` ("score-tiles-value;position;word", `ecrireCleSolution`'s text) written into `sortie`,
// of 64 characters at least; its length.
int ecrireClePose(char* sortie, const PoseTrouvee& pose);

// The tree walk has a second build for processors that count bits in one instruction, which the search
// takes when the processor has it; false makes the later searches take the plain build (which the tests
// also run), true takes that build again where the processor allows.
void utiliserCompteEnUneInstruction(bool oui);

class TRecherchePose {
 public:
  // Builds the prefix tree of `dico`, which must outlive the search. The hashed anagram classes, which
  // only the scan that writes the journal reads, are built the first time it runs.
  explicit TRecherchePose(const TDico& dico);
  ~TRecherchePose();

  // `TPartie.RechercherSolutions`: rebuilds `liste` with every solution of the current turn, fills
  // `retenues` (emptied first) with the solutions offered for placing, and writes the turn's
  // statistics and records. The game's joker letters are set during the search and unset again.
  void RechercherSolutions(TPartie& partie, TListeSolutions& liste, TListeSolutions& retenues,
                           const ContexteRecherche& contexte);

  const TIndexAnagrammes& index() const;
  const TArbreMots& arbre() const { return arbre_; }

 private:
  void classerTrouvees(TListeSolutions& liste, const PaireJokers& jokersRack);

  const TDico& dico_;
  const LettresRecherche lettres_;  // the list's edition
  mutable std::unique_ptr<TIndexAnagrammes> index_;
  TArbreMots arbre_;
  std::vector<PoseTrouvee> trouvees_;  // kept between searches so that a search allocates little
  // Sort of the found placements by key.
  struct Tri {
    uint64_t haut = 0, bas = 0;  // PoseTrouvee::triHaut, triBas
    uint32_t indice = 0;         // in trouvees_
    uint8_t longueur = 0;        // of the key's text
    bool retiree = false;        // PoseTrouvee::retiree
    bool gardee = false;         // enters the list
  };
  std::vector<Tri> tri_, tampon_;
};

}  // namespace korventil
