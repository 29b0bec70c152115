// Packing of the letter stream and building of the anagram index.
#include "paquet.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/fichier_binaire.h"
#include "core/format.h"

namespace motspack {

// Turns the letter stream and the sorted list into their binary forms. Packing reads the stream in
// groups of five letters and needs A..Z only, while the index takes any byte, since it only sorts
// and compares. The index finds anagrams by giving each word its sorted letters as a key, then
// sorting the keys so that equal ones meet.
std::string emballerLettres(std::string_view lettres) {
  // An empty stream has remainder 0, so back() is not called on it.
  if (lettres.size() % 5 == 1 && lettres.back() == 'E') lettres.remove_suffix(1);
  commun::EcrivainBinaire sortie;
  for (size_t debut = 0; debut < lettres.size(); debut += 5) {
    // Five letters reach at most 26^5 - 1 = 11,881,375, below 2^24, so three bytes hold any group.
    // "AB" gives 0 + 1 * 26 = 26, written 1A 00 00.
    uint32_t v = 0;
    uint32_t poids = 1;
    for (size_t k = 0; k < 5; ++k, poids *= 26) {
      const char c = debut + k < lettres.size() ? lettres[debut + k] : 'A';
      v += static_cast<uint32_t>(c - 'A') * poids;
    }
    sortie.u8(static_cast<uint8_t>(v));
    sortie.u8(static_cast<uint8_t>(v >> 8));
    sortie.u8(static_cast<uint8_t>(v >> 16));
  }
  return sortie.prendre();
}

bool construireIndex(const ListeMots& liste, std::string& index, std::string& erreur) {
  commun::EcrivainBinaire sortie;
  for (int n = LongueurMinimale; n <= LongueurMaximale; ++n) {
    const auto& mots = liste.mots(n);
    // Numbers start at 0, so 65,536 words use 0 to 65,535, the whole 16-bit range.
    if (mots.size() > 65536) {
      erreur = commun::formater(
          "%d mots de %d lettres : les numéros de mots de l'index n'en permettent que 65 536.",
          {static_cast<int>(mots.size()), n});
      return false;
    }
    std::vector<std::pair<std::string, int>> paires;
    paires.reserve(mots.size());
    for (size_t i = 0; i < mots.size(); ++i) {
      // Keys in ascending byte order, bytes compared unsigned as the readers compare them.
      std::string cle = mots[i];
      std::sort(cle.begin(), cle.end(),
                [](char a, char b) { return static_cast<unsigned char>(a) < static_cast<unsigned char>(b); });
      paires.emplace_back(std::move(cle), static_cast<int>(i));
    }
    // Pairs sort by key, then by number, so word numbers ascend within a class.
    std::sort(paires.begin(), paires.end());
    std::vector<std::pair<size_t, size_t>> classes;  // [debut, fin) in `paires`
    for (size_t k = 0; k < paires.size(); ++k) {
      // A new key opens an empty range that the next line extends. AIMER, MARIE, RAMIE and ZEBRE
      // give [0, 3) and [3, 4).
      if (k == 0 || paires[k].first != paires[k - 1].first) classes.emplace_back(k, k);
      classes.back().second = k + 1;
    }
    if (classes.size() > 65535) {
      erreur = commun::formater("%d classes d'anagrammes de %d lettres : l'index n'en permet que 65 535.",
                                {static_cast<int>(classes.size()), n});
      return false;
    }
    // Written even when 0, so a length without words still takes its four bytes.
    sortie.i32(static_cast<int32_t>(classes.size()));
    for (auto [debut, fin] : classes) {
      if (fin - debut > 255) {
        erreur = commun::formater("la classe d'anagrammes %s compte %d mots : l'index n'en permet que 255.",
                                  {paires[debut].first, static_cast<int>(fin - debut)});
        return false;
      }
      sortie.octets(paires[debut].first);
      sortie.u8(static_cast<uint8_t>(fin - debut));
      for (size_t k = debut; k < fin; ++k) sortie.u16(static_cast<uint16_t>(paires[k].second));
    }
  }
  // Assigned only once every length has passed, so a failure leaves the caller's string as it was.
  index = sortie.prendre();
  return true;
}

}  // namespace motspack
