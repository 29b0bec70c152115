// Replays files through a fuzz target without libFuzzer: every file named, and every file under each
// folder named (in name order), is fed once to LLVMFuzzerTestOneInput. A crash, a sanitizer report or
// the target's abort() fails the run; so does a folder without any file, which would test nothing.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

bool lireFichier(const fs::path& chemin, std::string& contenu) {
  std::ifstream entree(chemin, std::ios::binary);
  if (!entree) return false;
  contenu.assign(std::istreambuf_iterator<char>(entree), std::istreambuf_iterator<char>());
  return !entree.bad();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage : %s <dossier ou fichier>...\n", argv[0]);
    return 2;
  }
  std::vector<fs::path> fichiers;
  for (int i = 1; i < argc; ++i) {
    const fs::path chemin(argv[i]);
    std::error_code ec;
    if (fs::is_directory(chemin, ec)) {
      for (fs::recursive_directory_iterator it(chemin, ec), fin; !ec && it != fin; it.increment(ec))
        if (it->is_regular_file(ec)) fichiers.push_back(it->path());
    } else if (fs::is_regular_file(chemin, ec)) {
      fichiers.push_back(chemin);
    } else {
      std::fprintf(stderr, "%s : introuvable\n", argv[i]);
      return 2;
    }
    if (ec) {
      std::fprintf(stderr, "%s : %s\n", argv[i], ec.message().c_str());
      return 2;
    }
  }
  if (fichiers.empty()) {
    std::fprintf(stderr, "Aucun fichier à rejouer.\n");
    return 2;
  }
  std::sort(fichiers.begin(), fichiers.end());
  std::string contenu;
  for (const auto& f : fichiers) {
    if (!lireFichier(f, contenu)) {
      std::fprintf(stderr, "%s : illisible\n", f.c_str());
      return 2;
    }
    std::fprintf(stderr, "%s\n", f.c_str());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(contenu.data()), contenu.size());
  }
  std::printf("%zu fichiers rejoués\n", fichiers.size());
  return 0;
}
