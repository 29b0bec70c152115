// Little-endian binary readers and writers for the games' file formats. Never dump structs.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace commun {

// Reads a byte buffer it does not own. A read past the end, a negative or oversized length or a
// string without its terminator puts the reader in error: that read and every later one give 0 or
// an empty string, and `ok()` answers false. Callers check `ok()` once after a group of reads.
class LecteurBinaire {
 public:
  explicit LecteurBinaire(std::string_view donnees) : d_(donnees) {}

  bool ok() const { return ok_; }
  const std::string& erreur() const { return erreur_; }
  size_t position() const { return pos_; }
  size_t taille() const { return d_.size(); }
  size_t reste() const { return d_.size() - pos_; }
  bool aLaFin() const { return pos_ == d_.size(); }

  uint8_t u8();
  int8_t i8() { return static_cast<int8_t>(u8()); }
  uint16_t u16();
  int16_t i16() { return static_cast<int16_t>(u16()); }
  uint32_t u32();
  int32_t i32() { return static_cast<int32_t>(u32()); }
  uint64_t u64();
  int64_t i64() { return static_cast<int64_t>(u64()); }
  double f64();
  // Delphi date-time: days since 1899-12-30, fraction for the time of day.
  double dateDelphi() { return f64(); }
  bool booleen() { return u8() != 0; }

  // `n` raw bytes.
  std::string octets(size_t n);
  // A field of `n` bytes holding a NUL-terminated string (or exactly `n` bytes without NUL).
  std::string chaineFixe(size_t n);
  // Short string: one length byte, then `capacite` bytes of which the first `length` count.
  // A length above `capacite` is an error.
  std::string chaineCourte(size_t capacite);
  // 32-bit length then that many bytes; a negative length or one above `maximum` is an error.
  std::string chaineLongueur32(size_t maximum);
  // Bytes up to a NUL (consumed, not returned), at most `maximum` bytes before it.
  std::string chaineTerminee(size_t maximum);

  void sauter(size_t n);
  void aller(size_t position);
  // Marks the reader in error with a reason of the caller's (a bad count, an unknown code...).
  void echouer(std::string raison);

 private:
  bool disponible(size_t n);

  std::string_view d_;
  size_t pos_ = 0;
  bool ok_ = true;
  std::string erreur_;
};

// Appends little-endian values to a byte string.
class EcrivainBinaire {
 public:
  const std::string& donnees() const { return d_; }
  std::string&& prendre() { return std::move(d_); }
  size_t taille() const { return d_.size(); }

  void u8(uint8_t v) { d_ += static_cast<char>(v); }
  void i8(int8_t v) { u8(static_cast<uint8_t>(v)); }
  void u16(uint16_t v);
  void i16(int16_t v) { u16(static_cast<uint16_t>(v)); }
  void u32(uint32_t v);
  void i32(int32_t v) { u32(static_cast<uint32_t>(v)); }
  void u64(uint64_t v);
  void i64(int64_t v) { u64(static_cast<uint64_t>(v)); }
  void f64(double v);
  void dateDelphi(double v) { f64(v); }
  void booleen(bool v) { u8(v ? 1 : 0); }

  void octets(std::string_view v) { d_.append(v); }
  void zeros(size_t n) { d_.append(n, '\0'); }
  // `n` bytes: the text cut to `n` (or `n - 1` with `terminer`), padded with NULs.
  void chaineFixe(std::string_view v, size_t n, bool terminer = true);
  // Length byte then `capacite` bytes (text cut to `capacite`, padded with NULs).
  void chaineCourte(std::string_view v, size_t capacite);
  void chaineLongueur32(std::string_view v);
  void chaineTerminee(std::string_view v);

  // Overwrites 4 bytes at `position` (a count known only at the end).
  void u32A(size_t position, uint32_t v);

 private:
  std::string d_;
};

}  // namespace commun
