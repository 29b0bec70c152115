// Key paths and value encodings of the records and saved games.
#include "engine/registre_corvale.h"

#include <charconv>

#include "core/dateheure.h"
#include "core/fichier_binaire.h"
#include "core/format.h"
#include "core/registre.h"

namespace corvlw {

// Builds key paths and converts dates and integers to and from their stored form. Paths grow by
// one encoded segment at a time, and decoders return nothing for a missing or malformed value, so
// each caller picks its own fallback.
std::string sousCle(std::string_view parent, std::string_view segment) {
  std::string r(parent);
  r += '\\';
  r += commun::Registre::segment(segment);
  return r;
}

std::optional<std::string> nomAtteignable(const commun::Registre& registre, std::string_view parent,
                                          std::string_view stocke) {
  std::string nom = commun::Registre::nomDuSegment(stocke);
  // The decoded name is encoded again and looked up: a segment written in another form than the
  // encoder's may fail this test.
  if (nom.empty() || !registre.cleExiste(sousCle(parent, nom))) return std::nullopt;
  return nom;
}

std::string octetsDate(double date) {
  commun::EcrivainBinaire e;
  e.dateDelphi(date);
  return e.prendre();
}

std::optional<double> dateDesOctets(const std::optional<std::string>& octets) {
  if (!octets || octets->size() != 8) return std::nullopt;
  commun::LecteurBinaire l(*octets);
  return l.dateDelphi();
}

std::string octetsEntier(int32_t v) {
  commun::EcrivainBinaire e;
  e.i32(v);
  return e.prendre();
}

std::optional<int32_t> entierDesOctets(const std::optional<std::string>& octets) {
  // The size is checked first, so the reader gets exactly the four bytes of an i32.
  if (!octets || octets->size() != 4) return std::nullopt;
  commun::LecteurBinaire l(*octets);
  return l.i32();
}

std::string texteDate(double date) {
  // The negated range also catches NaN, for which both comparisons are false.
  if (date == 0 || !(date > -700000 && date < 3000000)) return {};  // none, or not a date at all
  const commun::DateHeure d = commun::depuisDateDelphi(date);
  return commun::formater("%02d/%02d/%04d %02d:%02d", {d.jour, d.mois, d.annee, d.heure, d.minute});
}

std::optional<int32_t> entierDuTexte(const std::optional<std::string>& texte) {
  if (!texte || texte->empty()) return std::nullopt;
  int32_t v = 0;
  const char* debut = texte->data();
  const char* fin = debut + texte->size();
  // std::from_chars accepts a minus sign but no plus, so a leading plus is skipped.
  if (*debut == '+') ++debut;
  auto [p, ec] = std::from_chars(debut, fin, v);
  // The whole text must be a number that fits: "042" gives 42, while "12a" stops at the letter and
  // gives none.
  if (ec != std::errc() || p != fin) return std::nullopt;
  return v;
}

}  // namespace corvlw
