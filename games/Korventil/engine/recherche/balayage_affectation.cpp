// The search's word step: anagram class, board fit, tile assignments by backtracking, and the recording
// of each assignment (word checks, score, one-tile rule, counters, retained list).
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/recherche/balayage.h"
#include "engine/dico/dico.h"
#include "engine/rapports/journal.h"
#include "engine/partie/partie.h"
#include "engine/rapports/rapports.h"

namespace korventil {

void Balayage::JournaliserLettres() {
  std::string lettres;
  for (int i = 1; i <= k; ++i) lettres += tries[p[i]];
  std::string ligneJournal = "      " + lettres;
  if (!lettresApres.empty()) ligneJournal += "<" + lettresApres;
  if (!lettresAvant.empty()) ligneJournal += ">" + lettresAvant;
  jr->Journaliser(false, ligneJournal);
  jr->Journaliser(true, "=>" + TrierLettres(lettres + lettresApres + lettresAvant));
}

void Balayage::TesterAnagrammes(const TIndexAnagrammes::Classe& classe) {
  if (jr) JournaliserLettres();
  if (L < 2 || classe.mots.empty() || classe.longueur != L) return;
  for (int32_t numero : classe.mots) {
    const std::string_view vue = dico.MotVue(L, numero);
    if (static_cast<int>(vue.size()) != L) continue;
    std::memcpy(motCourant + 1, vue.data(), static_cast<size_t>(L));
    mot = motCourant;  // 1-based
    if (jr) jr->Journaliser(false, "        " + std::string(vue) + ": ");
    bool vaBien = true;
    for (int position = 1; position <= L && vaBien; ++position)
      if (estPlateau[position] && mot[position] != lettreMot[position]) vaBien = false;
    if (!vaBien) {
      if (jr) jr->Journaliser(true, "");
      continue;
    }
    if (jr) {
      jr->Journaliser(true, "OK");
    } else if (!croisementsValables()) {
      // Every assignment of this word would fail on the same cross word: without a journal to write,
      // none needs to be tried.
      continue;
    }
    derniereLibre = 0;
    for (int position = 1; position <= 15; ++position) {
      slot[position] = 0;
      sortes[position] = position <= L ? 3 : 0;
      etat[position] = position <= L ? 1 : 0;
    }
    while (AffecterJetons()) {
      if (jr) jr->Journaliser(false, "          " + std::string(candidat + 1, static_cast<size_t>(L)));
      EnregistrerAffectation();
    }
  }
}

// ---- Tile assignment: depth first over the free positions, the last one varying fastest; at each
// position the first suitable rack tile, then one of the other kind (real tile or joker).

bool Balayage::convient(int s, int position) const {
  return !utilise[s] && jetonSlot[s] != 0 && lettreSlot[s] == mot[position] &&
         (sortes[position] & (jokerSlot[s] ? 2 : 1));
}

void Balayage::PoserJetonMot(int position, int vus) {
  const int s = slot[position];
  const char lettre = mot[position];
  candidat[position] = jokerSlot[s] && lettre >= 'A' && lettre <= 'Z' ? static_cast<char>(lettre + 32) : lettre;
  const int rang = position - vus;
  if (rang >= 1 && rang <= 10) selection[static_cast<size_t>(rang)] = jetonSlot[s];
  utilise[s] = true;
}

bool Balayage::Reculer(int position) {
  for (int q = position - 1; q >= 1; --q)
    if (etat[q] != 0) return ReprendreAffectation(q);
  return false;
}

bool Balayage::PremierJeton(int position, int vus) {
  for (int s = 1; s <= 7; ++s)
    if (convient(s, position)) {
      slot[position] = static_cast<uint8_t>(s);
      PoserJetonMot(position, vus);
      etat[position] = 3;
      return true;
    }
  return Reculer(position);
}

bool Balayage::JetonSuivant(int position, int vus) {
  if (slot[position] > 0) sortes[position] ^= jokerSlot[slot[position]] ? 2 : 1;
  for (int s = slot[position] + 1; s <= 7; ++s)
    if (convient(s, position)) {
      slot[position] = static_cast<uint8_t>(s);
      PoserJetonMot(position, vus);
      etat[position] = 3;
      return true;
    }
  return Reculer(position);
}

bool Balayage::ReprendreAffectation(int position) {
  etat[position] = 2;
  if (slot[position]) utilise[slot[position]] = false;
  for (int q = position + 1; q <= L; ++q) {
    if (estPlateau[q]) continue;
    sortes[q] = 3;
    etat[q] = 1;
    if (slot[q]) utilise[slot[q]] = false;
    slot[q] = 0;
  }
  int vus = 0;
  for (int q = 1; q < position; ++q)
    if (estPlateau[q]) ++vus;
  for (int q = position; q <= L; ++q) {
    if (estPlateau[q]) {
      ++vus;
      continue;
    }
    if (etat[q] == 2 && slot[q] > 0) sortes[q] ^= jokerSlot[slot[q]] ? 2 : 1;
    int trouve = 0;
    for (int s = slot[q] + 1; s <= 7 && !trouve; ++s)
      if (convient(s, q)) trouve = s;
    if (!trouve) return q == position ? Reculer(position) : false;
    slot[q] = static_cast<uint8_t>(trouve);
    PoserJetonMot(q, vus);
    etat[q] = 3;
  }
  return true;
}

bool Balayage::AffecterJetons() {
  // Without a joker all tiles of a letter are alike: one assignment per word is enough.
  if (nbJokers == 0 && derniereLibre > 0) return false;
  selection.fill(0);
  std::fill(std::begin(utilise), std::end(utilise), false);
  derniereLibre = 1;
  int vus = 0;
  std::memcpy(candidat + 1, mot + 1, static_cast<size_t>(L));
  for (int position = 1; position <= L; ++position) {
    if (estPlateau[position]) {
      etat[position] = 0;
      ++vus;
      continue;
    }
    derniereLibre = std::max(derniereLibre, position);
    bool ok = true;
    if (etat[position] == 1) ok = PremierJeton(position, vus);
    else if (etat[position] == 2) ok = JetonSuivant(position, vus);
    if (!ok) return false;
    PoserJetonMot(position, vus);
  }
  etat[derniereLibre] = 2;
  return true;
}

// ---- Recording of one assignment.

bool Balayage::croisementsValables() {
  for (int position = 1; position <= L; ++position) {
    if (estPlateau[position]) continue;
    const Croix& x = croixDe(colPos[position], ligPos[position]);
    const char lettre = mot[position];
    if (x.existe && !(lettre >= 'A' && lettre <= 'Z' && (x.masque >> (lettre - 'A') & 1u))) return false;
  }
  return true;
}

const Balayage::Croix& Balayage::croixDe(int c, int l) {
  Croix& x = croix_[direction][c][l];
  if (x.calcule) return x;
  x.calcule = true;
  // The cross word runs across the slot's direction.
  const int cx = dy, cy = dx;
  int debut = 0, fin = 0;
  while (DansPlateau(c - (debut + 1) * cx, l - (debut + 1) * cy) && tuile[c - (debut + 1) * cx][l - (debut + 1) * cy])
    ++debut;
  while (DansPlateau(c + (fin + 1) * cx, l + (fin + 1) * cy) && tuile[c + (fin + 1) * cx][l + (fin + 1) * cy]) ++fin;
  if (debut + fin == 0) return x;
  x.existe = true;
  char texte[16];
  int longueur = 0;
  for (int o = -debut; o <= fin; ++o) {
    if (o == 0) {
      texte[longueur++] = '?';
      continue;
    }
    texte[longueur++] = car[c + o * cx][l + o * cy];
    x.base += valeur[c + o * cx][l + o * cy];
  }
  if (longueur > 15) return x;
  for (int lettre = 0; lettre < 26; ++lettre) {
    texte[debut] = static_cast<char>('A' + lettre);
    if (dico.EstValide(std::string_view(texte, static_cast<size_t>(longueur)))) x.masque |= 1u << lettre;
  }
  return x;
}

int Balayage::ecrirePosition(char* sortie) const {
  const int c = colonne - avant * dx, l = ligne - avant * dy;
  char* p = sortie;
  const char lettre = static_cast<char>('A' + l);
  if (direction != DirectionVerticale) *p++ = lettre;
  if (c + 1 >= 10) *p++ = '1';
  *p++ = static_cast<char>('0' + (c + 1) % 10);
  if (direction == DirectionVerticale) *p++ = lettre;
  return static_cast<int>(p - sortie);
}

void Balayage::EnregistrerAffectation() {
  // Cross words and score, as the word check and the scoring of the game would find them.
  int somme = sommePlateau, multiplicateur = 1, croises = 0, valeurPosee = 0;
  int rang = 0;
  for (int position = 1; position <= L; ++position) {
    if (estPlateau[position]) continue;
    ++rang;
    const int c = colPos[position], l = ligPos[position];
    const uint8_t jeton = selection[static_cast<size_t>(rang)];
    const char lettre = mot[position];
    const Croix& x = croixDe(c, l);
    if (x.existe && !(lettre >= 'A' && lettre <= 'Z' && (x.masque >> (lettre - 'A') & 1u))) {
      if (jr) jr->Journaliser(true, " => Autres mots formés non valables.");
      return;
    }
    const int v = g.ValeurJeton(jeton);
    const uint8_t prime = primeCase(c, l);
    valeurPosee += v;
    somme += v * MultiplicateurLettre[prime];
    multiplicateur *= MultiplicateurMot[prime];
    if (x.existe) croises += (x.base + v * MultiplicateurLettre[prime]) * MultiplicateurMot[prime];
  }
  const int score = (L > 1 ? somme * multiplicateur : 0) + croises + (k == 7 ? BonusSeptJetons : 0);
  const std::string_view candidatVue(candidat + 1, static_cast<size_t>(L));

  if (k == 1) {
    // The played character: the letter, in lower case for a joker.
    char ch = 0;
    for (int position = 1; position <= L; ++position)
      if (!estPlateau[position]) ch = candidat[position];
    const int i = ch - 'A';
    if (i >= 0 && i < 58) {
      if (direction == DirectionHorizontale) {
        std::memcpy(cacheMot[i], candidat + 1, static_cast<size_t>(L));
        longueurCache[i] = static_cast<uint8_t>(L);
      } else if (longueurCache[i] > 0) {
        const std::string_view horizontal(cacheMot[i], longueurCache[i]);
        if (candidatVue.size() > horizontal.size() ||
            (candidatVue.size() == horizontal.size() && candidatVue < horizontal)) {
          if (jr)
            jr->Journaliser(false, " => POSE VALIDE mais solution horizontale déjà prise en compte (on prend "
                                   "finalement CETTE solution).");
          const int ancien = retenues.IndexOf(TexteRetenu(horizontal, DirectionHorizontale, colonne, ligne));
          if (ancien >= 0) {
            retenues.Supprimer(ancien);
            --g.NbSolutions[t];
            if (g.ScorePropose[t] < score) --g.Rang[t];
          }
        } else {
          if (jr)
            jr->Journaliser(true, " => POSE VALIDE mais solution horizontale déjà prise en compte (on prend "
                                  "finalement L'AUTRE solution).");
          return;
        }
      }
    }
  }

  if (jr) {
    char t_[64];
    std::snprintf(t_, sizeof t_, " => POSE VALIDE rapportant %d points !", score);
    jr->Journaliser(true, t_);
  }
  ++g.NbSolutions[t];

  PoseTrouvee& pose = trouvees.emplace_back();
  char position[8];
  const int lp = ecrirePosition(position);
  pose.longueurCle = static_cast<uint8_t>(
      EcrireCleSolution(pose.cle, score, k, valeurPosee, std::string_view(position, static_cast<size_t>(lp)), candidatVue));
  for (int i = 0; i < pose.longueurCle; ++i) {
    const char c = pose.cle[i];
    pose.cleMajuscules[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
  }
  pose.colonne = static_cast<uint8_t>(colonne);
  pose.ligne = static_cast<uint8_t>(ligne);
  pose.direction = direction;
  pose.jetons = static_cast<uint8_t>(k);
  pose.longueurMot = static_cast<uint8_t>(L);
  std::memcpy(pose.mot, mot + 1, static_cast<size_t>(L));
  pose.selection = selection;
  pose.lettresJokers = {0, g.LettresJokers[1], g.LettresJokers[2]};

  if (g.ScorePropose[t] < score) ++g.Rang[t];
  if (score >= g.ScoreTop[t]) {
    if (score > g.ScoreTop[t]) {
      if (typeQualite == QualiteTop) {
        g.TopTour = score;
        retenues.Vider();
      }
      g.ScoreTop[t] = score;
      g.TopMax = std::max(g.TopMax, g.ScoreTop[t]);
    }
    if (typeQualite == QualiteTop) {
      std::string texte = TexteRetenu(candidatVue, direction, colonne, ligne);
      if (retenues.IndexOf(texte) < 0) {
        PaireJokers jokersRack{0, jokers[0], jokers[1]};
        auto solution = std::make_shared<TSolution>(std::string(mot + 1, static_cast<size_t>(L)),
                                                    static_cast<uint8_t>(colonne), static_cast<uint8_t>(ligne),
                                                    direction, selection, uint8_t{1}, static_cast<uint8_t>(k),
                                                    jokersRack, pose.lettresJokers);
        retenues.Ajouter(std::move(texte), std::move(solution));
      }
    }
  }
}

}  // namespace korventil
