// Fuzz target of the ".cvn" level reader: never crashes; a refused file leaves the level as it was;
// an accepted one whose beasts are listed in slot order, as the writer lists them, writes back its
// own bytes (the cell-to-slot links aside, which the reader rebuilds from the beasts); whatever is
// written reads back to the same bytes. Read into a level in play, a file gives what it gives in a
// fresh level.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/fichier_niveau.h"
#include "fuzz/fuzz_outils.h"
#include "fuzz/reprise_neuve.h"

using namespace corvlw;

namespace {

bool dansUnLien(size_t position, int nbBetes) {
  const size_t debut = positionCase(nbBetes, 0, 0);
  const size_t fin = debut + TAILLE_CASE * LARGEUR * HAUTEUR;
  return position >= debut && position < fin && (position - debut) % TAILLE_CASE >= 2;
}

int32_t entierA(std::string_view o, size_t position) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(o[position + static_cast<size_t>(i)]);
  return static_cast<int32_t>(v);
}

bool dansLOrdreDesEmplacements(std::string_view o, int nbBetes) {
  for (int k = 1; k < nbBetes; ++k)
    if (entierA(o, TAILLE_ENTETE + TAILLE_BETE * static_cast<size_t>(k - 1)) >=
        entierA(o, TAILLE_ENTETE + TAILLE_BETE * static_cast<size_t>(k)))
      return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  const std::string ecart = corvlw::fuzz::ecartLectureNiveau(std::string(octets));
  commun::fuzz::verifier(ecart.empty(), ecart.c_str());
  niveau n;
  allouer_betes(n, 3);
  n.numero = 12;
  n.score_total = 777;
  const std::string avant = ecrire_niveau(n);
  if (!lire_niveau(n, octets)) {
    if (ecrire_niveau(n) != avant || n.score_total != 777) std::abort();
    return 0;
  }
  if (n.score_total != 777) std::abort();
  const std::string ecrit = ecrire_niveau(n);
  if (ecrit.size() > size) std::abort();
  if (dansLOrdreDesEmplacements(octets, n.nb_betes))
    for (size_t i = 0; i < ecrit.size(); ++i)
      if (ecrit[i] != octets[i] && !dansUnLien(i, n.nb_betes)) std::abort();
  niveau relu;
  if (!lire_niveau(relu, ecrit) || ecrire_niveau(relu) != ecrit) std::abort();
  return 0;
}
