// Rich text: any bytes are read or refused with a reason; what is read, written again, reads back the
// same and writes the same bytes; any UTF-8 text written reads back as it was.
#include <string>

#include "core/rtf.h"
#include "core/texte.h"
#include "fuzz_outils.h"

using commun::fuzz::verifier;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  const auto lu = commun::lireRtf(octets);
  if (!lu) {
    verifier(!lu.erreur().empty(), "un refus donne sa raison");
  } else {
    const std::string ecrit = commun::ecrireRtf(*lu);
    const auto relu = commun::lireRtf(ecrit);
    verifier(relu.ok() && *relu == *lu, "le texte lu, écrit puis relu, est le même");
    verifier(commun::ecrireRtf(*relu) == ecrit, "le texte relu s'écrit avec les mêmes octets");
  }

  // The input as the text of one run, its first byte giving the style.
  commun::fuzz::Entree entree(data, size);
  const uint8_t style = entree.octet();
  commun::TexteStyle texte;
  const std::string utf8 = commun::encoderUtf8(commun::decoderUtf8(entree.reste()));
  texte.ajouter(utf8, {(static_cast<uint32_t>(style) * 0x010203u) & 0xFFFFFF, (style & 1) != 0,
                       (style & 2) != 0, (style & 4) != 0});
  const auto relu = commun::lireRtf(commun::ecrireRtf(texte, "Arial", 1 + style % 72));
  verifier(relu.ok() && *relu == texte, "tout texte écrit se relit tel quel");
  return 0;
}
