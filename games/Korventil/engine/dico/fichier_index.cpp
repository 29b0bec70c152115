// Reading, checking and lookup of the anagram index.
#include "engine/dico/fichier_index.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <system_error>

#include "core/ecriture_atomique.h"
#include "core/format.h"
#include "core/texte.h"
#include "engine/dico/fichier_demarrage.h"

namespace korventil {

namespace {

// Reads a file of anagram classes into per-length tables, or builds such tables from the word
// list, and finds a class by its letters with a binary search. Each length has its keys back to
// back and one offset more than keys, so that class i owns the word numbers from `debuts[i]` up to
// `debuts[i + 1]`. The lookups read `vues_`, not the tables, so a mapped start-up file serves them
// as well; the views must be bound once the tables are final. A reading error leaves no classes,
// and its reason in `chargement_`.
std::string messageEndommage(const std::filesystem::path& fichier, const std::string& raison) {
  return commun::formater("Le fichier %s est endommagé : %s.", {fichier.filename().string(), raison});
}

// Keys hold letters of the edition in ascending byte order.
bool cleValide(const char* cle, int longueur, const Edition& edition) {
  // As signed chars, bytes above 127 would give negative table positions and sort before the plain
  // letters.
  const auto* octets = reinterpret_cast<const unsigned char*>(cle);
  for (int k = 0; k < longueur; ++k) {
    if (edition.codeParCaractere[octets[k]] == 0) return false;
    // Equal neighbours pass, since a letter may repeat: AAB is accepted, ABA is refused at its
    // third byte.
    if (k > 0 && octets[k] < octets[k - 1]) return false;
  }
  return true;
}

// Letters of a word in ascending byte order: a key. Bytes compare unsigned, as the file's keys do.
void trierLettres(std::string& lettres) {
  std::sort(lettres.begin(), lettres.end(),
            [](char a, char b) { return static_cast<unsigned char>(a) < static_cast<unsigned char>(b); });
}

}  // namespace

TRecherche::TRecherche(const std::filesystem::path& fichier, const TDico& dico, std::string_view texte,
                       commun::Progression* progression) {
  std::error_code ec;
  chargement_ = {};
  if (!std::filesystem::exists(fichier, ec)) {
    chargement_ = commun::Resultat::Echec(
        commun::formater("Le fichier %s est introuvable !", {fichier.filename().string()}));
    return;
  }
  const auto octets = commun::lireFichier(fichier, size_t{64} << 20);
  if (!octets) {
    chargement_ = commun::Resultat::Echec(messageEndommage(fichier, octets.erreur()));
    return;
  }
  // A refusal can come after several lengths are filled, so all are dropped: a fresh list has the
  // single offset 0, hence no class. The views are bound after this, as they would otherwise point
  // into the dropped tables.
  if (!lire(*octets, fichier, dico, texte, progression)) listes_ = {};
  lierVues();
  charge_ = chargement_.ok();
}

// The tables in `listes_` stay empty here, so `lierVues` must not run on such an index: it would
// replace the mapped views with empty ones.
TRecherche TRecherche::depuisDemarrage(std::shared_ptr<const FichierDemarrage> demarrage) {
  TRecherche recherche;
  for (int n = LONGUEUR_MINIMALE; n <= LONGUEUR_MAXIMALE; ++n) {
    const FichierDemarrage::Classes& classes = demarrage->classes(n);
    recherche.vues_[n] = Vue{classes.cles, classes.debuts, classes.mots};
  }
  // The views point into the mapping, which this pointer keeps alive as long as the index. It is
  // moved only after the loop, which still reads through it.
  recherche.demarrage_ = std::move(demarrage);
  recherche.chargement_ = {};
  recherche.charge_ = true;
  return recherche;
}

// To be run again after a change to a list, since a vector that grows or is replaced leaves its
// old view dangling.
void TRecherche::lierVues() {
  for (size_t n = 0; n < listes_.size(); ++n)
    vues_[n] = Vue{std::string_view(listes_[n].cles.data(), listes_[n].cles.size()), listes_[n].debuts,
                   listes_[n].mots};
}

// For each length the file gives a 4-byte count, then the classes: the key, one byte for the
// number of words, and two bytes per word number, low byte first. Class AB with words 0 and 5
// takes 7 bytes: A, B, 2, 0, 0, 5, 0. What is left is measured before each read.
bool TRecherche::lire(std::string_view octets, const std::filesystem::path& fichier, const TDico& dico,
                      std::string_view texte, commun::Progression* progression) {
  // The gauge starts one below the first length, so that finishing length 2 already counts as a
  // step.
  if (progression) progression->etape(std::string(texte), LONGUEUR_MINIMALE - 1, LONGUEUR_MAXIMALE);
  const auto* p = reinterpret_cast<const unsigned char*>(octets.data());
  const auto* const fin = p + octets.size();
  auto reste = [&] { return static_cast<size_t>(fin - p); };
  for (int longueur = LONGUEUR_MINIMALE; longueur <= LONGUEUR_MAXIMALE; ++longueur) {
    auto tronque = [&] {
      chargement_ = commun::Resultat::Echec(messageEndommage(
          fichier, commun::formater("il s'arrête avant la fin des mots de %d lettres", {longueur})));
      return false;
    };
    if (reste() < 4) return tronque();
    // Only the low 16 bits of the count are meaningful.
    const int classes = p[0] | (p[1] << 8);
    // All four bytes are passed over though two are used: bytes 44 and 1 give 300 classes whatever
    // the next two hold.
    p += 4;
    const int nombreMots = dico.NombreMots(longueur);
    Liste& liste = listes_[longueur];
    liste.cles.reserve(static_cast<size_t>(classes) * longueur);
    liste.debuts.reserve(static_cast<size_t>(classes) + 1);
    liste.mots.reserve(static_cast<size_t>(nombreMots));
    for (int c = 0; c < classes; ++c) {
      // The extra byte is the word count that follows the key.
      if (reste() < static_cast<size_t>(longueur) + 1) return tronque();
      const char* cle = reinterpret_cast<const char*>(p);
      if (!cleValide(cle, longueur, dico.edition())) {
        chargement_ = commun::Resultat::Echec(
            messageEndommage(fichier, commun::formater("la clé de la classe n° %d des mots de %d lettres "
                                                       "n'est pas faite de lettres du jeu en ordre croissant",
                                                       {c, longueur})));
        return false;
      }
      const int n = p[longueur];
      p += longueur + 1;
      if (reste() < 2 * static_cast<size_t>(n)) return tronque();
      for (int k = 0; k < n; ++k, p += 2) {
        const int numero = p[0] | (p[1] << 8);
        // Two unsigned bytes cannot give a negative number, so the upper bound is enough: with 100
        // words, 99 passes and 100 is refused.
        if (numero >= nombreMots) {
          chargement_ = commun::Resultat::Echec(
              messageEndommage(fichier, commun::formater("la classe n° %d des mots de %d lettres renvoie au "
                                                         "mot n° %d, au-delà des %d mots de cette longueur",
                                                         {c, longueur, numero, nombreMots})));
          return false;
        }
        liste.mots.push_back(numero);
      }
      liste.cles.insert(liste.cles.end(), cle, cle + longueur);
      // The list starts with offset 0 and gains the end of each class: classes of 2 and 1 words
      // give 0, 2, 3.
      liste.debuts.push_back(static_cast<int32_t>(liste.mots.size()));
    }
    trier(liste, longueur);
    // Taken only after `trier`, which may replace the vectors this view points into.
    const std::string_view clesListe(liste.cles.data(), liste.cles.size());
    // A class naming a word of other letters would make the search offer a word the rack cannot spell.
    // Letters are counted, not sorted: this runs for every word of the list at each start.
    int comptes[256] = {};
    auto memesLettres = [&comptes](std::string_view cle, std::string_view mot) {
      // With equal lengths, any difference must push some count below zero: for key AAB and word
      // ABB, the second B goes from 0 to -1.
      if (mot.size() != cle.size()) return false;
      for (const char c : cle) ++comptes[static_cast<unsigned char>(c)];
      bool memes = true;
      for (const char c : mot) memes &= --comptes[static_cast<unsigned char>(c)] >= 0;
      // Both passes are needed: a letter found only in the word has a count the key's letters do
      // not reach, and the next comparison relies on a table of zeros.
      for (const char c : cle) comptes[static_cast<unsigned char>(c)] = 0;
      for (const char c : mot) comptes[static_cast<unsigned char>(c)] = 0;
      return memes;
    };
    for (size_t c = 0; c + 1 < liste.debuts.size(); ++c) {
      const std::string_view cle = clesListe.substr(c * longueur, longueur);
      for (int32_t k = liste.debuts[c]; k < liste.debuts[c + 1]; ++k) {
        if (!memesLettres(cle, dico.motVue(longueur, liste.mots[static_cast<size_t>(k)]))) {
          chargement_ = commun::Resultat::Echec(messageEndommage(
              fichier,
              commun::formater("la classe %s renvoie au mot %s, fait d'autres lettres",
                               {std::string(cle), dico.Mot(longueur, liste.mots[static_cast<size_t>(k)])})));
          return false;
        }
      }
    }
    if (progression) progression->avancer(longueur);
  }
  if (reste() != 0) {
    chargement_ = commun::Resultat::Echec(
        messageEndommage(fichier, "il contient des données après les mots de 15 lettres"));
    return false;
  }
  return true;
}

// Keys must be in ascending order for the lookup; a key given twice keeps its first class, as a sorted
// list that ignores duplicates does.
void TRecherche::trier(Liste& liste, int longueur) {
  const size_t n = liste.debuts.size() - 1;
  const auto L = static_cast<size_t>(longueur);
  const std::string_view cles(liste.cles.data(), liste.cles.size());
  auto cle = [&](size_t i) { return cles.substr(i * L, L); };
  bool strict = true;
  // Strictly ascending means both sorted and free of duplicates, so such a list is kept as it is;
  // two equal neighbours are enough to force the rebuild.
  for (size_t i = 1; i < n && strict; ++i) strict = cle(i - 1) < cle(i);
  if (strict) return;
  std::vector<size_t> ordre(n);
  std::iota(ordre.begin(), ordre.end(), size_t{0});
  // Stability leaves equal keys in file order, so the first of each run is the class to keep.
  std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) { return cle(a) < cle(b); });
  Liste triee;
  for (size_t k = 0; k < n; ++k) {
    const size_t i = ordre[k];
    // The later class loses its words along with its key; they are not merged into the first.
    if (k > 0 && cle(ordre[k - 1]) == cle(i)) continue;
    const std::string_view c = cle(i);
    triee.cles.insert(triee.cles.end(), c.begin(), c.end());
    triee.mots.insert(triee.mots.end(), liste.mots.begin() + liste.debuts[i],
                      liste.mots.begin() + liste.debuts[i + 1]);
    triee.debuts.push_back(static_cast<int32_t>(triee.mots.size()));
  }
  liste = std::move(triee);
}

// Sorting by key, then by number, makes anagrams neighbours. BA, AC, AB numbered 0, 1, 2 become AB
// 0, AB 2, AC 1, which gives the keys ABAC, the offsets 0, 2, 3 and the words 0, 2, 1.
TRecherche TRecherche::indexer(const TDico& dico) {
  TRecherche recherche;
  for (int longueur = LONGUEUR_MINIMALE; longueur <= LONGUEUR_MAXIMALE; ++longueur) {
    const int nombre = dico.NombreMots(longueur);
    std::vector<std::pair<std::string, int32_t>> paires;
    paires.reserve(static_cast<size_t>(nombre));
    for (int i = 0; i < nombre; ++i) {
      std::string cle(dico.motVue(longueur, i));
      trierLettres(cle);
      paires.emplace_back(std::move(cle), i);
    }
    std::sort(paires.begin(), paires.end());
    Liste& liste = recherche.listes_[longueur];
    for (size_t k = 0; k < paires.size(); ++k) {
      // A new key closes the class before it, so this comes before the word is added. The first
      // key closes nothing.
      if (k > 0 && paires[k].first != paires[k - 1].first)
        liste.debuts.push_back(static_cast<int32_t>(liste.mots.size()));
      if (k == 0 || paires[k].first != paires[k - 1].first)
        liste.cles.insert(liste.cles.end(), paires[k].first.begin(), paires[k].first.end());
      liste.mots.push_back(paires[k].second);
    }
    // Closes the last class. A length without words must gain no offset, or it would count a class
    // that has no key.
    if (!paires.empty()) liste.debuts.push_back(static_cast<int32_t>(liste.mots.size()));
  }
  recherche.lierVues();
  recherche.chargement_ = {};
  recherche.charge_ = true;
  return recherche;
}

int TRecherche::nombreClasses(int longueur) const {
  if (longueur < LONGUEUR_MINIMALE || longueur > LONGUEUR_MAXIMALE) return 0;
  // A default-constructed index has views without even the first offset, where subtracting one
  // would give -1.
  return vues_[longueur].debuts.empty() ? 0 : static_cast<int>(vues_[longueur].debuts.size()) - 1;
}

std::string_view TRecherche::cle(int longueur, int index) const {
  // This also refuses a length out of range, which has zero classes, before `vues_` is read.
  if (index < 0 || index >= nombreClasses(longueur)) return {};
  const auto L = static_cast<size_t>(longueur);
  return vues_[longueur].cles.substr(static_cast<size_t>(index) * L, L);
}

TAnagrammes TRecherche::anagrammes(int longueur, int index) const {
  if (index < 0 || index >= nombreClasses(longueur)) return {};
  const Vue& vue = vues_[longueur];
  const auto debut = static_cast<size_t>(vue.debuts[index]);
  const auto fin = static_cast<size_t>(vue.debuts[index + 1]);
  return TAnagrammes(vue.mots.subspan(debut, fin - debut));
}

int TRecherche::indiceDe(std::string_view cle) const {
  const int longueur = static_cast<int>(cle.size());
  const int classes = nombreClasses(longueur);
  // Must precede the copy: a length outside 2 to 15 has no classes, so `majuscules` cannot
  // overflow.
  if (classes <= 0) return -1;
  char majuscules[LONGUEUR_MAXIMALE];
  for (int k = 0; k < longueur; ++k)
    majuscules[k] = static_cast<char>(commun::majusculeCp1252(static_cast<unsigned char>(cle[k])));
  const char* cles = vues_[longueur].cles.data();
  int lo = 0;
  int hi = classes;
  // Keys before `lo` are smaller than the one sought, keys from `hi` on are not. `memcmp` compares
  // unsigned bytes, the order the keys are sorted in.
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (std::memcmp(cles + static_cast<size_t>(mid) * longueur, majuscules, static_cast<size_t>(longueur)) <
        0)
      lo = mid + 1;
    else
      hi = mid;
  }
  // `lo` equals `classes` when every key is smaller, and there is then no key to compare.
  if (lo < classes &&
      std::memcmp(cles + static_cast<size_t>(lo) * longueur, majuscules, static_cast<size_t>(longueur)) == 0)
    return lo;
  return -1;
}

}  // namespace korventil
