// Reading, writing and updating the records file.
#include "engine/records.h"

#include <system_error>
#include <utility>

#include "core/ecriture_atomique.h"
#include "core/fichier_binaire.h"
#include "core/format.h"

namespace quorb {

namespace {

// Files far above the expected size are not read whole: they are wrong anyway.
constexpr size_t TAILLE_LECTURE_MAX = 64 * 1024;

}  // namespace

Records::Records(std::filesystem::path fichier) : fichier_(std::move(fichier)) {
  std::error_code ec;
  // exists() also returns false on an error; `ec` separates that case, which goes on to lire() for
  // its message instead of trying to create the file.
  if (!std::filesystem::exists(fichier_, ec) && !ec) {
    // Nothing to read when it could not even be created: one message is enough.
    chargement_ = ecrire();
    if (!chargement_) return;
  }
  chargement_ = lire();
}

std::string Records::encoder(const Scores& feuille, const Scores& combinaisons) {
  commun::EcrivainBinaire e;
  for (int32_t v : feuille) e.i32(v);
  for (int32_t v : combinaisons) e.i32(v);
  return e.prendre();
}

bool Records::decoder(std::string_view octets, Scores& feuille, Scores& combinaisons) {
  // The exact size is the only test of the content: 2 arrays of 13 values of 4 bytes make 104, and
  // any values in them are accepted.
  if (octets.size() != TAILLE_FICHIER) return false;
  commun::LecteurBinaire l(octets);
  // Local copies keep the caller's arrays intact if the reader fails partway.
  Scores f{}, c{};
  for (int32_t& v : f) v = l.i32();
  for (int32_t& v : c) v = l.i32();
  if (!l.ok()) return false;
  feuille = f;
  combinaisons = c;
  return true;
}

commun::Resultat Records::lire() {
  const auto contenu = commun::lireFichier(fichier_, TAILLE_LECTURE_MAX);
  if (!contenu) {
    std::error_code ec;
    // A failed read has two messages: a regular file above 65536 bytes counts as damaged, anything
    // else as impossible to open. `ec` is checked last because file_size() returns a huge value on
    // error, which would pass the size comparison.
    if (std::filesystem::is_regular_file(fichier_, ec) &&
        std::filesystem::file_size(fichier_, ec) > TAILLE_LECTURE_MAX && !ec) {
      return commun::Resultat::Echec(commun::formater(
          "Le fichier des records est endommagé (il devrait faire %d octets) :\n\n%s\n\n"
          "Les records repartent de zéro ; le fichier sera remplacé au prochain record battu.",
          {static_cast<int>(TAILLE_FICHIER), fichier_.string()}));
    }
    return commun::Resultat::Echec(commun::formater(
        "Impossible d'ouvrir le fichier des records en lecture :\n\n%s", {fichier_.string()}));
  }
  // Decoding straight into the members is possible because decoder() assigns them only on success.
  if (!decoder(*contenu, feuille_record_, record_combinaison_)) {
    return commun::Resultat::Echec(commun::formater(
        "Le fichier des records est endommagé (%d octets au lieu de %d) :\n\n%s\n\n"
        "Les records repartent de zéro ; le fichier sera remplacé au prochain record battu.",
        {static_cast<int>(contenu->size()), static_cast<int>(TAILLE_FICHIER), fichier_.string()}));
  }
  return commun::Resultat::Succes();
}

commun::Resultat Records::ecrire() {
  // Read before derniereEcriture_ is overwritten below.
  const bool echecPrecedent = !derniereEcriture_;
  if (commun::ecrireFichierAtomique(fichier_, encoder(feuille_record_, record_combinaison_))) {
    derniereEcriture_ = commun::Resultat::Succes();
  } else {
    derniereEcriture_ = commun::Resultat::Echec(commun::formater(
        "Impossible d'ouvrir le fichier des records en écriture :\n\n%s", {fichier_.string()}));
  }
  // Two failures in a row set the flag for the first only; a success in between makes the next
  // failure new again.
  echecNouveau_ = !derniereEcriture_ && !echecPrecedent;
  return derniereEcriture_;
}

bool Records::maj_record_combinaison(int code, int32_t valeur) {
  // The range test comes first so that a bad code never reaches the array.
  if (code < 0 || code >= NB_COMBINAISONS || record_combinaison_[code] >= valeur) return false;
  // The record is kept in memory even if the write fails. Since ecrire() saves both arrays in
  // full, a later successful write also saves what this one missed.
  record_combinaison_[code] = valeur;
  (void)ecrire();
  return true;
}

bool Records::maj_record_partie(const Scores& feuille) {
  // Totals include the bonus, so an upper sum of 63 counts as 98 and beats a sheet of 70 made of
  // lower scores. At equal totals the older sheet stays.
  if (totalFeuille(feuille_record_) >= totalFeuille(feuille)) return false;
  feuille_record_ = feuille;
  (void)ecrire();
  return true;
}

}  // namespace quorb
