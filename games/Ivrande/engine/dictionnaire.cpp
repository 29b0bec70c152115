// Decoding of the packed list (five letters in three bytes) and binary search of a word.
#include "engine/dictionnaire.h"

#include <cstring>

#include "core/ecriture_atomique.h"

namespace ivrande {

dictionnaire::dictionnaire(const std::array<int32_t, 16>& lettresParLongueur)
    : lettresParLongueur_(lettresParLongueur) {
  debut_[LONGUEUR_MIN] = 0;
  for (int n = LONGUEUR_MIN; n <= LONGUEUR_MAX; ++n) {
    const int32_t l = lettresParLongueur_[static_cast<size_t>(n)];
    // A table entry that is not a whole number of words would misplace every later word.
    if (l < 0 || l % n != 0) lettresParLongueur_[static_cast<size_t>(n)] = 0;
    debut_[static_cast<size_t>(n + 1)] =
        debut_[static_cast<size_t>(n)] + static_cast<size_t>(lettresParLongueur_[static_cast<size_t>(n)]);
  }
  total_ = debut_[LONGUEUR_MAX + 1];
}

commun::Resultat dictionnaire::charger(const std::filesystem::path& chemin,
                                       commun::Progression* progression) {
  commun::FinDeProgression fin(progression);
  if (progression) progression->etape("Chargement du dictionnaire", 0, 100);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(chemin, ec)) {
    charge_ = false;
    lettres_.clear();
    return commun::Resultat::Echec("Fichier L23456789ABCDEF introuvable !");
  }
  // The list is a few MB; anything far larger is not ours.
  auto octets = commun::lireFichier(chemin, groupesAttendus() * 3 + 16);
  if (!octets) {
    charge_ = false;
    lettres_.clear();
    return commun::Resultat::Echec("Fichier L23456789ABCDEF illisible ou étranger !");
  }
  return decoder(*octets, progression);
}

commun::Resultat dictionnaire::decoder(std::string_view octets, commun::Progression* progression) {
  charge_ = false;
  lettres_.clear();
  const size_t groupes = groupesAttendus();
  // The packer leaves out a last 'E' that would open a group of its own: the reader restores it.
  const bool eFinalOmis = total_ % 5 == 1 && octets.size() == (groupes - 1) * 3;
  if (octets.size() != groupes * 3 && !eFinalOmis)
    return commun::Resultat::Echec("Fichier L23456789ABCDEF incomplet ou étranger !");
  const size_t lus = octets.size() / 3;
  lettres_.assign(groupes * 5 + 1, 'A');
  const size_t pas = lus / 100 + 1;
  for (size_t g = 0; g < lus; ++g) {
    uint32_t v = static_cast<uint8_t>(octets[3 * g]) |
                 static_cast<uint32_t>(static_cast<uint8_t>(octets[3 * g + 1])) << 8 |
                 static_cast<uint32_t>(static_cast<uint8_t>(octets[3 * g + 2])) << 16;
    if (v >= 26u * 26 * 26 * 26 * 26) {
      lettres_.clear();
      return commun::Resultat::Echec("Fichier L23456789ABCDEF endommagé !");
    }
    for (size_t k = 0; k < 5; ++k) {
      lettres_[5 * g + k] = static_cast<char>('A' + v % 26);
      v /= 26;
    }
    if (progression && g % pas == 0) progression->avancer(static_cast<int>(g * 100 / lus));
  }
  if (eFinalOmis) lettres_[total_ - 1] = 'E';
  lettres_.resize(total_);
  lettres_.push_back('\0');
  if (progression) progression->avancer(100);
  charge_ = true;
  return {};
}

bool dictionnaire::mot_existe(const char* mot, int n) const {
  if (!charge_ || n < LONGUEUR_MIN || n > LONGUEUR_MAX) return false;
  size_t bas = 0, haut = static_cast<size_t>(lettresParLongueur_[static_cast<size_t>(n)] / n);
  const char* base = lettres_.data() + debut_[static_cast<size_t>(n)];
  const size_t taille = static_cast<size_t>(n);
  while (bas < haut) {
    const size_t milieu = bas + (haut - bas) / 2;
    const int c = std::memcmp(base + milieu * taille, mot, taille);
    if (c == 0) return true;
    if (c < 0)
      bas = milieu + 1;
    else
      haut = milieu;
  }
  return false;
}

}  // namespace ivrande
