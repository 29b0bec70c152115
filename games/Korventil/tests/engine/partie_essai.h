// Helpers of the game-state tests: scripted dialogues, a small word list, tiles taken by letter.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/aleatoire.h"
#include "engine/dico/dico.h"
#include "engine/partie/partie.h"

namespace korventil::essai {

// Answers the joker questions from a list (an empty list cancels) and keeps every warning.
class DialoguesScriptes : public DialoguesPartie {
 public:
  std::deque<int> reponses;
  std::vector<std::string> questions;
  std::vector<std::pair<std::string, std::string>> avertissements;

  int demanderLettreJoker(const std::string& motPartiel) override {
    questions.push_back(motPartiel);
    if (reponses.empty()) return -1;
    const int r = reponses.front();
    reponses.pop_front();
    return r;
  }
  void avertir(const std::string& texte, const std::string& titre) override {
    avertissements.emplace_back(texte, titre);
  }
};

inline uint8_t code(char lettre) { return static_cast<uint8_t>(lettre - 'A' + 2); }

// A French game on a fixture word list, with scripted dialogues and generator.
struct PartieEssai {
  explicit PartieEssai(const std::vector<std::string>& mots = {})
      : dico(TDico::depuisMots(mots)), partie(Edition::francaise(), alea, &dico) {
    partie.definirDialogues(&dialogues);
    partie.TypeTirage = 1;
    partie.DureeTour = 3;
  }

  // The first tile number of `lettre` ('?' for a joker) that is neither on the board, nor on the rack,
  // nor already handed out by this helper.
  uint8_t jeton(char lettre) {
    for (int t = 1; t <= partie.edition().nombreJetons; ++t) {
      const bool joker = partie.estJoker(t);
      if (lettre == '?' ? !joker : partie.codeJeton(t) != code(lettre)) continue;
      if (pris[static_cast<size_t>(t)] || surPlateau(t) || surChevalet(t)) continue;
      pris[static_cast<size_t>(t)] = true;
      return static_cast<uint8_t>(t);
    }
    return 0;
  }
  bool surPlateau(int t) const {
    for (const auto& c : partie.Plateau)
      for (uint8_t j : c)
        if (j == t) return true;
    return false;
  }
  bool surChevalet(int t) const {
    for (int k = 1; k <= 7; ++k)
      if (partie.Chevalet[static_cast<size_t>(k)] == t) return true;
    return false;
  }
  // Writes a word on the board from (colonne, ligne) along the direction ('?' lays a joker).
  void poserMot(int colonne, int ligne, uint8_t direction, std::string_view mot) {
    for (size_t k = 0; k < mot.size(); ++k)
      partie.Plateau[static_cast<size_t>(colonne + static_cast<int>(k) * pasColonne(direction))]
                    [static_cast<size_t>(ligne + static_cast<int>(k) * pasLigne(direction))] = jeton(mot[k]);
  }
  // Selection of slots 1..n holding tiles of the letters (not on the rack).
  SelectionJetons selection(std::string_view lettres) {
    SelectionJetons s{};
    for (size_t k = 0; k < lettres.size(); ++k) s[k + 1] = jeton(lettres[k]);
    return s;
  }
  // Puts tiles of the letters on the rack (' ' leaves a slot empty).
  void chevalet(std::string_view lettres) {
    partie.Chevalet = {};
    for (size_t k = 0; k < lettres.size() && k < 7; ++k)
      partie.Chevalet[k + 1] = lettres[k] == ' ' ? 0 : jeton(lettres[k]);
  }

  commun::AleatoireScripte alea;
  DialoguesScriptes dialogues;
  TDico dico;
  TPartie partie;
  std::array<bool, MAX_JETONS + 1> pris{};
};

// True when the bag positions hold every tile number once.
inline bool estPermutation(const TPartie& p) {
  std::array<int, MAX_JETONS + 1> vus{};
  for (int i = 1; i <= p.edition().nombreJetons; ++i) {
    const int t = p.Sac[static_cast<size_t>(i)];
    if (t < 1 || t > p.edition().nombreJetons || vus[static_cast<size_t>(t)]++) return false;
  }
  return true;
}

inline void sacIdentite(TPartie& p) {
  for (int i = 1; i <= p.edition().nombreJetons; ++i) p.Sac[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
}

}  // namespace korventil::essai
