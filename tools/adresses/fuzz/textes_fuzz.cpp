// Fuzz target of the address finder: any bytes, read as a C++ source, as a text and as the allowed list.
// Every address found stands whole on the line it is given with; an accepted list holds a file and an
// address on each entry.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "adresses.h"
#include "fuzz/fuzz_outils.h"

namespace {

std::string_view ligne(std::string_view texte, int numero) {
  for (int i = 1; i < numero; ++i) {
    const size_t saut = texte.find('\n');
    if (saut == std::string_view::npos) return {};
    texte.remove_prefix(saut + 1);
  }
  return texte.substr(0, texte.find('\n'));
}

void verifierTrouvees(std::string_view texte, const std::vector<adresses::Trouvaille>& trouvees) {
  for (const auto& t : trouvees) {
    commun::fuzz::verifier(!t.adresse.empty(), "une adresse trouvée n'est jamais vide");
    commun::fuzz::verifier(t.ligne >= 1, "les lignes sont comptées à partir de 1");
    commun::fuzz::verifier(ligne(texte, t.ligne).find(t.adresse) != std::string_view::npos,
                           "une adresse trouvée se lit telle quelle sur sa ligne");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view texte(reinterpret_cast<const char*>(data), size);
  verifierTrouvees(texte, adresses::trouverDansSource(texte, "f.cpp"));
  verifierTrouvees(texte, adresses::trouverDansTexte(texte, "f.html"));
  if (const auto liste = adresses::lireAutorisations(texte))
    for (const auto& a : *liste) {
      commun::fuzz::verifier(!a.fichier.empty() && !a.adresse.empty(),
                             "chaque entrée a un fichier et une adresse");
      commun::fuzz::verifier(a.fichier.find_first_of(" \t") == std::string::npos,
                             "un nom de fichier sans blanc");
    }
  else
    commun::fuzz::verifier(!liste.erreur().empty(), "un refus dit pourquoi");
  return 0;
}
