// Writing, mapping and checking the start-up file.
#include "engine/dico/fichier_demarrage.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "core/ecriture_atomique.h"
#include "core/format.h"
#include "engine/dico/arbre_mots.h"
#include "engine/dico/empreinte.h"
#include "engine/dico/fichier_index.h"
#include "engine/dico/projection.h"

namespace korventil {

// Packs the word list's letters, its anagram classes and its search tree into one file, then maps
// that file so that start-up can use them without rebuilding them. `composer` counts the elements,
// gets every section's offset from `disposer` and fills the image; `lier` recomputes the same
// offsets from the header's counts, so both sides share one layout. `ouvrir` runs `lier` first,
// which checks the header and fingerprints and sets the views, then `verifierBornes`, which reads
// through those views. The fields are copied in native byte order, hence this assertion.
static_assert(std::endian::native == std::endian::little, "le fichier de démarrage est en petit-boutiste");

namespace {

// "KVDEMARR" read as a little-endian number.
constexpr uint64_t MAGIE_FICHIER = 0x5252414D45444B56ull;
// Far above the real list's file (about 25 MB): only bounds the counts before any arithmetic on them.
constexpr uint64_t TAILLE_MAXIMALE = uint64_t{1} << 30;
// Each section starts on a cache line of the mapping.
constexpr uint64_t ALIGNEMENT = 64;

// Rounds up to a multiple of 64: 0 stays 0, 1 and 64 give 64, 65 gives 128.
uint64_t arrondir(uint64_t n) { return (n + ALIGNEMENT - 1) / ALIGNEMENT * ALIGNEMENT; }

// The header is a row of 8-byte slots and `champ` is a slot number, not a byte offset. There is no
// bounds check here: the caller must already know that the header is complete.
uint64_t lireChamp(std::string_view octets, size_t champ) {
  uint64_t v;
  std::memcpy(&v, octets.data() + champ * 8, 8);
  return v;
}

void ecrireChamp(std::string& octets, size_t champ, uint64_t v) {
  std::memcpy(octets.data() + champ * 8, &v, 8);
}

// What the file is made for besides the list itself: the edition's letters and the tree's constants.
uint64_t empreinteEdition(const Edition& edition) {
  // Hashes the whole character-to-code table, then the letter count and whether the list is plain,
  // so a change to any of them refuses files made before it.
  std::string octets(edition.codeParCaractere.begin(), edition.codeParCaractere.end());
  octets.push_back(static_cast<char>(edition.nombreLettres));
  octets.push_back(static_cast<char>(edition.formeListe == FormeListe::Plate));
  return empreinteRapide(octets);
}

// Places the three constants at bits 0, 16 and 32 of one field. A program built with other tree
// constants then refuses the file instead of misreading its nodes.
uint64_t constantesArbre() {
  return uint64_t{TArbreMots::LONGUEUR_PEU_PROFONDE} | uint64_t{TArbreMots::PROFONDEUR_LETTRES_SOUS} << 16 |
         uint64_t{TArbreMots::FIN_DE_MOT} << 32;
}

// The counts the header gives, from which every section's place follows.
struct Comptes {
  // The arrays are indexed by word length, with entries 0 and 1 left at 0. `mots` is the total of
  // the members over all the classes of a length, not the number of classes.
  uint64_t lettres = 0;
  std::array<uint64_t, LONGUEUR_MAXIMALE + 1> classes{};
  std::array<uint64_t, LONGUEUR_MAXIMALE + 1> mots{};
  uint64_t noeuds = 0;
  uint64_t peuProfonds = 0;
};

// Byte offsets from the start of the file. `fin` is the total size, including the padding after
// the last section.
struct Disposition {
  uint64_t lettres = 0, noeuds = 0, lettresSous = 0, fin = 0;
  std::array<uint64_t, LONGUEUR_MAXIMALE + 1> cles{}, debuts{}, mots{};
};

// Counts are below 2^32, so no sum here overflows.
Disposition disposer(const Comptes& c) {
  Disposition d;
  uint64_t position = FichierDemarrage::TAILLE_ENTETE;
  // Returns the current position and moves it past the section to the next multiple of 64: from
  // 1024, a section of 100 bytes starts at 1024 and the next one at 1152.
  auto placer = [&](uint64_t taille) {
    const uint64_t debut = position;
    position = arrondir(position + taille);
    return debut;
  };
  // The order of these calls is the file format. Moving one shifts the sections after it, for the
  // writer and the reader alike.
  d.lettres = placer(c.lettres);
  for (int n = LONGUEUR_MINIMALE; n <= LONGUEUR_MAXIMALE; ++n) {
    // Keys lie end to end without separators, and there is one more start than classes so that
    // class k ends where class k + 1 begins. Three classes of 7 letters take 21 key bytes and 16
    // bytes of starts.
    d.cles[n] = placer(c.classes[n] * static_cast<uint64_t>(n));
    d.debuts[n] = placer((c.classes[n] + 1) * 4);
    d.mots[n] = placer(c.mots[n] * 4);
  }
  d.noeuds = placer(c.noeuds * 8);
  d.lettresSous = placer(c.peuProfonds * TArbreMots::PROFONDEUR_LETTRES_SOUS * 4);
  d.fin = position;
  return d;
}

std::string messageRefus(const Edition& edition, const std::string& raison) {
  return commun::formater("Le fichier %s n'est pas utilisé : %s.",
                          {std::string(edition.fichierDemarrage), raison});
}

// Every byte is one of the edition's letters. Letters that form one run of bytes below 0x80 (A..Z) are
// checked eight at a time: with each byte's high bit set, subtracting the run's bounds borrows within
// that byte only.
bool toutesLettres(std::string_view octets, const Edition& edition) {
  int premier = -1, dernier = -1, nombre = 0;
  for (int b = 0; b < 256; ++b) {
    if (edition.codeParCaractere[static_cast<size_t>(b)] == 0) continue;
    if (premier < 0) premier = b;
    dernier = b;
    ++nombre;
  }
  // Without any letter, only an empty text can pass; the code below needs real bounds in `premier`
  // and `dernier`.
  if (nombre == 0) return octets.empty();
  const auto* p = reinterpret_cast<const unsigned char*>(octets.data());
  size_t i = 0;
  // True when no byte between the lowest and highest letters is missing. Other alphabets skip the
  // fast loop and are checked byte by byte below.
  if (dernier - premier + 1 == nombre && dernier < 0x80) {
    constexpr uint64_t UNS = 0x0101010101010101ull, HAUTS = 0x8080808080808080ull;
    const uint64_t bas = UNS * static_cast<uint64_t>(premier);
    const uint64_t dessus = UNS * static_cast<uint64_t>(dernier + 1);
    uint64_t hors = 0;
    for (; i + 8 <= octets.size(); i += 8) {
      uint64_t w;
      std::memcpy(&w, p + i, 8);
      // Flags a byte with its high bit set, one below the run, or one above it. For A..Z, '@'
      // gives 0xC0 - 0x41 = 0x7F, whose clear high bit marks it as too low; '[' gives 0xDB - 0x5B
      // = 0x80, whose set high bit marks it as too high; 'Z' gives 0x7F there and passes.
      hors |= (w & HAUTS) | (~((w | HAUTS) - bas) & HAUTS) | (((w | HAUTS) - dessus) & HAUTS);
    }
    if (hors != 0) return false;
  }
  bool ok = true;
  // Takes up where the fast loop stopped: the last 0 to 7 bytes, or the whole text when that loop
  // was skipped.
  for (; i < octets.size(); ++i) ok &= edition.codeParCaractere[p[i]] != 0;
  return ok;
}

// Reinterprets mapped bytes without copying them. The offset and count must already be known to
// fit the file, and the view is valid only while the mapping lives.
template <class T>
std::span<const T> vue(std::string_view octets, uint64_t debut, uint64_t nombre) {
  return {reinterpret_cast<const T*>(octets.data() + debut), static_cast<size_t>(nombre)};
}

// Copies into a buffer that already has its final size and does not grow it. The zero test matters
// because an empty array may have a null pointer, which `memcpy` must not receive.
template <class T>
void ajouter(std::string& octets, uint64_t debut, const T* valeurs, size_t nombre) {
  if (nombre > 0) std::memcpy(octets.data() + debut, valeurs, nombre * sizeof(T));
}

}  // namespace

// The sections come from the structures in memory, while the two source files are read again just
// to record their sizes and fingerprints, which `lier` compares later. An unloaded list or an
// unreadable source is returned as a failure.
commun::ResultatDe<std::string> FichierDemarrage::composer(const TDico& dico, const TArbreMots& arbre,
                                                           const std::filesystem::path& dossier) {
  const Edition& edition = dico.edition();
  if (!dico.Charge() || !dico.Recherche())
    return commun::Resultat::Echec("La liste de mots n'est pas chargée.");
  const auto liste = commun::lireFichier(dossier / edition.fichierListe, TAILLE_MAXIMALE);
  if (!liste) return liste.resultat();
  const auto index = commun::lireFichier(dossier / edition.fichierIndex, TAILLE_MAXIMALE);
  if (!index) return index.resultat();

  const TRecherche& recherche = *dico.Recherche();
  Comptes comptes;
  comptes.lettres = dico.Lettres().size();
  for (int n = LONGUEUR_MINIMALE; n <= LONGUEUR_MAXIMALE; ++n) {
    comptes.classes[n] = static_cast<uint64_t>(recherche.nombreClasses(n));
    for (int k = 0; k < recherche.nombreClasses(n); ++k)
      comptes.mots[n] += recherche.anagrammes(n, k).Mots().size();
  }
  comptes.noeuds = arbre.nombreNoeuds_;
  comptes.peuProfonds = arbre.nombrePeuProfonds_;
  const Disposition d = disposer(comptes);

  // Zero-filled, so the padding between sections and the unused header fields have fixed values;
  // `lier` requires those unused fields to be zero.
  std::string octets(d.fin, '\0');
  ecrireChamp(octets, MAGIE, MAGIE_FICHIER);
  ecrireChamp(octets, VERSION, VERSION_FICHIER);
  ecrireChamp(octets, EMPREINTE_EDITION, empreinteEdition(edition));
  ecrireChamp(octets, TAILLE_LISTE, liste->size());
  ecrireChamp(octets, EMPREINTE_LISTE, empreinteRapide(*liste));
  ecrireChamp(octets, TAILLE_INDEX, index->size());
  ecrireChamp(octets, EMPREINTE_INDEX, empreinteRapide(*index));
  ecrireChamp(octets, CONSTANTES_ARBRE, constantesArbre());
  ecrireChamp(octets, NOMBRE_NOEUDS, comptes.noeuds);
  ecrireChamp(octets, NOMBRE_PEU_PROFONDS, comptes.peuProfonds);
  ecrireChamp(octets, TAILLE_TOTALE, d.fin);
  // Packs the 16 table entries two per field, the even length in the low half: the second field
  // holds lengths 2 and 3. The cast to `uint32_t` keeps a sign from spreading into the high half.
  for (size_t k = 0; k < 8; ++k)
    ecrireChamp(octets, TABLE + k,
                static_cast<uint32_t>(dico.table()[2 * k]) |
                    uint64_t{static_cast<uint32_t>(dico.table()[2 * k + 1])} << 32);
  // The class count goes in the low 32 bits and the member count in the high 32: 3 classes with 5
  // members give 0x500000003.
  for (int n = LONGUEUR_MINIMALE; n <= LONGUEUR_MAXIMALE; ++n)
    ecrireChamp(octets, CLASSES + static_cast<size_t>(n), comptes.classes[n] | comptes.mots[n] << 32);

  ajouter(octets, d.lettres, dico.Lettres().data(), dico.Lettres().size());
  for (int n = LONGUEUR_MINIMALE; n <= LONGUEUR_MAXIMALE; ++n) {
    const int classes = recherche.nombreClasses(n);
    // Running totals that start at 0: classes of 2 and 3 members give 0, 2, 5, so class 1 covers
    // members 2 to 4.
    std::vector<int32_t> debuts{0};
    std::vector<int32_t> mots;
    for (int k = 0; k < classes; ++k) {
      const std::string_view cle = recherche.cle(n, k);
      ajouter(octets, d.cles[n] + static_cast<uint64_t>(k) * static_cast<uint64_t>(n), cle.data(),
              cle.size());
      const auto membres = recherche.anagrammes(n, k).Mots();
      mots.insert(mots.end(), membres.begin(), membres.end());
      debuts.push_back(static_cast<int32_t>(mots.size()));
    }
    ajouter(octets, d.debuts[n], debuts.data(), debuts.size());
    ajouter(octets, d.mots[n], mots.data(), mots.size());
  }
  ajouter(octets, d.noeuds, arbre.noeuds_, arbre.nombreNoeuds_);
  ajouter(octets, d.lettresSous, arbre.lettresSous_,
          static_cast<size_t>(arbre.nombrePeuProfonds_) * TArbreMots::PROFONDEUR_LETTRES_SOUS);
  // Must come last, since the fingerprint covers every other field and section.
  ecrireChamp(octets, EMPREINTE, empreinte(octets));
  return octets;
}

// Hashes a copy of the header with the fingerprint's own field set to zero, then uses the result
// as the seed for the rest. The value is therefore the same before and after it is stored. Bytes
// shorter than a header give 0.
uint64_t FichierDemarrage::empreinte(std::string_view octets) {
  if (octets.size() < TAILLE_ENTETE) return 0;
  std::array<char, TAILLE_ENTETE> entete;
  std::memcpy(entete.data(), octets.data(), TAILLE_ENTETE);
  std::memset(entete.data() + EMPREINTE * 8, 0, 8);
  return empreinteRapide(octets.substr(TAILLE_ENTETE),
                         empreinteRapide(std::string_view(entete.data(), entete.size())));
}

commun::Resultat FichierDemarrage::ecrire(const TDico& dico, const TArbreMots& arbre,
                                          const std::filesystem::path& dossier) {
  const auto octets = composer(dico, arbre, dossier);
  if (!octets) return octets.resultat();
  return commun::ecrireFichierAtomique(dossier / dico.edition().fichierDemarrage, *octets);
}

// The object stays modifiable while `lier` sets its views and is handed out as const once both
// checks pass. The first failure is returned and the partly filled object is dropped.
commun::ResultatDe<std::shared_ptr<const FichierDemarrage>> FichierDemarrage::ouvrir(
    const Edition& edition, const TableLettres& table, const std::filesystem::path& dossier) {
  const auto projection = ProjectionFichier::ouvrir(dossier / edition.fichierDemarrage, TAILLE_MAXIMALE);
  if (!projection) return projection.resultat();
  auto fichier = std::make_shared<FichierDemarrage>(*projection);
  if (auto lie = fichier->lier(edition, table, dossier); !lie) return lie;
  if (auto bornes = fichier->verifierBornes(edition, table); !bornes) return bornes;
  return std::shared_ptr<const FichierDemarrage>(std::move(fichier));
}

// The header, the list and index files it was made from, the contents' fingerprint, then the views.
commun::Resultat FichierDemarrage::lier(const Edition& edition, const TableLettres& table,
                                        const std::filesystem::path& dossier) {
  const std::string_view octets = projection_->octets();
  auto refus = [&](const std::string& raison) {
    return commun::Resultat::Echec(messageRefus(edition, raison));
  };
  // Has to come first: `champ` reads header slots without checking the length.
  if (octets.size() < TAILLE_ENTETE) return refus("il est trop court");
  auto champ = [&](size_t c) { return lireChamp(octets, c); };
  if (champ(MAGIE) != MAGIE_FICHIER || champ(VERSION) != VERSION_FICHIER)
    return refus("il n'est pas de cette version du jeu");
  if (champ(EMPREINTE_EDITION) != empreinteEdition(edition) || champ(CONSTANTES_ARBRE) != constantesArbre())
    return refus("il a été fait pour une autre édition");
  for (size_t k = 0; k < 8; ++k)
    if (champ(TABLE + k) !=
        (static_cast<uint32_t>(table[2 * k]) | uint64_t{static_cast<uint32_t>(table[2 * k + 1])} << 32))
      return refus("il a été fait pour une autre liste");
  // A non-zero value in the header's unused tail is refused.
  for (size_t c = FIN_CHAMPS; c < TAILLE_ENTETE / 8; ++c)
    if (champ(c) != 0) return refus("son en-tête est incohérent");

  Comptes comptes;
  // The letter count comes from the caller's table and not from the file, and it also caps the
  // node count below: the root plus at most one node per letter.
  for (int n = LONGUEUR_MINIMALE; n <= LONGUEUR_MAXIMALE; ++n)
    comptes.lettres += static_cast<uint64_t>(table[n]);
  comptes.noeuds = champ(NOMBRE_NOEUDS);
  comptes.peuProfonds = champ(NOMBRE_PEU_PROFONDS);
  bool comptesSains = comptes.noeuds >= 1 && comptes.noeuds <= comptes.lettres + 1 &&
                      comptes.noeuds <= TAILLE_MAXIMALE && comptes.peuProfonds <= comptes.noeuds;
  for (int n = LONGUEUR_MINIMALE; n <= LONGUEUR_MAXIMALE; ++n) {
    // Splits the field as `composer` packed it: classes in the low half, members in the high half.
    const uint64_t valeur = champ(CLASSES + static_cast<size_t>(n));
    comptes.classes[n] = valeur & 0xFFFFFFFFu;
    comptes.mots[n] = valeur >> 32;
    // The index names each word of the list once at most, and the tree has at most a node per letter.
    comptesSains &= comptes.classes[n] <= TAILLE_MAXIMALE &&
                    comptes.mots[n] <= static_cast<uint64_t>(table[static_cast<size_t>(n)] / n);
  }
  for (size_t c = 0; c < LONGUEUR_MINIMALE; ++c) comptesSains &= champ(CLASSES + c) == 0;
  if (!comptesSains) return refus("son en-tête est incohérent");
  // Computed only once the counts are bounded. The recorded total and the real size must both
  // equal this layout's end, which puts every section taken below inside the mapping.
  const Disposition d = disposer(comptes);
  if (champ(TAILLE_TOTALE) != d.fin) return refus("son en-tête est incohérent");
  if (octets.size() != d.fin)
    return refus(commun::formater("il fait %d octets au lieu des %d annoncés",
                                  {static_cast<long long>(octets.size()), static_cast<long long>(d.fin)}));

  // Made from the list and index files lying beside it: their readers' checks ran on these same bytes.
  const std::pair<std::string_view, std::pair<Champ, Champ>> sources[] = {
      {edition.fichierListe, {TAILLE_LISTE, EMPREINTE_LISTE}},
      {edition.fichierIndex, {TAILLE_INDEX, EMPREINTE_INDEX}}};
  for (const auto& [nom, champs] : sources) {
    // The recorded size is also the mapping limit, so a longer source is refused on opening. A
    // shorter one fails the size test before any hashing.
    const auto source = ProjectionFichier::ouvrir(dossier / nom, champ(champs.first));
    if (!source || (*source)->octets().size() != champ(champs.first) ||
        empreinteRapide((*source)->octets()) != champ(champs.second))
      return refus(
          commun::formater("il n'a pas été fait à partir du fichier %s présent", {std::string(nom)}));
  }
  if (empreinte(octets) != champ(EMPREINTE)) return refus("son contenu est altéré");

  lettres_ = octets.substr(d.lettres, comptes.lettres);
  for (int n = LONGUEUR_MINIMALE; n <= LONGUEUR_MAXIMALE; ++n) {
    classes_[n].cles = octets.substr(d.cles[n], comptes.classes[n] * static_cast<uint64_t>(n));
    // Holds at least one entry even for a length without classes, which lets `verifierBornes` read
    // its front and back unconditionally.
    classes_[n].debuts = vue<int32_t>(octets, d.debuts[n], comptes.classes[n] + 1);
    classes_[n].mots = vue<int32_t>(octets, d.mots[n], comptes.mots[n]);
  }
  // Each node is seen as two 32-bit values: the letter mask at 2i and the number of its first
  // child at 2i + 1.
  noeuds_ = vue<uint32_t>(octets, d.noeuds, comptes.noeuds * 2);
  nombrePeuProfonds_ = static_cast<uint32_t>(comptes.peuProfonds);
  lettresSous_ =
      vue<uint32_t>(octets, d.lettresSous, comptes.peuProfonds * TArbreMots::PROFONDEUR_LETTRES_SOUS);
  return {};
}

// What keeps every read of the structures in bounds and every walk of the tree finite, whatever the
// bytes: only letters of the edition, ranges inside their tables, children after their parent.
commun::Resultat FichierDemarrage::verifierBornes(const Edition& edition, const TableLettres& table) const {
  auto refus = [&](const std::string& raison) {
    return commun::Resultat::Echec(messageRefus(edition, raison));
  };
  if (!toutesLettres(lettres_, edition))
    return refus("sa liste contient un octet qui n'est pas une lettre du jeu");
  for (int n = LONGUEUR_MINIMALE; n <= LONGUEUR_MAXIMALE; ++n) {
    // The table counts letters, so an entry of 700 for length 7 means 100 words, numbered 0 to 99.
    const auto nombreMots = table[static_cast<size_t>(n)] / n;
    const Classes& c = classes_[n];
    // Starting at 0, ending at the member count and never decreasing are together what keep each
    // class's range inside `mots`.
    bool bornes = c.debuts.front() == 0 && c.debuts.back() == static_cast<int32_t>(c.mots.size());
    for (size_t k = 1; k < c.debuts.size(); ++k) bornes &= c.debuts[k - 1] <= c.debuts[k];
    // The unsigned comparison also rejects a negative number, which becomes a very large one.
    for (const int32_t m : c.mots) bornes &= static_cast<uint32_t>(m) < static_cast<uint32_t>(nombreMots);
    if (!bornes || !toutesLettres(c.cles, edition))
      return refus(commun::formater("l'index des mots de %d lettres est incohérent", {n}));
  }
  // One bit per letter after the first code: 27 codes give 26 bits, 0x3FFFFFF.
  const uint32_t lettresEdition = (1u << (edition.nombreLettres - 1)) - 1u;
  const auto nombreNoeuds = static_cast<uint32_t>(noeuds_.size() / 2);
  // Each node but the root is the child of one node only: nodes sharing children would spell far more
  // words than the list holds, and a search over them could run for ages.
  std::vector<uint64_t> enfants((nombreNoeuds + 63) / 64, 0);
  uint64_t nombreEnfants = 0;
  const std::string horsArbre = "un nœud de son arbre sort de l'arbre ou de l'alphabet";
  for (uint32_t i = 0; i < nombreNoeuds; ++i) {
    const uint32_t lettres = noeuds_[2 * i] & TArbreMots::TOUTES_LETTRES;
    const uint32_t premier = noeuds_[2 * i + 1];
    if ((lettres & ~lettresEdition) != 0) return refus(horsArbre);
    if (lettres == 0) continue;
    const auto nombre = static_cast<uint32_t>(std::popcount(lettres));
    // Children numbered after their parent rule out cycles. The sum is made in 64 bits so that a
    // `premier` close to 2^32 cannot wrap back into range.
    if (premier <= i || uint64_t{premier} + nombre > nombreNoeuds) return refus(horsArbre);
    for (uint32_t e = premier; e < premier + nombre; ++e) {
      // One bit per node, 64 to a word: child 70 is bit 6 of word 1. A bit already set means that
      // another node claimed this child.
      uint64_t& mot = enfants[e >> 6];
      const uint64_t bit = uint64_t{1} << (e & 63);
      if (mot & bit) return refus("deux nœuds de son arbre partagent un enfant");
      mot |= bit;
    }
    nombreEnfants += nombre;
  }
  // The counts are exact, not merely in bounds: a node past the tree, or a shallow node past the shallow
  // levels, would read the padding after its section as if it were the tree's.
  const std::string comptesFaux = "son en-tête ne compte pas les nœuds de son arbre";
  // The children are distinct and node 0 cannot be one, so equality means that every other node
  // has exactly one parent and is reached from the root.
  if (nombreEnfants + 1 != nombreNoeuds) return refus(comptesFaux);
  // The shallow nodes are the levels down to LONGUEUR_PEU_PROFONDE, numbered level by level from the
  // root, each node's children right after those of the node before.
  uint32_t debut = 0, fin = 1;
  // `debut` to `fin` spans one level, starting with the root alone. A root with three letters must
  // have `premier` 1, and the next level is nodes 1 to 3.
  for (uint32_t niveau = 0; niveau < TArbreMots::LONGUEUR_PEU_PROFONDE; ++niveau) {
    uint32_t suivant = fin;
    for (uint32_t i = debut; i < fin; ++i) {
      const uint32_t lettres = noeuds_[2 * i] & TArbreMots::TOUTES_LETTRES;
      if (lettres == 0) continue;
      // With the earlier bounds check on this node's children, this equality also keeps `suivant`,
      // and so the next level's reads, within the table.
      if (noeuds_[2 * i + 1] != suivant) return refus(comptesFaux);
      suivant += static_cast<uint32_t>(std::popcount(lettres));
    }
    // A level without children leaves an empty range, so the remaining rounds do nothing.
    debut = fin;
    fin = suivant;
  }
  // After the loop, `fin` is the number of nodes from the root down to the last shallow level,
  // which is the number of entries that `lettresSous_` must cover.
  if (fin != nombrePeuProfonds_) return refus(comptesFaux);
  return {};
}

}  // namespace korventil
