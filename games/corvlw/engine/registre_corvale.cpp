// Key paths and value encodings of the records and saved games.
#include "engine/registre_corvale.h"

#include <charconv>
#include <cstring>

#include "core/dateheure.h"
#include "core/format.h"
#include "core/registre.h"

namespace corvlw {

std::string sousCle(std::string_view parent, std::string_view segment) {
  std::string r(parent);
  r += '\\';
  r += commun::Registre::segment(segment);
  return r;
}

std::string octetsDate(double date) {
  uint64_t bits;
  std::memcpy(&bits, &date, sizeof bits);
  std::string r;
  for (int i = 0; i < 8; ++i) r += static_cast<char>((bits >> (8 * i)) & 0xFF);
  return r;
}

std::optional<double> dateDesOctets(const std::optional<std::string>& octets) {
  if (!octets || octets->size() != 8) return std::nullopt;
  uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | static_cast<uint8_t>((*octets)[static_cast<size_t>(i)]);
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

std::string octetsEntier(int32_t v) {
  std::string r;
  for (int i = 0; i < 4; ++i) r += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
  return r;
}

std::optional<int32_t> entierDesOctets(const std::optional<std::string>& octets) {
  if (!octets || octets->size() != 4) return std::nullopt;
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>((*octets)[static_cast<size_t>(i)]);
  return static_cast<int32_t>(v);
}

std::string texteDate(double date) {
  if (date == 0 || !(date > -700000 && date < 3000000)) return {};  // none, or not a date at all
  const commun::DateHeure d = commun::depuisDateDelphi(date);
  return commun::formater("%02d/%02d/%04d %02d:%02d", {d.jour, d.mois, d.annee, d.heure, d.minute});
}

std::optional<int32_t> entierDuTexte(const std::optional<std::string>& texte) {
  if (!texte || texte->empty()) return std::nullopt;
  int32_t v = 0;
  const char* debut = texte->data();
  const char* fin = debut + texte->size();
  if (*debut == '+') ++debut;
  auto [p, ec] = std::from_chars(debut, fin, v);
  if (ec != std::errc() || p != fin) return std::nullopt;
  return v;
}

}  // namespace corvlw
