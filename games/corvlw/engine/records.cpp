// Top-10 tables in the key store.
#include "engine/records.h"

#include <algorithm>

#include "core/format.h"
#include "engine/registre_corvale.h"

namespace corvlw {

// Keeps ten-place record tables under keys nested by series, table and place. Level tables and
// whole-game tables share the same code, and the table key alone decides the name, width and empty
// default of the tie-break. Entering a record reads the table into memory, finds the place, shifts
// the lower ones and writes all ten back.
std::string cleNiveau(int numero) { return commun::formater("%03d", {numero}); }

bool estTablePartie(const std::string& cle) { return cle == CLE_PARTIE; }

PlaceRecord placeVide(const std::string& cle) {
  PlaceRecord p;
  // The tie-break of an empty place is the largest number its stored width holds, so even a score
  // of 0 can enter: at level 12, the scores are equal and 999 > 12.
  p.departage = estTablePartie(cle) ? 999 : 9999;
  return p;
}

namespace {

const char* nomDepartage(const std::string& cle) { return estTablePartie(cle) ? "Niveau" : "Delai"; }

std::string clePlace(const std::string& serie, const std::string& cle, int place) {
  // Places count from 0, so the best record lies under "0" and the tenth under "9".
  return sousCle(sousCle(sousCle(CLE_RECORDS, serie), cle), std::to_string(place));
}

}  // namespace

TableRecords Records::lire(const std::string& serie, const std::string& cle) const {
  TableRecords t;
  t.fill(placeVide(cle));
  if (serie.empty() || cle.empty()) return t;
  for (int i = 0; i < NB_PLACES; ++i) {
    const std::string k = clePlace(serie, cle, i);
    // A missing place keeps the empty values filled in above, so the table has ten entries even
    // when few are stored.
    if (!registre_.cleExiste(k)) continue;
    PlaceRecord& p = t[static_cast<size_t>(i)];
    p.nom = registre_.lireChaine(k, "Nom").value_or("");
    p.score = entierDuTexte(registre_.lireChaine(k, "Score")).value_or(0);
    // An unreadable tie-break falls back to the empty default rather than 0, which would win ties
    // on score.
    p.departage = entierDuTexte(registre_.lireChaine(k, nomDepartage(cle))).value_or(p.departage);
    p.date = dateDesOctets(registre_.lireBinaire(k, "Date")).value_or(0);
  }
  return t;
}

TableRecords Records::afficher(const std::string& serie, const std::string& cle) {
  if (!serie.empty() && !cle.empty())
    for (int i = 0; i < NB_PLACES; ++i) (void)registre_.creerCle(clePlace(serie, cle, i));
  return lire(serie, cle);
}

commun::Resultat Records::ecrire(const std::string& serie, const std::string& cle,
                                 const TableRecords& table) {
  if (serie.empty() || cle.empty()) return commun::Resultat::Echec(ERREUR_RECORDS_NIVEAU);
  const bool partie = estTablePartie(cle);
  for (int i = 0; i < NB_PLACES; ++i) {
    const PlaceRecord& p = table[static_cast<size_t>(i)];
    const std::string k = clePlace(serie, cle, i);
    // Zero-padded text: a period of 85 is stored as "0085", a level 7 as "007".
    const std::string departage = commun::formater(partie ? "%03d" : "%04d", {p.departage});
    if (!registre_.creerCle(k) || !registre_.ecrireChaine(k, "Nom", p.nom) ||
        !registre_.ecrireChaine(k, "Score", commun::formater("%06d", {p.score})) ||
        !registre_.ecrireChaine(k, nomDepartage(cle), departage) ||
        !registre_.ecrireBinaire(k, "Date", octetsDate(p.date)))
      return commun::Resultat::Echec(ERREUR_RECORDS_NIVEAU);
  }
  return {};
}

int Records::position(const TableRecords& table, int32_t score, int32_t departage) {
  for (int f = 0; f < NB_PLACES; ++f) {
    const PlaceRecord& p = table[static_cast<size_t>(f)];
    // Relies on the table being sorted, best first. With scores 900, 500 (period 100) and 300, a
    // candidate of 500 at period 90 gets place 1 since 100 > 90; at period 100 it passes that tie
    // and gets place 2.
    if (p.score < score || (p.score == score && p.departage > departage)) return f;
  }
  return -1;
}

void Records::inserer(TableRecords& table, int place, const PlaceRecord& candidat) {
  if (place < 0 || place >= NB_PLACES) return;
  // Runs from the bottom up so that each place is copied before it is overwritten. For place 8,
  // only the ninth entry moves, onto the tenth.
  for (int i = NB_PLACES - 1; i > place; --i)
    table[static_cast<size_t>(i)] = table[static_cast<size_t>(i - 1)];
  table[static_cast<size_t>(place)] = candidat;
}

commun::ResultatDe<int> Records::enregistrer(const std::string& serie, const std::string& cle,
                                             const PlaceRecord& candidat, Reinitialisation suppression) {
  commun::Resultat r;
  switch (suppression) {
    case Reinitialisation::Niveau:
      // This clears the table named by cle, which is the whole-game table when cle is "Partie".
      r = effacerNiveau(serie, cle);
      break;
    case Reinitialisation::Serie:
      r = effacerSerie(serie);
      break;
    case Reinitialisation::Tout:
      r = effacerTous();
      break;
    default:
      break;
  }
  int place = -1;
  // A failed deletion skips the insertion. An empty series or key is no failure here: the result
  // is -1.
  if (r && !serie.empty() && !cle.empty()) {
    TableRecords table = lire(serie, cle);
    place = position(table, candidat.score, candidat.departage);
    // A candidate that does not enter leaves the stored table unwritten.
    if (place >= 0) {
      inserer(table, place, candidat);
      r = ecrire(serie, cle, table);
    }
  }
  if (!r) return commun::Resultat::Echec(ERREUR_RECORDS_NIVEAU);
  return place;
}

commun::Resultat Records::effacerNiveau(const std::string& serie, const std::string& cle) {
  // Empty names and missing keys count as nothing to delete and succeed, whereas ecrire reports an
  // empty name as a failure.
  if (serie.empty() || cle.empty()) return {};
  const std::string k = sousCle(sousCle(CLE_RECORDS, serie), cle);
  if (!registre_.cleExiste(k)) return {};
  return registre_.supprimerCle(k);
}

commun::Resultat Records::effacerSerie(const std::string& serie) {
  if (serie.empty()) return {};
  const std::string k = sousCle(CLE_RECORDS, serie);
  if (!registre_.cleExiste(k)) return {};
  return registre_.supprimerCle(k);
}

commun::Resultat Records::effacerTous() {
  if (!registre_.cleExiste(CLE_RECORDS)) return {};
  return registre_.supprimerCle(CLE_RECORDS);
}

std::vector<std::string> Records::series() const {
  std::vector<std::string> r;
  for (const std::string& s : registre_.sousCles(CLE_RECORDS))
    if (auto nom = nomAtteignable(registre_, CLE_RECORDS, s)) r.push_back(std::move(*nom));
  std::sort(r.begin(), r.end());
  return r;
}

std::vector<std::string> Records::niveaux(const std::string& serie) const {
  std::vector<std::string> r;
  const std::string cleSerie = sousCle(CLE_RECORDS, serie);
  for (const std::string& s : registre_.sousCles(cleSerie)) {
    auto nom = nomAtteignable(registre_, cleSerie, s);
    // The whole-game table sits beside the level tables under the series key, so it is filtered
    // out here.
    if (nom && !estTablePartie(*nom)) r.push_back(std::move(*nom));
  }
  // Text order matches level order because the keys are padded to three digits: "009" sorts before
  // "010".
  std::sort(r.begin(), r.end());
  return r;
}

}  // namespace corvlw
