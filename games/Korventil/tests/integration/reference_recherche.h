// A plain reading of the search, written for the tests: strings, the game's own word checks and
// scoring, the anagram index's sorted lists, one placement added at a time. Slow, but with none of
// the shortcuts of the real search, whose results it must give exactly.
#pragma once

#include <string>
#include <vector>

#include "engine/dico/dico.h"
#include "engine/dico/fichier_index.h"
#include "engine/langue.h"
#include "engine/partie/partie.h"
#include "engine/rapports/rapports.h"
#include "engine/recherche/listesolutions.h"

namespace korventil::reference {

// Runs one search for the game's current turn. executer visits each empty square in both
// directions, combiner picks the rack letters, jokersDeveloppes gives the jokers their letters,
// anagrammes finds the words, affectations assigns tiles and enregistrer checks, scores and
// stores. Counts, rank and top score are written into the game itself, and joker letters are
// changed there during the run. Use a new object for each search, as executer does not empty the
// two lists; the game and the dictionary must outlive it.
struct Recherche {
  Recherche(TPartie& partie, const TDico& dico) : g(partie), d(dico) {}

  TPartie& g;
  const TDico& d;
  // `liste` receives every accepted solution under its sort key; `retenues` keeps just those that
  // share the best score so far.
  TListeSolutions liste, retenues;
  int t = 1, n = 0;
  // The rack's letters in sorted order, jokers as spaces in front. A joker's space is overwritten
  // while a letter is tried and must be put back afterwards.
  std::string tries;
  uint8_t jokers[2] = {0, 0};
  int col = 0, lig = 0;
  uint8_t dir = 1;
  // Least and greatest number of tiles that can be played from the current square, and the number
  // being tried.
  int mini = 0, maxi = 0, k = 0;
  // Chosen positions in `tries`, counted from 1 and increasing; entry 0 is unused.
  std::vector<int> p;
  std::vector<int> positionsJokers;
  // By played character (a byte of the edition, either case).
  std::string cacheMot[256];
  std::string cacheCle[256];  // key under which that horizontal solution entered the list, if it did

  bool occupee(int o) const {
    const int c = col + o * pasColonne(dir), l = lig + o * pasLigne(dir);
    return DansPlateau(c, l) && g.Plateau[c][l];
  }
  bool dansPlateau(int o) const { return DansPlateau(col + o * pasColonne(dir), lig + o * pasLigne(dir)); }
  // The column and row steps are swapped here to look at the two squares beside the line of play.
  bool voisin(int o) const {
    const int c = col + o * pasColonne(dir), l = lig + o * pasLigne(dir);
    const int cx = pasLigne(dir), cy = pasColonne(dir);
    return (DansPlateau(c + cx, l + cy) && g.Plateau[c + cx][l + cy]) ||
           (DansPlateau(c - cx, l - cy) && g.Plateau[c - cx][l - cy]);
  }

  void executer() {
    t = g.Tour;
    g.NbSolutions[t] = 0;
    // The rank starts at 1 and grows by one for each solution that beats the proposed score: with
    // 20 proposed against 30, 24, 20 and 12, it ends at 3.
    g.Rang[t] = 1;
    std::string tirage = g.TexteTirage[t];
    tirage.resize(7, ' ');
    tries = TrierLettres(tirage);
    // Padding spaces and joker spaces look alike once sorted, so the empty slots at the rack's end
    // tell how many to drop. With five tiles, one of them a joker, three spaces lead the sorted
    // text, two are erased and the joker's remains.
    int vides = 0;
    for (int s = 7; s >= 1 && g.Chevalet[s] == 0; --s) ++vides;
    tries.erase(0, static_cast<size_t>(vides));
    n = 7 - vides;
    int nj = 0;
    for (uint8_t j = 1; j <= 2; ++j)
      for (int s = 1; s <= n; ++s)
        if (g.Chevalet[s] == j) {
          jokers[nj++] = j;
          break;
        }
    g.ScoreTop[t] = 0;
    for (col = 0; col < 15; ++col)
      for (lig = 0; lig < 15; ++lig) {
        if (g.Plateau[col][lig]) continue;
        // The caches belong to one square and are shared by its two directions, so they are
        // cleared before the direction loop and not inside it.
        for (auto& c : cacheMot) c.clear();
        for (auto& c : cacheCle) c.clear();
        for (dir = 1; dir <= 2; ++dir) {
          // When premierTour refuses a square, emplacement is tried too, but on an empty board it
          // finds no contact and also returns false.
          if (!((g.Tour == 1 && premierTour()) || emplacement())) continue;
          for (k = mini; k <= maxi; ++k) {
            p.assign(static_cast<size_t>(k) + 1, 0);
            combiner(1);
          }
        }
      }
  }

  // The word must cover the centre, column 7 and row 7 counted from 0, with at least two tiles.
  // Starting at 5 takes at least 3 tiles, for squares 5, 6 and 7; starting at 7 takes 2.
  bool premierTour() {
    const int pos = dir == 2 ? lig : col, autre = dir == 2 ? col : lig;
    if (autre != 7 || pos < 7 - n + 1 || pos > 7) return false;
    maxi = n;
    mini = std::max(8 - pos, 2);
    return true;
  }

  // Sets the range of tile counts that touch the board. With no tile just before the square,
  // `mini` grows until the next square is occupied or the last one covered has a neighbour: a lone
  // tile three squares ahead gives 3. Reaching the edge without contact, or needing more than `n`
  // tiles, rules the square out.
  bool emplacement() {
    mini = 1;
    if (!occupee(-1)) {
      while (dansPlateau(mini) && !occupee(mini) && !voisin(mini - 1)) ++mini;
      if ((!dansPlateau(mini) && !voisin(mini - 1)) || mini > n) return false;
    }
    maxi = mini;
    int sautees = 0;
    // Occupied squares are crossed without using up a tile. The loop can end at n + 1, hence the
    // limit below.
    while (maxi <= n && dansPlateau(maxi + sautees)) {
      if (occupee(maxi + sautees))
        ++sautees;
      else
        ++maxi;
    }
    maxi = std::min(maxi, n);
    return true;
  }

  void combiner(int niveau) {
    const int debut = niveau == 1 ? 1 : p[static_cast<size_t>(niveau) - 1] + 1;
    for (int x = debut; x <= n - k + niveau; ++x) {
      // Equal letters are adjacent in `tries`, so skipping a repeat at the same level yields each
      // set of letters once: AAB taken two at a time gives AA and AB.
      if (x > debut && tries[static_cast<size_t>(x) - 1] == tries[static_cast<size_t>(x) - 2]) continue;
      p[static_cast<size_t>(niveau)] = x;
      if (niveau == k)
        jokersDeveloppes();
      else
        combiner(niveau + 1);
    }
  }

  void lettre(int position, char c) { tries[static_cast<size_t>(position) - 1] = c; }
  void joker(uint8_t j, uint8_t code) {
    if (j) g.LettresJokers[j] = code;
  }

  void jokersDeveloppes() {
    positionsJokers.clear();
    // Spaces sort first, so a chosen joker can only be among the first two positions.
    for (int i = 1; i <= k && i <= 2; ++i)
      if (tries[static_cast<size_t>(p[static_cast<size_t>(i)]) - 1] == ' ')
        positionsJokers.push_back(p[static_cast<size_t>(i)]);
    if (positionsJokers.empty()) {
      anagrammes();
    } else if (positionsJokers.size() == 1) {
      // Every letter code of the edition after the joker's, in order.
      for (int a = 2; a <= g.edition().nombreLettres; ++a) {
        lettre(positionsJokers[0], g.edition().caractere[static_cast<size_t>(a)]);
        joker(jokers[0], static_cast<uint8_t>(a));
        anagrammes();
      }
    } else {
      // Both orders of two different letters are tried, since each joker is a distinct tile.
      for (int a = 2; a <= g.edition().nombreLettres; ++a)
        for (int b = 2; b <= g.edition().nombreLettres; ++b) {
          lettre(positionsJokers[0], g.edition().caractere[static_cast<size_t>(a)]);
          joker(jokers[0], static_cast<uint8_t>(a));
          lettre(positionsJokers[1], g.edition().caractere[static_cast<size_t>(b)]);
          joker(jokers[1], static_cast<uint8_t>(b));
          anagrammes();
        }
    }
    // Without the space put back, the next combination would no longer recognise the joker.
    for (size_t j = 0; j < positionsJokers.size(); ++j) {
      lettre(positionsJokers[j], ' ');
      joker(jokers[j], 1);
    }
  }

  void anagrammes() {
    const int dx = pasColonne(dir), dy = pasLigne(dir);
    std::string lettres;
    for (int i = 1; i <= k; ++i) lettres += tries[static_cast<size_t>(p[static_cast<size_t>(i)]) - 1];
    // Board letters with their place in the word, counted from 1 at the first played tile. Letters
    // before it get 0, -1 and so on until `b` is known: with two of them, the adjustment makes
    // these 2 and 1.
    std::vector<std::pair<int, char>> plateau;
    int m = 0;
    for (int i = 1; i <= k; ++i)
      while (occupee(i + m)) {
        const char c = g.LettreCase(col + (i + m) * dx, lig + (i + m) * dy)[0];
        plateau.push_back({i + 1 + m, c});
        lettres += c;
        ++m;
      }
    int b = 0;
    while (occupee(-(b + 1))) {
      const char c = g.LettreCase(col - (b + 1) * dx, lig - (b + 1) * dy)[0];
      plateau.push_back({-b, c});
      lettres += c;
      ++b;
    }
    for (auto& [position, c] : plateau) position += b;
    const std::string cle = TrierLettres(lettres);
    const int L = static_cast<int>(cle.size());
    // A single letter means the tile touches nothing along this direction; the other direction
    // handles the word it forms.
    if (L < 2) return;
    const int entree = d.Recherche()->indiceDe(cle);
    if (entree < 0) return;
    for (int32_t numero : d.Recherche()->anagrammes(L, entree).Mots()) {
      const std::string mot = d.Mot(L, numero);
      bool va = true;
      for (auto [position, c] : plateau) va &= mot[static_cast<size_t>(position) - 1] == c;
      if (!va) continue;
      std::vector<bool> libre(static_cast<size_t>(L) + 1, true);
      for (auto [position, c] : plateau) libre[static_cast<size_t>(position)] = false;
      affectations(mot, libre, b);
    }
  }

  // Depth first over the free positions, the last one varying fastest: at each position the first
  // unused rack tile of its letter, then the first after it of the other kind.
  void affectations(const std::string& mot, const std::vector<bool>& libre, int avant) {
    std::vector<int> slots(mot.size() + 1, 0);
    bool fini = false;
    // Without a joker among the chosen letters, another assignment would only swap tiles of the
    // same letter, so the first complete one ends the search.
    const bool sansJoker = positionsJokers.empty();
    std::vector<bool> utilise(8, false);
    std::function<void(int)> suivante = [&](int position) {
      if (fini) return;
      if (position > static_cast<int>(mot.size())) {
        enregistrer(mot, slots, avant);
        if (sansJoker) fini = true;
        return;
      }
      if (!libre[static_cast<size_t>(position)]) return suivante(position + 1);
      int premier = 0;
      for (int s = 1; s <= 7 && !fini; ++s) {
        const uint8_t jeton = g.Chevalet[s];
        if (!jeton || utilise[static_cast<size_t>(s)] ||
            g.LettreJeton(jeton)[0] != mot[static_cast<size_t>(position) - 1])
          continue;
        if (premier && g.estJoker(g.Chevalet[premier]) == g.estJoker(jeton)) continue;
        utilise[static_cast<size_t>(s)] = true;
        slots[static_cast<size_t>(position)] = s;
        suivante(position + 1);
        utilise[static_cast<size_t>(s)] = false;
        if (premier) break;
        premier = s;
      }
    };
    suivante(1);
  }

  void enregistrer(const std::string& mot, const std::vector<int>& slots, int avant) {
    SelectionJetons selection{};
    std::string candidat = mot;
    int i = 0;
    for (size_t position = 1; position <= mot.size(); ++position) {
      // Slot 0 marks a letter already on the board, which is not part of the selection.
      if (!slots[position]) continue;
      const uint8_t jeton = g.Chevalet[slots[position]];
      selection[static_cast<size_t>(++i)] = jeton;
      if (g.estJoker(jeton)) candidat[position - 1] = minusculeCode(candidat[position - 1]);
    }
    if (!g.VerifierMots(col, lig, dir, selection, 1, k, 0)) return;
    const int score = g.CalculerScore(col, lig, dir, selection, 1, k);
    std::string* cleHorizontale = nullptr;
    // One tile can form a word in each direction on the same square. The horizontal word is
    // remembered first, and the vertical one replaces it only if longer, or as long and earlier in
    // order: LES replaces LA, but LE does not. The played character's case keeps a joker apart
    // from an ordinary tile.
    if (k == 1) {
      char ch = 0;
      for (size_t position = 1; position <= mot.size(); ++position)
        if (slots[position]) ch = candidat[position - 1];
      std::string& cache = cacheMot[static_cast<unsigned char>(ch)];
      if (dir == 1) {
        cache = candidat;
        cleHorizontale = &cacheCle[static_cast<unsigned char>(ch)];
        cleHorizontale->clear();
      } else if (!cache.empty()) {
        if (candidat.size() > cache.size() || (candidat.size() == cache.size() && candidat < cache)) {
          const int ancien = retenues.indiceDe(texteRetenu(g.edition().lisible(cache), 1, col, lig));
          if (ancien >= 0) {
            retenues.supprimer(ancien);
            --g.NbSolutions[t];
            if (g.ScorePropose[t] < score) --g.Rang[t];
            const std::string& cle = cacheCle[static_cast<unsigned char>(ch)];
            if (!cle.empty()) liste.supprimer(liste.indiceDe(cle));
          }
        } else {
          return;
        }
      }
    }
    ++g.NbSolutions[t];
    const PaireJokers presents{0, jokers[0], jokers[1]};
    auto solution =
        std::make_shared<TSolution>(mot, static_cast<uint8_t>(col), static_cast<uint8_t>(lig), dir, selection,
                                    uint8_t{1}, static_cast<uint8_t>(k), presents, g.LettresJokers);
    const std::string position = TPartie::TexteCaseDecalee(col, lig, dir, -avant);
    const std::string cle = CleSolution(score, k, g.ValeurJetonsChoisis(selection, 1, k), position, candidat);
    // The key is remembered only if the entry went in, so a later withdrawal cannot remove another
    // solution's entry.
    if (liste.ajouter(cle, solution) && cleHorizontale) *cleHorizontale = cle;
    if (g.ScorePropose[t] < score) ++g.Rang[t];
    if (score >= g.ScoreTop[t]) {
      if (score > g.ScoreTop[t]) {
        g.TopTour = score;
        retenues.vider();
        g.ScoreTop[t] = score;
      }
      const std::string texte = texteRetenu(g.edition().lisible(candidat), dir, col, lig);
      // The retained list gets its own copy, so the two lists never share a solution object.
      if (retenues.indiceDe(texte) < 0) retenues.ajouter(texte, std::make_shared<TSolution>(*solution));
    }
  }
};

}  // namespace korventil::reference
