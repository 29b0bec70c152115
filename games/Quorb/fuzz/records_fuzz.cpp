// The records file: a file of the wrong size is refused and the records in memory stay as they were;
// an accepted file is written back to the same 104 bytes.
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/records.h"
#include "fuzz/fuzz_outils.h"

using commun::fuzz::verifier;
using namespace quorb;
namespace fs = std::filesystem;

namespace {

const fs::path& fichier() {
  static const fs::path f = [] {
    const char* tmp = std::getenv("TMPDIR");
    return fs::path(tmp && *tmp ? tmp : "/tmp") / ("quorb_fuzz_records." + std::to_string(getpid()) + ".qrb");
  }();
  return f;
}

void ecrire(std::string_view octets) {
  std::ofstream sortie(fichier(), std::ios::binary | std::ios::trunc);
  sortie.write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);

  Scores feuille{}, combinaisons{};
  for (size_t i = 0; i < feuille.size(); ++i) {
    feuille[i] = static_cast<int32_t>(i + 1);
    combinaisons[i] = static_cast<int32_t>(100 + i);
  }
  const Scores feuilleAvant = feuille, combinaisonsAvant = combinaisons;
  if (Records::decoder(octets, feuille, combinaisons)) {
    verifier(Records::encoder(feuille, combinaisons) == octets,
             "un fichier accepté se réécrit à l'identique");
  } else {
    verifier(size != Records::TAILLE_FICHIER, "seule la taille fait refuser");
    verifier(feuille == feuilleAvant && combinaisons == combinaisonsAvant,
             "un refus ne touche pas aux tableaux");
  }

  // Through the file: the records read from a sound file stay when a damaged one replaces it.
  ecrire(Records::encoder(feuilleAvant, combinaisonsAvant));
  Records records(fichier());
  verifier(records.chargement().ok() && records.feuille_record() == feuilleAvant, "le fichier sain se lit");
  ecrire(octets);
  const commun::Resultat lu = records.lire();
  if (!lu) {
    verifier(!lu.erreur().empty(), "un refus donne sa raison");
    verifier(records.feuille_record() == feuilleAvant && records.record_combinaison() == combinaisonsAvant,
             "un fichier refusé laisse les records");
  } else {
    verifier(records.ecrire().ok(), "les records se réécrivent");
    std::ifstream entree(fichier(), std::ios::binary);
    const std::string relu((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
    verifier(relu == octets, "les records relus se réécrivent avec les mêmes octets");
  }
  return 0;
}
