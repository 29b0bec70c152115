// Unpacking, lookup and pattern scan of the word list.
#include "engine/dico/dico.h"

#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <system_error>

#include "core/ecriture_atomique.h"
#include "core/format.h"
#include "engine/dico/fichier_demarrage.h"
#include "engine/dico/fichier_index.h"

namespace korventil {

namespace {

constexpr uint32_t PUISSANCE_26_5 = 26u * 26u * 26u * 26u * 26u;

std::string messageIntrouvable(const std::filesystem::path& fichier) {
  return commun::formater("Le fichier %s est introuvable !", {fichier.filename().string()});
}

std::string messageEndommage(const std::filesystem::path& fichier, const std::string& raison) {
  return commun::formater("Le fichier %s est endommagé : %s.", {fichier.filename().string(), raison});
}

// The table must give whole words of each length; a bad table is a fault of the program, not of a file.
commun::Resultat tableCoherente(const TableLettres& table) {
  int64_t total = 0;
  for (int n = 0; n <= LONGUEUR_MAXIMALE; ++n) {
    const bool horsLongueurs = n < LONGUEUR_MINIMALE;
    if (table[n] < 0 || (horsLongueurs && table[n] != 0) || (!horsLongueurs && table[n] % n != 0)) {
      return commun::Resultat::Echec(commun::formater(
          "La table des longueurs de la liste de mots est incohérente (longueur %d : %d lettres).",
          {n, table[n]}));
    }
    total += table[n];
  }
  if (total > (int64_t{1} << 30)) {
    return commun::Resultat::Echec(
        "La table des longueurs de la liste de mots est incohérente (liste trop longue).");
  }
  return {};
}

// Gauge steps: a hundredth of the groups, so a load repaints about a hundred times.
int pasJauge(int dernier) { return std::max(1, dernier / 100); }

// The search allocates and frees blocks of some hundred kilobytes at every turn. By default the C
// library maps fresh pages for such blocks and unmaps them when freed, so every search pays their page
// faults again (a third of a first-turn search). Reading the list into buffers of several megabytes used
// to lift that limit as a side effect of freeing them; the mapped start-up frees none, so the limit is set
// here, once per process, to about what that reading left.
void garderLesBlocsDeLaRecherche() {
  static const bool regle = [] {
    mallopt(M_MMAP_THRESHOLD, 8 << 20);
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
    return true;
  }();
  (void)regle;
}

}  // namespace

TDico::TDico() = default;
TDico::TDico(TDico&&) noexcept = default;
TDico& TDico::operator=(TDico&&) noexcept = default;
TDico::~TDico() = default;

TDico::TDico(const Edition& edition, const TableLettres& lettres, const std::filesystem::path& dossier,
             commun::Progression* progression) {
  // One progress for the list and its index; it ends on every way out, failures included.
  const commun::FinDeProgression fin(progression);
  garderLesBlocsDeLaRecherche();
  edition_ = &edition;
  classerLettres();
  chargement_ = tableCoherente(lettres);
  if (!chargement_) return;
  table_ = lettres;
  for (int n = LONGUEUR_MINIMALE; n <= LONGUEUR_MAXIMALE; ++n) debuts_[n + 1] = debuts_[n] + table_[n];
  const auto fichierListe = dossier / edition.fichierListe;
  std::error_code ec;
  if (!std::filesystem::exists(fichierListe, ec)) {
    chargement_ = commun::Resultat::Echec(messageIntrouvable(fichierListe));
    return;
  }
  if (auto demarrage = FichierDemarrage::ouvrir(edition, table_, dossier)) {
    adopter(std::move(*demarrage));
    return;
  } else {
    refusDemarrage_ = demarrage.erreur();
  }
  const bool liste = edition.formeListe == FormeListe::Plate
                         ? chargerListePlate(fichierListe, edition.texteChargementListe, progression)
                         : chargerListe(fichierListe, edition.texteChargementListe, progression);
  lierLettres();
  if (!liste || !verifierOrdre(fichierListe)) {
    viderLettres();
    return;
  }
  auto recherche = std::make_unique<TRecherche>(dossier / edition.fichierIndex, *this,
                                                edition.texteChargementIndex, progression);
  if (!recherche->Charge()) {
    // A list without its index is no list: the object stays wholly unloaded.
    chargement_ = recherche->chargement();
    viderLettres();
    return;
  }
  recherche_ = std::move(recherche);
  indexerPrefixes();
  chargement_ = {};
  charge_ = true;
}

void TDico::adopter(std::shared_ptr<const FichierDemarrage> demarrage) {
  lettres_ = demarrage->lettres();
  // A few hundred thousand reads of three letters: cheaper than a megabyte more to map and check.
  indexerPrefixes();
  recherche_ = std::make_unique<TRecherche>(TRecherche::depuisDemarrage(demarrage));
  demarrage_ = std::move(demarrage);
  chargement_ = {};
  charge_ = true;
}

void TDico::classerLettres() {
  rangs_.fill(0);
  nombreRangs_ = 0;
  for (int octet = 0; octet < 256; ++octet)
    if (edition_->codeParCaractere[static_cast<size_t>(octet)] != 0)
      rangs_[static_cast<size_t>(octet)] = static_cast<uint8_t>(++nombreRangs_);
}

// The prefix of a word (its first three letters, two for a two-letter word), -1 when one of them is no
// letter of the edition. Prefixes follow the byte order of the list.
int TDico::numeroPrefixe(const char* mot, int n) const {
  const int a = rangs_[static_cast<unsigned char>(mot[0])] - 1;
  const int b = rangs_[static_cast<unsigned char>(mot[1])] - 1;
  const int c = n > 2 ? rangs_[static_cast<unsigned char>(mot[2])] - 1 : 0;
  if (a < 0 || b < 0 || c < 0) return -1;
  return (a * nombreRangs_ + b) * nombreRangs_ + c;
}

void TDico::indexerPrefixes() {
  const int nombrePrefixes = nombreRangs_ * nombreRangs_ * nombreRangs_;
  for (int n = LONGUEUR_MINIMALE; n <= LONGUEUR_MAXIMALE; ++n) {
    auto& prefixes = prefixes_[n];
    prefixes.assign(static_cast<size_t>(nombrePrefixes) + 1, 0);
    const int nombre = NombreMots(n);
    const char* base = lettres_.data() + debuts_[n];
    int i = 0;
    for (int prefixe = 0; prefixe < nombrePrefixes; ++prefixe) {
      while (i < nombre && numeroPrefixe(base + n * i, n) < prefixe) ++i;
      prefixes[static_cast<size_t>(prefixe)] = i;
    }
    prefixes[static_cast<size_t>(nombrePrefixes)] = nombre;
  }
}

// One code byte per tile and nothing else: the file is exactly as long as the table says, and every
// byte is one of the edition's letters.
bool TDico::chargerListePlate(const std::filesystem::path& fichier, std::string_view texte,
                              commun::Progression* progression) {
  std::error_code ec;
  const int64_t total = debuts_[LONGUEUR_MAXIMALE + 1];
  const auto taille = static_cast<int64_t>(std::filesystem::file_size(fichier, ec));
  if (ec) {
    chargement_ = commun::Resultat::Echec(messageEndommage(fichier, "sa taille est illisible"));
    return false;
  }
  if (taille != total) {
    chargement_ = commun::Resultat::Echec(messageEndommage(
        fichier, commun::formater("il fait %d octets au lieu des %d attendus pour cette liste",
                                  {static_cast<long long>(taille), static_cast<long long>(total)})));
    return false;
  }
  auto octets = commun::lireFichier(fichier, static_cast<size_t>(taille));
  if (!octets || static_cast<int64_t>(octets->size()) != taille) {
    chargement_ = commun::Resultat::Echec(
        messageEndommage(fichier, octets.erreur().empty() ? "sa lecture a échoué" : octets.erreur()));
    return false;
  }
  // The gauge moves every hundred bytes.
  const int dernier = static_cast<int>(total / 100);
  if (progression) progression->etape(std::string(texte), 0, dernier);
  for (int64_t i = 0; i < total; ++i) {
    if (rangs_[static_cast<unsigned char>((*octets)[static_cast<size_t>(i)])] == 0) {
      chargement_ = commun::Resultat::Echec(messageEndommage(
          fichier, commun::formater("l'octet n° %d n'est pas une lettre de l'alphabet du jeu",
                                    {static_cast<long long>(i)})));
      return false;
    }
    if (progression && i % 100 == 0) progression->avancer(static_cast<int>(i / 100));
  }
  stockLettres_.assign(octets->begin(), octets->end());
  return true;
}

// The lookup is a binary search in byte order: a list out of that order would refuse some of its own
// words.
bool TDico::verifierOrdre(const std::filesystem::path& fichier) {
  for (int n = LONGUEUR_MINIMALE; n <= LONGUEUR_MAXIMALE; ++n) {
    const char* base = lettres_.data() + debuts_[n];
    for (int i = 1; i < NombreMots(n); ++i) {
      if (std::memcmp(base + static_cast<size_t>(n) * (i - 1), base + static_cast<size_t>(n) * i, n) > 0) {
        const char* raison = edition_->formeListe == FormeListe::Plate
                                 ? "le mot n° %d de %d jetons n'est pas dans l'ordre des codes"
                                 : "le mot n° %d de %d lettres n'est pas dans l'ordre alphabétique";
        chargement_ = commun::Resultat::Echec(messageEndommage(fichier, commun::formater(raison, {i, n})));
        return false;
      }
    }
  }
  return true;
}

bool TDico::chargerListe(const std::filesystem::path& fichier, std::string_view texte,
                         commun::Progression* progression) {
  std::error_code ec;
  const int64_t total = debuts_[LONGUEUR_MAXIMALE + 1];
  const int64_t groupesComplets = (total + 4) / 5;
  // The short form leaves out the last letter (always 'E') when it would open a group of its own.
  const bool formeCourte = total % 5 == 1;
  const auto taille = static_cast<int64_t>(std::filesystem::file_size(fichier, ec));
  if (ec) {
    chargement_ = commun::Resultat::Echec(messageEndommage(fichier, "sa taille est illisible"));
    return false;
  }
  int64_t groupes = groupesComplets;
  if (formeCourte && taille == 3 * (groupesComplets - 1)) groupes = groupesComplets - 1;
  if (taille != 3 * groupes) {
    chargement_ = commun::Resultat::Echec(messageEndommage(
        fichier, commun::formater("il fait %d octets au lieu des %d attendus pour cette liste",
                                  {static_cast<long long>(taille), static_cast<long long>(3 * groupes)})));
    return false;
  }
  const auto octets = commun::lireFichier(fichier, static_cast<size_t>(taille));
  if (!octets || static_cast<int64_t>(octets->size()) != taille) {
    chargement_ = commun::Resultat::Echec(
        messageEndommage(fichier, octets.erreur().empty() ? "sa lecture a échoué" : octets.erreur()));
    return false;
  }

  const int dernier = std::max<int>(0, static_cast<int>(groupes) - 1);
  const int pas = pasJauge(dernier);
  if (progression) progression->etape(std::string(texte), 0, dernier);
  stockLettres_.assign(static_cast<size_t>(total), 'A');
  const auto* b = reinterpret_cast<const unsigned char*>(octets->data());
  char* sortie = stockLettres_.data();
  for (int g = 0; g < groupes; ++g, b += 3) {
    uint32_t v = b[0] | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16);
    if (v >= PUISSANCE_26_5) {
      chargement_ = commun::Resultat::Echec(messageEndommage(
          fichier, commun::formater("le groupe n° %d (octet %d) ne code pas cinq lettres", {g, 3 * g})));
      return false;
    }
    // The first letter of a group is its least significant base-26 digit; padding past the end is dropped.
    const int64_t debut = int64_t{5} * g;
    const int utiles = static_cast<int>(std::min<int64_t>(5, total - debut));
    for (int k = 0; k < utiles; ++k) {
      sortie[debut + k] = static_cast<char>('A' + v % 26);
      v /= 26;
    }
    if (progression && (g % pas == 0 || g == dernier)) progression->avancer(g);
  }
  if (groupes < groupesComplets) stockLettres_.back() = 'E';
  return true;
}

TDico TDico::depuisMots(const std::vector<std::string>& mots) {
  return depuisMots(mots, Edition::francaise());
}

TDico TDico::depuisMots(const std::vector<std::string>& mots, const Edition& edition) {
  TDico dico;
  dico.edition_ = &edition;
  dico.classerLettres();
  std::array<std::vector<std::string_view>, LONGUEUR_MAXIMALE + 1> parLongueur;
  for (const auto& mot : mots) {
    const bool lettres =
        std::all_of(mot.begin(), mot.end(), [&](char c) { return edition.codeDeCaractere(c) != 0; });
    if (lettres && mot.size() >= LONGUEUR_MINIMALE && mot.size() <= LONGUEUR_MAXIMALE)
      parLongueur[mot.size()].push_back(mot);
  }
  for (int n = LONGUEUR_MINIMALE; n <= LONGUEUR_MAXIMALE; ++n) {
    auto& liste = parLongueur[n];
    std::sort(liste.begin(), liste.end());
    liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
    dico.table_[n] = static_cast<int32_t>(liste.size()) * n;
    dico.debuts_[n + 1] = dico.debuts_[n] + dico.table_[n];
    for (auto mot : liste) dico.stockLettres_.insert(dico.stockLettres_.end(), mot.begin(), mot.end());
  }
  dico.lierLettres();
  dico.recherche_ = std::make_unique<TRecherche>(TRecherche::indexer(dico));
  dico.indexerPrefixes();
  dico.chargement_ = {};
  dico.charge_ = true;
  return dico;
}

int TDico::NombreMots(int longueur) const {
  if (longueur < LONGUEUR_MINIMALE || longueur > LONGUEUR_MAXIMALE) return 0;
  return table_[longueur] / longueur;
}

int TDico::nombreMotsTotal() const {
  int total = 0;
  for (int n = LONGUEUR_MINIMALE; n <= LONGUEUR_MAXIMALE; ++n) total += NombreMots(n);
  return total;
}

int32_t TDico::Debuts(int longueur) const {
  if (longueur < LONGUEUR_MINIMALE || longueur > LONGUEUR_MAXIMALE) return 0;
  return debuts_[longueur];
}

std::string_view TDico::motVue(int longueur, int i) const {
  if (i < 0 || i >= NombreMots(longueur) || lettres_.empty()) return {};
  return lettres_.substr(static_cast<size_t>(debuts_[longueur]) + static_cast<size_t>(longueur) * i,
                         static_cast<size_t>(longueur));
}

bool TDico::EstValide(std::string_view mot) const {
  const int n = static_cast<int>(mot.size());
  if (n < LONGUEUR_MINIMALE) return true;
  if (n > LONGUEUR_MAXIMALE || lettres_.empty()) return false;
  // Only the words sharing the first letters are searched; an empty range (a whole length may be empty)
  // answers false rather than probing a word of another length.
  const int prefixe = numeroPrefixe(mot.data(), n);
  if (prefixe < 0 || prefixes_[n].empty()) return false;
  int lo = prefixes_[n][prefixe];
  int hi = prefixes_[n][prefixe + 1] - 1;
  if (hi < lo) return false;
  const char* base = lettres_.data() + debuts_[n];
  auto comparer = [&](int i) { return std::memcmp(base + static_cast<size_t>(n) * i, mot.data(), n); };
  int mid = (lo + hi) / 2;
  int c = comparer(mid);
  // When two candidates are left, the lower one is the current probe and the upper one the next.
  while (c != 0 && hi > lo) {
    if (hi - lo == 1)
      lo = hi;
    else if (c > 0)
      hi = mid;
    else
      lo = mid;
    mid = (lo + hi) / 2;
    c = comparer(mid);
  }
  return c == 0;
}

int TDico::Filtrer(int i, std::string_view motif) const {
  const int n = static_cast<int>(motif.size());
  const int nombre = NombreMots(n);
  if (nombre == 0 || lettres_.empty() || i >= nombre - 1) return -1;
  const char* base = lettres_.data() + debuts_[n];
  for (int j = std::max(i + 1, 0); j < nombre; ++j) {
    const char* mot = base + static_cast<size_t>(n) * j;
    int k = 0;
    while (k < n && (motif[k] == '?' || motif[k] == mot[k])) ++k;
    if (k == n) return j;
  }
  return -1;
}

}  // namespace korventil
