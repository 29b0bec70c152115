// The Creole word list and its anagram index, from the program folder: the input is the plain list (as
// many bytes as the fixture's table asks) followed by the index. A refused pair leaves no word loaded and
// says why; an accepted one holds only tiles of the Creole alphabet, each length in the lookup's byte
// order, each word found by the lookup, and each anagram class names only words spelled with its key.
#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/dico/dico.h"
#include "engine/dico/fichier_index.h"
#include "fuzz/fuzz_outils.h"
#include "mirelvana_essai.h"

using commun::fuzz::verifier;
using namespace korventil;
namespace fs = std::filesystem;

namespace {

const fs::path& dossier() {
  static const fs::path d = [] {
    const char* tmp = std::getenv("TMPDIR");
    fs::path p = fs::path(tmp && *tmp ? tmp : "/tmp") / ("mirelvana_fuzz_dico." + std::to_string(getpid()));
    fs::create_directories(p);
    return p;
  }();
  return d;
}

void ecrire(const fs::path& chemin, std::string_view octets) {
  std::ofstream sortie(chemin, std::ios::binary | std::ios::trunc);
  sortie.write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

size_t tailleListe() {
  int64_t total = 0;
  for (int32_t n : mirelvana::essai::LETTRES_PAR_LONGUEUR) total += n;
  return static_cast<size_t>(total);
}

std::string trier(std::string lettres) {
  std::sort(lettres.begin(), lettres.end(),
            [](char a, char b) { return static_cast<unsigned char>(a) < static_cast<unsigned char>(b); });
  return lettres;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view tout(reinterpret_cast<const char*>(data), size);
  const size_t n = std::min(tailleListe(), size);
  const Edition& edition = Edition::creole();
  ecrire(dossier() / edition.fichierListe, tout.substr(0, n));
  ecrire(dossier() / edition.fichierIndex, tout.substr(n));

  const TDico dico(edition, mirelvana::essai::LETTRES_PAR_LONGUEUR, dossier());
  if (!dico.Charge()) {
    verifier(!dico.chargement().erreur().empty(), "un refus donne sa raison");
    verifier(dico.Lettres().empty() && dico.Recherche() == nullptr, "un refus ne garde aucun mot");
    verifier(!dico.EstValide("AK"), "une liste refusée ne valide aucun mot");
    return 0;
  }
  const TRecherche& index = *dico.Recherche();
  for (int longueur = LONGUEUR_MINIMALE; longueur <= LONGUEUR_MAXIMALE; ++longueur) {
    for (int i = 0; i < dico.NombreMots(longueur); ++i) {
      const std::string mot = dico.Mot(longueur, i);
      verifier(
          static_cast<int>(mot.size()) == longueur &&
              std::all_of(mot.begin(), mot.end(), [&](char c) { return edition.codeDeCaractere(c) != 0; }),
          "un mot a sa longueur et des jetons de l'alphabet créole");
      verifier(i == 0 || std::memcmp(dico.Mot(longueur, i - 1).data(), mot.data(), mot.size()) <= 0,
               "chaque longueur est dans l'ordre des octets");
      verifier(dico.EstValide(mot), "chaque mot de la liste est valide");
    }
    for (int k = 0; k < index.nombreClasses(longueur); ++k) {
      const std::string_view cle = index.cle(longueur, k);
      verifier(index.indiceDe(cle) == k, "chaque clé se retrouve");
      for (int32_t m : index.anagrammes(longueur, k).Mots()) {
        verifier(m >= 0 && m < dico.NombreMots(longueur), "une classe ne nomme que des mots de la liste");
        verifier(trier(dico.Mot(longueur, m)) == cle,
                 "les mots d'une classe s'écrivent avec les jetons de sa clé");
      }
    }
  }
  return 0;
}
