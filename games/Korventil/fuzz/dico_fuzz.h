// The word-list check shared by the editions: one input is the list file (as many bytes as the table
// asks for in the edition's layout) followed by the index file, both read from a folder of this run.
// A refused pair keeps no word and says why; an accepted one is walked length by length, each target
// adding the checks that depend on its alphabet.
#pragma once

#include <unistd.h>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/dico/dico.h"
#include "engine/dico/fichier_index.h"
#include "engine/edition.h"
#include "fuzz/fuzz_outils.h"

namespace korventil::fuzz {

// The folder of this run, under TMPDIR, named `nom` and the process id; a fuzz program reads one
// edition's files only, so the first name given serves for the whole run.
inline const std::filesystem::path& dossierEssai(std::string_view nom) {
  static const std::filesystem::path d = [nom] {
    const char* tmp = std::getenv("TMPDIR");
    std::filesystem::path p = std::filesystem::path(tmp && *tmp ? tmp : "/tmp") /
                              (std::string(nom) + "." + std::to_string(getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  return d;
}

inline void ecrire(const std::filesystem::path& chemin, std::string_view octets) {
  std::ofstream sortie(chemin, std::ios::binary | std::ios::trunc);
  sortie.write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

// Size of a list file holding every letter of `table`: five letters in three bytes when packed, a byte a
// tile when plain.
inline size_t tailleListe(const Edition& edition, const TableLettres& table) {
  int64_t total = 0;
  for (int32_t n : table) total += n;
  if (edition.formeListe == FormeListe::Emballee) return static_cast<size_t>((total + 4) / 5 * 3);
  return static_cast<size_t>(total);
}

// Writes the input as the edition's two files in the folder `nom` and loads them.
inline TDico chargerEntree(const Edition& edition, const TableLettres& table, std::string_view nom,
                           const uint8_t* data, size_t size) {
  const std::string_view tout(reinterpret_cast<const char*>(data), size);
  const size_t n = std::min(tailleListe(edition, table), size);
  const std::filesystem::path& dossier = dossierEssai(nom);
  ecrire(dossier / edition.fichierListe, tout.substr(0, n));
  ecrire(dossier / edition.fichierIndex, tout.substr(n));
  return TDico(edition, table, dossier);
}

// A refused list gives its reason and keeps nothing: not even `mot`, a word the test list holds.
inline void verifierRefus(const TDico& dico, std::string_view mot) {
  using commun::fuzz::verifier;
  verifier(!dico.chargement().erreur().empty(), "un refus donne sa raison");
  verifier(dico.Lettres().empty() && dico.Recherche() == nullptr, "un refus ne garde aucun mot");
  verifier(!dico.EstValide(mot), "une liste refusée ne valide aucun mot");
}

// Walks an accepted list: `surMot(longueur, i, mot)` checks each word's spelling before the lookup is
// asked for it; `surMembre(cle, mot)` checks each word an anagram class names, once that word is known to
// be in the list. A class may leave words out, so only the words it names are checked.
template <class SurMot, class SurMembre>
void parcourir(const TDico& dico, SurMot surMot, SurMembre surMembre) {
  using commun::fuzz::verifier;
  const TRecherche& index = *dico.Recherche();
  for (int longueur = LONGUEUR_MINIMALE; longueur <= LONGUEUR_MAXIMALE; ++longueur) {
    for (int i = 0; i < dico.NombreMots(longueur); ++i) {
      const std::string mot = dico.Mot(longueur, i);
      surMot(longueur, i, mot);
      verifier(dico.EstValide(mot), "chaque mot de la liste est valide");
    }
    for (int k = 0; k < index.nombreClasses(longueur); ++k) {
      const std::string_view cle = index.cle(longueur, k);
      verifier(index.indiceDe(cle) == k, "chaque clé se retrouve");
      for (int32_t m : index.anagrammes(longueur, k).Mots()) {
        verifier(m >= 0 && m < dico.NombreMots(longueur), "une classe ne nomme que des mots de la liste");
        surMembre(cle, dico.Mot(longueur, m));
      }
    }
  }
}

}  // namespace korventil::fuzz
