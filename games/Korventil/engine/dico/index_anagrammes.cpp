// Hashed anagram classes for the search.
#include "engine/dico/index_anagrammes.h"

#include <algorithm>

#include "engine/dico/dico.h"
#include "engine/dico/fichier_index.h"
#include "engine/langue.h"

namespace korventil {

// Turns the anagram classes into a hash table keyed by their letters with repeats, so that a
// lookup needs no sorted key. The constructor sizes the table and two filters from the number of
// classes, gathers the hashes, then writes them in. `chercher` asks `filtre_` first and probes
// `cases_` only if the hash passes; `completions_` receives the hashes of classes less one letter.
// When the dictionary has no index, the tables stay empty and lookups answer a default `Classe`.
TIndexAnagrammes::TIndexAnagrammes(const TDico& dico) {
  const TRecherche* index = dico.Recherche();
  if (!index) return;
  // Letter index of a key's byte in either case (Latin-1 table), -1 for a byte that is no letter.
  const Edition& edition = dico.edition();
  int lettreDe[256];
  for (int octet = 0; octet < 256; ++octet) {
    const uint8_t code =
        edition.codeDeCaractere(majusculeCode(static_cast<char>(static_cast<unsigned char>(octet))));
    lettreDe[octet] = code ? code - CODE_JOKER - 1 : -1;
  }
  size_t classes = 0;
  for (int l = LONGUEUR_MINIMALE; l <= LONGUEUR_MAXIMALE; ++l)
    classes += static_cast<size_t>(index->nombreClasses(l));
  // At most two slots in three are filled, so a probe always meets a free one and ends. A power of
  // two lets a mask wrap positions: 100 classes ask for 150 slots and get 256.
  size_t taille = 16;
  while (taille < classes * 3 / 2) taille *= 2;
  cases_.assign(taille, Case{});
  masque_ = taille - 1;
  size_t bits = 64;
  while (bits < classes * 8) bits *= 2;
  filtre_.assign(bits / 64, 0);
  // The mask selects a 64-bit word, not a bit: 100 classes ask for 800 bits and get 1024, which is
  // 16 words and a mask of 15.
  masqueFiltre_ = bits / 64 - 1;
  size_t bitsCompletions = 64;
  while (bitsCompletions < classes * 48) bitsCompletions *= 2;
  completions_.assign(bitsCompletions / 64, 0);
  masqueCompletions_ = bitsCompletions / 64 - 1;
  // The classes' keys first, then the insertions, each looking a few entries ahead so that the
  // memory of the large tables is fetched while earlier entries are written.
  struct Nouvelle {
    CleMultiset cle;
    uint64_t hachage;
    int16_t longueur;
    int32_t classe;
  };
  std::vector<Nouvelle> nouvelles;
  nouvelles.reserve(classes);
  std::vector<uint64_t> moinsUne;
  moinsUne.reserve(classes * 8);
  for (int l = LONGUEUR_MINIMALE; l <= LONGUEUR_MAXIMALE; ++l) {
    const int n = index->nombreClasses(l);
    for (int i = 0; i < n; ++i) {
      CleMultiset cle;
      bool ok = index->anagrammes(l, i).Nombre() > 0;
      for (char c : index->cle(l, i)) {
        const int lettre = lettreDe[static_cast<unsigned char>(c)];
        if (lettre < 0) {
          ok = false;
          break;
        }
        cle += cleLettre(lettre);
      }
      if (!ok) continue;
      nouvelles.push_back({cle, hacher(cle), static_cast<int16_t>(l), i});
      int precedente = -1;
      for (char c : index->cle(l, i)) {
        const int lettre = lettreDe[static_cast<unsigned char>(c)];
        // Equal letters are adjacent in a sorted key, so each distinct letter is removed once: AAB
        // gives AB and AA.
        if (lettre == precedente) continue;
        precedente = lettre;
        CleMultiset moins = cle;
        const CleMultiset une = cleLettre(lettre);
        moins.bas -= une.bas;
        moins.haut -= une.haut;
        moinsUne.push_back(hacher(moins));
      }
    }
  }

  constexpr size_t AVANCE = 16;
  for (size_t k = 0; k < nouvelles.size(); ++k) {
    if (k + AVANCE < nouvelles.size()) {
      __builtin_prefetch(&cases_[nouvelles[k + AVANCE].hachage & masque_]);
      __builtin_prefetch(&filtre_[nouvelles[k + AVANCE].hachage & masqueFiltre_]);
    }
    const Nouvelle& e = nouvelles[k];
    // A negative `debut` marks a free slot; a slot taken by other letters sends the entry to the
    // next one, wrapping at the end.
    uint64_t h = e.hachage & masque_;
    while (cases_[h].debut >= 0 && !(cases_[h].cle == e.cle)) h = (h + 1) & masque_;
    if (cases_[h].debut >= 0) continue;  // the same letters twice: the first class answers
    const TAnagrammes classe = index->anagrammes(e.longueur, e.classe);
    cases_[h].cle = e.cle;
    cases_[h].debut = static_cast<int32_t>(mots_.size());
    // Capped to what the field can hold; the copy below uses the capped count, so it matches the
    // words stored.
    cases_[h].nombre = static_cast<int16_t>(std::min<int32_t>(classe.Nombre(), 32767));
    cases_[h].longueur = e.longueur;
    for (int j = 0; j < cases_[h].nombre; ++j) mots_.push_back(classe[j]);
    ++nombre_;
    ajouterAuFiltre(filtre_, masqueFiltre_, e.hachage);
  }
  for (size_t k = 0; k < moinsUne.size(); ++k) {
    if (k + AVANCE < moinsUne.size())
      __builtin_prefetch(&completions_[moinsUne[k + AVANCE] & masqueCompletions_]);
    ajouterAuFiltre(completions_, masqueCompletions_, moinsUne[k]);
  }
}

TIndexAnagrammes::Classe TIndexAnagrammes::chercher(const CleMultiset& cle) const {
  if (cases_.empty()) return {};
  const uint64_t complet = hacher(cle);
  if (!dansFiltre(filtre_, masqueFiltre_, complet)) return {};
  uint64_t h = complet & masque_;
  while (true) {
    const Case& c = cases_[h];
    // Insertion took the first free slot from this same start, so reaching a free one proves the
    // key absent.
    if (c.debut < 0) return {};
    if (c.cle == cle)
      return {c.longueur, std::span<const int32_t>(mots_.data() + c.debut, static_cast<size_t>(c.nombre))};
    h = (h + 1) & masque_;
  }
}

}  // namespace korventil
