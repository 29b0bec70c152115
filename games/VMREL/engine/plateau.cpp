/*
 * Builds the fixed table of 100 square types once, lays it out on a board, works out moves and
 * landing amounts there, and writes or reads the board as one line. Squares hold pointers into
 * that shared table, so copying a board copies no type. GenererPlateau zeroes the dice, and
 * ValeurEvenementCase and MontantCase read them from the board, so d1 and d2 must be set before an
 * amount is asked for. The writer and the reader go together: an owner or pot the one leaves out
 * is refused by the other when spelled as zero.
 */
#include "engine/plateau.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace vmrel {

namespace {

// The two lists run in parallel: evenements[k] is the event of noms[k], or -1 for none, so both
// must have the same length.
struct Famille {
  GenreCase genre;
  std::vector<std::string> noms;
  std::vector<int> evenements;
};

std::vector<std::string> repeter(const char* nom, int n) { return std::vector<std::string>(n, nom); }

std::vector<std::string> chiffres(const std::string& prefixe) {
  std::vector<std::string> noms;
  for (int c = 0; c < 10; ++c) noms.push_back(prefixe + std::to_string(c));
  return noms;
}

// Both ends of a range are included: {10, 15}, {0, 9}, {16, 17} gives 6 + 10 + 2 = 18 numbers, in
// that order.
std::vector<int> suite(std::initializer_list<std::pair<int, int>> plages) {
  std::vector<int> v;
  for (auto [debut, fin] : plages)
    for (int e = debut; e <= fin; ++e) v.push_back(e);
  return v;
}

template <class T>
std::vector<T> concat(std::initializer_list<std::vector<T>> morceaux) {
  std::vector<T> v;
  for (const auto& m : morceaux) v.insert(v.end(), m.begin(), m.end());
  return v;
}

// The order of the families and of their names fixes the ids, which saved lines and
// DiviseurCagnotte rely on. Relance takes 1 to 5, Bis repetita 6 to 10, Choix de direction 11 to
// 20, Chute 21 to 38, Lancer 39 to 56, Cagnotte 57 to 74 and Fortune 75 to 100.
std::array<TypeCase, NB_CASES> construireTypes() {
  const std::vector<Famille> familles = {
      {GenreCase::Relance, repeter("Relance", 5), std::vector<int>(5, -1)},
      {GenreCase::BisRepetita, repeter("Bis repetita", 5), std::vector<int>(5, -1)},
      {GenreCase::ChoixDeplacement, repeter("Choix de direction", 10), std::vector<int>(10, -1)},
      {GenreCase::Chute,
       concat<std::string>(
           {{"Somme", "Ecart", "Produit", "Max divise Min", "Nombre de dés Ppairs", "Nombre de dés Impairs"},
            chiffres("Nombre de "),
            {"MaxMin", "MinMax"}}),
       suite({{10, 15}, {0, 9}, {16, 17}})},
      {GenreCase::Lancer,
       concat<std::string>(
           {{"Somme = 9", "Ecart = 0", "Produit = 18", "Max = 2 Min", "Tous Pairs", "Tous Impairs"},
            chiffres("Contient "),
            {"Maxmin premier", "Minmax premier"}}),
       suite({{18, 23}, {0, 9}, {24, 25}})},
      {GenreCase::Cagnotte,
       concat<std::string>({{"Cagnotte des sommes", "Cagnotte des écarts", "Cagnotte des produits",
                             "Cagnotte des max div min", "Cagnotte des pairs", "Cagnotte des impairs"},
                            chiffres("Cagnotte des "),
                            {"Cagnotte des maxmin", "Cagnotte des minmax"}}),
       suite({{10, 15}, {0, 9}, {16, 17}})},
      {GenreCase::Fortune,
       concat<std::string>(
           {{"Fortune des sommes", "Fortune des écarts", "Fortune des produits", "Fortune des max div min",
             "Fortune des pairs", "Fortune des impairs"},
            chiffres("Fortune des "),
            {"Fortune des maxmin", "Fortune des minmax", "Fortune des sommes = 9", "Fortune des écarts = 0",
             "Fortune des produits = 18", "Fortune des max = 2 min", "Fortune des tous pairs",
             "Fortune des tous impairs", "Fortune des maxmin premiers", "Fortune des minmax premiers"}}),
       suite({{10, 15}, {0, 9}, {16, 25}})},
  };
  std::array<TypeCase, NB_CASES> table{};
  int i = 0;
  for (const Famille& f : familles) {
    // i runs on across families while k restarts. The index into the table is not checked, so the
    // names must add up to NB_CASES: 5 + 5 + 10 + 18 + 18 + 18 + 26 = 100.
    for (size_t k = 0; k < f.noms.size(); ++k, ++i) {
      TypeCase& t = table[i];
      t.id = i + 1;
      t.nom = f.noms[k];
      // The kind sits above the low eight bits, which stay 0 here.
      t.motType = static_cast<int32_t>(f.genre) << 8;
      t.evenement = f.evenements[k];
      if (t.evenement >= 0) {
        // A type with an event takes its price and image from that event; the others keep the
        // zero-initialised price and get an image by kind.
        const TypeCase& e = Evenements()[t.evenement];
        t.prixUnites = e.prixUnites;
        t.prixCentimes = e.prixCentimes;
        t.image = e.image;
      } else {
        t.image = f.genre == GenreCase::Relance ? 40 : f.genre == GenreCase::BisRepetita ? 41 : 42;
      }
    }
  }
  return table;
}

// Strict unsigned decimal: no sign, no leading zero, so that a read line writes back unchanged.
bool lireEntier(std::string_view& s, uint64_t maximum, uint64_t& valeur) {
  size_t n = 0;
  while (n < s.size() && s[n] >= '0' && s[n] <= '9') ++n;
  // Ten digits are enough for UNITES_MAX and cannot overflow 64 bits. Every refusal leaves both
  // the text and valeur untouched.
  if (n == 0 || n > 10 || (n > 1 && s[0] == '0')) return false;
  uint64_t v = 0;
  for (size_t i = 0; i < n; ++i) v = v * 10 + static_cast<uint64_t>(s[i] - '0');
  if (v > maximum) return false;
  valeur = v;
  s.remove_prefix(n);
  return true;
}

// Consumes the text only on a match, so the caller can also use it to try an optional mark such as
// "/" or "+".
bool lireLitteral(std::string_view& s, std::string_view attendu) {
  if (!s.starts_with(attendu)) return false;
  s.remove_prefix(attendu.size());
  return true;
}

}  // namespace

// Built on the first call and kept until the program ends, so the pointers held by squares stay
// valid.
const std::array<TypeCase, NB_CASES>& TypesCases() {
  static const std::array<TypeCase, NB_CASES> table = construireTypes();
  return table;
}

const TypeCase* typeCaseParId(int id) { return id >= 1 && id <= NB_CASES ? &TypesCases()[id - 1] : nullptr; }

std::string_view nomGenre(GenreCase genre) {
  static constexpr std::string_view NOMS[] = {"N/D",     "Chute",       "Lancer",  "Cagnotte",
                                              "Relance", "BisRepetita", "Fortune", "Choix Dépl."};
  const int g = static_cast<int>(genre);
  return g >= 0 && g < 8 ? NOMS[g] : std::string_view{};
}

// These ids follow from the order in construireTypes: 56 types come before the Cagnotte family, so
// a type inserted earlier would shift every case here. Ids 61 to 72 count even dice, odd dice or
// one digit, which two dice can show at most twice.
int DiviseurCagnotte(int idType) {
  switch (idType) {
    case 57:
      return 18;
    case 58:
      return 9;
    case 59:
      return 81;
    case 60:
      return 9;
    case 73:
    case 74:
      return 100;
    default:
      return idType >= 61 && idType <= 72 ? 2 : 1;
  }
}

PlateauJeu::PlateauJeu() {
  // ordre and place are inverses of each other and must be changed together; here each player sits
  // at his own index.
  for (int i = 0; i < NB_JOUEURS; ++i) ordre[i] = place[i] = i;
  for (int c = 0; c < COTE; ++c)
    for (int l = 0; l < COTE; ++l) {
      // A square carries its own coordinates. Neither a new layout nor a read line sets them
      // again, so this is where they come from.
      cases[c][l].colonne = c;
      cases[c][l].ligne = l;
    }
}

std::pair<int, int> OrigineSuivante(int colonne, int ligne) {
  // From (9, 2), n is 30 and the result is (0, 3); from (9, 9), n wraps to 0 and the result is (0,
  // 0).
  const int n = (ligne * COTE + colonne + 1) % NB_CASES;
  return {n % COTE, n / COTE};
}

void GenererPlateau(PlateauJeu& plateau, int colonne, int ligne, int direction) {
  plateau.d1 = plateau.d2 = 0;
  for (auto& col : plateau.cases)
    for (Case& c : col) {
      c.type = nullptr;
      c.proprietaire = 0;
      c.cagnotte = {};
    }
  // Out-of-range arguments cannot come from the new game's draws; fold them in rather than fail.
  int x = ((colonne % COTE) + COTE) % COTE, y = ((ligne % COTE) + COTE) % COTE;
  const int derniere = ((direction % 8) + 8) % 8;
  int i = 0;
  plateau.at(x, y).type = &TypesCases()[0];
  // d is the step being tried and depart the last one that succeeded, so the walk keeps its
  // direction while it can. Coming back to depart means all eight steps have failed.
  int d = derniere, depart = derniere;
  while (i < NB_CASES - 1) {
    const int qx = x + SautCavalier[d].first, qy = y + SautCavalier[d].second;
    if (qx >= 0 && qx < COTE && qy >= 0 && qy < COTE && plateau.at(qx, qy).type == nullptr) {
      x = qx;
      y = qy;
      depart = d;
      plateau.at(x, y).type = &TypesCases()[++i];
      continue;
    }
    d = (d + 1) % 8;
    if (d == depart) {
      // Stuck: the origin moves on in reading order and the eight steps are tried again.
      std::tie(x, y) = OrigineSuivante(x, y);
    }
  }
}

int ValeurEvenementCase(const PlateauJeu& plateau, const TypeCase& type) {
  return type.evenement < 0 ? 0 : ValeurEvenement(type.evenement, plateau.d1, plateau.d2);
}

int codeDeplacement(int directionPremier, int directionSecond) {
  if (directionPremier < 0 || directionPremier > 3 || directionSecond < 0 || directionSecond > 3) return -1;
  // Equal parity means the same axis: 0 and 2 are vertical, 1 and 3 horizontal.
  if (directionPremier % 2 == directionSecond % 2) return -1;
  // On different axes the difference modulo 4 is 1 or 3, which becomes 0 or 1. First up (0) and
  // second left (3) gives code 0; first right (1) and second down (2) gives 2 + 1 = 3.
  return 2 * directionPremier + ((directionPremier - directionSecond + 4) % 4 - 1) / 2;
}

std::pair<int, int> CaseCible(int colonne, int ligne, int code, int d1, int d2) {
  if (code < 0 || code >= NB_CODES_DEPLACEMENT) return {colonne, ligne};
  const auto& v = VecteurDirection[code];
  // Each axis is moved by one die only, so with dice of 0 to 9 and a start on the board, adding
  // COTE once is enough to avoid a negative remainder. Code 0 from (2, 1) with dice 3 and 6 gives
  // column 2 - 6 + 10 = 6 and row 1 - 3 + 10 = 8.
  return {(colonne + v[0] * d1 + v[1] * d2 + COTE) % COTE, (ligne + v[2] * d1 + v[3] * d2 + COTE) % COTE};
}

MontantAtterrissage MontantCase(const PlateauJeu& plateau, const Case& caseJeu) {
  MontantAtterrissage m;
  if (!caseJeu.type) return m;
  const GenreCase g = caseJeu.genre();
  if (g != GenreCase::Chute && g != GenreCase::Fortune && g != GenreCase::Cagnotte) return m;
  m.quantite = ValeurEvenementCase(plateau, *caseJeu.type);
  m.valeur = g == GenreCase::Cagnotte ? caseJeu.cagnotte : caseJeu.type->prix();
  if (g == GenreCase::Cagnotte) m.diviseur = DiviseurCagnotte(caseJeu.type->id);
  m.total = m.valeur;
  // Multiplying and dividing in one step truncates once only. A pot of 90,00 with quantity 6 and
  // divisor 18 gives 30,00. The pot itself is not reduced here.
  MultiplierDiviserMontant(m.total, m.quantite, m.diviseur);
  return m;
}

std::optional<std::string> descriptionCase(const Case& caseJeu) {
  if (!caseJeu.type) return std::nullopt;
  switch (caseJeu.genre()) {
    case GenreCase::Relance:
    case GenreCase::BisRepetita:
    case GenreCase::ChoixDeplacement:
      return caseJeu.type->nom;
    default:
      break;
  }
  const score& s = caseJeu.genre() == GenreCase::Cagnotte ? caseJeu.cagnotte : caseJeu.type->prix();
  return caseJeu.type->nom + " (" + texteMontantCourt(s) + ")";
}

std::string PlateauJeu::texte() const {
  std::string t = "des " + std::to_string(d1) + "," + std::to_string(d2) + " ordre ";
  for (int i = 0; i < NB_JOUEURS; ++i) t += (i ? "," : "") + std::to_string(ordre[i]);
  t += " cases";
  for (int l = 0; l < COTE; ++l)
    for (int c = 0; c < COTE; ++c) {
      const Case& k = cases[c][l];
      // A square without type is written as 0. A square of type 57 owned by the second player with
      // 12,05 in its pot reads " 57/2+12,05".
      t += " " + std::to_string(k.type ? k.type->id : 0);
      if (k.proprietaire) t += "/" + std::to_string(k.proprietaire);
      if (!estNul(k.cagnotte)) t += "+" + texteMontantCourt(k.cagnotte);
    }
  return t;
}

commun::Resultat PlateauJeu::chargerTexte(std::string_view s) {
  const auto refus = [] { return commun::Resultat::Echec("Position de plateau illisible."); };
  // Everything is read into a fresh board, which replaces this one only after the last check, so
  // no refusal leaves a half-read state.
  PlateauJeu p;
  uint64_t v = 0;
  if (!lireLitteral(s, "des ") || !lireEntier(s, 9, v)) return refus();
  p.d1 = static_cast<int>(v);
  if (!lireLitteral(s, ",") || !lireEntier(s, 9, v)) return refus();
  p.d2 = static_cast<int>(v);
  if (!lireLitteral(s, " ordre ")) return refus();
  std::array<bool, NB_JOUEURS> vus{};
  for (int i = 0; i < NB_JOUEURS; ++i) {
    // Refusing a player seen twice makes the six entries a permutation, so place is filled
    // completely.
    if ((i && !lireLitteral(s, ",")) || !lireEntier(s, NB_JOUEURS - 1, v) || vus[v]) return refus();
    vus[v] = true;
    p.ordre[i] = static_cast<int>(v);
    p.place[v] = i;
  }
  if (!lireLitteral(s, " cases")) return refus();
  std::array<bool, NB_CASES + 1> typesVus{};
  for (int l = 0; l < COTE; ++l)
    for (int c = 0; c < COTE; ++c) {
      Case& k = p.cases[c][l];
      if (!lireLitteral(s, " ") || !lireEntier(s, NB_CASES, v)) return refus();
      if (v != 0) {
        // A type may lie on one square only, while 0 may repeat.
        if (typesVus[v]) return refus();
        typesVus[v] = true;
        k.type = typeCaseParId(static_cast<int>(v));
      }
      if (lireLitteral(s, "/")) {
        // Owner 0 is refused because texte() writes nothing for it.
        if (!lireEntier(s, NB_JOUEURS, v) || v == 0) return refus();
        k.proprietaire = static_cast<int>(v);
      }
      if (lireLitteral(s, "+")) {
        uint64_t unites = 0;
        if (!lireEntier(s, UNITES_MAX, unites) || !lireLitteral(s, ",")) return refus();
        // The cents are always two digits, such as "05", which lireEntier would refuse for its
        // leading zero.
        if (s.size() < 2 || s[0] < '0' || s[0] > '9' || s[1] < '0' || s[1] > '9') return refus();
        const uint32_t centimes = static_cast<uint32_t>((s[0] - '0') * 10 + (s[1] - '0'));
        s.remove_prefix(2);
        k.cagnotte = montant(static_cast<uint32_t>(unites), centimes);
        if (estNul(k.cagnotte)) return refus();  // an empty pot is written as nothing
      }
    }
  // Text left over after the last square is refused too.
  if (!s.empty()) return refus();
  *this = p;
  return {};
}

}  // namespace vmrel
