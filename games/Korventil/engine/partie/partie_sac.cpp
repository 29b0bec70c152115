// TPartie: the bag order in the settings file, the mixing step, and the check and repair of the bag.
#include <algorithm>
#include <string>

#include "core/format.h"
#include "engine/partie/partie.h"

namespace korventil {

namespace {

constexpr const char* SECTION_SAC = "Sac";
constexpr const char* TITRE_TIRAGE_CORROMPU = "Tirage corrompu";

}  // namespace

// Keeps the first valid use of each tile and fills the holes with the missing ones in ascending
// order. With five tiles, 3, 1, 3, 9, 2 becomes 3, 1, 4, 5, 2. The bag is usable in either case;
// false only tells that it had to be mended.
bool TPartie::LireSac(const commun::FichierIni& ini) {
  const int n = edition_->nombreJetons;
  TableJetons lu{};
  std::array<bool, MAX_JETONS + 1> present{};
  bool permutation = true;
  for (int i = 1; i <= n; ++i) {
    const int v = ini.lireEntier(SECTION_SAC, std::to_string(i), i);
    if (v < 1 || v > n || present[static_cast<size_t>(v)]) {
      permutation = false;
      continue;
    }
    lu[static_cast<size_t>(i)] = static_cast<uint8_t>(v);
    present[static_cast<size_t>(v)] = true;
  }
  // A hand-edited or damaged section would deal some tiles twice: the holes get the missing tiles.
  int manquant = 1;
  for (int i = 1; i <= n; ++i) {
    if (lu[static_cast<size_t>(i)] != 0) continue;
    while (present[static_cast<size_t>(manquant)]) ++manquant;
    // There are as many holes as missing tiles, so the search for manquant finds one before
    // passing n.
    lu[static_cast<size_t>(i)] = static_cast<uint8_t>(manquant);
    present[static_cast<size_t>(manquant)] = true;
  }
  Sac = lu;
  return permutation;
}

bool TPartie::EcrireSac(commun::FichierIni& ini) const {
  for (int i = 1; i <= edition_->nombreJetons; ++i)
    ini.ecrireEntier(SECTION_SAC, std::to_string(i), Sac[static_cast<size_t>(i)]);
  // Settings without a path stay in memory, and that counts as success.
  return ini.chemin().empty() || ini.enregistrer().ok();
}

// One call exchanges two positions, so the bag still holds the same tiles. After a hundred equal
// pairs it is left unchanged.
void TPartie::melangerSac() {
  const int n = edition_->nombreJetons;
  // A generator that keeps repeating itself must not hang the mixing timer.
  for (int essai = 0; essai < 100; ++essai) {
    const int a = 1 + alea_->Random(n);
    const int b = 1 + alea_->Random(n);
    if (a != b) {
      std::swap(Sac[static_cast<size_t>(a)], Sac[static_cast<size_t>(b)]);
      return;
    }
  }
}

// Marks each bag position: 1 on the board, 2 on the rack, 3 not drawn yet. A 0 left over is a tile
// drawn but found nowhere, which is what VerifierSac looks for.
void TPartie::marquerSac(TableJetons& marques) const {
  const int n = edition_->nombreJetons;
  marques.fill(0);
  auto marquer = [&](uint8_t jeton, uint8_t marque) {
    for (int pos = 1; pos <= n; ++pos)
      if (Sac[static_cast<size_t>(pos)] == jeton) {
        marques[static_cast<size_t>(pos)] = marque;
        // Only the first match is marked, so the second copy of a duplicated tile can stay at 0
        // and be noticed.
        return;
      }
  };
  for (const auto& colonne : Plateau)
    for (uint8_t jeton : colonne)
      if (jeton != 0) marquer(jeton, 1);
  for (int k = 1; k <= TAILLE_CHEVALET; ++k)
    if (Chevalet[k] != 0) marquer(Chevalet[k], 2);
  // Runs last so that undrawn positions take 3 even when their tile is in play;
  // premierePositionEnJeuNonTiree finds that case.
  for (int pos = std::max(ProchainJeton, 1); pos <= n; ++pos) marques[static_cast<size_t>(pos)] = 3;
}

bool TPartie::enJeu(uint8_t jeton) const {
  for (int k = 1; k <= TAILLE_CHEVALET; ++k)
    if (Chevalet[k] == jeton) return true;
  for (const auto& colonne : Plateau)
    for (uint8_t j : colonne)
      if (j == jeton) return true;
  return false;
}

// Looks at the rack before the board and returns a bag position, not a tile. 0 means no tile in
// play is still counted as undrawn.
int TPartie::premierePositionEnJeuNonTiree() const {
  const int n = edition_->nombreJetons;
  auto position = [&](uint8_t jeton) {
    for (int pos = 1; pos <= n; ++pos)
      if (Sac[static_cast<size_t>(pos)] == jeton) return pos;
    return 0;
  };
  for (int k = 1; k <= TAILLE_CHEVALET; ++k)
    if (Chevalet[k] != 0 && position(Chevalet[k]) >= ProchainJeton) return position(Chevalet[k]);
  for (const auto& colonne : Plateau)
    for (uint8_t j : colonne)
      if (j != 0 && position(j) >= ProchainJeton) return position(j);
  return 0;
}

// Without dialogues the warning is dropped, but the repair that called it goes on.
void TPartie::avertir(const std::string& texte) const {
  if (dialogues_) dialogues_->avertir(texte, TITRE_TIRAGE_CORROMPU);
}

// Marks the bag again on each pass, because one repair can change what the others look like. The
// result is false as soon as damage is found, even if it was fully mended. The selection is
// updated with the rack.
bool TPartie::VerifierSac(SelectionJetons& selection) {
  const int n = edition_->nombreJetons;
  std::array<bool, MAX_JETONS + 1> repare{};
  bool intact = true;
  // Each pass repairs one position, never the same one twice: at most n passes.
  for (int passe = 0; passe < n; ++passe) {
    TableJetons marques;
    marquerSac(marques);
    int bas = 0, haut = 0;
    for (int pos = 1; pos <= n; ++pos)
      if (marques[static_cast<size_t>(pos)] == 0 && !repare[static_cast<size_t>(pos)]) {
        if (bas == 0) bas = pos;
        haut = pos;
      }
    if (bas == 0) break;
    intact = false;

    std::array<bool, MAX_JETONS + 1> present{};
    // The test against n keeps a damaged value from indexing beyond the table.
    for (int pos = 1; pos <= n; ++pos)
      if (Sac[static_cast<size_t>(pos)] <= n) present[Sac[static_cast<size_t>(pos)]] = true;
    int manquant = 1;
    while (manquant <= n && present[static_cast<size_t>(manquant)]) ++manquant;
    // A full permutation: the tile to bring in is one in play that the bag still counts as undrawn.
    int nonTire = 0;
    if (manquant > n) {
      nonTire = premierePositionEnJeuNonTiree();
      if (nonTire == 0) break;  // nothing to put in its place: the tile stays lost
    }

    const uint8_t ancien = Sac[static_cast<size_t>(bas)];
    const std::string lettre = ancien >= 1 && ancien <= n ? LettreJeton(ancien) : std::string("?");
    avertir(commun::formater("Le tirage a été corrompu au niveau du jeton n°%d (%s). Il va être corrigé.",
                             {bas, lettre}));

    const uint8_t remplace = Sac[static_cast<size_t>(haut)];
    std::string lieu = "sac";
    if (nonTire != 0) {
      // Brings the tile in play into a drawn position and sends the lost one back among the
      // undrawn, so the bag remains a permutation.
      std::swap(Sac[static_cast<size_t>(haut)], Sac[static_cast<size_t>(nonTire)]);
      repare[static_cast<size_t>(haut)] = true;
      avertir(commun::formater(
          "Le tirage a été corrigé. La correction a été effectuée également au niveau du %s.", {lieu}));
      continue;
    }
    const auto m = static_cast<uint8_t>(manquant);
    // When the missing tile is itself in play, only the bag lost track of it.
    if (haut < ProchainJeton && !enJeu(m)) {
      lieu = "mystère";
      bool trouve = false;
      // A zero would match an empty rack place or square and put a tile there, hence the test on
      // remplace.
      for (int k = TAILLE_CHEVALET; k >= 1 && remplace != 0 && !trouve; --k)
        if (Chevalet[k] == remplace) {
          Chevalet[k] = m;
          trouve = true;
          lieu = "chevalet";
          for (int s = TAILLE_SELECTION; s >= 1; --s)
            if (selection[static_cast<size_t>(s)] == remplace) {
              // The selection names tiles by number, so it must follow the rack or it would point
              // to a tile no longer there.
              selection[static_cast<size_t>(s)] = m;
              break;
            }
        }
      for (int c = 0; c < TaillePlateau && remplace != 0 && !trouve; ++c)
        for (int l = 0; l < TaillePlateau && !trouve; ++l)
          if (Plateau[c][l] == remplace) {
            Plateau[c][l] = m;
            trouve = true;
            lieu = "plateau de jeu";
          }
    }
    Sac[static_cast<size_t>(haut)] = m;
    // Excludes this position from later passes, which is what bounds the loop even if its mark is
    // still 0.
    repare[static_cast<size_t>(haut)] = true;
    avertir(commun::formater(
        "Le tirage a été corrigé. La correction a été effectuée également au niveau du %s.", {lieu}));
  }
  return intact;
}

}  // namespace korventil
