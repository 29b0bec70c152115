// A fresh, uniquely named folder for one test, removed with everything in it when the test ends
// (also after a failed assertion, since the destructor runs).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>

namespace commun::test {

class DossierTemporaire {
 public:
  // Created under the test's TMPDIR (private to each test program when run by ctest); `prefixe`
  // only helps to recognise it.
  explicit DossierTemporaire(std::string_view prefixe = "essai");
  ~DossierTemporaire();
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;

  const std::filesystem::path& chemin() const { return chemin_; }
  std::filesystem::path operator/(const std::filesystem::path& nom) const { return chemin_ / nom; }

  // Writes `octets` as the whole file `nom` (sub-folders created); returns its path.
  std::filesystem::path ecrire(const std::filesystem::path& nom, std::string_view octets) const;

 private:
  std::filesystem::path chemin_;
};

// The whole file, or nothing when it cannot be read.
// Runs `action` in a child process whose files may not grow past `octets`: the root-proof way to
// make a write fail (root ignores folder permissions). True when the child returned true.
bool executerSousLimiteDeTaille(size_t octets, bool (*action)(void*), void* contexte);

template <class F>
bool executerSousLimiteDeTaille(size_t octets, F&& action) {
  return executerSousLimiteDeTaille(
      octets, [](void* c) { return static_cast<bool>((*static_cast<std::remove_reference_t<F>*>(c))()); },
      static_cast<void*>(&action));
}

}  // namespace commun::test
