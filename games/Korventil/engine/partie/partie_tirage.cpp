// TPartie: the draw, the draw rule, the forced joker, the rack after a placement and the selection counts.
#include <algorithm>

#include "engine/partie/partie.h"
#include "engine/partie/selection.h"

namespace korventil {

// Fills the empty rack slots from left to right with the next tiles of the bag, until the bag runs
// out. Once RetirerJetons has packed the rack, the new tiles are the slots from PremierNouveau on;
// it stays 0 when nothing was drawn.
void TPartie::Tirer() {
  PremierNouveau = 0;
  std::string texte(TAILLE_CHEVALET, ' ');
  for (int k = 1; k <= TAILLE_CHEVALET; ++k) {
    if (Chevalet[k] == 0 && ProchainJeton <= edition_->nombreJetons) {
      Chevalet[k] = Sac[static_cast<size_t>(ProchainJeton)];
      ++ProchainJeton;
      if (PremierNouveau == 0) PremierNouveau = static_cast<uint8_t>(k);
    }
    // An empty slot stays a space, so character k - 1 of the text stands for rack slot k and
    // ForcerJoker can patch a single character.
    if (Chevalet[k] != 0) texte[static_cast<size_t>(k - 1)] = caractereJeton(Chevalet[k]);
  }
  if (tourValide()) TexteTirage[Tour] = texte;
  if (TypeTirage == 2) ForcerJoker();
}

// When a joker is still undrawn and the rack has none, exchanges one newly drawn tile for it.
// ProchainJeton does not move: the replaced tile takes the joker's place among the undrawn ones.
bool TPartie::ForcerJoker() {
  const int n = edition_->nombreJetons;
  uint8_t candidat = 0;
  for (int pos = ProchainJeton; pos <= n; ++pos)
    if (estJoker(Sac[static_cast<size_t>(pos)])) candidat = Sac[static_cast<size_t>(pos)];
  if (candidat == 0) return false;
  for (int k = 1; k <= TAILLE_CHEVALET; ++k)
    if (estJoker(Chevalet[k])) return false;
  if (PremierNouveau == 0 || PremierNouveau > TAILLE_CHEVALET) return false;
  // With PremierNouveau = 5 this is Random(3) + 5, to pick among the new slots 5 to 7 and leave
  // the kept tiles alone.
  const int s = alea_->Random(8 - PremierNouveau) + PremierNouveau;
  // Only an empty slot in a damaged game: putting the joker there would lose a tile from the bag.
  if (Chevalet[static_cast<size_t>(s)] == 0) return false;

  JokerForce = candidat;
  JetonRemplace = Chevalet[static_cast<size_t>(s)];
  Chevalet[static_cast<size_t>(s)] = JokerForce;
  if (tourValide() && TexteTirage[Tour].size() == TAILLE_CHEVALET)
    TexteTirage[Tour][static_cast<size_t>(s - 1)] = caractereJeton(JokerForce);
  // The bag records the exchange so that it stays a permutation.
  for (int pos = ProchainJeton - 1; pos >= 1; --pos)
    if (Sac[static_cast<size_t>(pos)] == JetonRemplace) {
      Sac[static_cast<size_t>(pos)] = JokerForce;
      break;
    }
  // Starting at ProchainJeton finds the joker's old undrawn position, not the drawn one written
  // just above.
  for (int pos = ProchainJeton; pos <= n; ++pos)
    if (Sac[static_cast<size_t>(pos)] == JokerForce) {
      Sac[static_cast<size_t>(pos)] = JetonRemplace;
      break;
    }
  return true;
}

// A vowel with a consonant makes a pair, and a joker counts as much as a pair. Five vowels, one
// consonant and a joker give 1 + 1 = 2, enough on any turn; six vowels and one consonant give 1,
// refused up to turn 15 while the bag lasts, accepted from turn 16.
bool TPartie::TirageValide() const {
  int jokers = 0, consonnes = 0, voyelles = 0;
  for (int k = 1; k <= TAILLE_CHEVALET; ++k) {
    if (Chevalet[k] == 0) continue;
    switch (ClasseJeton(Chevalet[k])) {
      case CLASSE_CONSONNE:
        ++consonnes;
        break;
      case CLASSE_VOYELLE:
        ++voyelles;
        break;
      default:
        ++jokers;
        break;
    }
  }
  const int paires = std::min(voyelles, consonnes);
  if (sacVide()) return jokers > 0 || paires > 0;
  return jokers + paires >= (Tour <= 15 ? 2 : 1);
}

uint8_t TPartie::JetonsSurChevalet() const {
  uint8_t n = 0;
  for (int k = 1; k <= TAILLE_CHEVALET; ++k)
    if (Chevalet[k] != 0) ++n;
  return n;
}

void TPartie::RetirerJetons(const SelectionJetons& selection, int premier, int dernier) {
  int a, b;
  if (bornesSelection(premier, dernier, a, b))
    for (int s = a; s <= b; ++s)
      if (selection[static_cast<size_t>(s)] != 0)
        for (int k = 1; k <= TAILLE_CHEVALET; ++k)
          if (Chevalet[k] == selection[static_cast<size_t>(s)]) Chevalet[k] = 0;

  TableChevalet tasse{};
  int n = 0;
  for (int k = 1; k <= TAILLE_CHEVALET; ++k)
    if (Chevalet[k] != 0) tasse[static_cast<size_t>(++n)] = Chevalet[k];
  Chevalet = tasse;
  // A joker kept on the rack loses the letter given to it; one just laid has left the rack and
  // keeps its letter.
  for (int k = 1; k <= n; ++k)
    if (estJoker(Chevalet[k])) LettresJokers[Chevalet[k]] = CODE_JOKER;

  // The kept tiles go to the end of the drawn part of the bag, rack slot i at ProchainJeton - i.
  for (int i = 1; i <= n; ++i) {
    // With ProchainJeton = 20 and three tiles kept, slots 1, 2 and 3 go to positions 19, 18 and
    // 17.
    const int cible = ProchainJeton - i;
    if (cible < 1) break;
    if (Sac[static_cast<size_t>(cible)] == Chevalet[static_cast<size_t>(i)]) continue;
    // The positions above cible already hold the tiles of the earlier slots, so the search only
    // goes down. Swapping keeps the bag a permutation.
    for (int pos = cible - 1; pos >= 1; --pos)
      if (Sac[static_cast<size_t>(pos)] == Chevalet[static_cast<size_t>(i)]) {
        std::swap(Sac[static_cast<size_t>(pos)], Sac[static_cast<size_t>(cible)]);
        break;
      }
  }
}

// Exchanges each chosen joker that has a letter for an undrawn real tile of that letter. The bag,
// the selection and the rack all change together; Jouer calls this before laying the tiles, so the
// board and RetirerJetons see the real tile.
bool TPartie::RemplacerJokers(SelectionJetons& selection, int premier, int dernier) {
  int a, b;
  if (!bornesSelection(premier, dernier, a, b)) return false;
  const int n = edition_->nombreJetons;
  bool remplace = false;
  for (int i = a; i <= b && !sacVide(); ++i) {
    const uint8_t joker = selection[static_cast<size_t>(i)];
    if (!estJoker(joker)) continue;
    const uint8_t lettre = LettresJokers[joker];
    if (lettre <= CODE_JOKER) continue;
    int j = ProchainJeton;
    while (j <= n && codeJeton(Sac[static_cast<size_t>(j)]) != lettre) ++j;
    // No real tile of that letter is left to draw: the joker stays in the selection with its
    // letter.
    if (j > n) continue;
    const uint8_t reel = Sac[static_cast<size_t>(j)];
    LettresJokers[joker] = CODE_JOKER;
    Sac[static_cast<size_t>(j)] = joker;
    // Only the drawn part is searched, since the joker has just been written at the undrawn
    // position j as well.
    for (int pos = ProchainJeton - 1; pos >= 1; --pos)
      if (Sac[static_cast<size_t>(pos)] == joker) {
        Sac[static_cast<size_t>(pos)] = reel;
        break;
      }
    selection[static_cast<size_t>(i)] = reel;
    for (int k = TAILLE_CHEVALET; k >= 1; --k)
      if (Chevalet[k] == joker) {
        Chevalet[k] = reel;
        break;
      }
    JetonsRemplacants[reel] = 1;
    remplace = true;
  }
  return remplace;
}

int TPartie::NombreJetonsChoisis(const SelectionJetons& selection, int premier, int dernier) {
  int a, b, n = 0;
  if (bornesSelection(premier, dernier, a, b))
    for (int s = a; s <= b; ++s)
      if (selection[static_cast<size_t>(s)] != 0) ++n;
  return n;
}

int TPartie::NombreJokersChoisis(const SelectionJetons& selection, int premier, int dernier) {
  int a, b, n = 0;
  if (bornesSelection(premier, dernier, a, b))
    for (int s = a; s <= b; ++s)
      if (selection[static_cast<size_t>(s)] == 1 || selection[static_cast<size_t>(s)] == 2) ++n;
  return n;
}

int TPartie::ValeurJetonsChoisis(const SelectionJetons& selection, int premier, int dernier) const {
  int a, b, somme = 0;
  if (bornesSelection(premier, dernier, a, b))
    for (int s = a; s <= b; ++s) somme += valeurJeton(selection[static_cast<size_t>(s)]);
  return somme;
}

}  // namespace korventil
