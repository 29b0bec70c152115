// Statistics counters: reading, adding a problem, writing, and the window's texts.
#include "engine/statistiques.h"

#include <algorithm>
#include <cstring>

#include "core/format.h"

namespace tallivan {

// Keeps the counters in one array whose positions follow this table of keys, moves them to and
// from the ini section, adds a solved problem to them and turns them into label texts. The same
// names serve as lookup keys, as entries of the file and, behind the prefix "Label", as label
// names, so renaming one changes all three uses. The usual path is `lire`, then `ajouter`, then
// `ecrire`; `textesStatistiques` only reads.
const std::array<const char*, NB_STATISTIQUES> CLES_STATISTIQUES = {
    "RecherchesM",    "RecherchesH",   "TrouvesM",      "TrouvesH",        "ApprochesM", "ApprochesH",
    "Proposes",       "TiresAuSort",   "SolutionsM",    "SolutionsMH",     "SolutionsH", "PossibilitesM",
    "PossibilitesMH", "PossibilitesH", "Temps1ereSolM", "TempsToutesSolM", "TempsH"};
const char* const SECTION_STATISTIQUES = "Statistiques";

namespace {

// Linear search by spelling. A name absent from the table yields 0, the slot of RecherchesM, so
// callers must use the exact keys.
size_t indiceCle(const char* cle) {
  for (size_t i = 0; i < CLES_STATISTIQUES.size(); ++i)
    if (std::strcmp(CLES_STATISTIQUES[i], cle) == 0) return i;
  return 0;
}

}  // namespace

int64_t Statistiques::valeur(const char* cle) const { return valeurs[indiceCle(cle)]; }

Statistiques Statistiques::lire(const commun::FichierIni& ini) {
  Statistiques s;
  for (size_t i = 0; i < CLES_STATISTIQUES.size(); ++i)
    s.valeurs[i] = ini.lireEntier(SECTION_STATISTIQUES, CLES_STATISTIQUES[i], 0);
  return s;
}

// Totals are 64-bit in memory and are clamped before the narrowing to int: 3000000000 is written
// as 2147483647 instead of wrapping.
void Statistiques::ecrire(commun::FichierIni& ini) const {
  for (size_t i = 0; i < CLES_STATISTIQUES.size(); ++i)
    ini.ecrireEntier(SECTION_STATISTIQUES, CLES_STATISTIQUES[i],
                     static_cast<int>(std::clamp<int64_t>(valeurs[i], INT32_MIN, INT32_MAX)));
}

// Not idempotent: each call counts one more problem, so the caller must call it once per problem.
// Exactly one of TrouvesM and ApprochesM grows each time, which keeps their sum in step with
// RecherchesM; the H pair follows RecherchesH in the same way.
void Statistiques::ajouter(const etat_recherche& etat, int type_tirage) {
  const bool h = etat.joueurACalcule();
  auto plus = [&](const char* cle, int64_t v) { valeurs[indiceCle(cle)] += v; };
  plus("RecherchesM", 1);
  plus("RecherchesH", h ? 1 : 0);
  plus("TrouvesM", etat.meilleur == etat.cible ? 1 : 0);
  plus("TrouvesH", h && etat.resultat_joueur == etat.cible ? 1 : 0);
  plus("ApprochesM", etat.meilleur != etat.cible ? 1 : 0);
  plus("ApprochesH", h && etat.resultat_joueur != etat.cible ? 1 : 0);
  plus("Proposes", type_tirage == TYPE_PROPOSE ? 1 : 0);
  plus("TiresAuSort", type_tirage == TYPE_TIRE_AU_SORT ? 1 : 0);
  plus("SolutionsM", etat.nb_solutions[0]);
  // The search's own count goes into SolutionsMH only when the player calculated, so that
  // SolutionsH and SolutionsMH cover the same problems and can be compared. The Possibilites
  // counters below follow the same rule.
  if (h) {
    plus("SolutionsMH", etat.nb_solutions[0]);
    plus("SolutionsH", rang_calcul_joueur(etat) + 1);
  }
  plus("PossibilitesM", etat.nb_calculs);
  if (h) {
    plus("PossibilitesMH", etat.nb_calculs);
    plus("PossibilitesH", etat.nb_meilleurs + 1);
  }
  plus("Temps1ereSolM", etat.temps_premiere_solution);
  plus("TempsToutesSolM", etat.temps_total);
  plus("TempsH", etat.temps_joueur);
}

std::vector<std::pair<std::string, std::string>> textesStatistiques(const Statistiques& stats) {
  std::vector<std::pair<std::string, std::string>> t;
  auto v = [&](const char* cle) { return stats.valeur(cle); };
  for (const char* cle : CLES_STATISTIQUES) {
    const std::string nom = cle;
    // These four are shown in pairs as "a/b" under two labels, added after the loop.
    if (nom == "SolutionsH" || nom == "SolutionsMH" || nom == "PossibilitesH" || nom == "PossibilitesMH")
      continue;
    t.emplace_back("Label" + nom, std::to_string(v(cle)));
  }
  t.emplace_back("LabelSolutionsH", commun::formater("%d/%d", {v("SolutionsH"), v("SolutionsMH")}));
  t.emplace_back("LabelPossibilitesH", commun::formater("%d/%d", {v("PossibilitesH"), v("PossibilitesMH")}));
  // The divisor must not be zero; the tests on `rm`, `rh` and the two MH counters below ensure it.
  // 1 out of 4 gives 25.
  auto pourcent = [](int64_t a, int64_t b) {
    return static_cast<double>(a) * 100.0 / static_cast<double>(b);
  };
  const int64_t rm = v("RecherchesM");
  // Without any search the percentages and averages have no meaning, so their labels are left out
  // of the list instead of being given a text.
  if (rm != 0) {
    t.emplace_back("LabelPourcentsTAM", commun::formater("%.0f/%.0f", {pourcent(v("TrouvesM"), rm),
                                                                       pourcent(v("ApprochesM"), rm)}));
    t.emplace_back("LabelPourcentsPTM", commun::formater("%.0f/%.0f", {pourcent(v("Proposes"), rm),
                                                                       pourcent(v("TiresAuSort"), rm)}));
    // Integer division: the averages are cut down to a whole number, 7 over 2 giving 3.
    t.emplace_back("LabelTpsMoyen1ereSolM", std::to_string(v("Temps1ereSolM") / rm));
    t.emplace_back("LabelTpsTotalSolM", std::to_string(v("TempsToutesSolM") / rm));
    if (v("SolutionsMH") != 0 && v("PossibilitesMH") != 0)
      t.emplace_back("LabelPourcentsSPH",
                     commun::formater("%.2f/%.2f", {pourcent(v("SolutionsH"), v("SolutionsMH")),
                                                    pourcent(v("PossibilitesH"), v("PossibilitesMH"))}));
  }
  const int64_t rh = v("RecherchesH");
  if (rh != 0) {
    t.emplace_back("LabelPourcentsTAH", commun::formater("%.0f/%.0f", {pourcent(v("TrouvesH"), rh),
                                                                       pourcent(v("ApprochesH"), rh)}));
    t.emplace_back("LabelTpsMoyen1ereSolH", std::to_string(v("TempsH") / rh));
  }
  return t;
}

}  // namespace tallivan
