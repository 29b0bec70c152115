// What the fuzz targets share: a check that stops the run with its reason, and a reader of the fuzz
// input that splits it into the pieces a target needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace commun::fuzz {

// A broken promise is a finding: say which, then abort() so that libFuzzer keeps the input.
inline void verifier(bool condition, const char* promesse) {
  if (condition) return;
  std::fprintf(stderr, "Promesse non tenue : %s\n", promesse);
  std::abort();
}

// Takes the fuzz input apart, front to back; once it is used up every read gives 0 or an empty text.
class Entree {
 public:
  Entree(const uint8_t* donnees, size_t taille) : d_(reinterpret_cast<const char*>(donnees), taille) {}

  bool vide() const { return d_.empty(); }
  uint8_t octet() {
    if (d_.empty()) return 0;
    const auto o = static_cast<uint8_t>(d_.front());
    d_.remove_prefix(1);
    return o;
  }
  template <typename T>
  T valeur() {
    T v{};
    const size_t n = d_.size() < sizeof v ? d_.size() : sizeof v;
    std::memcpy(&v, d_.data(), n);
    d_.remove_prefix(n);
    return v;
  }
  // Up to the next NUL (dropped), or the rest.
  std::string texte() {
    const size_t fin = d_.find('\0');
    std::string t(d_.substr(0, fin));
    d_.remove_prefix(fin == std::string_view::npos ? d_.size() : fin + 1);
    return t;
  }
  std::string_view reste() {
    const std::string_view r = d_;
    d_ = {};
    return r;
  }

 private:
  std::string_view d_;
};

}  // namespace commun::fuzz
