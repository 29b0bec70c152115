// Hashed anagram classes for the search.
#include "engine/index_anagrammes.h"

#include <algorithm>

#include "engine/dico.h"
#include "engine/recherche.h"

namespace korventil {

// A dictionary without a search index leaves the table empty, which Chercher tests first.
TIndexAnagrammes::TIndexAnagrammes(const TDico& dico) {
  const TRecherche* index = dico.Recherche();
  if (!index) return;
  size_t classes = 0;
  for (int l = LongueurMinimale; l <= LongueurMaximale; ++l) classes += static_cast<size_t>(index->NombreClasses(l));
  // At least one and a half slots per class, rounded up to a power of two so that a mask can
  // replace the modulo: 1000 classes need 1500 and get 2048. Some slots therefore stay empty,
  // which is what ends the probing loops.
  size_t taille = 16;
  while (taille < classes * 3 / 2) taille *= 2;
  cases_.assign(taille, Case{});
  masque_ = taille - 1;
  // Eight bits per class, in 64-bit words: 1000 classes give 8192 bits, 128 words and a word mask
  // of 127.
  size_t bits = 64;
  while (bits < classes * 8) bits *= 2;
  filtre_.assign(bits / 64, 0);
  masqueFiltre_ = bits / 64 - 1;
  // This filter is larger because a class enters it once per letter that can be removed, not once.
  size_t bitsCompletions = 64;
  while (bitsCompletions < classes * 48) bitsCompletions *= 2;
  completions_.assign(bitsCompletions / 64, 0);
  masqueCompletions_ = bitsCompletions / 64 - 1;
  for (int l = LongueurMinimale; l <= LongueurMaximale; ++l) {
    const int n = index->NombreClasses(l);
    for (int i = 0; i < n; ++i) {
      CleMultiset cle;
      bool ok = true;
      for (char c : index->Cle(l, i)) {
        const char m = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
        if (m < 'A' || m > 'Z') {
          ok = false;
          break;
        }
        cle += CleLettre(m - 'A');
      }
      const TAnagrammes classe = index->Anagrammes(l, i);
      if (!ok || classe.Nombre() == 0) continue;
      uint64_t h = hacher(cle) & masque_;
      while (cases_[h].debut >= 0 && !(cases_[h].cle == cle)) h = (h + 1) & masque_;
      if (cases_[h].debut >= 0) continue;  // the same letters twice: the first class answers
      cases_[h].cle = cle;
      cases_[h].debut = static_cast<int32_t>(mots_.size());
      // The count is capped to fit 16 bits, and the copy loop uses the capped value, so the slot
      // and its run in mots_ agree.
      cases_[h].nombre = static_cast<int16_t>(std::min<int32_t>(classe.Nombre(), 32767));
      cases_[h].longueur = static_cast<int16_t>(l);
      for (int k = 0; k < cases_[h].nombre; ++k) mots_.push_back(classe[k]);
      ++nombre_;
      ajouterAuFiltre(filtre_, masqueFiltre_, hacher(cle));
      // Records what remains of the class when one letter is taken away: AAB adds AB and AA. A
      // repeated neighbour is skipped since it would give the same remainder.
      char precedente = 0;
      for (char c : index->Cle(l, i)) {
        const char m = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
        if (m == precedente) continue;
        precedente = m;
        CleMultiset moins = cle;
        const CleMultiset une = CleLettre(m - 'A');
        moins.bas -= une.bas;
        moins.haut -= une.haut;
        ajouterAuFiltre(completions_, masqueCompletions_, hacher(moins));
      }
    }
  }
}

// Probing must use the same hash, mask and step as the constructor. The returned span points into
// mots_, so it must not outlive the index.
TIndexAnagrammes::Classe TIndexAnagrammes::Chercher(const CleMultiset& cle) const {
  if (cases_.empty()) return {};
  const uint64_t complet = hacher(cle);
  if (!dansFiltre(filtre_, masqueFiltre_, complet)) return {};
  uint64_t h = complet & masque_;
  while (true) {
    const Case& c = cases_[h];
    if (c.debut < 0) return {};
    if (c.cle == cle) return {c.longueur, std::span<const int32_t>(mots_.data() + c.debut, static_cast<size_t>(c.nombre))};
    h = (h + 1) & masque_;
  }
}

}  // namespace korventil
