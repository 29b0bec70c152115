// Text conversions: every byte string survives cp1252 -> UTF-8 -> cp1252; text that cp1252 can hold
// survives the other way; case folding and comparison stay consistent.
#include <string>

#include "core/texte.h"
#include "fuzz_outils.h"

using commun::fuzz::verifier;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);

  const std::string utf8 = commun::cp1252VersUtf8(octets);
  verifier(commun::utf8VersCp1252(utf8) == octets, "tout octet cp1252 fait l'aller-retour");
  verifier(commun::representableCp1252(utf8), "le texte venu de cp1252 y retourne");

  // The input as UTF-8 (possibly malformed).
  const std::u32string points = commun::decoderUtf8(octets);
  const std::string propre = commun::encoderUtf8(points);
  verifier(commun::decoderUtf8(propre) == points, "l'UTF-8 réencodé se redécode pareil");
  if (commun::representableCp1252(octets))
    verifier(commun::cp1252VersUtf8(commun::utf8VersCp1252(octets)) == octets,
             "un texte représentable fait l'aller-retour");
  verifier(commun::utf8VersCp1252(octets).size() == points.size(), "un octet cp1252 par caractère");
  verifier(commun::utf8VersLatin1(octets).size() == points.size(), "un octet latin-1 par caractère");

  // Case: folding twice changes nothing more, and comparison ignores it.
  const std::string maj = commun::majusculesUtf8(propre);
  verifier(commun::majusculesUtf8(maj) == maj, "les majuscules sont stables");
  (void)commun::minusculesUtf8(propre);
  const size_t moitie = size / 2;
  const std::string_view a = octets.substr(0, moitie), b = octets.substr(moitie);
  const int ab = commun::comparerSansCasseCp1252(a, b), ba = commun::comparerSansCasseCp1252(b, a);
  verifier((ab < 0) == (ba > 0) && (ab == 0) == (ba == 0), "la comparaison est antisymétrique");
  verifier(commun::comparerSansCasseCp1252(octets, octets) == 0, "un texte est égal à lui-même");
  return 0;
}
