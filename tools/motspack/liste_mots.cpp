// Reading, folding and sorting of a source word list.
#include "liste_mots.h"

#include <algorithm>

#include "core/format.h"
#include "pliage.h"

namespace motspack {

namespace {

// Reads source text line by line into one bucket per word length, then sorts the buckets and
// removes duplicates. The corrections search and insert in place, so they need buckets already
// sorted by terminer. The counts, the table and the flat stream are all computed from the same
// buckets when asked for, so they follow any correction made before.
std::string_view sansBlancs(std::string_view s) {
  const auto debut = s.find_first_not_of(" \t\r");
  if (debut == std::string_view::npos) return {};
  const auto fin = s.find_last_not_of(" \t\r");
  return s.substr(debut, fin - debut + 1);
}

}  // namespace

ListeMots ListeMots::depuisTexte(std::string_view texte) { return depuisTexte(texte, plierMot, LettresAZ); }

ListeMots ListeMots::depuisTexte(std::string_view texte, const Plieur& plieur, std::string_view alphabet) {
  if (texte.starts_with("\xEF\xBB\xBF")) texte.remove_prefix(3);
  ListeMots liste(alphabet);
  while (!texte.empty()) {
    const auto finLigne = texte.find('\n');
    const std::string_view ligne = sansBlancs(texte.substr(0, finLigne));
    // A last line without a line feed gives npos; npos + 1 would wrap to 0, remove nothing and
    // loop for ever.
    texte.remove_prefix(finLigne == std::string_view::npos ? texte.size() : finLigne + 1);
    if (ligne.empty()) continue;
    const auto mot = plieur(ligne);
    // Refused foldings and refused words count alike as left out; blank lines do not, nor do
    // duplicates, which terminer merges later.
    if (!mot || !liste.ajouter(*mot)) ++liste.ecartees_;
  }
  liste.terminer();
  return liste;
}

bool ListeMots::ajouter(std::string_view mot) {
  // This test comes first because the length is also the index into parLongueur_.
  if (mot.size() < LongueurMinimale || mot.size() > LongueurMaximale) return false;
  if (!std::all_of(mot.begin(), mot.end(), [&](char c) { return alphabet_.find(c) != std::string::npos; }))
    return false;
  parLongueur_[mot.size()].emplace_back(mot);
  return true;
}

void ListeMots::terminer() {
  for (auto& mots : parLongueur_) {
    // std::string compares its bytes as unsigned, so tile codes above 0x7F come after Z. The sort
    // must precede unique, which only removes equal neighbours.
    std::sort(mots.begin(), mots.end());
    mots.erase(std::unique(mots.begin(), mots.end()), mots.end());
  }
}

bool ListeMots::retoucher(std::string_view texte, std::string& erreur, std::vector<std::string>& sansEffet) {
  // Every line is parsed into this vector before the list is touched, so an unreadable line leaves
  // the list as it was.
  std::vector<std::pair<bool, std::string>> retouches;
  int numero = 0;
  while (!texte.empty()) {
    const auto finLigne = texte.find('\n');
    const std::string_view ligne = sansBlancs(texte.substr(0, finLigne));
    texte.remove_prefix(finLigne == std::string_view::npos ? texte.size() : finLigne + 1);
    ++numero;
    if (ligne.empty() || ligne.starts_with('#')) continue;
    const auto mot = plierMot(sansBlancs(ligne.substr(1)));
    if ((ligne[0] != '+' && ligne[0] != '-') || !mot || mot->size() < LongueurMinimale ||
        mot->size() > LongueurMaximale) {
      erreur = commun::formater("retouche illisible ligne %d : « %s »", {numero, std::string(ligne)});
      return false;
    }
    retouches.emplace_back(ligne[0] == '+', *mot);
  }
  // Corrections apply in file order: "+BA" followed by "-BA" leaves BA out. Inserting at the lower
  // bound keeps the bucket sorted for the next search.
  for (auto& [ajout, mot] : retouches) {
    auto& mots = parLongueur_[mot.size()];
    const auto place = std::lower_bound(mots.begin(), mots.end(), mot);
    const bool present = place != mots.end() && *place == mot;
    if (ajout == present) {
      sansEffet.push_back((ajout ? "+" : "-") + mot);
    } else if (ajout) {
      mots.insert(place, mot);
    } else {
      mots.erase(place);
    }
  }
  return true;
}

int ListeMots::nombreMots(int longueur) const {
  // Other lengths count as 0 instead of indexing outside the array.
  if (longueur < LongueurMinimale || longueur > LongueurMaximale) return 0;
  return static_cast<int>(parLongueur_[longueur].size());
}

int ListeMots::nombreMotsTotal() const {
  int total = 0;
  for (int n = LongueurMinimale; n <= LongueurMaximale; ++n) total += nombreMots(n);
  return total;
}

std::array<int32_t, 16> ListeMots::table() const {
  std::array<int32_t, 16> table{};
  for (int n = LongueurMinimale; n <= LongueurMaximale; ++n) table[n] = nombreMots(n) * n;
  return table;
}

std::string ListeMots::flux() const {
  std::string flux;
  // Within a length, word i starts i * n bytes after that length's first word, so its place in the
  // bucket is enough to find it.
  for (int n = LongueurMinimale; n <= LongueurMaximale; ++n)
    for (const auto& mot : parLongueur_[n]) flux += mot;
  return flux;
}

}  // namespace motspack
