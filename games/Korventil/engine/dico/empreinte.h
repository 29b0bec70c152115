// A fast fingerprint of a file's bytes, eight bytes at a time in four independent lanes: it tells a file
// from another one, damaged or of another build, at memory speed. It is no protection against a forged
// file; the readers' bounds checks are.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace korventil {

namespace empreinte_detail {

inline constexpr uint64_t K1 = 0x9E3779B185EBCA87ull;
inline constexpr uint64_t K2 = 0xC2B2AE3D27D4EB4Full;
inline constexpr uint64_t K3 = 0x165667B19E3779F9ull;

inline uint64_t lire64(const char* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline uint64_t tour(uint64_t acc, uint64_t v) { return std::rotl(acc + v * K2, 31) * K1; }

inline uint64_t melanger(uint64_t h) {
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ull;
  return h ^ (h >> 33);
}

}  // namespace empreinte_detail

inline uint64_t empreinteRapide(std::string_view octets, uint64_t graine = 0) {
  using namespace empreinte_detail;
  const char* p = octets.data();
  size_t reste = octets.size();
  uint64_t a = graine + K1 + K2, b = graine + K2, c = graine, d = graine - K1;
  for (; reste >= 32; p += 32, reste -= 32) {
    a = tour(a, lire64(p));
    b = tour(b, lire64(p + 8));
    c = tour(c, lire64(p + 16));
    d = tour(d, lire64(p + 24));
  }
  uint64_t h = std::rotl(a, 1) + std::rotl(b, 7) + std::rotl(c, 12) + std::rotl(d, 18) + K3;
  for (; reste >= 8; p += 8, reste -= 8) h = tour(h, lire64(p));
  if (reste > 0) {
    uint64_t v = 0;
    std::memcpy(&v, p, reste);
    h = tour(h, v ^ (uint64_t{reste} << 56));
  }
  return melanger(h ^ octets.size());
}

}  // namespace korventil
