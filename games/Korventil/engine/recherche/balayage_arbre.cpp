// The search's word step through the prefix tree. From each free square and direction, the tree is
// walked along the line: the board letters before the square first, then one rack letter per free
// square (a joker standing for any letter), each board letter met on the way, and only the letters
// the cross word of the square accepts. Each word met with an allowed tile count then goes through the
// same letter combinations, joker letters and tile assignments as in the combination scan, in the same
// order, so that the counts, the list and the retained solutions come out the same; an assignment or a
// combination that can only repeat earlier ones of the word adds its multiplicity without being
// recorded again.
#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>

#include "engine/dico/dico.h"
#include "engine/partie/partie.h"
#include "engine/rapports/rapports.h"
#include "engine/recherche/balayage.h"

namespace korventil {

namespace {

// Letter counts packed four bits a letter index, 0..15 then 16..31: at most seven of a letter.
struct Compte {
  uint64_t bas = 0, haut = 0;
  void ajouter(int lettre) {
    if (lettre < 16)
      bas += uint64_t{1} << (4 * lettre);
    else
      haut += uint64_t{1} << (4 * (lettre - 16));
  }
};

constexpr uint64_t GARDES = 0x8888888888888888ULL;

// `grand` minus `petit` letter by letter, false when a letter of `petit` is missing from `grand`.
bool retrancher(const Compte& grand, const Compte& petit, Compte& reste) {
  const uint64_t bas = (grand.bas | GARDES) - petit.bas, haut = (grand.haut | GARDES) - petit.haut;
  if ((bas & GARDES) != GARDES || (haut & GARDES) != GARDES) return false;
  reste = {bas & ~GARDES, haut & ~GARDES};
  return true;
}

// The smallest letter of a non-empty count, taken out of it.
int prendrePlusPetite(Compte& compte) {
  if (compte.bas) {
    const int lettre = std::countr_zero(compte.bas) / 4;
    compte.bas -= uint64_t{1} << (4 * lettre);
    return lettre;
  }
  const int lettre = std::countr_zero(compte.haut) / 4;
  compte.haut -= uint64_t{1} << (4 * lettre);
  return 16 + lettre;
}

uint8_t codeDeLettre(int lettre) { return static_cast<uint8_t>(CODE_JOKER + 1 + lettre); }

// Each combination of `nombre` tiles that spells the letters `libres` (numbered `numero`), in the scan's
// order, with the joker letters that complete it: `traiter(indice, premiere, seconde)`.
template <typename Traiter>
void chaqueCombinaison(const Balayage& balayage, const Compte& libres, int numero, int nombre,
                       Traiter&& traiter) {
  if (balayage.jokersDuChevalet == 0) {
    const int indice = balayage.combinaisonSansJoker(libres.bas, libres.haut, numero, nombre);
    if (indice >= 0) traiter(static_cast<size_t>(indice), 0, 0);
    return;
  }
  const std::vector<Balayage::Combinaison>& liste = balayage.combinaisons[nombre];
  for (size_t c = 0; c < liste.size(); ++c) {
    Compte reste;
    if (!retrancher(libres, Compte{liste[c].lettresBas, liste[c].lettresHaut}, reste)) continue;
    const int premiere = liste[c].nbJokers > 0 ? prendrePlusPetite(reste) : 0;
    const int seconde = liste[c].nbJokers > 1 ? prendrePlusPetite(reste) : 0;
    traiter(c, premiere, seconde);
  }
}

}  // namespace

// The combinations of the scan's `combiner`, for every tile count: rack indexes in increasing order,
// the same letter never twice at one level, the blanks (sorted first) standing for jokers.
void Balayage::preparerCombinaisons() {
  miroir = tour == 1;
  for (int c = 0; c < TaillePlateau && miroir; ++c)
    for (int l = 0; l < TaillePlateau && miroir; ++l)
      if (tuile[c][l] || primeCase(c, l) != primeCase(l, c)) miroir = false;
  for (auto& poses : posesMiroir) poses.clear();
  premierTourParcouru = false;
  for (auto& liste : combinaisons) liste.clear();
  masqueRestants = 0;
  std::fill(std::begin(restants), std::end(restants), uint8_t{0});
  jokersRestants = 0;
  slotsJokers = 0;
  for (int s = 1; s < TAILLE_SLOTS; ++s)
    if (jokerSlot[s]) slotsJokers |= static_cast<uint8_t>(1u << s);
  for (int i = 1; i <= nbJetonsChevalet; ++i) {
    const int lettre = lettreDeCaractere(tries[i]);
    if (lettre >= 0) {
      ++restants[lettre];
      masqueRestants |= 1u << lettre;
    } else if (i <= 2 && tries[i] == ' ')
      ++jokersRestants;
  }
  jokersDuChevalet = jokersRestants;
  int base = 1;
  for (int lettre = 0; lettre < MAX_LETTRES_RECHERCHE; ++lettre) {
    baseDeLettre[lettre] = restants[lettre] ? base : NUMEROS_SANS_JOKER;
    base *= restants[lettre] + 1;
  }
  std::fill(std::begin(indiceSansJoker), std::end(indiceSansJoker), int16_t{-1});
  int indices[TAILLE_SLOTS] = {};
  auto enregistrer = [&](int nombre) {
    Combinaison combinaison;
    int numero = 0;
    for (int i = 1; i <= nombre; ++i) {
      if (i <= 2 && tries[indices[i]] == ' ') {
        combinaison.posJoker[combinaison.nbJokers++] = indices[i];
        continue;
      }
      const int lettre = lettreDeCaractere(tries[indices[i]]);
      // A character that is no letter spells no word.
      if (lettre < 0) return;
      numero += baseDeLettre[lettre];
      Compte compte{combinaison.lettresBas, combinaison.lettresHaut};
      compte.ajouter(lettre);
      combinaison.lettresBas = compte.bas;
      combinaison.lettresHaut = compte.haut;
    }
    if (combinaison.nbJokers == 0 && numero < NUMEROS_SANS_JOKER)
      indiceSansJoker[numero] = static_cast<int16_t>(combinaisons[nombre].size());
    combinaisons[nombre].push_back(combinaison);
  };
  for (int nombre = 1; nombre <= nbJetonsChevalet; ++nombre) {
    auto choisir = [&](auto&& soi, int niveau, int debut) -> void {
      for (int pd = debut; pd <= nbJetonsChevalet - nombre + niveau; ++pd) {
        if (pd > debut && tries[pd] == tries[pd - 1]) continue;
        indices[niveau] = pd;
        if (niveau == nombre)
          enregistrer(nombre);
        else
          soi(soi, niveau + 1, pd + 1);
      }
    };
    choisir(choisir, 1, 1);
  }
}

int Balayage::combinaisonSansJoker(uint64_t bas, uint64_t haut, int numero, int nombre) const {
  if (numero >= NUMEROS_SANS_JOKER) return -1;
  const int indice = indiceSansJoker[numero];
  const std::vector<Combinaison>& liste = combinaisons[nombre];
  // A count of more of a letter than the rack holds gives the number of some other combination.
  if (indice < 0 || static_cast<size_t>(indice) >= liste.size() ||
      liste[static_cast<size_t>(indice)].lettresBas != bas ||
      liste[static_cast<size_t>(indice)].lettresHaut != haut)
    return -1;
  return indice;
}

void Balayage::balayerCaseArbre(int c, int l) {
  if (tuile[c][l]) return;
  colonne = c;
  ligne = l;
  // The one-tile caches are the square's: cleared once one of its slots is open (most squares have none).
  bool cachesVides = false;
  for (uint8_t d = DIRECTION_HORIZONTALE; d <= DIRECTION_VERTICALE; ++d) {
    direction = d;
    dx = pasColonne(d);
    dy = pasLigne(d);
    // On an empty board only the first turn's slots through the centre are open.
    const bool ouvert =
        (partie.Tour == 1 && TesterEmplacementPremierTour()) || (!plateauVide && TesterEmplacement());
    if (!ouvert) continue;
    if (!cachesVides) {
      std::fill(longueurCache, longueurCache + lettres.caracteresJoues, uint8_t{0});
      cachesVides = true;
    }
    if (miroir && d == DIRECTION_VERTICALE && colonne == CASE_CENTRALE) {
      rejouerMiroir(ligne);
      continue;
    }
    miroirEnCours =
        miroir && d == DIRECTION_HORIZONTALE && ligne == CASE_CENTRALE ? &posesMiroir[colonne] : nullptr;
    nombrePrepare = 0;
    if (miroirEnCours) {
      traiterPremierTour();
    } else {
      parcourirLigne();
      for (int nombre = minimum; nombre <= maximum; ++nombre)
        for (const MotTrouve& trouve : motsTrouves)
          if (trouve.nombre == nombre) traiterMotTrouve(nombre, trouve.lettres, trouve.longueur);
    }
    miroirEnCours = nullptr;
  }
}

void Balayage::parcourirLigne() {
  motsTrouves.clear();
  int avantCase = 0;
  while (occupee(-(avantCase + 1))) ++avantCase;
  uint32_t noeud = TArbreMots::RACINE;
  int longueur = 0;
  for (int j = avantCase; j >= 1; --j) {
    const char caractere = car[colonne - j * dx][ligne - j * dy];
    const int lettre = lettreDeCaractere(caractere);
    if (lettre < 0 || !(arbre->suites(noeud) >> lettre & 1u)) return;
    noeud = arbre->enfant(noeud, lettre);
    lettresParcours[longueur++] = caractere;
  }
  if (maximum < 1) return;
  longueurLigne = 0;
  // The line stops before the free square that a tile past `maximum` would take: the walk never goes there,
  // and a word that reaches it ends there as it would at the edge.
  int libres = 0;
  for (int c = colonne, l = ligne; DansPlateau(c, l); c += dx, l += dy, ++longueurLigne) {
    // A board tile without a letter still ends the walk there, as it spells no word.
    lettreLigne[longueurLigne] = tuile[c][l] ? (car[c][l] ? car[c][l] : '?') : 0;
    if (tuile[c][l]) continue;
    if (++libres > maximum) break;
    const Croix& croix = croixDe(c, l);
    masqueLigne[longueurLigne] = croix.existe ? croix.masque : TArbreMots::TOUTES_LETTRES;
  }
  // The first tile that touches the board, and a board letter right after it, are known before the walk
  // sets out: a prefix with no word below it that fits them there is given up at once.
  // (A first turn read from a file may have tiles on the board: without a free square there, no cut.)
  ancre = minimum - 1 < longueurLigne && !lettreLigne[minimum - 1] ? minimum - 1 : 0;
  masqueAncre = masqueLigne[ancre] & (jokersRestants ? TArbreMots::TOUTES_LETTRES : masqueRestants);
  const char apres = ancre + 1 < longueurLigne ? lettreLigne[ancre + 1] : 0;
  const int lettreApres = apres ? lettreDeCaractere(apres) : -1;
  bitApresAncre = lettreApres >= 0 ? 1u << lettreApres : 0;
  if (peutAtteindreAncre(noeud, 0)) prolonger(noeud, 0, 0, longueur);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KORVENTIL_COMPTE_MATERIEL 1
#else
#define KORVENTIL_COMPTE_MATERIEL 0
#endif

namespace {

#if KORVENTIL_COMPTE_MATERIEL
// Read once: the processor counts bits in one instruction (all but the oldest x86-64 ones).
const bool PROCESSEUR_COMPTE = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("popcnt") != 0;
}();
std::atomic<bool> compteEnUneInstruction{PROCESSEUR_COMPTE};
#endif

}  // namespace

void utiliserCompteEnUneInstruction(bool oui) {
#if KORVENTIL_COMPTE_MATERIEL
  compteEnUneInstruction.store(oui && PROCESSEUR_COMPTE, std::memory_order_relaxed);
#else
  (void)oui;
#endif
}

// The square at `decalage` from the starting one is free and on the board, and fewer than `maximum`
// tiles are placed.
template <bool COMPTE_MATERIEL>
inline void Balayage::prolongerDepuis(uint32_t noeud, int decalage, int jetonsPoses, int longueur) {
  uint32_t possibles = arbre->suites(noeud) & masqueLigne[decalage];
  if (jokersRestants == 0) possibles &= masqueRestants;
  const int poses = jetonsPoses + 1;
  while (possibles) {
    const int lettre = std::countr_zero(possibles);
    possibles &= possibles - 1;
    // A rack tile of the letter when there is one, else a joker: the word needs the same tiles either way.
    const bool reelle = restants[lettre] > 0;
    if (!reelle)
      --jokersRestants;
    else if (--restants[lettre] == 0)
      masqueRestants &= ~(1u << lettre);
    lettresParcours[longueur] = lettres.caractere[lettre];
    uint32_t suivant = arbre->enfant(noeud, lettre);
    int d = decalage + 1, fin = longueur + 1;
    bool suite = true;
    for (; d < longueurLigne && lettreLigne[d]; ++d) {
      const char lettrePlateau = lettreLigne[d];
      const int indicePlateau = lettreDeCaractere(lettrePlateau);
      if (indicePlateau < 0 || !(arbre->suites(suivant) >> indicePlateau & 1u)) {
        suite = false;
        break;
      }
      suivant = arbre->enfant(suivant, indicePlateau);
      lettresParcours[fin++] = lettrePlateau;
    }
    if (suite) {
      if (poses >= minimum && arbre->estMot(suivant)) {
        MotTrouve& trouve = motsTrouves.emplace_back();
        trouve.nombre = static_cast<uint8_t>(poses);
        trouve.longueur = static_cast<uint8_t>(fin);
        std::memcpy(trouve.lettres, lettresParcours, static_cast<size_t>(fin));
      }
      if (poses < maximum && d < longueurLigne && (arbre->suites(suivant) & TArbreMots::TOUTES_LETTRES) &&
          peutAtteindreAncre(suivant, d)) {
        if constexpr (COMPTE_MATERIEL)
          prolongerMateriel(suivant, d, poses, fin);
        else
          prolongerLogiciel(suivant, d, poses, fin);
      }
    }
    if (!reelle)
      ++jokersRestants;
    else if (restants[lettre]++ == 0)
      masqueRestants |= 1u << lettre;
  }
}

void Balayage::prolonger(uint32_t noeud, int decalage, int jetonsPoses, int longueur) {
#if KORVENTIL_COMPTE_MATERIEL
  if (compteEnUneInstruction.load(std::memory_order_relaxed)) {
    prolongerMateriel(noeud, decalage, jetonsPoses, longueur);
    return;
  }
#endif
  prolongerLogiciel(noeud, decalage, jetonsPoses, longueur);
}

void Balayage::prolongerLogiciel(uint32_t noeud, int decalage, int jetonsPoses, int longueur) {
  prolongerDepuis<false>(noeud, decalage, jetonsPoses, longueur);
}

// The same code, built for the bit-count instruction: the compiler turns the tree's bit count into it.
#if KORVENTIL_COMPTE_MATERIEL
__attribute__((target("popcnt")))
#endif
void Balayage::prolongerMateriel(uint32_t noeud, int decalage, int jetonsPoses, int longueur) {
  prolongerDepuis<true>(noeud, decalage, jetonsPoses, longueur);
}

bool Balayage::commencerMot(int nombre, int longueur) {
  nbJetons = nombre;
  if (nombrePrepare != nombre) {
    preparerPose(nombre);
    nombrePrepare = nombre;
  }
  if (!geometrieOk || !plateauOk || longueurMot != longueur || longueurMot < 2) return false;
  nbVuesMot = 0;
  nbJokersVus = 0;
  nbProfilsVus = 0;
  return true;
}

// Every combination of `nombre` rack letters that spells the word's free letters, with the joker
// letters that complete it in the scan's order (the smaller letter on the first joker first).
void Balayage::traiterMotTrouve(int nombre, const char* lettres, int longueur) {
  if (!commencerMot(nombre, longueur)) return;
  Compte libres;
  int numero = 0;
  for (int position = 1; position <= longueurMot; ++position)
    if (!estPlateau[position]) {
      const int lettre = lettreDeCaractere(lettres[position - 1]);
      libres.ajouter(lettre);
      numero += baseDeLettre[lettre];
    }
  chaqueCombinaison(*this, libres, numero, nombre, [&](size_t indice, int premiere, int seconde) {
    traiterCombinaison(combinaisons[nombre][indice], premiere, seconde, lettres);
  });
}

void Balayage::traiterCombinaison(const Combinaison& combinaison, int premiere, int seconde,
                                  const char* lettres) {
  const int nombre = nbJetons;
  nbJokers = combinaison.nbJokers;
  posJoker[0] = combinaison.posJoker[0];
  posJoker[1] = combinaison.posJoker[1];
  // One tile: the one-tile rule reads and writes what each assignment leaves, so each is recorded.
  if (nombre > 1 &&
      !commencerProfil(nbJokers == 0   ? 0
                       : nbJokers == 1 ? 1 + premiere
                                       : PROFIL_DEUX_JOKERS + premiere * MAX_LETTRES_RECHERCHE + seconde))
    return;
  if (nbJokers == 0) {
    essayerMot(lettres);
  } else if (nbJokers == 1) {
    definirJoker(jokers[0], codeDeLettre(premiere));
    essayerMot(lettres);
    definirJoker(jokers[0], CODE_JOKER);
  } else {
    definirJoker(jokers[0], codeDeLettre(premiere));
    definirJoker(jokers[1], codeDeLettre(seconde));
    essayerMot(lettres);
    if (seconde != premiere) {
      if (profilEnCours) {
        // The other order gives the same assignments, the joker tiles swapped.
        compterRepetitions(profilEnCours->feuilles, profilEnCours->auDessus);
        profilEnCours->feuilles *= 2;
        profilEnCours->auDessus *= 2;
      } else {
        definirJoker(jokers[0], codeDeLettre(seconde));
        definirJoker(jokers[1], codeDeLettre(premiere));
        essayerMot(lettres);
      }
    }
    definirJoker(jokers[0], CODE_JOKER);
    definirJoker(jokers[1], CODE_JOKER);
  }
  profilEnCours = nullptr;
}

void Balayage::traiterPremierTour() {
  // No tile on the board: the line runs to the edge or to the square past the last tile.
  const int longueur = std::min(TaillePlateau - colonne, maximum);
  if (!premierTourParcouru || longueurPremierTour != longueur || maximumPremierTour != maximum ||
      minimumPremierTour > minimum)
    parcourirPremierTour(longueur);
  if (minimum > maximum) return;
  // The column's placements, kept for its mirror: about one for each word and combination, room made
  // at once.
  const uint32_t premier = debutNombre[minimum], dernier = debutNombre[maximum + 1];
  const uint32_t debutCorrespondances = premier ? finCorrespondances[premier - 1] : 0;
  const uint32_t finDesCorrespondances = dernier ? finCorrespondances[dernier - 1] : 0;
  if (miroirEnCours) miroirEnCours->reserve(finDesCorrespondances - debutCorrespondances);
  for (int nombre = minimum; nombre <= maximum; ++nombre)
    for (uint32_t k = debutNombre[nombre]; k < debutNombre[nombre + 1]; ++k) {
      const MotTrouve& trouve = motsPremierTour[k];
      if (!commencerMot(nombre, trouve.longueur)) continue;
      for (uint32_t i = k ? finCorrespondances[k - 1] : 0; i < finCorrespondances[k]; ++i) {
        const Correspondance& correspondance = correspondances[i];
        selectionConnue = &selectionsPremierTour[i];
        traiterCombinaison(combinaisons[nombre][correspondance.combinaison], correspondance.premiere,
                           correspondance.seconde, trouve.lettres);
        selectionConnue = nullptr;
      }
    }
}

void Balayage::parcourirPremierTour(int longueur) {
  // Every start of the row asks for two tiles at least.
  const int minimumDuDepart = minimum;
  minimum = std::min(minimum, 2);
  parcourirLigne();
  premierTourParcouru = true;
  longueurPremierTour = longueur;
  minimumPremierTour = minimum;
  maximumPremierTour = maximum;
  minimum = minimumDuDepart;
  // The words by tile count, in the walk's order within a count.
  std::fill(std::begin(debutNombre), std::end(debutNombre), 0u);
  for (const MotTrouve& trouve : motsTrouves) ++debutNombre[trouve.nombre];
  uint32_t debut = 0;
  for (uint32_t& compte : debutNombre) {
    const uint32_t nombreDeMots = compte;
    compte = debut;
    debut += nombreDeMots;
  }
  motsPremierTour.resize(motsTrouves.size());
  {
    uint32_t places[TAILLE_SLOTS + 1];
    std::copy(std::begin(debutNombre), std::end(debutNombre), places);
    for (const MotTrouve& trouve : motsTrouves) motsPremierTour[places[trouve.nombre]++] = trouve;
  }
  // The combinations that spell each word, in the scan's order: on an empty board all its letters are
  // tiles.
  correspondances.clear();
  finCorrespondances.resize(motsPremierTour.size());
  for (size_t k = 0; k < motsPremierTour.size(); ++k) {
    const MotTrouve& trouve = motsPremierTour[k];
    Compte libres;
    int numero = 0;
    for (int i = 0; i < trouve.longueur; ++i) {
      const int lettre = lettreDeCaractere(trouve.lettres[i]);
      libres.ajouter(lettre);
      numero += baseDeLettre[lettre];
    }
    chaqueCombinaison(*this, libres, numero, trouve.nombre, [&](size_t indice, int premiere, int seconde) {
      correspondances.push_back(Correspondance{static_cast<uint16_t>(indice), static_cast<uint8_t>(premiere),
                                               static_cast<uint8_t>(seconde)});
    });
    finCorrespondances[k] = static_cast<uint32_t>(correspondances.size());
  }
  // The tiles a jokerless combination takes for a word are the same from every start.
  selectionsPremierTour.resize(correspondances.size());
  for (size_t k = 0; k < motsPremierTour.size(); ++k) {
    const MotTrouve& trouve = motsPremierTour[k];
    for (uint32_t i = k ? finCorrespondances[k - 1] : 0; i < finCorrespondances[k]; ++i) {
      SelectionSansJoker& connue = selectionsPremierTour[i];
      connue = {};
      if (combinaisons[trouve.nombre][correspondances[i].combinaison].nbJokers == 0)
        connue.choix = choisirSansJoker(trouve.lettres, trouve.longueur, nullptr, connue.selection);
    }
  }
}

// False when the joker letters `lettresProfil` were an earlier combination's: its assignments are then
// counted again here. Else the assignments to come are counted under them.
bool Balayage::commencerProfil(int lettresProfil) {
  for (int i = 0; i < nbProfilsVus; ++i)
    if (profilsVus[i].lettres == lettresProfil) {
      compterRepetitions(profilsVus[i].feuilles, profilsVus[i].auDessus);
      return false;
    }
  profilEnCours = nullptr;
  if (nbProfilsVus < TAILLE_PROFILS_VUS) {
    profilEnCours = &profilsVus[nbProfilsVus++];
    *profilEnCours = ProfilVu{lettresProfil, 0, 0};
  }
  return true;
}

void Balayage::enregistrerFeuille(uint32_t masqueJokers) {
  int score = -2;
  for (int i = 0; i < nbJokersVus; ++i)
    if (jokersVus[i].masque == masqueJokers) {
      score = jokersVus[i].score;
      break;
    }
  const bool repetee = score != -2;
  if (repetee) {
    if (score >= 0) compterRepetitions(1, partie.ScorePropose[tour] < score ? 1 : 0);
  } else {
    score = enregistrerAffectation();
    if (nbJokersVus < TAILLE_JOKERS_VUS) jokersVus[nbJokersVus++] = JokersVus{masqueJokers, score};
  }
  if (profilEnCours && score >= 0) {
    ++profilEnCours->feuilles;
    if (partie.ScorePropose[tour] < score) ++profilEnCours->auDessus;
  }
}

// The tile assignments of the word, each recorded as the scan records it: depth first over the free
// positions, the last one varying fastest; at each the first suitable rack tile, then the first after
// it of the other kind (letter or joker). Without a joker in play the first assignment is the only one.
void Balayage::essayerMot(const char* lettres) {
  // The found words keep a full line of letters: a copy of fixed size stays inline (what follows the
  // word is read by no one).
  static_assert(sizeof MotTrouve::lettres == TaillePlateau && sizeof motCourant >= TaillePlateau + 1 &&
                sizeof candidat >= TaillePlateau + 1);
  std::memcpy(motCourant + 1, lettres, TaillePlateau);
  mot = motCourant;
  std::memcpy(candidat + 1, lettres, TaillePlateau);
  selection.fill(0);
  if (nbJokers == 0 && affecterSansJoker()) return;
  std::fill(std::begin(utilise), std::end(utilise), false);
  affectationFinie = false;
  masqueJokersEnCours = 0;
  affecterDepuis(1, 1);
}

// Without a joker in the combination and no joker tile among the slots of the word's letters, the walk
// above takes at each position the first free slot of its letter, and gives up at the first position
// without one. The word's letters from 0, `plateau` its board positions from 1 (null: none).
Balayage::ChoixSansJoker Balayage::choisirSansJoker(const char* lettresMot, int longueur, const bool* plateau,
                                                    uint64_t& choisis) const {
  // The tiles of ranks 1 to 7 (a rack's), a byte each, in one word.
  static_assert(TAILLE_CHEVALET < 8 && TAILLE_SELECTION >= TAILLE_CHEVALET);
  uint8_t pris = 0;
  choisis = 0;
  int rang = 1;
  for (int position = 1; position <= longueur; ++position) {
    if (plateau && plateau[position]) continue;
    const uint8_t slots = slotsDeLettre[static_cast<unsigned char>(lettresMot[position - 1])];
    if ((slots & slotsJokers) || rang > TAILLE_CHEVALET) return ChoixSansJoker::AChercher;
    const uint8_t libres = slots & static_cast<uint8_t>(~pris);
    if (!libres) return ChoixSansJoker::Aucun;
    const int s = std::countr_zero(libres);
    pris |= static_cast<uint8_t>(1u << s);
    choisis |= uint64_t{jetonSlot[s]} << (8 * rang);
    ++rang;
  }
  return ChoixSansJoker::Trouve;
}

// False when a joker tile could stand for a letter: the walk above then runs.
bool Balayage::affecterSansJoker() {
  uint64_t choisis = 0;
  const ChoixSansJoker choix =
      selectionConnue ? selectionConnue->choix : choisirSansJoker(mot + 1, longueurMot, estPlateau, choisis);
  if (choix == ChoixSansJoker::AChercher) return false;
  if (choix == ChoixSansJoker::Aucun) return true;
  if (selectionConnue) choisis = selectionConnue->selection;
  // Written at once, as a copy of the selection reads it, bytes 0..7 then 7..10, so that its reads are
  // served by these writes (single-byte writes read back as a whole stall the copy; past the rack the
  // bytes are 0).
  static_assert(std::endian::native == std::endian::little && sizeof(SelectionJetons) == 11);
  const auto fin = static_cast<uint32_t>(choisis >> 56);
  std::memcpy(selection.data(), &choisis, sizeof choisis);
  std::memcpy(selection.data() + 7, &fin, sizeof fin);
  masqueJokersEnCours = 0;
  if (nbJetons > 1)
    enregistrerFeuille(0);
  else
    enregistrerAffectation();
  return true;
}

void Balayage::affecterDepuis(int position, int rang) {
  while (position <= longueurMot && estPlateau[position]) ++position;
  if (position > longueurMot) {
    if (nbJetons > 1)
      enregistrerFeuille(masqueJokersEnCours);
    else
      enregistrerAffectation();
    if (nbJokers == 0) affectationFinie = true;
    return;
  }
  const char lettre = mot[position];
  int premier = 0;
  for (uint32_t slots = slotsDeLettre[static_cast<unsigned char>(lettre)]; slots && !affectationFinie;
       slots &= slots - 1) {
    const int s = std::countr_zero(slots);
    if (utilise[s]) continue;
    if (premier && jokerSlot[premier] == jokerSlot[s]) continue;
    utilise[s] = true;
    const uint32_t bit = jokerSlot[s] ? 1u << position : 0u;
    masqueJokersEnCours |= bit;
    candidat[position] = jokerSlot[s] ? minuscule(lettre) : lettre;
    if (rang <= TAILLE_SELECTION) selection[static_cast<size_t>(rang)] = jetonSlot[s];
    affecterDepuis(position + 1, rang + 1);
    masqueJokersEnCours &= ~bit;
    utilise[s] = false;
    if (premier) break;
    premier = s;
  }
}

}  // namespace korventil
