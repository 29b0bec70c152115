// Fuzz target of the records tables read from the key store: every series and level listed reads to
// a table, deletes under the name it was listed with, and is then listed no more; a table shown is
// listed and reads back as shown.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/registre.h"
#include "engine/records.h"
#include "fuzz/fuzz_outils.h"

using namespace corvlw;
using commun::fuzz::verifier;

namespace {

bool liste(const std::vector<std::string>& noms, const std::string& nom) {
  for (const std::string& n : noms)
    if (n == nom) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  commun::Registre reg =
      commun::Registre::depuisOctets(std::string_view(reinterpret_cast<const char*>(data), size));
  Records r(reg);
  for (const std::string& serie : r.series()) {
    verifier(!serie.empty(), "une série listée a un nom");
    for (const std::string& niveau : r.niveaux(serie)) {
      verifier(!niveau.empty(), "un niveau listé a un nom");
      (void)r.lire(serie, niveau);
      verifier(static_cast<bool>(r.effacerNiveau(serie, niveau)), "un niveau listé s'efface");
      verifier(!liste(r.niveaux(serie), niveau), "un niveau effacé n'est plus listé");
    }
    verifier(static_cast<bool>(r.effacerSerie(serie)), "une série listée s'efface");
    verifier(!liste(r.series(), serie), "une série effacée n'est plus listée");
  }
  // A table shown from names the input never held is listed under them and reads back as shown.
  const TableRecords montree = r.afficher("série", "004");
  verifier(liste(r.series(), "série") && liste(r.niveaux("série"), "004"), "une table montrée est listée");
  const TableRecords relue = r.lire("série", "004");
  for (size_t i = 0; i < montree.size(); ++i)
    verifier(montree[i].nom == relue[i].nom && montree[i].score == relue[i].score,
             "une table montrée se relit");
  return 0;
}
