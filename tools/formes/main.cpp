// formes: writes every playable form of a spelling dictionary (.aff and .dic, UTF-8), one per line,
// sorted, for the word-list packer.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "affixes.h"
#include "core/ecriture_atomique.h"
#include "core/texte.h"
#include "selection.h"

namespace {

constexpr const char* Usage =
    "Usage : formes --aff <fichier .aff> --dic <fichier .dic> --sortie <liste de formes>"
    " [--abreviations <liste des abréviations>]\n";

// Returns the exit code, so that main can report and leave in a single statement.
int echec(const std::string& message) {
  std::fprintf(stderr, "formes : %s\n", message.c_str());
  return 1;
}

}  // namespace

// Reads everything into memory, expands the entries one by one, then sorts and filters the whole
// list before writing. The output file is touched only at the end, so a bad option or an
// unreadable input leaves an earlier list as it was.
int main(int argc, char** argv) {
  const auto debut = std::chrono::steady_clock::now();
  std::map<std::string, std::string> options;
  // Each option takes exactly one value, hence the step of two. A name without a value is refused,
  // and a repeated option keeps its last value.
  for (int i = 1; i < argc; i += 2) {
    const std::string cle = argv[i];
    if (!cle.starts_with("--") || i + 1 >= argc) return echec("argument inattendu : " + cle + "\n" + Usage);
    options[cle.substr(2)] = argv[i + 1];
  }
  for (const char* requise : {"aff", "dic", "sortie"})
    if (!options.count(requise)) return echec(std::string("l'option --") + requise + " manque.\n" + Usage);
  // The three required names are known to be present here, so any surplus beyond the optional one
  // is an unknown name: four options without "abreviations" fail against 3.
  if (options.size() != 3 + options.count("abreviations"))
    return echec(std::string("option inconnue.\n") + Usage);

  const auto aff = commun::lireFichier(options["aff"]);
  if (!aff) return echec(aff.erreur());
  const auto dic = commun::lireFichier(options["dic"], size_t{256} << 20);
  if (!dic) return echec(dic.erreur());
  formes::Abreviations abreviations;
  if (options.count("abreviations")) {
    const auto liste = commun::lireFichier(options["abreviations"]);
    if (!liste) return echec(liste.erreur());
    abreviations = formes::lireAbreviations(*liste);
  }
  formes::Affixes affixes;
  std::string erreur;
  // The message from lire gives a line number but no path, so the path is added here.
  if (!affixes.lire(*aff, erreur)) return echec(options["aff"] + " : " + erreur);

  std::vector<std::string> sortie;
  // Forbidden words are gathered during the loop and removed after it, because the entry that
  // forbids a form may come later than the one that produces it.
  std::unordered_set<std::string> interdites;
  int entrees = 0, retenues = 0;
  std::string_view texte = *dic;
  bool premiere = true;
  formes::Entree entree;
  const auto garder = [&](const std::u32string& forme) {
    if (formes::formeRetenue(forme)) sortie.push_back(commun::encoderUtf8(forme));
  };
  while (!texte.empty()) {
    const size_t fin = texte.find('\n');
    const std::string_view ligne = texte.substr(0, fin);
    texte.remove_prefix(fin == std::string_view::npos ? texte.size() : fin + 1);
    // The first line holds the entry count, an estimate only.
    if (std::exchange(premiere, false)) continue;
    if (!affixes.lireEntree(ligne, entree)) continue;
    ++entrees;
    // Tested before entreeRetenue, which would also refuse the entry but without recording its
    // word.
    if (affixes.porte(entree, affixes.interdit())) {
      interdites.insert(commun::encoderUtf8(entree.mot));
      continue;
    }
    if (!formes::entreeRetenue(entree, affixes, abreviations)) continue;
    ++retenues;
    // A prefix that adds an apostrophe or a capital leaves nothing the lists keep.
    affixes.deplier(entree, garder,
                    [](const std::u32string& ajout) { return ajout.empty() || formes::formeRetenue(ajout); });
  }
  // Sorting compares bytes, which for UTF-8 is also code point order, whatever the locale. It has
  // to precede std::unique, which only drops neighbours that are equal.
  std::sort(sortie.begin(), sortie.end());
  sortie.erase(std::unique(sortie.begin(), sortie.end()), sortie.end());
  std::erase_if(sortie, [&](const std::string& f) { return interdites.count(f) > 0; });

  std::string contenu;
  for (const auto& f : sortie) (contenu += f) += '\n';
  const std::filesystem::path chemin = options["sortie"];
  std::error_code ec;
  // A bare file name has no parent to create. Passing ec keeps a failure here from throwing; the
  // result of the write below decides the outcome.
  if (chemin.has_parent_path()) std::filesystem::create_directories(chemin.parent_path(), ec);
  if (const commun::Resultat ecrit = commun::ecrireFichierAtomique(chemin, contenu); !ecrit)
    return echec(ecrit.erreur());
  const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  std::printf("formes : %d entrées, %d retenues, %zu formes en %.1f s\n", entrees, retenues, sortie.size(),
              secondes);
  return 0;
}
