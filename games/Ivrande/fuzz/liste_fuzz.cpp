// The packed word list: its first bytes give how many letters each length holds, the rest is the
// file. A refused file gives its reason and leaves no list; an accepted one holds letters only, packs
// back to a file that decodes to the same letters, and every word of it can be looked up.
#include <algorithm>
#include <string>

#include "engine/dictionnaire.h"
#include "fuzz/fuzz_outils.h"

using commun::fuzz::verifier;
using namespace ivrande;

namespace {

// Five letters a group, in base 26, low digit first, on three bytes.
std::string empaqueter(std::string_view lettres) {
  std::string octets;
  for (size_t g = 0; g < lettres.size(); g += 5) {
    uint32_t v = 0;
    for (size_t k = std::min(lettres.size(), g + 5); k-- > g;)
      v = v * 26 + static_cast<uint32_t>(lettres[k] - 'A');
    for (int i = 0; i < 3; ++i) octets += static_cast<char>((v >> (8 * i)) & 0xFF);
  }
  return octets;
}

std::string toutesLesLettres(const dictionnaire& d) {
  std::string t;
  for (int n = dictionnaire::LONGUEUR_MIN; n <= dictionnaire::LONGUEUR_MAX; ++n)
    for (int i = 0; i < d.nombreMots(n); ++i) t += d.mot(n, i);
  return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  commun::fuzz::Entree entree(data, size);
  std::array<int32_t, 16> table{};
  for (int n = dictionnaire::LONGUEUR_MIN; n <= dictionnaire::LONGUEUR_MAX; ++n)
    table[static_cast<size_t>(n)] = (entree.octet() % 16) * n;
  const std::string_view octets = entree.reste();

  dictionnaire liste(table);
  const commun::Resultat lu = liste.decoder(octets);
  if (!lu) {
    verifier(!lu.erreur().empty(), "un refus donne sa raison");
    verifier(!liste.charge() && !liste.mot_existe("EE"), "une liste refusée ne répond à rien");
    return 0;
  }
  const std::string lettres = toutesLesLettres(liste);
  verifier(lettres.size() == liste.totalLettres(), "la liste a le nombre de lettres de la table");
  verifier(lettres.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos,
           "la liste ne tient que des lettres");
  for (int n = dictionnaire::LONGUEUR_MIN; n <= dictionnaire::LONGUEUR_MAX; ++n)
    for (int i = 0; i < liste.nombreMots(n); ++i) (void)liste.mot_existe(liste.mot(n, i));
  dictionnaire relue(table);
  verifier(relue.decoder(empaqueter(lettres)).ok() && toutesLesLettres(relue) == lettres,
           "la liste réempaquetée se relit à l'identique");
  return 0;
}
