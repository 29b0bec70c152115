// The word list.
#include "engine/dico/dictionnaire.h"

#include <cstring>

#include "core/ecriture_atomique.h"
#include "core/format.h"

namespace ulvan {

namespace {

// Unpacks a base-26 word file into one stream of letters and answers lookups by binary search in
// it. Loading checks the table of lengths and the byte count, decodes each three-byte group into
// five letters, and replaces the members only at the end, so a failed load keeps the earlier list.
// Words have no separator: those of length n form one block starting at origine_[n], which
// mot_existe treats as slots of n letters. The search relies on each block being sorted in byte
// order.
constexpr uint32_t PUISSANCE_5 = 26u * 26u * 26u * 26u * 26u;

int64_t totalLettres(const TableLongueurs& table) {
  int64_t total = 0;
  for (int n = 2; n <= 15; ++n) total += table[static_cast<size_t>(n)];
  return total;
}

}  // namespace

int64_t Dictionnaire::groupesAttendus(const TableLongueurs& table) {
  // The packing tool writes every letter, the last group padded, except a final 'E' that would open a
  // group of its own: that one is restored by the reader.
  const int64_t total = totalLettres(table);
  // 10 letters give 2 groups and 12 give 3, but 11 also give 2, because the eleventh is left out
  // of the file as an 'E'.
  return total % 5 == 1 ? total / 5 : (total + 4) / 5;
}

commun::Resultat Dictionnaire::charger_dictionnaire(const std::filesystem::path& dossier,
                                                    const TableLongueurs& nb_lettres,
                                                    commun::Progression* progression) {
  const auto chemin = dossier / NOM_FICHIER_DICO;
  std::error_code erreur;
  if (!std::filesystem::is_regular_file(chemin, erreur)) {
    // chargerOctets makes its own FinDeProgression, so only the exits taken before that call need
    // one here.
    commun::FinDeProgression fin(progression);
    return commun::Resultat::Echec(std::string("Fichier ") + NOM_FICHIER_DICO + " introuvable !");
  }
  auto octets = commun::lireFichier(chemin, size_t{64} << 20);
  if (!octets) {
    commun::FinDeProgression fin(progression);
    return commun::Resultat::Echec(std::string("Fichier ") + NOM_FICHIER_DICO +
                                   " illisible : " + octets.erreur());
  }
  return chargerOctets(*octets, nb_lettres, progression);
}

commun::Resultat Dictionnaire::chargerOctets(std::string_view octets, const TableLongueurs& table,
                                             commun::Progression* progression) {
  commun::FinDeProgression fin(progression);
  for (int n = 2; n <= 15; ++n) {
    const auto lettres = table[static_cast<size_t>(n)];
    // A block must hold whole words: 21 letters of length 7 are three words, 22 are refused.
    if (lettres < 0 || lettres % n != 0)
      return commun::Resultat::Echec("Table des longueurs de la liste de mots incohérente.");
  }
  const int64_t total = totalLettres(table);
  int64_t groupes = groupesAttendus(table);
  // A final letter other than 'E' is written in a group of its own.
  if (total % 5 == 1 && static_cast<int64_t>(octets.size()) == 3 * (groupes + 1)) ++groupes;
  // An exact match keeps the loop below, which reads three bytes per group, inside the buffer.
  if (static_cast<int64_t>(octets.size()) != 3 * groupes)
    return commun::Resultat::Echec(commun::formater(
        "Fichier %s endommagé : %d octets au lieu de %d.",
        {NOM_FICHIER_DICO, static_cast<long long>(octets.size()), static_cast<long long>(3 * groupes)}));

  std::string lettres(static_cast<size_t>(5 * groupes), 'A');
  // Progress moves about every hundredth of the groups; the floor of 1 keeps g % pas from dividing
  // by zero below 100 groups.
  const int pas = groupes / 100 > 0 ? static_cast<int>(groupes / 100) : 1;
  if (progression) progression->etape("Chargement du dictionnaire", 0, static_cast<int>(groupes));
  for (int64_t g = 0; g < groupes; ++g) {
    const auto* p = reinterpret_cast<const unsigned char*>(octets.data()) + 3 * g;
    uint32_t v = p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16);
    // 26^5 is 11,881,376 while three bytes reach 16,777,215, so some values stand for no five
    // letters.
    if (v >= PUISSANCE_5)
      return commun::Resultat::Echec(std::string("Fichier ") + NOM_FICHIER_DICO + " endommagé.");
    // The first letter is the lowest digit: v = 27 gives 'B', 'B', 'A', 'A', 'A'.
    for (int k = 0; k < 5; ++k, v /= 26)
      lettres[static_cast<size_t>(5 * g + k)] = static_cast<char>('A' + v % 26);
    if (progression && g % pas == 0) progression->avancer(static_cast<int>(g));
  }
  if (5 * groupes < total) lettres.push_back('E');
  if (progression) progression->avancer(static_cast<int>(groupes));

  // No failure is possible from here on, so the members change together.
  nb_lettres_ = table;
  int64_t origine = 0;
  for (int n = 2; n <= 15; ++n) {
    // With 4 letters of length 2 and 6 of length 3, the blocks of lengths 2, 3 and 4 start at 0, 4
    // and 10.
    origine_[static_cast<size_t>(n)] = origine;
    origine += table[static_cast<size_t>(n)];
  }
  lettres_ = std::move(lettres);
  return {};
}

std::string Dictionnaire::octetsPaquet() const {
  std::string octets;
  // The division drops a restored final 'E': 11 letters are written as 2 groups, as the reader
  // expects.
  const size_t groupes = lettres_.size() / 5;
  for (size_t g = 0; g < groupes; ++g) {
    uint32_t v = 0;
    // Going from the last letter to the first leaves the first one as the lowest digit, matching
    // chargerOctets.
    for (int k = 4; k >= 0; --k)
      v = v * 26 + static_cast<uint32_t>(lettres_[5 * g + static_cast<size_t>(k)] - 'A');
    octets += static_cast<char>(v & 0xFF);
    octets += static_cast<char>((v >> 8) & 0xFF);
    octets += static_cast<char>((v >> 16) & 0xFF);
  }
  return octets;
}

int Dictionnaire::nombreMots(int longueur) const {
  if (longueur < 2 || longueur > 15) return 0;
  return nb_lettres_[static_cast<size_t>(longueur)] / longueur;
}

bool Dictionnaire::mot_existe(const char* mot, int n) const {
  if (n < 2 || n > 15) return false;
  const int nombre = nombreMots(n);
  if (nombre == 0) return false;
  const char* debut = lettres_.data() + origine_[static_cast<size_t>(n)];
  // Exactly n bytes are compared, so `mot` needs no terminating zero. A positive result means the
  // listed word comes after `mot`.
  auto comparer = [&](int i) {
    return std::memcmp(debut + static_cast<ptrdiff_t>(n) * i, mot, static_cast<size_t>(n));
  };
  int bas = 0, haut = nombre - 1, milieu = (bas + haut) / 2;
  int ordre = comparer(milieu);
  while (ordre != 0 && bas < haut) {
    // With two words left, milieu rounds down to bas, already compared; keeping bas = milieu would
    // loop forever, so the search steps to haut for a last comparison.
    if (haut - bas == 1)
      bas = haut;
    else if (ordre > 0)
      haut = milieu;
    else
      bas = milieu;
    milieu = (bas + haut) / 2;
    ordre = comparer(milieu);
  }
  return ordre == 0;
}

}  // namespace ulvan
