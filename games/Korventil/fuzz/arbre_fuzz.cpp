// The search tree's file beside the list, read through a file of this run. The first byte chooses
// whether the rest is taken as it stands or with its content fingerprint set to match (so that the
// checks past it are reached too). A refused file says why and the tree is built from the list; an
// accepted one writes back to the same bytes, and every walk of it stays inside its tables.
#include <unistd.h>

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/dico/arbre_mots.h"
#include "engine/dico/dico.h"
#include "engine/dico/fichier_arbre.h"
#include "fuzz/fuzz_outils.h"

using commun::fuzz::verifier;
using namespace korventil;

namespace {

const TDico& dicoEssai() {
  static const TDico dico = TDico::depuisMots({"AS", "ASE", "ASES", "BAS", "SA", "SEAS", "ZZZZZZZZZZZZZZZ"});
  return dico;
}

const std::filesystem::path& fichierEssai() {
  static const std::filesystem::path chemin = [] {
    const char* tmp = std::getenv("TMPDIR");
    return std::filesystem::path(tmp && *tmp ? tmp : "/tmp") /
           ("korventil_fuzz_arbre." + std::to_string(getpid()));
  }();
  return chemin;
}

// Every node, each of its children (after it, inside the table) and the letters kept below it: a node
// at a time, as a walk from the root may meet a shared node by many paths.
bool parcourir(const TArbreMots& arbre) {
  for (uint32_t noeud = 0; noeud < arbre.nombreNoeuds(); ++noeud) {
    for (int profondeur = 1; profondeur <= TArbreMots::PROFONDEUR_LETTRES_SOUS; ++profondeur)
      if (arbre.lettresSous(noeud, profondeur) & ~TArbreMots::TOUTES_LETTRES) return false;
    for (uint32_t lettres = arbre.suites(noeud) & TArbreMots::TOUTES_LETTRES; lettres;
         lettres &= lettres - 1) {
      const uint32_t enfant = arbre.enfant(noeud, std::countr_zero(lettres));
      if (enfant <= noeud || enfant >= arbre.nombreNoeuds()) return false;
      static_cast<void>(arbre.suites(enfant));
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  commun::fuzz::Entree entree(data, size);
  const bool sceller = entree.octet() & 1;
  std::string octets(entree.reste());
  if (sceller) FichierArbre::sceller(octets);
  std::ofstream(fichierEssai(), std::ios::binary | std::ios::trunc)
      .write(octets.data(), static_cast<std::streamsize>(octets.size()));
  const auto lu = FichierArbre::lire(fichierEssai(), dicoEssai());
  std::filesystem::remove(fichierEssai());
  if (!lu) {
    verifier(!lu.erreur().empty(), "un fichier refusé dit pourquoi");
    return 0;
  }
  verifier(FichierArbre::octets(*lu, dicoEssai()) == octets, "un arbre accepté s'écrit tel qu'il a été lu");
  verifier(parcourir(*lu), "chaque nœud renvoie à des enfants après lui, dans l'arbre");
  return 0;
}
