// The word search in filter and draw modes, and the list of new words.
#include "engine/outils/recherche_mots.h"

#include <algorithm>
#include <array>

#include "core/ecriture_atomique.h"
#include "core/format.h"
#include "core/texte.h"
#include "engine/dico/dico.h"
#include "engine/dico/fichier_index.h"
#include "engine/edition.h"
#include "engine/langue.h"

namespace korventil {

namespace {

// Alphabet size of the one-argument nombreMultisets only; anagrammes counts the edition's own
// letters instead.
constexpr int NB_LETTRES = 26;

// An edition with two-letter tiles takes its criterion in display form and searches on codes.
bool avecDigrammes(const Edition& edition) {
  // Starts after the joker's code, so the joker's own display never counts. One longer tile is
  // enough to send the whole edition down the path of codes.
  for (int code = CODE_JOKER + 1; code <= edition.nombreLettres; ++code)
    if (edition.affichage[static_cast<size_t>(code)].size() > 1) return true;
  return false;
}

// A criterion of codes: 2 to 15 codes of the edition or "?", and the jokers of a draw within the limit.
bool codesValides(const Edition& edition, std::string_view codes, ModeRecherche mode) {
  // One byte is one tile here, so the size is the tile count. The upper bound also keeps a draw
  // within the fixed key buffer of anagrammes.
  if (static_cast<int>(codes.size()) < CRITERE_LONGUEUR_MINIMALE ||
      static_cast<int>(codes.size()) > CRITERE_LONGUEUR_MAXIMALE)
    return false;
  int jokers = 0;
  for (char c : codes) {
    if (c == '?')
      ++jokers;
    else if (edition.codeDeCaractere(c) == 0)
      return false;
  }
  // Jokers cost nothing extra in a filter, which is one pass over the words of that length. In a
  // draw each one multiplies the lookups: seven over 26 letters already make 3,365,856.
  return mode == ModeRecherche::Filtre || jokers <= JOKERS_MAX_TIRAGE;
}
// A list of new words is a few thousand lines; anything past this is not one.
constexpr size_t TAILLE_MAX_NOUVEAUTES = size_t{16} << 20;

// Plain ASCII only: an accented byte comes back unchanged, and verifierCritere then refuses it.
char majuscule(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string enMajuscules(std::string_view texte) {
  std::string r(texte);
  for (char& c : r) c = static_cast<char>(commun::majusculeCp1252(static_cast<unsigned char>(c)));
  return r;
}

// Sends the percentage to the progression only when it changes.
class Pourcentage {
 public:
  // The step is announced at 0, which is also the first value of dernier_, so noter does not send
  // 0 again.
  explicit Pourcentage(commun::Progression* progression) : progression_(progression) {
    if (progression_) progression_->etape(TEXTE_RECHERCHE_MOTS, 0, 100);
  }
  // False when the progression asked to stop.
  bool noter(int64_t fait, int64_t total) {
    // Without a progression, or with nothing to measure, the search simply goes on.
    if (!progression_ || total <= 0) return true;
    const int p = static_cast<int>(std::min<int64_t>(fait * 100 / total, 100));
    // A stop request is looked at only when the percentage moves. With a total of 200, the first
    // call gives 0 and returns here, and the second gives 1, is sent and asks.
    if (p == dernier_) return true;
    dernier_ = p;
    progression_->avancer(p);
    return !progression_->arreter();
  }

 private:
  commun::Progression* progression_;
  int dernier_ = 0;
};

// Walks the words of the motif's length: Filtrer takes the index of the last match, -1 to begin,
// and gives the next one, negative at the end.
BilanRecherche filtrer(const TDico& dico, std::string_view motif, const TNouveautes* nouveautes,
                       const std::function<void(std::string_view, bool)>& surMot, Pourcentage& pourcentage) {
  BilanRecherche bilan;
  const int longueur = static_cast<int>(motif.size());
  const int nombre = dico.NombreMots(longueur);
  for (int i = dico.Filtrer(-1, motif); i >= 0; i = dico.Filtrer(i, motif)) {
    const std::string_view mot = dico.motVue(longueur, i);
    surMot(mot, nouveautes && nouveautes->contient(mot));
    ++bilan.mots;
    // Progress follows the position in the list, not the number of matches, so it jumps over
    // stretches where nothing fits.
    if (!pourcentage.noter(i + 1, nombre)) {
      bilan.interrompue = true;
      break;
    }
  }
  return bilan;
}

// Every multiset of the jokers' letters, each once: the first joker runs over the edition's letters in
// byte order (A..Z in French), each next one from
// the letter of the one before, so the letters stay in order. The counts are kept up to date as the
// letters turn over, and the sorted key is written from them into a fixed buffer: no allocation per
// lookup.
BilanRecherche anagrammes(const TDico& dico, std::string_view tirage, const TNouveautes* nouveautes,
                          const std::function<void(std::string_view, bool)>& surMot,
                          Pourcentage& pourcentage) {
  BilanRecherche bilan;
  const TRecherche* index = dico.Recherche();
  const Edition& edition = dico.edition();
  const int longueur = static_cast<int>(tirage.size());
  // The letters in the byte order of the index's keys, and the rank of each letter byte (0 for none).
  std::array<char, MAX_LETTRES> alphabet{};
  int nbLettres = 0;
  for (int code = CODE_JOKER + 1; code <= edition.nombreLettres && nbLettres < MAX_LETTRES; ++code)
    alphabet[static_cast<size_t>(nbLettres++)] = edition.caractere[static_cast<size_t>(code)];
  // Compared as unsigned bytes, so codes above 127 sort after the ASCII letters even where char is
  // signed. The keys built below depend on this order.
  std::sort(alphabet.begin(), alphabet.begin() + nbLettres,
            [](char a, char b) { return static_cast<unsigned char>(a) < static_cast<unsigned char>(b); });
  // Ranks are stored plus one, so the zero fill means "not a letter of this edition".
  std::array<int, 256> rangs{};
  for (int l = 0; l < nbLettres; ++l)
    rangs[static_cast<unsigned char>(alphabet[static_cast<size_t>(l)])] = l + 1;
  // Must come before the joker set-up, which puts the jokers on the first letter and needs one to
  // exist.
  if (nbLettres == 0) return bilan;
  std::array<int, MAX_LETTRES> comptes{};
  int jokers = 0;
  for (char c : tirage) {
    if (c == '?')
      ++jokers;
    else if (rangs[static_cast<unsigned char>(c)] > 0)
      ++comptes[static_cast<size_t>(rangs[static_cast<unsigned char>(c)] - 1)];
    else
      return bilan;  // a checked criterion holds nothing else
  }
  // The number of turns of the loop below, used as the 100 % mark: two jokers over 26 letters give
  // 351.
  const int64_t total = nombreMultisets(jokers, nbLettres);
  std::array<int, JOKERS_MAX_TIRAGE> lettres{};  // all A at first
  // Matches the zeros in `lettres`. From here on `comptes` is the draw's fixed letters plus the
  // current letter of each joker, so its sum stays equal to the draw's length.
  comptes[0] += jokers;
  std::array<char, CRITERE_LONGUEUR_MAXIMALE> cle{};

  // The body runs before the search for a next multiset, so a draw without jokers still gets its
  // single lookup.
  for (;;) {
    if (index && index->Charge()) {
      // Writing each letter as often as it is counted, in alphabet order, gives the sorted key
      // directly: the draw CAB becomes ABC.
      size_t n = 0;
      for (int l = 0; l < nbLettres && n < cle.size(); ++l)
        for (int k = 0; k < comptes[static_cast<size_t>(l)] && n < cle.size(); ++k)
          cle[n++] = alphabet[static_cast<size_t>(l)];
      // A negative index means no word has these letters. Each multiset gives a different key, so
      // no class is visited twice.
      const int classe = index->indiceDe(std::string_view(cle.data(), n));
      if (classe >= 0)
        for (const int32_t numero : index->anagrammes(longueur, classe).Mots()) {
          const std::string_view mot = dico.motVue(longueur, numero);
          surMot(mot, nouveautes && nouveautes->contient(mot));
          ++bilan.mots;
        }
    }
    ++bilan.recherches;
    if (!pourcentage.noter(bilan.recherches, total)) {
      bilan.interrompue = true;
      break;
    }
    // Next multiset: the last joker that can still go up does, and those after it restart from it.
    int j = jokers - 1;
    while (j >= 0 && lettres[static_cast<size_t>(j)] == nbLettres - 1) --j;
    // Every joker stands on the last letter, or there are none: all multisets have been tried.
    if (j < 0) break;
    // With two jokers over A..Z, AZ is followed by BB: the second cannot rise, the first goes from
    // A to B, and the second restarts at B. Restarting at A would give BA, already tried as AB.
    --comptes[static_cast<size_t>(lettres[static_cast<size_t>(j)])];
    const int suivante = ++lettres[static_cast<size_t>(j)];
    ++comptes[static_cast<size_t>(suivante)];
    for (int k = j + 1; k < jokers; ++k) {
      --comptes[static_cast<size_t>(lettres[static_cast<size_t>(k)])];
      lettres[static_cast<size_t>(k)] = suivante;
      ++comptes[static_cast<size_t>(suivante)];
    }
  }
  return bilan;
}

}  // namespace

void TNouveautes::depuisOctets(std::string_view octets) {
  mots_.clear();
  size_t debut = 0;
  while (debut < octets.size()) {
    // Stops at either CR or LF, so a CRLF yields an empty line between the two, which is dropped
    // below.
    size_t fin = octets.find_first_of("\r\n", debut);
    if (fin == std::string_view::npos) fin = octets.size();
    std::string_view ligne = octets.substr(debut, fin - debut);
    while (!ligne.empty() && (ligne.front() == ' ' || ligne.front() == '\t')) ligne.remove_prefix(1);
    while (!ligne.empty() && (ligne.back() == ' ' || ligne.back() == '\t')) ligne.remove_suffix(1);
    // Upper case is applied before sorting, so spellings that differ only by case become equal and
    // merge.
    if (!ligne.empty()) mots_.push_back(enMajuscules(ligne));
    debut = fin + 1;
  }
  // unique removes only neighbours, so the sort must come first; contient's binary search relies
  // on the same order.
  std::sort(mots_.begin(), mots_.end());
  mots_.erase(std::unique(mots_.begin(), mots_.end()), mots_.end());
}

commun::Resultat TNouveautes::charger(const std::filesystem::path& fichier) {
  // Emptied before reading, so a failed load does not leave the words of an earlier file.
  mots_.clear();
  auto lu = commun::lireFichier(fichier, TAILLE_MAX_NOUVEAUTES);
  if (!lu)
    return commun::Resultat::Echec(commun::formater(
        "La liste des nouveautés « %s » n'a pas pu être lue : %s\rAucun mot ne sera marqué comme nouveau.",
        {fichier.filename().string(), lu.erreur()}));
  depuisOctets(*lu);
  return commun::Resultat::Succes();
}

std::string TNouveautes::versOctets() const {
  std::string r;
  for (const std::string& mot : mots_) r += mot + "\r\n";
  return r;
}

bool TNouveautes::contient(std::string_view mot) const {
  if (mots_.empty()) return false;
  // Called for each word found when a list is given, so the upper-case copy goes on the stack.
  // Only words over 64 bytes take the allocating path.
  char tampon[64];
  if (mot.size() > sizeof tampon) return std::binary_search(mots_.begin(), mots_.end(), enMajuscules(mot));
  for (size_t k = 0; k < mot.size(); ++k)
    tampon[k] = static_cast<char>(commun::majusculeCp1252(static_cast<unsigned char>(mot[k])));
  // Comparing views avoids building a string for the key, and orders bytes just as the sort of the
  // strings did.
  return std::binary_search(mots_.begin(), mots_.end(), std::string_view(tampon, mot.size()),
                            [](std::string_view a, std::string_view b) { return a < b; });
}

int64_t nombreMultisets(int jokers) { return nombreMultisets(jokers, NB_LETTRES); }

int64_t nombreMultisets(int jokers, int lettres) {
  if (jokers < 0 || lettres < 1) return 0;
  int64_t r = 1;
  // Multiplying before dividing keeps each step exact, since r is C(lettres - 1 + k, k) after step
  // k. For two jokers and 26 letters: 26, then 26 * 27 / 2 = 351.
  for (int k = 1; k <= jokers; ++k) r = r * (lettres - 1 + k) / k;
  return r;
}

commun::Resultat verifierCritere(std::string_view critere, ModeRecherche mode) {
  if (static_cast<int>(critere.size()) < CRITERE_LONGUEUR_MINIMALE)
    return commun::Resultat::Echec(
        commun::formater("Vous devez préciser un tirage ou un filtre de mots d'au moins %d caractères.",
                         {CRITERE_LONGUEUR_MINIMALE}));
  if (static_cast<int>(critere.size()) > CRITERE_LONGUEUR_MAXIMALE)
    return commun::Resultat::Echec(commun::formater(
        "Un tirage ou un filtre de mots compte au plus %d caractères.", {CRITERE_LONGUEUR_MAXIMALE}));
  int jokers = 0;
  for (char c : critere) {
    const char m = majuscule(c);
    if (m == '?')
      ++jokers;
    else if (m < 'A' || m > 'Z')
      return commun::Resultat::Echec("Seules les lettres de A à Z et le joker « ? » sont permis.");
  }
  // A filter has no such limit and may be made of "?" alone.
  if (mode == ModeRecherche::Tirage && jokers > JOKERS_MAX_TIRAGE)
    return commun::Resultat::Echec(commun::formater(
        "Pour des soucis de durée de recherche, le nombre de jokers est limité à %d en mode tirage.",
        {JOKERS_MAX_TIRAGE}));
  return commun::Resultat::Succes();
}

commun::Resultat verifierCritereAffichage(std::string_view affichage, ModeRecherche mode,
                                          std::string& codes) {
  // Emptied first, so any refusal leaves it empty; `affichage` must therefore not be a view of
  // `codes`.
  codes.clear();
  const std::string faute = VerifierDigrammes(affichage);
  if (!faute.empty()) return commun::Resultat::Echec(faute);
  std::string converti = AffichageVersCodes(affichage);
  // Measured after conversion, so a two-letter tile counts once.
  if (static_cast<int>(converti.size()) < CRITERE_LONGUEUR_MINIMALE ||
      static_cast<int>(converti.size()) > CRITERE_LONGUEUR_MAXIMALE)
    return commun::Resultat::Echec(
        commun::formater("Vous devez entrer un tirage ou un filtre de %d à %d jetons.",
                         {CRITERE_LONGUEUR_MINIMALE, CRITERE_LONGUEUR_MAXIMALE}));
  const auto jokers = std::count(converti.begin(), converti.end(), '?');
  if (mode == ModeRecherche::Tirage && jokers > JOKERS_MAX_TIRAGE)
    return commun::Resultat::Echec(commun::formater(
        "Pour des soucis de durée de recherche, le nombre de jokers est limité à %d en mode tirage.",
        {JOKERS_MAX_TIRAGE}));
  codes = std::move(converti);
  return commun::Resultat::Succes();
}

BilanRecherche rechercherMots(const TDico& dico, std::string_view critere, ModeRecherche mode,
                              const TNouveautes* nouveautes,
                              const std::function<void(std::string_view mot, bool nouveau)>& surMot,
                              commun::Progression* progression) {
  // Declared ahead of the checks, so its scope also covers the returns on a refused criterion.
  commun::FinDeProgression fin(progression);
  if (avecDigrammes(dico.edition())) {
    // A refused criterion gives an empty result without a message and without calling surMot;
    // callers get the reason from the verification functions.
    if (!codesValides(dico.edition(), critere, mode)) return {};
    Pourcentage pourcentage(progression);
    return mode == ModeRecherche::Filtre ? filtrer(dico, critere, nouveautes, surMot, pourcentage)
                                         : anagrammes(dico, critere, nouveautes, surMot, pourcentage);
  }
  if (!verifierCritere(critere, mode)) return {};
  // The check above bounds the size, so the copy fits. `motif` views this local buffer, which
  // lives until the search returns.
  std::array<char, CRITERE_LONGUEUR_MAXIMALE> majuscules{};
  for (size_t k = 0; k < critere.size(); ++k) majuscules[k] = majuscule(critere[k]);
  const std::string_view motif(majuscules.data(), critere.size());
  Pourcentage pourcentage(progression);
  return mode == ModeRecherche::Filtre ? filtrer(dico, motif, nouveautes, surMot, pourcentage)
                                       : anagrammes(dico, motif, nouveautes, surMot, pourcentage);
}

std::string statutRecherche(int mots) {
  return commun::formater("%d mots trouvé(s). (*) Nouveauté VLM7.", {mots});
}

std::string statutRechercheSimple(int mots) { return commun::formater("%d mots trouvé(s)", {mots}); }

}  // namespace korventil
