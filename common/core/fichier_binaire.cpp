/*
 * Decodes and encodes binary fields one byte at a time with shifts, so the result does not depend
 * on the host's byte order. On the reading side one cursor moves through the buffer, and
 * fixed-size reads pass through disponible() before touching it. The first error is kept and
 * blocks later reads, while the cursor stays where it was. The writing side only appends, except
 * for u32A(), which patches bytes already written.
 */
#include "fichier_binaire.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace commun {

bool LecteurBinaire::disponible(size_t n) {
  if (!ok_) return false;
  // Compares with what is left instead of adding n to pos_, so a huge n cannot wrap around.
  if (n > reste()) {
    echouer("fin de fichier inattendue à l'octet " + std::to_string(pos_));
    return false;
  }
  return true;
}

void LecteurBinaire::echouer(std::string raison) {
  // Only the first reason is kept, since later ones would merely follow from it.
  if (ok_) erreur_ = std::move(raison);
  ok_ = false;
}

uint8_t LecteurBinaire::u8() {
  if (!disponible(1)) return 0;
  return static_cast<uint8_t>(d_[pos_++]);
}

uint16_t LecteurBinaire::u16() {
  if (!disponible(2)) return 0;
  uint16_t v = static_cast<uint8_t>(d_[pos_]) | (static_cast<uint8_t>(d_[pos_ + 1]) << 8);
  pos_ += 2;
  return v;
}

uint32_t LecteurBinaire::u32() {
  if (!disponible(4)) return 0;
  uint32_t v = 0;
  // Starts at the highest byte: 34 12 00 00 builds up to 0x1234.
  for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<uint8_t>(d_[pos_ + k]);
  pos_ += 4;
  return v;
}

uint64_t LecteurBinaire::u64() {
  if (!disponible(8)) return 0;
  uint64_t v = 0;
  for (int k = 7; k >= 0; --k) v = (v << 8) | static_cast<uint8_t>(d_[pos_ + k]);
  pos_ += 8;
  return v;
}

double LecteurBinaire::f64() { return std::bit_cast<double>(u64()); }

std::string LecteurBinaire::octets(size_t n) {
  if (!disponible(n)) return {};
  std::string r(d_.substr(pos_, n));
  pos_ += n;
  return r;
}

std::string LecteurBinaire::chaineFixe(size_t n) {
  // All n bytes are consumed even when the text stops earlier, which keeps the next field aligned.
  std::string r = octets(n);
  if (auto z = r.find('\0'); z != std::string::npos) r.resize(z);
  return r;
}

std::string LecteurBinaire::chaineCourte(size_t capacite) {
  const size_t longueur = u8();
  // A failed read also gives 0, so ok_ is what tells it from a real empty string.
  if (!ok_) return {};
  if (longueur > capacite) {
    echouer("longueur de chaîne invalide à l'octet " + std::to_string(pos_ - 1));
    return {};
  }
  // The whole field is consumed, then cut to its length. The min keeps a failed, empty read from
  // being padded back up by resize().
  std::string r = octets(capacite);
  r.resize(std::min(r.size(), longueur));
  return r;
}

std::string LecteurBinaire::chaineLongueur32(size_t maximum) {
  const int32_t longueur = i32();
  if (!ok_) return {};
  // The sign is tested first, because a negative length cast to size_t would become huge.
  if (longueur < 0 || static_cast<size_t>(longueur) > maximum) {
    echouer("longueur de chaîne invalide à l'octet " + std::to_string(pos_ - 4));
    return {};
  }
  return octets(static_cast<size_t>(longueur));
}

std::string LecteurBinaire::chaineTerminee(size_t maximum) {
  if (!ok_) return {};
  // One byte more than maximum is scanned, for the terminator: with maximum 3, "abc" and its NUL
  // fit.
  const size_t fin = std::min(d_.size(), pos_ + maximum + 1);
  for (size_t i = pos_; i < fin; ++i) {
    if (d_[i] == '\0') {
      std::string r(d_.substr(pos_, i - pos_));
      pos_ = i + 1;
      return r;
    }
  }
  echouer("chaîne sans fin à l'octet " + std::to_string(pos_));
  return {};
}

void LecteurBinaire::sauter(size_t n) {
  if (disponible(n)) pos_ += n;
}

void LecteurBinaire::aller(size_t position) {
  if (!ok_) return;
  // The end itself is a valid position. Keeping pos_ within the buffer stops reste() from
  // wrapping.
  if (position > d_.size()) {
    echouer("position hors du fichier");
    return;
  }
  pos_ = position;
}

void EcrivainBinaire::u16(uint16_t v) {
  u8(static_cast<uint8_t>(v));
  u8(static_cast<uint8_t>(v >> 8));
}

void EcrivainBinaire::u32(uint32_t v) {
  for (int k = 0; k < 4; ++k) u8(static_cast<uint8_t>(v >> (8 * k)));
}

void EcrivainBinaire::u64(uint64_t v) {
  for (int k = 0; k < 8; ++k) u8(static_cast<uint8_t>(v >> (8 * k)));
}

void EcrivainBinaire::f64(double v) { u64(std::bit_cast<uint64_t>(v)); }

void EcrivainBinaire::chaineFixe(std::string_view v, size_t n, bool terminer) {
  // With n = 4, "abcdef" becomes "abc" and a NUL when terminer is set, or "abcd" without it. The n
  // > 0 test avoids computing 0 - 1.
  const size_t utile = std::min(v.size(), terminer && n > 0 ? n - 1 : n);
  d_.append(v.substr(0, utile));
  d_.append(n - utile, '\0');
}

void EcrivainBinaire::chaineCourte(std::string_view v, size_t capacite) {
  // The length must fit in one byte, hence the 255 limit even for a larger capacity; padding still
  // fills the whole field.
  const size_t utile = std::min({v.size(), capacite, size_t{255}});
  u8(static_cast<uint8_t>(utile));
  d_.append(v.substr(0, utile));
  d_.append(capacite - utile, '\0');
}

void EcrivainBinaire::chaineLongueur32(std::string_view v) {
  u32(static_cast<uint32_t>(v.size()));
  d_.append(v);
}

void EcrivainBinaire::chaineTerminee(std::string_view v) {
  // Cut at the first NUL, since a reader would stop there and take the rest for the next field.
  d_.append(v.substr(0, v.find('\0')));
  d_ += '\0';
}

void EcrivainBinaire::u32A(size_t position, uint32_t v) {
  // Never grows the buffer: the four bytes must have been reserved earlier, and those past the end
  // are dropped.
  for (int k = 0; k < 4 && position + k < d_.size(); ++k) d_[position + k] = static_cast<char>(v >> (8 * k));
}

}  // namespace commun
