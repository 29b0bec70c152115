// The Creole word list and its anagram index, from the program folder: the input is the plain list (as
// many bytes as the fixture's table asks) followed by the index. A refused pair leaves no word loaded and
// says why; an accepted one holds only tiles of the Creole alphabet, each length in the lookup's byte
// order, each word found by the lookup, and each anagram class names only words spelled with its key.
#include <algorithm>
#include <cstring>
#include <string>

#include "fuzz/dico_fuzz.h"
#include "mirelvana_essai.h"

using commun::fuzz::verifier;
using namespace korventil;

namespace {

std::string trier(std::string lettres) {
  std::sort(lettres.begin(), lettres.end(),
            [](char a, char b) { return static_cast<unsigned char>(a) < static_cast<unsigned char>(b); });
  return lettres;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Edition& edition = Edition::creole();
  const TDico dico =
      fuzz::chargerEntree(edition, mirelvana::essai::LETTRES_PAR_LONGUEUR, "mirelvana_fuzz_dico", data, size);
  if (!dico.Charge()) {
    fuzz::verifierRefus(dico, "AK");
    return 0;
  }
  fuzz::parcourir(
      dico,
      [&](int longueur, int i, const std::string& mot) {
        verifier(
            static_cast<int>(mot.size()) == longueur &&
                std::all_of(mot.begin(), mot.end(), [&](char c) { return edition.codeDeCaractere(c) != 0; }),
            "un mot a sa longueur et des jetons de l'alphabet créole");
        verifier(i == 0 || std::memcmp(dico.Mot(longueur, i - 1).data(), mot.data(), mot.size()) <= 0,
                 "chaque longueur est dans l'ordre des octets");
      },
      [](std::string_view cle, const std::string& mot) {
        verifier(trier(mot) == cle, "les mots d'une classe s'écrivent avec les jetons de sa clé");
      });
  return 0;
}
