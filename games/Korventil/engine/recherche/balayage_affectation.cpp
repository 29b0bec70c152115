// The search's word step: anagram class, board fit, tile assignments by backtracking, and the recording
// of each assignment (word checks, score, one-tile rule, counters, retained list).
#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>

#include "engine/dico/dico.h"
#include "engine/partie/partie.h"
#include "engine/rapports/journal.h"
#include "engine/rapports/rapports.h"
#include "engine/recherche/balayage.h"

namespace korventil {

void Balayage::journaliserLettres() {
  std::string lettres;
  for (int i = 1; i <= nbJetons; ++i) lettres += tries[choix[i]];
  std::string ligneJournal = "      " + lisible(lettres);
  if (!lettresApres.empty()) ligneJournal += "<" + lisible(lettresApres);
  if (!lettresAvant.empty()) ligneJournal += ">" + lisible(lettresAvant);
  journal->Journaliser(false, ligneJournal);
  journal->Journaliser(true, "=>" + lisible(TrierLettres(lettres + lettresApres + lettresAvant)));
}

void Balayage::TesterAnagrammes(const TIndexAnagrammes::Classe& classe) {
  if (journal) journaliserLettres();
  if (longueurMot < 2 || classe.mots.empty() || classe.longueur != longueurMot) return;
  for (int32_t numero : classe.mots) {
    const std::string_view vue = dico.motVue(longueurMot, numero);
    if (static_cast<int>(vue.size()) != longueurMot) continue;
    std::memcpy(motCourant + 1, vue.data(), static_cast<size_t>(longueurMot));
    mot = motCourant;  // 1-based
    if (journal) journal->Journaliser(false, "        " + lisible(vue) + ": ");
    bool vaBien = true;
    for (int position = 1; position <= longueurMot && vaBien; ++position)
      if (estPlateau[position] && mot[position] != lettreMot[position]) vaBien = false;
    if (!vaBien) {
      if (journal) journal->Journaliser(true, "");
      continue;
    }
    if (journal) {
      journal->Journaliser(true, "OK");
    } else if (!croisementsValables()) {
      // Every assignment of this word would fail on the same cross word: without a journal to write,
      // none needs to be tried.
      continue;
    }
    derniereLibre = 0;
    for (int position = 1; position <= TaillePlateau; ++position) {
      const bool dansMot = position <= longueurMot;
      slot[position] = 0;
      sortes[position] = dansMot ? SORTES_TOUTES : 0;
      etape[position] = dansMot ? EtapePosition::Premier : EtapePosition::SansJeton;
    }
    while (AffecterJetons()) {
      if (journal)
        journal->Journaliser(
            false, "          " + lisible(std::string_view(candidat + 1, static_cast<size_t>(longueurMot))));
      enregistrerAffectation();
    }
  }
}

// ---- Tile assignment: depth first over the free positions, the last one varying fastest; at each
// position the first suitable rack tile, then one of the other kind (real tile or joker).

bool Balayage::convient(int numeroSlot, int position) const {
  return !utilise[numeroSlot] && jetonSlot[numeroSlot] != 0 && lettreSlot[numeroSlot] == mot[position] &&
         (sortes[position] & sorteDuSlot(numeroSlot));
}

void Balayage::PoserJetonMot(int position, int vus) {
  const int numeroSlot = slot[position];
  const char lettre = mot[position];
  candidat[position] = jokerSlot[numeroSlot] ? minuscule(lettre) : lettre;
  const int rang = position - vus;
  if (rang >= 1 && rang <= TAILLE_SELECTION) selection[static_cast<size_t>(rang)] = jetonSlot[numeroSlot];
  utilise[numeroSlot] = true;
}

bool Balayage::reculer(int position) {
  for (int q = position - 1; q >= 1; --q)
    if (etape[q] != EtapePosition::SansJeton) return ReprendreAffectation(q);
  return false;
}

bool Balayage::PremierJeton(int position, int vus) {
  for (int s = 1; s <= TAILLE_CHEVALET; ++s)
    if (convient(s, position)) {
      slot[position] = static_cast<uint8_t>(s);
      PoserJetonMot(position, vus);
      etape[position] = EtapePosition::Place;
      return true;
    }
  return reculer(position);
}

bool Balayage::JetonSuivant(int position, int vus) {
  if (slot[position] > 0) sortes[position] ^= sorteDuSlot(slot[position]);
  for (int s = slot[position] + 1; s <= TAILLE_CHEVALET; ++s)
    if (convient(s, position)) {
      slot[position] = static_cast<uint8_t>(s);
      PoserJetonMot(position, vus);
      etape[position] = EtapePosition::Place;
      return true;
    }
  return reculer(position);
}

bool Balayage::ReprendreAffectation(int position) {
  etape[position] = EtapePosition::Suivant;
  if (slot[position]) utilise[slot[position]] = false;
  for (int q = position + 1; q <= longueurMot; ++q) {
    if (estPlateau[q]) continue;
    sortes[q] = SORTES_TOUTES;
    etape[q] = EtapePosition::Premier;
    if (slot[q]) utilise[slot[q]] = false;
    slot[q] = 0;
  }
  int vus = 0;
  for (int q = 1; q < position; ++q)
    if (estPlateau[q]) ++vus;
  for (int q = position; q <= longueurMot; ++q) {
    if (estPlateau[q]) {
      ++vus;
      continue;
    }
    if (etape[q] == EtapePosition::Suivant && slot[q] > 0) sortes[q] ^= sorteDuSlot(slot[q]);
    int trouve = 0;
    for (int s = slot[q] + 1; s <= TAILLE_CHEVALET && !trouve; ++s)
      if (convient(s, q)) trouve = s;
    if (!trouve) return q == position ? reculer(position) : false;
    slot[q] = static_cast<uint8_t>(trouve);
    PoserJetonMot(q, vus);
    etape[q] = EtapePosition::Place;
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
  std::memcpy(candidat + 1, mot + 1, static_cast<size_t>(longueurMot));
  for (int position = 1; position <= longueurMot; ++position) {
    if (estPlateau[position]) {
      etape[position] = EtapePosition::SansJeton;
      ++vus;
      continue;
    }
    derniereLibre = std::max(derniereLibre, position);
    bool ok = true;
    if (etape[position] == EtapePosition::Premier)
      ok = PremierJeton(position, vus);
    else if (etape[position] == EtapePosition::Suivant)
      ok = JetonSuivant(position, vus);
    if (!ok) return false;
    PoserJetonMot(position, vus);
  }
  etape[derniereLibre] = EtapePosition::Suivant;
  return true;
}

// ---- Recording of one assignment.

namespace {

// A letter (index, -1 for none) that the cross word of `croix` accepts, or any letter where no cross
// word forms.
bool croisementAccepte(const Balayage::Croix& croix, int lettre) {
  return !croix.existe || (lettre >= 0 && (croix.masque >> lettre & 1u));
}

}  // namespace

bool Balayage::croisementsValables() {
  for (int position = 1; position <= longueurMot; ++position) {
    if (estPlateau[position]) continue;
    if (!croisementAccepte(croixDe(colPos[position], ligPos[position]), lettreDeCaractere(mot[position])))
      return false;
  }
  return true;
}

const Balayage::Croix& Balayage::calculerCroix(int c, int l) {
  Croix& croix = croisements[direction][c][l];
  croix.calcule = true;
  // The cross word runs across the slot's direction.
  const int cx = dy, cy = dx;
  int debut = 0, fin = 0;
  while (DansPlateau(c - (debut + 1) * cx, l - (debut + 1) * cy) &&
         tuile[c - (debut + 1) * cx][l - (debut + 1) * cy])
    ++debut;
  while (DansPlateau(c + (fin + 1) * cx, l + (fin + 1) * cy) && tuile[c + (fin + 1) * cx][l + (fin + 1) * cy])
    ++fin;
  if (debut + fin == 0) return croix;
  croix.existe = true;
  char texte[TAILLE_MOT];
  int longueur = 0;
  for (int o = -debut; o <= fin; ++o) {
    if (o == 0) {
      texte[longueur++] = '?';
      continue;
    }
    texte[longueur++] = car[c + o * cx][l + o * cy];
    croix.base += valeur[c + o * cx][l + o * cy];
  }
  if (longueur > TaillePlateau) return croix;
  const uint32_t candidates = lettresCroisables(texte, debut, longueur);
  for (int lettre = 0; lettre < lettres.nombre; ++lettre) {
    if (!(candidates >> lettre & 1u)) continue;
    texte[debut] = lettres.caractere[lettre];
    if (dico.EstValide(std::string_view(texte, static_cast<size_t>(longueur)))) croix.masque |= 1u << lettre;
  }
  return croix;
}

// The letters that the tree spells into a word at `position` of `texte`; every letter when the tree is not
// used or a character is no letter. The word list stays the judge of the others: the tree only spares it
// the letters that no word of it can take there.
uint32_t Balayage::lettresCroisables(const char* texte, int position, int longueur) const {
  constexpr uint32_t TOUTES = ~uint32_t{0};
  if (!arbre) return TOUTES;
  uint32_t noeud = TArbreMots::RACINE;
  for (int i = 0; i < position; ++i) {
    const int lettre = lettreDeCaractere(texte[i]);
    if (lettre < 0) return TOUTES;
    if (!(arbre->suites(noeud) >> lettre & 1u)) return 0;
    noeud = arbre->enfant(noeud, lettre);
  }
  uint32_t resultat = 0;
  for (uint32_t suites = arbre->suites(noeud) & TArbreMots::TOUTES_LETTRES; suites; suites &= suites - 1) {
    const int lettre = std::countr_zero(suites);
    uint32_t suivant = arbre->enfant(noeud, lettre);
    bool mot = true;
    for (int i = position + 1; i < longueur && mot; ++i) {
      const int apres = lettreDeCaractere(texte[i]);
      if (apres < 0) return TOUTES;
      if (arbre->suites(suivant) >> apres & 1u)
        suivant = arbre->enfant(suivant, apres);
      else
        mot = false;
    }
    if (mot && arbre->estMot(suivant)) resultat |= 1u << lettre;
  }
  return resultat;
}

inline bool Balayage::evaluerAffectation(ScoreAffectation& resultat) {
  int somme = sommePlateau, multiplicateur = 1, croises = 0, valeurPosee = 0;
  int rang = 0;
  for (int position = 1; position <= longueurMot; ++position) {
    if (estPlateau[position]) continue;
    ++rang;
    const int c = colPos[position], l = ligPos[position];
    const Croix& croix = croixDe(c, l);
    if (!croisementAccepte(croix, lettreDeCaractere(mot[position]))) return false;
    const int valeurJeton = valeurDeJeton[selection[static_cast<size_t>(rang)]];
    const uint8_t prime = primeCase(c, l);
    valeurPosee += valeurJeton;
    somme += valeurJeton * MULTIPLICATEUR_LETTRE[prime];
    multiplicateur *= MULTIPLICATEUR_MOT[prime];
    if (croix.existe)
      croises += (croix.base + valeurJeton * MULTIPLICATEUR_LETTRE[prime]) * MULTIPLICATEUR_MOT[prime];
  }
  resultat.score = (longueurMot > 1 ? somme * multiplicateur : 0) + croises +
                   (nbJetons == TAILLE_CHEVALET ? BONUS_SEPT_JETONS : 0);
  resultat.valeurPosee = valeurPosee;
  return true;
}

inline bool Balayage::retenirUnJeton(int score) {
  // The played character: the letter, in lower case for a joker.
  char joue = 0;
  for (int position = 1; position <= longueurMot; ++position)
    if (!estPlateau[position]) joue = candidat[position];
  const int indice = static_cast<unsigned char>(joue) - PREMIER_CARACTERE_JOUE;
  if (indice < 0 || indice >= lettres.caracteresJoues) return true;
  const std::string_view candidatVue(candidat + 1, static_cast<size_t>(longueurMot));
  if (direction == DIRECTION_HORIZONTALE) {
    std::memcpy(cacheMot[indice], candidat + 1, static_cast<size_t>(longueurMot));
    longueurCache[indice] = static_cast<uint8_t>(longueurMot);
    trouveeCache[indice] = trouvees.size();  // recorded next, unless it repeats one of its word's
    cacheEnCours = indice;
    return true;
  }
  if (longueurCache[indice] == 0) return true;
  // Of the two, the longer word stays, or on equal lengths the smaller one.
  const std::string_view horizontal(cacheMot[indice], longueurCache[indice]);
  if (candidatVue.size() > horizontal.size() ||
      (candidatVue.size() == horizontal.size() && candidatVue < horizontal)) {
    if (journal)
      journal->Journaliser(false,
                           " => POSE VALIDE mais solution horizontale déjà prise en compte (on prend "
                           "finalement CETTE solution).");
    verserRetenues();
    const int ancien =
        retenues.indiceDe(texteRetenu(lisible(horizontal), DIRECTION_HORIZONTALE, colonne, ligne));
    if (ancien >= 0) {
      retenues.supprimer(ancien);
      --partie.NbSolutions[tour];
      if (partie.ScorePropose[tour] < score) --partie.Rang[tour];
      // Uncounted, the twin leaves the sorted list too: the list never holds more than the count.
      if (trouveeCache[indice] < trouvees.size()) trouvees[trouveeCache[indice]].retiree = true;
    }
    return true;
  }
  if (journal)
    journal->Journaliser(true,
                         " => POSE VALIDE mais solution horizontale déjà prise en compte (on prend "
                         "finalement L'AUTRE solution).");
  return false;
}

inline void Balayage::journaliserPoseValide(int score) {
  char texte[64];
  std::snprintf(texte, sizeof texte, " => POSE VALIDE rapportant %d points !", score);
  journal->Journaliser(true, texte);
}

namespace {

// Rank of each position text, as the key writes it (right-aligned on three characters), in the keys'
// order, by direction, column and row of the word's first square.
struct RangsPositions {
  uint16_t rang[DIRECTION_VERTICALE + 1][TaillePlateau][TaillePlateau] = {};
};

constexpr uint32_t textePositionCle(uint8_t direction, int colonne, int ligne) {
  char texte[3] = {' ', ' ', ' '};
  char chiffres[2] = {};
  int n = 0;
  if (colonne + 1 >= 10) chiffres[n++] = '1';
  chiffres[n++] = static_cast<char>('0' + (colonne + 1) % 10);
  char ordre[3] = {};
  int k = 0;
  if (direction != DIRECTION_VERTICALE) ordre[k++] = static_cast<char>('A' + ligne);
  for (int i = 0; i < n; ++i) ordre[k++] = chiffres[i];
  if (direction == DIRECTION_VERTICALE) ordre[k++] = static_cast<char>('A' + ligne);
  for (int i = 0; i < k; ++i) texte[3 - k + i] = ordre[i];
  return static_cast<uint32_t>(static_cast<unsigned char>(texte[0])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(texte[1])) << 8 |
         static_cast<unsigned char>(texte[2]);
}

constexpr RangsPositions RANGS_POSITIONS = [] {
  constexpr int NOMBRE = 2 * TaillePlateau * TaillePlateau;
  std::array<uint32_t, NOMBRE> textes{};
  int n = 0;
  for (uint8_t d = DIRECTION_HORIZONTALE; d <= DIRECTION_VERTICALE; ++d)
    for (int c = 0; c < TaillePlateau; ++c)
      for (int l = 0; l < TaillePlateau; ++l) textes[static_cast<size_t>(n++)] = textePositionCle(d, c, l);
  std::sort(textes.begin(), textes.end());
  RangsPositions rangs;
  for (uint8_t d = DIRECTION_HORIZONTALE; d <= DIRECTION_VERTICALE; ++d)
    for (int c = 0; c < TaillePlateau; ++c)
      for (int l = 0; l < TaillePlateau; ++l)
        rangs.rang[d][c][l] = static_cast<uint16_t>(
            std::lower_bound(textes.begin(), textes.end(), textePositionCle(d, c, l)) - textes.begin());
  return rangs;
}();
static_assert(2 * TaillePlateau * TaillePlateau <= 512, "nine bits of position rank");

constexpr int DECALAGE_POSITION = 30;
constexpr uint64_t MASQUE_POSITION = uint64_t{0x1FF} << DECALAGE_POSITION;

// The packed order of `PoseTrouvee` for a key written with its usual widths; false for a word with a
// byte that is no letter.
bool calculerTri(PoseTrouvee& pose, const LettresRecherche& lettres, int score, int nombreJetons,
                 int valeurJetons, int colonne, int ligne, std::string_view mot) {
  uint64_t haut = static_cast<uint64_t>(9999 - score) << 50 | static_cast<uint64_t>(nombreJetons) << 46 |
                  static_cast<uint64_t>(valeurJetons) << 39 |
                  static_cast<uint64_t>(RANGS_POSITIONS.rang[pose.direction][colonne][ligne])
                      << DECALAGE_POSITION;
  uint64_t bas = 0;
  uint8_t absente = 1;
  for (size_t i = 0; i < mot.size(); ++i) {
    const uint8_t rang = lettres.rangCle[static_cast<unsigned char>(mot[i])];
    absente &= rang != 0 ? 1 : 0;
    if (i < 5)
      haut |= static_cast<uint64_t>(rang) << (24 - 6 * i);
    else
      bas |= static_cast<uint64_t>(rang) << (58 - 6 * (i - 5));
  }
  pose.triHaut = haut;
  pose.triBas = bas;
  return absente == 1;
}

// The position text of a word starting at (colonne, ligne): the row letter first for a horizontal one.
int ecrirePositionCle(char* sortie, uint8_t direction, int colonne, int ligne) {
  char* curseur = sortie;
  const char lettre = static_cast<char>('A' + ligne);
  if (direction != DIRECTION_VERTICALE) *curseur++ = lettre;
  if (colonne + 1 >= 10) *curseur++ = '1';
  *curseur++ = static_cast<char>('0' + (colonne + 1) % 10);
  if (direction == DIRECTION_VERTICALE) *curseur++ = lettre;
  return static_cast<int>(curseur - sortie);
}

}  // namespace

// As `ecrireCleSolution`; the fields of a usual placement (score 0..9999, up to nine tiles worth up to
// 99) are written at their fixed places.
int ecrireClePose(char* sortie, const PoseTrouvee& pose) {
  char position[8];
  const int longueurPosition =
      ecrirePositionCle(position, pose.direction, pose.debutColonne, pose.debutLigne);
  const int score = pose.score, nombreJetons = pose.jetons, valeurJetons = pose.valeurPosee;
  const std::string_view mot(pose.candidat, pose.longueurMot);
  if (score < 0 || score > 9999 || nombreJetons > 9 || valeurJetons < 0 || valeurJetons > 99 ||
      longueurPosition > 3)
    return ecrireCleSolution(sortie, score, nombreJetons, valeurJetons,
                             std::string_view(position, static_cast<size_t>(longueurPosition)), mot);
  const int complement = 9999 - score;
  sortie[0] = complement >= 1000 ? static_cast<char>('0' + complement / 1000) : ' ';
  sortie[1] = complement >= 100 ? static_cast<char>('0' + complement / 100 % 10) : ' ';
  sortie[2] = complement >= 10 ? static_cast<char>('0' + complement / 10 % 10) : ' ';
  sortie[3] = static_cast<char>('0' + complement % 10);
  sortie[4] = '-';
  sortie[5] = static_cast<char>('0' + nombreJetons);
  sortie[6] = '-';
  sortie[7] = valeurJetons >= 10 ? static_cast<char>('0' + valeurJetons / 10) : ' ';
  sortie[8] = static_cast<char>('0' + valeurJetons % 10);
  sortie[9] = ';';
  sortie[10] = sortie[11] = ' ';
  std::memcpy(sortie + 13 - longueurPosition, position, static_cast<size_t>(longueurPosition));
  sortie[13] = ';';
  std::memcpy(sortie + 14, mot.data(), mot.size());
  return 14 + static_cast<int>(mot.size());
}

inline PoseTrouvee& Balayage::ajouterTrouvee(const ScoreAffectation& resultat) {
  PoseTrouvee& pose = trouvees.emplace_back();
  pose.score = resultat.score;
  pose.valeurPosee = resultat.valeurPosee;
  pose.colonne = static_cast<uint8_t>(colonne);
  pose.ligne = static_cast<uint8_t>(ligne);
  pose.direction = direction;
  pose.debutColonne = static_cast<uint8_t>(colonne - avant * dx);
  pose.debutLigne = static_cast<uint8_t>(ligne - avant * dy);
  pose.jetons = static_cast<uint8_t>(nbJetons);
  pose.longueurMot = static_cast<uint8_t>(longueurMot);
  std::memcpy(pose.mot, mot + 1, static_cast<size_t>(longueurMot));
  std::memcpy(pose.candidat, candidat + 1, static_cast<size_t>(longueurMot));
  // The usual widths: those `ecrireClePose` writes at fixed places.
  pose.compacte =
      resultat.score >= 0 && resultat.score <= 9999 && nbJetons <= 9 && resultat.valeurPosee >= 0 &&
      resultat.valeurPosee <= 99 &&
      calculerTri(pose, lettres, resultat.score, nbJetons, resultat.valeurPosee, pose.debutColonne,
                  pose.debutLigne, std::string_view(pose.candidat, pose.longueurMot));
  pose.selection = selection;
  pose.lettresJokers = {0, partie.LettresJokers[1], partie.LettresJokers[2]};
  return pose;
}

inline void Balayage::noterStatistiques(int score, const PaireJokers& lettresJokers) {
  if (partie.ScorePropose[tour] < score) ++partie.Rang[tour];
  if (score < partie.ScoreTop[tour]) return;
  if (score > partie.ScoreTop[tour]) {
    if (typeQualite == QualiteTop) {
      partie.TopTour = score;
      retenues.vider();
      retenuesEnAttente.clear();
    }
    partie.ScoreTop[tour] = score;
    partie.TopMax = std::max(partie.TopMax, partie.ScoreTop[tour]);
  }
  if (typeQualite != QualiteTop) return;
  RetenueEnAttente& attente = retenuesEnAttente.emplace_back();
  attente.colonne = static_cast<uint8_t>(colonne);
  attente.ligne = static_cast<uint8_t>(ligne);
  attente.direction = direction;
  attente.jetons = static_cast<uint8_t>(nbJetons);
  attente.longueurMot = static_cast<uint8_t>(longueurMot);
  std::memcpy(attente.candidat, candidat + 1, static_cast<size_t>(longueurMot));
  std::memcpy(attente.mot, mot + 1, static_cast<size_t>(longueurMot));
  attente.selection = selection;
  attente.lettresJokers = lettresJokers;
}

void Balayage::verserRetenues() {
  if (retenuesEnAttente.empty()) return;
  const PaireJokers jokersRack{0, jokers[0], jokers[1]};
  auto texte = [&](const RetenueEnAttente& attente) {
    return texteRetenu(lisible(std::string_view(attente.candidat, attente.longueurMot)), attente.direction,
                       attente.colonne, attente.ligne);
  };
  if (!retenues.vide()) {
    // Added one by one, each after those already there.
    for (const RetenueEnAttente& attente : retenuesEnAttente) {
      std::string t = texte(attente);
      if (retenues.indiceDe(t) >= 0) continue;
      auto solution = std::make_shared<TSolution>();
      remplirSolution(*solution, attente, jokersRack);
      retenues.ajouter(std::move(t), std::move(solution));
    }
    retenuesEnAttente.clear();
    return;
  }
  // Into an empty list, all at once: sorted by text, the first found of equal texts kept.
  textesAttente.clear();
  finsAttente.clear();
  for (uint32_t k = 0; k < retenuesEnAttente.size(); ++k) {
    // The text of `texteRetenu`, written in place.
    const RetenueEnAttente& attente = retenuesEnAttente[k];
    textesAttente += lisible(std::string_view(attente.candidat, attente.longueurMot));
    textesAttente += " : ";
    textesAttente += texteDirection(attente.direction);
    textesAttente += " en ";
    textesAttente += TPartie::TextePosition(attente.colonne, attente.ligne, attente.direction);
    finsAttente.push_back(static_cast<uint32_t>(textesAttente.size()));
  }
  auto vue = [&](uint32_t k) {
    const uint32_t debut = k == 0 ? 0 : finsAttente[k - 1];
    return std::string_view(textesAttente).substr(debut, finsAttente[k] - debut);
  };
  // Sorted on the texts' first sixteen characters packed in two integers, the rest only on ties.
  triAttente.clear();
  for (uint32_t k = 0; k < retenuesEnAttente.size(); ++k)
    triAttente.push_back({prefixeTexteSolution(vue(k), 0), prefixeTexteSolution(vue(k), 8), k});
  auto suite = [&](uint32_t k) {
    const std::string_view texte = vue(k);
    return texte.substr(std::min<size_t>(16, texte.size()));
  };
  auto comparer = [&](const TriAttente& gauche, const TriAttente& droite) {
    if (gauche.debut != droite.debut) return gauche.debut < droite.debut ? -1 : 1;
    if (gauche.suite != droite.suite) return gauche.suite < droite.suite ? -1 : 1;
    return comparerTextesSolutions(suite(gauche.indice), suite(droite.indice));
  };
  std::sort(triAttente.begin(), triAttente.end(), [&](const TriAttente& gauche, const TriAttente& droite) {
    const int ordre = comparer(gauche, droite);
    return ordre != 0 ? ordre < 0 : gauche.indice < droite.indice;
  });
  size_t nombre = 0, octets = 0;
  for (size_t i = 0; i < triAttente.size(); ++i) {
    if (i > 0 && comparer(triAttente[i], triAttente[i - 1]) == 0) continue;
    ++nombre;
    octets += vue(triAttente[i].indice).size();
  }
  retenues.commencerTriee(nombre, octets);
  for (size_t i = 0; i < triAttente.size(); ++i) {
    if (i > 0 && comparer(triAttente[i], triAttente[i - 1]) == 0) continue;
    remplirSolution(retenues.ajouterTriee(vue(triAttente[i].indice)), retenuesEnAttente[triAttente[i].indice],
                    jokersRack);
  }
  retenues.terminerTriee();
  retenuesEnAttente.clear();
}

// The steps above are inlined here: this runs for every assignment of the search. The score of the
// assignment when it is counted, else -1.
int Balayage::enregistrerAffectation() {
  cacheEnCours = -1;
  ScoreAffectation resultat;
  if (!evaluerAffectation(resultat)) {
    if (journal) journal->Journaliser(true, " => Autres mots formés non valables.");
    return -1;
  }
  if (nbJetons == 1 && !retenirUnJeton(resultat.score)) return -1;
  if (journal) journaliserPoseValide(resultat.score);
  ++partie.NbSolutions[tour];
  const bool repetee = repeteMotEnCours(resultat);
  if (repetee) {
    // Only the first of equal keys enters the list: a repeat is counted, not stored, and a one-tile
    // twin withdrawn later must not be taken for it.
    if (cacheEnCours >= 0) trouveeCache[cacheEnCours] = SIZE_MAX;
  } else {
    ajouterTrouvee(resultat);
  }
  noterStatistiques(resultat.score, PaireJokers{0, partie.LettresJokers[1], partie.LettresJokers[2]});
  if (miroirEnCours) {
    PoseMiroir& pose = miroirEnCours->emplace_back();
    pose.resultat = resultat;
    pose.stockee = !repetee;
    pose.trouvee = trouvees.size() - 1;
    pose.nbJetons = static_cast<uint8_t>(nbJetons);
    pose.longueurMot = static_cast<uint8_t>(longueurMot);
    std::memcpy(pose.mot, mot + 1, static_cast<size_t>(longueurMot));
    std::memcpy(pose.candidat, candidat + 1, static_cast<size_t>(longueurMot));
    pose.selection = selection;
    pose.lettresJokers[0] = partie.LettresJokers[1];
    pose.lettresJokers[1] = partie.LettresJokers[2];
  }
  return resultat.score;
}

// Assignments equal to ones already recorded: they only add to the count, and to the rank those that
// score above the player's proposal; the rest of their recording would change nothing.
void Balayage::compterRepetitions(int nombre, int auDessus) {
  if (nombre == 0) return;
  partie.NbSolutions[tour] += nombre;
  partie.Rang[tour] += auDessus;
  if (miroirEnCours) {
    PoseMiroir& pose = miroirEnCours->emplace_back();
    pose.repetitions = nombre;
    pose.repetitionsAuDessus = auDessus;
  }
}

// With the tree, the placements of one word come one after the other, from the same square with the same
// tile count: their keys differ only by the score and the value of the placed tiles.
inline bool Balayage::repeteMotEnCours(const ScoreAffectation& resultat) {
  if (!arbre) return false;
  for (int i = 0; i < nbVuesMot; ++i)
    if (vuesMot[i].score == resultat.score && vuesMot[i].valeurPosee == resultat.valeurPosee) return true;
  if (nbVuesMot < TAILLE_VUES_MOT) vuesMot[nbVuesMot++] = resultat;
  return false;
}

// The found placement of the horizontal slot, given again for this vertical one: only the square, the
// direction and the position in the key change.
void Balayage::reprendreTrouvee(const PoseMiroir& miroirHorizontal) {
  PoseTrouvee& pose = trouvees.emplace_back(trouvees[miroirHorizontal.trouvee]);
  pose.colonne = pose.debutColonne = static_cast<uint8_t>(colonne);
  pose.ligne = pose.debutLigne = static_cast<uint8_t>(ligne);
  pose.direction = direction;
  pose.retiree = false;
  // Only the position's rank differs in the packed order.
  pose.triHaut = (pose.triHaut & ~MASQUE_POSITION) |
                 static_cast<uint64_t>(RANGS_POSITIONS.rang[direction][colonne][ligne]) << DECALAGE_POSITION;
}

// Turn 1: the placements of the horizontal slot of the same rank, given again for the vertical one.
void Balayage::rejouerMiroir(int rang) {
  const uint8_t lettresAvant[2] = {partie.LettresJokers[1], partie.LettresJokers[2]};
  for (const PoseMiroir& pose : posesMiroir[rang]) {
    if (pose.repetitions) {
      partie.NbSolutions[tour] += pose.repetitions;
      partie.Rang[tour] += pose.repetitionsAuDessus;
      continue;
    }
    nbJetons = pose.nbJetons;
    longueurMot = pose.longueurMot;
    avant = 0;
    std::memcpy(motCourant + 1, pose.mot, pose.longueurMot);
    mot = motCourant;
    std::memcpy(candidat + 1, pose.candidat, pose.longueurMot);
    selection = pose.selection;
    partie.LettresJokers[1] = pose.lettresJokers[0];
    partie.LettresJokers[2] = pose.lettresJokers[1];
    ++partie.NbSolutions[tour];
    if (pose.stockee) reprendreTrouvee(pose);
    noterStatistiques(pose.resultat.score, PaireJokers{0, pose.lettresJokers[0], pose.lettresJokers[1]});
  }
  partie.LettresJokers[1] = lettresAvant[0];
  partie.LettresJokers[2] = lettresAvant[1];
}

}  // namespace korventil
