// The search's scan: rack preparation, squares and directions, slot tests, letter combinations and
// joker expansions.
#include "engine/recherche/recherche_pose.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/progression.h"
#include "engine/dico/dico.h"
#include "engine/langue.h"
#include "engine/partie/partie.h"
#include "engine/rapports/journal.h"
#include "engine/rapports/rapports.h"
#include "engine/recherche/balayage.h"
#include "engine/recherche/statistiques_tour.h"

namespace korventil {

TRecherchePose::TRecherchePose(const TDico& dico) : dico_(dico), lettres_(dico.edition()), arbre_(dico) {
  trouvees_.reserve(4096);
}

TRecherchePose::~TRecherchePose() = default;

const TIndexAnagrammes& TRecherchePose::index() const {
  if (!index_) index_ = std::make_unique<TIndexAnagrammes>(dico_);
  return *index_;
}

void TRecherchePose::RechercherSolutions(TPartie& partie, TListeSolutions& liste, TListeSolutions& retenues,
                                         const ContexteRecherche& contexte) {
  // Closes the progress once the turn's statistics are written, and also when there is no turn to search.
  const commun::FinDeProgression fin(contexte.progression);
  const int64_t debut = contexte.horloge.tickMs();

  liste.vider();
  retenues.vider();
  trouvees_.clear();
  if (!partie.tourValide()) return;
  partie.NbSolutions[partie.Tour] = 0;
  partie.Rang[partie.Tour] = 1;

  TJournal* journal = contexte.journal && contexte.journal->ecrit() ? contexte.journal : nullptr;
  Balayage balayage(partie, dico_, lettres_, journal ? &index() : nullptr, &arbre_, journal,
                    contexte.qualite.TypeQualite(), trouvees_, retenues);
  balayage.executer(contexte.progression);

  classerTrouvees(liste, PaireJokers{0, balayage.jokers[0], balayage.jokers[1]});

  const double secondes = static_cast<double>(contexte.horloge.tickMs() - debut) / 1000.0;
  terminerRecherche(partie, liste, retenues, contexte.qualite, contexte.records, secondes);
}

namespace {

// The keys' order on whole texts, in capitals: for a search whose keys are not all packed.
int comparerCles(std::string_view gauche, std::string_view droite) {
  const size_t n = std::min(gauche.size(), droite.size());
  for (size_t i = 0; i < n; ++i) {
    const int x = majusculeCle(static_cast<unsigned char>(gauche[i]));
    const int y = majusculeCle(static_cast<unsigned char>(droite[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return gauche.size() == droite.size() ? 0 : gauche.size() < droite.size() ? -1 : 1;
}

// Stable sort of `tri` on `NOMBRE` bytes of its key, `octet(e, rang)` giving byte `rang`, the least
// significant first. A byte that every key shares is skipped (most of the word's when words are short).
template <int NOMBRE, typename Element, typename Octet>
void trierParOctets(std::vector<Element>& tri, std::vector<Element>& tampon, Octet octet) {
  const size_t n = tri.size();
  if (n < 2) return;
  static thread_local uint32_t comptes[NOMBRE][256];
  std::memset(comptes, 0, sizeof comptes);
  for (const Element& e : tri)
    for (int rang = 0; rang < NOMBRE; ++rang) ++comptes[rang][octet(e, rang)];
  tampon.resize(n);
  Element* source = tri.data();
  Element* cible = tampon.data();
  for (int rang = 0; rang < NOMBRE; ++rang) {
    uint32_t* compte = comptes[rang];
    if (compte[octet(source[0], rang)] == n) continue;
    uint32_t somme = 0;
    for (int v = 0; v < 256; ++v) {
      const uint32_t k = compte[v];
      compte[v] = somme;
      somme += k;
    }
    for (size_t i = 0; i < n; ++i) cible[compte[octet(source[i], rang)]++] = source[i];
    std::swap(source, cible);
  }
  if (source != tri.data()) std::copy(source, source + n, tri.data());
}

// Packed keys in order. The tree walk finds the placements of one square, direction and tile count
// together, their words in the order of the keys: sorting on the fields before the word (score, tiles,
// value, position: the top 34 bits) is most often enough, which a pass over the result checks; else
// the whole key is sorted, the order reached kept between equal keys.
template <typename Element>
void trierCles(std::vector<Element>& tri, std::vector<Element>& tampon) {
  trierParOctets<5>(tri, tampon, [](const Element& e, int rang) {
    return static_cast<unsigned>(e.haut >> (30 + 8 * rang) & 0xFF);
  });
  const bool enOrdre =
      std::is_sorted(tri.begin(), tri.end(), [](const Element& gauche, const Element& droite) {
        return gauche.haut != droite.haut ? gauche.haut < droite.haut : gauche.bas < droite.bas;
      });
  if (enOrdre) return;
  trierParOctets<16>(tri, tampon, [](const Element& e, int rang) {
    return static_cast<unsigned>((rang < 8 ? e.bas >> (8 * rang) : e.haut >> (8 * (rang - 8))) & 0xFF);
  });
}

}  // namespace

// Every placement goes into the sorted list under its key; of equal keys the first found stays, and
// equal keys but for case stay in the order found. The packed keys are sorted byte by byte; a search
// with an unusual key sorts the texts. Only the keys of the listed placements are written.
void TRecherchePose::classerTrouvees(TListeSolutions& liste, const PaireJokers& jokersRack) {
  tri_.resize(trouvees_.size());
  bool compactes = true;
  for (uint32_t i = 0; i < tri_.size(); ++i) {
    const PoseTrouvee& pose = trouvees_[i];
    // A packed key has the usual widths: 14 characters before the word.
    tri_[i] = {pose.triHaut, pose.triBas, i, static_cast<uint8_t>(14 + pose.longueurMot), pose.retiree};
    compactes = compactes && pose.compacte;
  }
  std::vector<std::string> textes;  // the keys' texts, for unusual keys only
  if (compactes) {
    trierCles(tri_, tampon_);
  } else {
    textes.reserve(trouvees_.size());
    for (uint32_t i = 0; i < tri_.size(); ++i) {
      char texte[64];
      const int longueur = ecrireClePose(texte, trouvees_[i]);
      textes.emplace_back(texte, static_cast<size_t>(longueur));
      tri_[i].longueur = static_cast<uint8_t>(longueur);
    }
    std::sort(tri_.begin(), tri_.end(), [&](const Tri& gauche, const Tri& droite) {
      const int ordre = comparerCles(textes[gauche.indice], textes[droite.indice]);
      return ordre != 0 ? ordre < 0 : gauche.indice < droite.indice;
    });
  }
  size_t nombre = 0, octets = 0;
  for (size_t k = 0; k < tri_.size(); ++k) {
    // A withdrawn placement still hides the later ones of its key, as the key has left the list.
    const bool nouvelle =
        k == 0 || (compactes ? tri_[k].haut != tri_[k - 1].haut || tri_[k].bas != tri_[k - 1].bas
                             : comparerCles(textes[tri_[k].indice], textes[tri_[k - 1].indice]) != 0);
    tri_[k].gardee = nouvelle && !tri_[k].retiree;
    if (!tri_[k].gardee) continue;
    ++nombre;
    octets += tri_[k].longueur;
  }
  liste.commencerTriee(nombre, octets);
  for (const Tri& t : tri_) {
    if (!t.gardee) continue;
    const PoseTrouvee& pose = trouvees_[t.indice];
    remplirSolution(
        liste.ajouterTrieeEcrite(t.longueur, [&pose](char* texte) { ecrireClePose(texte, pose); }), pose,
        jokersRack);
  }
  liste.terminerTriee();
}

LettresRecherche::LettresRecherche(const Edition& edition) {
  nombre = std::clamp(edition.nombreLettres - CODE_JOKER, 0, MAX_LETTRES_RECHERCHE);
  for (int lettre = 0; lettre < nombre; ++lettre)
    caractere[lettre] = edition.caractere[static_cast<size_t>(lettre + CODE_JOKER + 1)];
  for (int octet = 0; octet < 256; ++octet) {
    const char c = static_cast<char>(static_cast<unsigned char>(octet));
    minuscule[octet] = minusculeCode(c);
    const uint8_t code = edition.codeDeCaractere(majusculeCode(c));
    indice[octet] =
        static_cast<int8_t>(code > CODE_JOKER && code - CODE_JOKER <= nombre ? code - CODE_JOKER - 1 : -1);
    if (indice[octet] >= 0)
      caracteresJoues =
          std::max(caracteresJoues, std::min(octet - PREMIER_CARACTERE_JOUE + 1, NB_CARACTERES_JOUES));
  }
  // Ranks of the distinct capitals of the letters (at most MAX_LETTRES_RECHERCHE in either case).
  bool capitale[256] = {};
  for (int octet = 0; octet < 256; ++octet)
    if (indice[octet] >= 0) capitale[majusculeCle(static_cast<unsigned char>(octet))] = true;
  uint8_t rangCapitale[256] = {};
  uint8_t rang = 0;
  for (int octet = 0; octet < 256; ++octet)
    if (capitale[octet]) rangCapitale[octet] = ++rang;
  for (int octet = 0; octet < 256; ++octet)
    if (indice[octet] >= 0) rangCle[octet] = rangCapitale[majusculeCle(static_cast<unsigned char>(octet))];
}

Balayage::Balayage(TPartie& partieJouee, const TDico& dicoRecherche, const LettresRecherche& lettresEdition,
                   const TIndexAnagrammes* indexAnagrammes, const TArbreMots* arbreMots,
                   TJournal* journalRecherche, uint8_t type, std::vector<PoseTrouvee>& posesTrouvees,
                   TListeSolutions& solutionsRetenues)
    : partie(partieJouee),
      dico(dicoRecherche),
      index(indexAnagrammes),
      arbre(journalRecherche ? nullptr : arbreMots),
      journal(journalRecherche),
      typeQualite(type),
      trouvees(posesTrouvees),
      retenues(solutionsRetenues),
      tour(partieJouee.Tour),
      lettres(lettresEdition) {
  for (int c = 0; c < TaillePlateau; ++c)
    for (int l = 0; l < TaillePlateau; ++l) {
      tuile[c][l] = partie.Plateau[c][l];
      car[c][l] = tuile[c][l] ? partie.caractereJeton(tuile[c][l]) : 0;
      valeur[c][l] = tuile[c][l] ? static_cast<uint8_t>(partie.valeurJeton(tuile[c][l])) : 0;
      if (tuile[c][l]) plateauVide = false;
    }
  // The tree walk tests no slot on an empty board: only the first turn's through the centre are open.
  if (!plateauVide || !arbre) preparerContacts();
}

void Balayage::preparerContacts() {
  // Side neighbours of each square: above and below for a horizontal slot, right and left for a vertical one.
  for (uint8_t d = DIRECTION_HORIZONTALE; d <= DIRECTION_VERTICALE; ++d)
    for (int c = 0; c < TaillePlateau; ++c)
      for (int l = 0; l < TaillePlateau; ++l) {
        const int c1 = c + pasLigne(d), l1 = l + pasColonne(d), c2 = c - pasLigne(d), l2 = l - pasColonne(d);
        lateral[d][c][l] = (DansPlateau(c1, l1) && tuile[c1][l1]) || (DansPlateau(c2, l2) && tuile[c2][l2]);
      }
  // From each square, the first offset past the edge, on a tile, or after a square with a side neighbour:
  // one more than the next square's unless the square itself ends the run.
  for (uint8_t d = DIRECTION_HORIZONTALE; d <= DIRECTION_VERTICALE; ++d)
    for (int k = TaillePlateau - 1; k >= 0; --k)
      for (int autre = 0; autre < TaillePlateau; ++autre) {
        const int c = d == DIRECTION_HORIZONTALE ? k : autre, l = d == DIRECTION_HORIZONTALE ? autre : k;
        const int cs = c + pasColonne(d), ls = l + pasLigne(d);
        const bool fin = !DansPlateau(cs, ls) || tuile[cs][ls] || lateral[d][c][l];
        premierContact[d][c][l] = static_cast<uint8_t>(fin ? 1 : 1 + premierContact[d][cs][ls]);
      }
}

void Balayage::preparerChevalet() {
  std::string tirage = partie.TexteTirage[tour];
  tirage.resize(TAILLE_CHEVALET, ' ');
  const std::string triees = TrierLettres(tirage);
  int vides = 0;
  for (int s = TAILLE_CHEVALET; s >= 1 && partie.Chevalet[s] == 0; --s) ++vides;
  nbJetonsChevalet = TAILLE_CHEVALET - vides;
  for (int i = 1; i <= nbJetonsChevalet; ++i) tries[i] = triees[static_cast<size_t>(vides + i - 1)];
  int nbJokersChevalet = 0;
  for (uint8_t joker = 1; joker <= 2; ++joker)
    for (int s = 1; s <= nbJetonsChevalet; ++s)
      if (partie.Chevalet[s] == joker) {
        jokers[nbJokersChevalet++] = joker;
        break;
      }
  for (int s = 1; s <= TAILLE_CHEVALET; ++s) {
    jetonSlot[s] = partie.Chevalet[s];
    jokerSlot[s] = partie.estJoker(jetonSlot[s]);
    lettreSlot[s] = jetonSlot[s] ? partie.caractereJeton(jetonSlot[s]) : 0;
    if (jetonSlot[s]) valeurDeJeton[jetonSlot[s]] = static_cast<uint8_t>(partie.valeurJeton(jetonSlot[s]));
    if (jetonSlot[s])
      slotsDeLettre[static_cast<unsigned char>(lettreSlot[s])] |= static_cast<uint8_t>(1u << s);
  }
  if (journal) {
    journal->Journaliser(true, std::string(80, '-'));
    journal->Journaliser(true,
                         lisible(partie.TexteTirage[tour]) + "=>" +
                             lisible(std::string_view(tries + 1, static_cast<size_t>(nbJetonsChevalet))));
  }
}

void Balayage::executer(commun::Progression* progression) {
  preparerChevalet();
  partie.ScoreTop[tour] = 0;
  // The retained score is this turn's: without a solution above 0 it is 0, not the last turn's.
  partie.TopTour = 0;
  if (progression)
    progression->etape("Recherche des solutions en cours. Veuillez patienter SVP...", 0,
                       TaillePlateau * TaillePlateau);
  if (arbre) preparerCombinaisons();
  int pas = 0;
  for (int c = 0; c < TaillePlateau; ++c)
    for (int l = 0; l < TaillePlateau; ++l) {
      if (arbre)
        balayerCaseArbre(c, l);
      else
        balayerCase(c, l);
      if (progression) progression->avancer(++pas);
    }
  verserRetenues();
}

void Balayage::balayerCase(int c, int l) {
  if (journal)
    journal->Journaliser(true, TPartie::TexteCase(c, l) + ": " + (tuile[c][l] ? "Occupée" : "Libre"));
  if (tuile[c][l]) return;
  colonne = c;
  ligne = l;
  std::fill(longueurCache, longueurCache + lettres.caracteresJoues, uint8_t{0});
  for (uint8_t d = DIRECTION_HORIZONTALE; d <= DIRECTION_VERTICALE; ++d) {
    direction = d;
    dx = pasColonne(d);
    dy = pasLigne(d);
    const bool ouvert = (partie.Tour == 1 && TesterEmplacementPremierTour()) || TesterEmplacement();
    if (!ouvert) continue;
    if (journal) {
      char texte[96];
      std::snprintf(texte, sizeof texte, "  %s: Pose possible (%d~%d jetons)", texteDirection(d), minimum,
                    maximum);
      journal->Journaliser(true, texte);
    }
    for (int nb = minimum; nb <= maximum; ++nb) {
      nbJetons = nb;
      preparerPose(nb);
      combiner(1, 1);
    }
  }
}

bool Balayage::occupee(int decalage) const {
  const int c = colonne + decalage * dx, l = ligne + decalage * dy;
  return DansPlateau(c, l) && tuile[c][l] != CASE_VIDE;
}

bool Balayage::voisinLateral(int decalage) const {
  const int c = colonne + decalage * dx, l = ligne + decalage * dy;
  if (DansPlateau(c, l)) return lateral[direction][c][l];
  // Side neighbours: above and below for a horizontal slot, right and left for a vertical one.
  const int c1 = c + dy, l1 = l + dx, c2 = c - dy, l2 = l - dx;
  return (DansPlateau(c1, l1) && tuile[c1][l1]) || (DansPlateau(c2, l2) && tuile[c2][l2]);
}

bool Balayage::TesterEmplacementPremierTour() {
  const int position = direction == DIRECTION_VERTICALE ? ligne : colonne;
  const int autre = direction == DIRECTION_VERTICALE ? colonne : ligne;
  // A tile on the centre square, and a word of two letters at least.
  if (autre != CASE_CENTRALE || position < CASE_CENTRALE - nbJetonsChevalet + 1 || position > CASE_CENTRALE)
    return false;
  maximum = nbJetonsChevalet;
  minimum = std::max(CASE_CENTRALE + 1 - position, 2);
  return true;
}

bool Balayage::TesterEmplacement() {
  minimum = 1;
  if (!occupee(-1)) {
    auto surPlateauDecale = [&](int d) { return DansPlateau(colonne + d * dx, ligne + d * dy); };
    minimum = premierContact[direction][colonne][ligne];
    if ((!surPlateauDecale(minimum) && !voisinLateral(minimum - 1)) || minimum > nbJetonsChevalet)
      return false;
  }
  maximum = minimum;
  int sautees = 0;
  while (maximum <= nbJetonsChevalet &&
         DansPlateau(colonne + (maximum + sautees) * dx, ligne + (maximum + sautees) * dy)) {
    if (occupee(maximum + sautees))
      ++sautees;
    else
      ++maximum;
  }
  maximum = std::min(maximum, nbJetonsChevalet);
  return true;
}

void Balayage::preparerPose(int nombre) {
  // Board letters after and between the tiles, then before the first one.
  int apres[TaillePlateau], nbApres = 0;
  char lettresA[TaillePlateau];
  geometrieOk = true;
  int sautees = 0;
  for (int i = 1; i <= nombre; ++i) {
    if (!DansPlateau(colonne + (i - 1 + sautees) * dx, ligne + (i - 1 + sautees) * dy)) geometrieOk = false;
    while (occupee(i + sautees)) {
      apres[nbApres] = i + 1 + sautees;
      lettresA[nbApres++] = car[colonne + (i + sautees) * dx][ligne + (i + sautees) * dy];
      ++sautees;
    }
  }
  char lettresB[TaillePlateau];
  int b = 0;
  while (occupee(-(b + 1))) {
    lettresB[b] = car[colonne - (b + 1) * dx][ligne - (b + 1) * dy];
    ++b;
  }
  avant = b;
  longueurMot = nombre + nbApres + b;
  std::fill(std::begin(estPlateau), std::end(estPlateau), false);
  plateauOk = true;
  clePlateau = {};
  sommePlateau = 0;
  auto noter = [&](int position, char lettre, int c, int l) {
    estPlateau[position] = true;
    lettreMot[position] = lettre;
    sommePlateau += valeur[c][l];
    const int indice = lettreDeCaractere(lettre);
    if (indice >= 0)
      clePlateau += cleLettre(indice);
    else
      plateauOk = false;
  };
  for (int j = 0; j < b; ++j) noter(b - j, lettresB[j], colonne - (j + 1) * dx, ligne - (j + 1) * dy);
  for (int j = 0; j < nbApres; ++j)
    noter(apres[j] + b, lettresA[j], colonne + (apres[j] - 1) * dx, ligne + (apres[j] - 1) * dy);
  for (int position = 1; position <= longueurMot && position <= TaillePlateau; ++position) {
    colPos[position] = colonne + (position - 1 - b) * dx;
    ligPos[position] = ligne + (position - 1 - b) * dy;
  }
  if (longueurMot > TaillePlateau) geometrieOk = false;
  if (journal) {
    lettresApres.assign(lettresA, static_cast<size_t>(nbApres));
    lettresAvant.assign(lettresB, static_cast<size_t>(b));
  }
}

void Balayage::combiner(int niveau, int debut) {
  for (int pd = debut; pd <= nbJetonsChevalet - nbJetons + niveau; ++pd) {
    if (pd > debut && tries[pd] == tries[pd - 1]) continue;
    choix[niveau] = pd;
    if (niveau == nbJetons)
      DevelopperJokers();
    else
      combiner(niveau + 1, pd + 1);
  }
}

void Balayage::definirJoker(uint8_t jeton, uint8_t code) {
  if (!partie.estJoker(jeton)) return;
  partie.LettresJokers[jeton] = code;
  const char lettre = code > CODE_JOKER ? partie.edition().caractere[code] : partie.caractereJeton(jeton);
  for (int s = 1; s <= TAILLE_CHEVALET; ++s)
    if (jetonSlot[s] == jeton) {
      const auto bit = static_cast<uint8_t>(1u << s);
      slotsDeLettre[static_cast<unsigned char>(lettreSlot[s])] &= static_cast<uint8_t>(~bit);
      lettreSlot[s] = lettre;
      slotsDeLettre[static_cast<unsigned char>(lettre)] |= bit;
    }
}

std::string Balayage::lisible(std::string_view codes) const { return partie.edition().lisible(codes); }

namespace {

// Letter code of the letter index `lettre`: the letters' codes follow the joker's.
uint8_t codeLettre(int lettre) { return static_cast<uint8_t>(CODE_JOKER + 1 + lettre); }

}  // namespace

void Balayage::DevelopperJokers() {
  nbJokers = 0;
  std::string ligneJournal;
  if (journal) ligneJournal = "    ";
  for (int i = 1; i <= nbJetons; ++i) {
    if (i <= 2 && tries[choix[i]] == ' ') {
      posJoker[nbJokers++] = choix[i];
      if (journal) ligneJournal += '*';
    }
    if (journal) ligneJournal += std::to_string(choix[i]) + ",";
  }
  if (journal) {
    journal->Journaliser(false, ligneJournal);
    journal->Journaliser(true, "");
  }

  // Key of the letters that stay the same through the expansions.
  CleMultiset fixe = clePlateau;
  bool cleOk = plateauOk && geometrieOk && longueurMot >= 2;
  for (int i = 1; i <= nbJetons; ++i) {
    if (nbJokers > 0 && choix[i] == posJoker[0]) continue;
    if (nbJokers > 1 && choix[i] == posJoker[1]) continue;
    // A rack or board character of either case has its letter's key; anything else has none.
    const int lettre = lettreDeCaractere(tries[choix[i]]);
    if (lettre >= 0)
      fixe += cleLettre(lettre);
    else
      cleOk = false;
  }
  auto chercher = [&](const CleMultiset& cle) {
    return cleOk ? index->chercher(cle) : TIndexAnagrammes::Classe{};
  };

  // Without a journal to write, a multiset that spells no word needs nothing more.
  auto tester = [&](const TIndexAnagrammes::Classe& classe) {
    if (journal || !classe.mots.empty()) TesterAnagrammes(classe);
  };
  if (nbJokers == 0) {
    tester(chercher(fixe));
  } else if (nbJokers == 1) {
    for (int l1 = 0; l1 < lettres.nombre; ++l1) {
      tries[posJoker[0]] = lettres.caractere[l1];
      const TIndexAnagrammes::Classe classe = chercher(fixe + cleLettre(l1));
      // The joker's letter matters only to the words of a class.
      if (!classe.mots.empty()) definirJoker(jokers[0], codeLettre(l1));
      tester(classe);
    }
  } else {
    // Both orders of two letters spell the same multiset: each pair is looked up once, and a first
    // letter that no class completes skips its whole row.
    memoJokers.resize(MAX_LETTRES_RECHERCHE * MAX_LETTRES_RECHERCHE);
    auto classes = [&](int l1, int l2) -> TIndexAnagrammes::Classe& {
      return memoJokers[static_cast<size_t>(l1 * MAX_LETTRES_RECHERCHE + l2)];
    };
    bool completable[MAX_LETTRES_RECHERCHE];
    for (int l1 = 0; l1 < lettres.nombre; ++l1) {
      tries[posJoker[0]] = lettres.caractere[l1];
      // The jokers' letters matter only to the words of a class.
      definirJoker(jokers[0], codeLettre(l1));
      const CleMultiset avecL1 = fixe + cleLettre(l1);
      completable[l1] = cleOk && index->peutCompleter(avecL1);
      if (!completable[l1] && !journal) continue;
      for (int l2 = 0; l2 < lettres.nombre; ++l2) {
        tries[posJoker[1]] = lettres.caractere[l2];
        if (l2 >= l1)
          classes(l1, l2) = completable[l1] ? chercher(avecL1 + cleLettre(l2)) : TIndexAnagrammes::Classe{};
        const TIndexAnagrammes::Classe vide{};
        const TIndexAnagrammes::Classe& classe =
            l2 >= l1 ? classes(l1, l2) : (completable[l2] ? classes(l2, l1) : vide);
        if (!classe.mots.empty()) definirJoker(jokers[1], codeLettre(l2));
        tester(classe);
      }
    }
  }
  for (int j = 0; j < nbJokers; ++j) {
    tries[posJoker[j]] = ' ';
    definirJoker(jokers[j], CODE_JOKER);
  }
}

}  // namespace korventil
