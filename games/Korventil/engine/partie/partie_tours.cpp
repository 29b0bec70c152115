// TPartie: where the player proposed and what was laid each turn, and the change of draw.
#include "engine/partie/partie.h"
#include "engine/partie/solution.h"

namespace korventil {

// The records are indexed by Tour, so an invalid turn notes nothing; noting the same turn twice
// keeps the last values.
void TPartie::NoterPropositionTour(uint8_t colonne, uint8_t ligne, uint8_t direction) {
  if (!tourValide()) return;
  PropColonne[Tour] = colonne;
  PropLigne[Tour] = ligne;
  PropDirection[Tour] = direction;
}

void TPartie::NoterSolutionTour(const TSolution& solution) {
  NoterSolutionTour(solution.Colonne, solution.Ligne, solution.Direction, solution.Mot);
}

void TPartie::NoterSolutionTour(uint8_t colonne, uint8_t ligne, uint8_t direction, std::string_view mot) {
  if (!tourValide()) return;
  SolColonne[Tour] = colonne;
  SolLigne[Tour] = ligne;
  SolDirection[Tour] = direction;
  MotSolution[Tour] = std::string(mot);
}

// Exchanges the tiles in `jetons` for randomly picked undrawn ones, in place. ProchainJeton stays
// the same, as each old tile goes to the undrawn position its replacement came from. On an early
// return nothing has changed.
void TPartie::ChangerTirage(SelectionJetons& jetons) {
  const int n = edition_->nombreJetons;
  if (SacPresqueVide() || ProchainJeton < 1) return;
  // With 100 tiles and ProchainJeton = 41, positions 41 to 100 remain: 100 - 41 + 1 = 60.
  const int disponibles = n - ProchainJeton + 1;
  int demandes = 0;
  for (int i = 1; i <= TAILLE_SELECTION; ++i)
    if (jetons[static_cast<size_t>(i)] != 0) ++demandes;
  // More tiles than undrawn positions could never be given distinct positions.
  if (demandes > disponibles) return;

  std::array<int, TAILLE_SELECTION + 1> tirees{};
  for (int i = 1; i <= TAILLE_SELECTION; ++i) {
    const uint8_t ancien = jetons[static_cast<size_t>(i)];
    if (ancien == 0 || ancien > n) continue;
    // A position already used now holds a tile given back by this same change; picking it again
    // would return that tile to the player. Skipped slots leave 0 in tirees, which no position
    // equals.
    auto distincte = [&](int pos) {
      for (int k = 1; k < i; ++k)
        if (tirees[static_cast<size_t>(k)] == pos) return false;
      return true;
    };
    int pos = ProchainJeton + alea_->Random(disponibles);
    for (int essai = 0; essai < 10000 && !distincte(pos); ++essai)
      pos = ProchainJeton + alea_->Random(disponibles);
    // A generator stuck on the same values must not hang the game: take the first free position.
    if (!distincte(pos))
      for (pos = ProchainJeton; !distincte(pos); ++pos) {
      }
    tirees[static_cast<size_t>(i)] = pos;

    const uint8_t nouveau = Sac[static_cast<size_t>(pos)];
    jetons[static_cast<size_t>(i)] = nouveau;
    for (int p = 1; p <= n; ++p)
      if (Sac[static_cast<size_t>(p)] == ancien) {
        Sac[static_cast<size_t>(p)] = nouveau;
        break;
      }
    for (int k = 1; k <= TAILLE_CHEVALET; ++k)
      if (Chevalet[k] == ancien) {
        Chevalet[k] = nouveau;
        if (tourValide()) {
          std::string& texte = TexteTirage[Tour];
          if (texte.size() != TAILLE_CHEVALET) texte.resize(TAILLE_CHEVALET, ' ');
          texte[static_cast<size_t>(k - 1)] = caractereJeton(nouveau);
        }
        break;
      }
    Sac[static_cast<size_t>(pos)] = ancien;
  }
  // The whole rack counts as new here, so ForcerJoker may replace a tile in any slot, even one
  // that was not exchanged.
  PremierNouveau = 1;
  if (TypeTirage == 2 && ForcerJoker())
    for (int i = TAILLE_SELECTION; i >= 1; --i)
      if (jetons[static_cast<size_t>(i)] == JetonRemplace) {
        jetons[static_cast<size_t>(i)] = JokerForce;
        break;
      }
}

}  // namespace korventil
