// Formatting: any model with any arguments gives a text, never a crash or undefined behaviour; the
// argument text is never read as a model; rounding and grouping are total.
#include <cstring>
#include <string>

#include "core/format.h"
#include "fuzz_outils.h"

using commun::fuzz::verifier;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  commun::fuzz::Entree entree(data, size);
  const uint8_t types = entree.octet();
  const auto reel = entree.valeur<double>();
  const auto entier = entree.valeur<int64_t>();
  const std::string texte = entree.texte();
  const std::string modele = entree.texte();

  (void)commun::arrondiPair(reel);
  (void)commun::reelFr(reel, types % 40 - 5);
  const std::string groupe = commun::entierMilliers(entier);
  std::string chiffres;
  for (char c : groupe)
    if (c != ' ') chiffres += c;
  verifier(chiffres == std::to_string(entier), "les milliers groupés gardent les chiffres");

  auto arg = [&](int k) -> commun::Arg {
    switch ((types >> (2 * k)) & 3) {
      case 0:
        return reel;
      case 1:
        return static_cast<long long>(entier);
      default:
        return std::string_view(texte);
    }
  };
  const bool virgule = (types & 0x80) != 0;
  (void)commun::formater(modele, {arg(0), arg(1), arg(2), arg(3)}, virgule);
  // Text given as an argument comes out as it is, whatever directives it holds.
  verifier(commun::formater("%s", {std::string_view(texte)}, virgule) == texte, "l'argument texte est copié");
  return 0;
}
