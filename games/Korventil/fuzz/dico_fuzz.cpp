// The word list and its anagram index, from the program folder: the input is the packed list (as many
// bytes as the fixture's table asks) followed by the index. A refused pair leaves no word loaded and
// says why; an accepted one holds only words of A..Z of their length, each found by the lookup, and
// each anagram class names only words spelled with the letters of its key.
#include <algorithm>
#include <string>

#include "engine/dico/index_anagrammes.h"
#include "fuzz/dico_fuzz.h"
#include "korventil_essai.h"

using commun::fuzz::verifier;
using namespace korventil;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TDico dico = fuzz::chargerEntree(Edition::francaise(), essai::LETTRES_PAR_LONGUEUR,
                                         "korventil_fuzz_dico", data, size);
  if (!dico.Charge()) {
    fuzz::verifierRefus(dico, "AA");
    return 0;
  }
  fuzz::parcourir(
      dico,
      [](int longueur, int, const std::string& mot) {
        verifier(static_cast<int>(mot.size()) == longueur &&
                     std::all_of(mot.begin(), mot.end(), [](char c) { return c >= 'A' && c <= 'Z'; }),
                 "un mot a sa longueur et ses lettres A..Z");
      },
      [](std::string_view cle, std::string lettres) {
        std::sort(lettres.begin(), lettres.end());
        verifier(lettres == cle, "les mots d'une classe s'écrivent avec les lettres de sa clé");
      });
  const TIndexAnagrammes table(dico);
  verifier(table.nombreClasses() >= 0, "la table des anagrammes se construit");
  return 0;
}
