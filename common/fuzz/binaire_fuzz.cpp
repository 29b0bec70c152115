// The binary reader: a script of reads (the first half of the input) over the bytes (the second half).
// A read never passes the end; once in error every read gives nothing and the position stays; what is
// read as numbers or counted strings writes back to the very bytes it came from.
#include <string>

#include "core/fichier_binaire.h"
#include "fuzz_outils.h"

using commun::fuzz::verifier;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view tout(reinterpret_cast<const char*>(data), size);
  const std::string_view script = tout.substr(0, size / 2);
  const std::string_view octets = tout.substr(size / 2);
  commun::LecteurBinaire lecteur(octets);
  for (size_t i = 0; i < script.size(); ++i) {
    const auto op = static_cast<uint8_t>(script[i]);
    const size_t debut = lecteur.position();
    const bool avant = lecteur.ok();
    const size_t n = op >> 4;
    commun::EcrivainBinaire ecrivain;
    bool canonique = true;
    switch (op & 15) {
      case 0:
        ecrivain.u8(lecteur.u8());
        break;
      case 1:
        ecrivain.u16(lecteur.u16());
        break;
      case 2:
        ecrivain.u32(lecteur.u32());
        break;
      case 3:
        ecrivain.u64(lecteur.u64());
        break;
      case 4:
        ecrivain.f64(lecteur.f64());
        break;
      case 5:
        ecrivain.octets(lecteur.octets(n));
        break;
      case 6:
        ecrivain.chaineLongueur32(lecteur.chaineLongueur32(n * 4));
        break;
      case 7: {
        const std::string s = lecteur.chaineFixe(n);
        verifier(s.size() <= n && s.find('\0') == std::string::npos, "chaîne fixe bornée");
        canonique = false;
        break;
      }
      case 8: {
        const std::string s = lecteur.chaineCourte(n);
        verifier(s.size() <= n, "chaîne courte bornée");
        canonique = false;
        break;
      }
      case 9: {
        const std::string s = lecteur.chaineTerminee(n);
        if (lecteur.ok()) ecrivain.chaineTerminee(s);
        break;
      }
      case 10:
        lecteur.sauter(n);
        canonique = false;
        break;
      case 11:
        lecteur.aller(n);
        canonique = false;
        break;
      default:
        (void)lecteur.i32();
        canonique = false;
        break;
    }
    verifier(lecteur.position() <= lecteur.taille(), "la lecture ne passe jamais la fin");
    if (!lecteur.ok()) {
      verifier(!lecteur.erreur().empty(), "une erreur a sa raison");
      if (!avant) verifier(lecteur.position() == debut, "après une erreur la position ne bouge plus");
    } else if (canonique) {
      verifier(octets.substr(debut, lecteur.position() - debut) == ecrivain.donnees(),
               "ce qui est lu se réécrit avec les mêmes octets");
    }
  }
  return 0;
}
