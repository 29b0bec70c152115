// Writing, mapping and checking the search tree's file.
#include "engine/dico/fichier_arbre.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <iterator>

#include "core/ecriture_atomique.h"
#include "core/format.h"
#include "engine/dico/dico.h"
#include "engine/dico/projection.h"

namespace korventil {

namespace {

// Saves the word search tree as one binary file and maps it back so that its tables are read in
// place. The bytes are a 64-byte header, the node table, then the letter words of the shallow
// nodes. `octets` builds them and `lire` accepts them after checking the header, the sizes, the
// list's fingerprint, the contents' fingerprint and each node, in that order.
// `TArbreMots::pourListe` ties both ways together: it tries the file and constructs the tree from
// the list when the file is refused.
constexpr char MAGIQUE[8] = {'K', 'V', 'A', 'R', 'B', 'R', 'E', '1'};
constexpr size_t TAILLE_ENTETE = 64;
// Far above any list's tree (a few megabytes): a larger file is refused before it is mapped.
constexpr uint64_t TAILLE_MAXIMALE = uint64_t{1} << 30;

// Copied to and from the file as raw memory, so the order and width of the fields are the file
// format. The two assertions below stop the build if a change alters the size of the header or of
// a node.
struct Entete {
  char magique[8];
  uint32_t nombreNoeuds;
  uint32_t nombrePeuProfonds;
  uint32_t longueurPeuProfonde;
  uint32_t profondeurLettresSous;
  uint64_t empreinteListe;
  uint64_t empreinteContenu;
  uint8_t reserve[24];
};
static_assert(sizeof(Entete) == TAILLE_ENTETE);
static_assert(sizeof(TArbreMots::Noeud) == 8);

// One step of the fingerprint: a bijection of the state for a given word and of the word for a given
// state, so that any one changed word changes the result.
uint64_t melanger(uint64_t etat, uint64_t mot) {
  // Both steps can be undone: an odd multiplier has an inverse modulo 2^64, and so has xoring a
  // value with its own right shift. An even multiplier would let different states merge.
  etat ^= mot;
  etat *= 0x9E3779B97F4A7C15ULL;
  return etat ^ (etat >> 29);
}

// Four lanes side by side, so that a few megabytes take well under a millisecond.
uint64_t empreinte(const void* donnees, size_t taille, uint64_t graine) {
  const auto* p = static_cast<const unsigned char*>(donnees);
  // Different starting states keep two lanes that read identical words from ending on the same
  // value.
  uint64_t voies[4] = {graine, graine ^ 1, graine ^ 2, graine ^ 3};
  size_t i = 0;
  for (; i + 32 <= taille; i += 32)
    for (int v = 0; v < 4; ++v) {
      uint64_t mot;
      std::memcpy(&mot, p + i + 8 * static_cast<size_t>(v), 8);
      voies[v] = melanger(voies[v], mot);
    }
  // The size goes in first because the last word is padded with zeros: a 3-byte tail and the same
  // tail followed by a zero byte give the same word but start from different states. For 100
  // bytes, the lanes take 96 and this loop takes one word of 4 bytes.
  uint64_t resultat = melanger(graine, taille);
  for (; i < taille; i += 8) {
    uint64_t mot = 0;
    std::memcpy(&mot, p + i, std::min<size_t>(8, taille - i));
    resultat = melanger(resultat, mot);
  }
  for (const uint64_t voie : voies) resultat = melanger(resultat, voie);
  return resultat;
}

std::string messageEndommage(const std::filesystem::path& fichier, const std::string& raison) {
  return commun::formater("Le fichier %s est endommagé : %s.", {fichier.filename().string(), raison});
}

// The letter bits an edition's nodes may use: one per letter after the joker.
uint32_t lettresEdition(const Edition& edition) {
  // With 26 letters after the joker the mask is 2^26 - 1 = 0x3FFFFFF. The cap at 31 keeps the top
  // bit of a 32-bit word out of the letters.
  const int nombre = std::min(edition.nombreLettres - CODE_JOKER, 31);
  return nombre <= 0 ? 0u : static_cast<uint32_t>((uint64_t{1} << nombre) - 1);
}

}  // namespace

// Mixes the length table, the number of letters and their characters into the seed before hashing
// the list's letters, so the same letter bytes cut into other lengths, or read with another
// alphabet, give another fingerprint.
uint64_t FichierArbre::empreinteListe(const TDico& dico) {
  const Edition& edition = dico.edition();
  uint64_t graine = 0x4B56u;
  for (int32_t n : dico.table()) graine = melanger(graine, static_cast<uint32_t>(n));
  graine = melanger(graine, static_cast<uint64_t>(edition.nombreLettres));
  for (int code = 0; code <= edition.nombreLettres && code <= MAX_LETTRES; ++code)
    graine = melanger(graine, static_cast<unsigned char>(edition.caractere[static_cast<size_t>(code)]));
  return empreinte(dico.Lettres().data(), dico.Lettres().size(), graine);
}

// Sizes the whole buffer first, then fills the two tables. The header is written last because it
// holds the fingerprint of everything after it.
std::string FichierArbre::octets(const TArbreMots& arbre, const TDico& dico) {
  const size_t octetsNoeuds = arbre.nombreNoeuds_ * sizeof(TArbreMots::Noeud);
  const size_t octetsSous =
      size_t{arbre.nombrePeuProfonds_} * TArbreMots::PROFONDEUR_LETTRES_SOUS * sizeof(uint32_t);
  std::string sortie(TAILLE_ENTETE + octetsNoeuds + octetsSous, '\0');
  std::memcpy(sortie.data() + TAILLE_ENTETE, arbre.noeuds_, octetsNoeuds);
  std::memcpy(sortie.data() + TAILLE_ENTETE + octetsNoeuds, arbre.lettresSous_, octetsSous);
  Entete entete{};
  std::memcpy(entete.magique, MAGIQUE, sizeof MAGIQUE);
  entete.nombreNoeuds = static_cast<uint32_t>(arbre.nombreNoeuds_);
  entete.nombrePeuProfonds = arbre.nombrePeuProfonds_;
  entete.longueurPeuProfonde = TArbreMots::LONGUEUR_PEU_PROFONDE;
  entete.profondeurLettresSous = TArbreMots::PROFONDEUR_LETTRES_SOUS;
  entete.empreinteListe = empreinteListe(dico);
  entete.empreinteContenu = empreinte(sortie.data() + TAILLE_ENTETE, sortie.size() - TAILLE_ENTETE, 0);
  std::memcpy(sortie.data(), &entete, sizeof entete);
  return sortie;
}

// Recomputes the contents' fingerprint in place once the bytes after the header have changed; the
// other header fields stay as they are. A buffer shorter than a header is left untouched.
void FichierArbre::sceller(std::string& octets) {
  if (octets.size() < TAILLE_ENTETE) return;
  const uint64_t valeur = empreinte(octets.data() + TAILLE_ENTETE, octets.size() - TAILLE_ENTETE, 0);
  std::memcpy(octets.data() + offsetof(Entete, empreinteContenu), &valeur, sizeof valeur);
}

commun::Resultat FichierArbre::ecrire(const TArbreMots& arbre, const TDico& dico,
                                      const std::filesystem::path& fichier) {
  return commun::ecrireFichierAtomique(fichier, octets(arbre, dico));
}

// The returned tree points straight into the mapped file and copies no node. A failure comes back
// as a French sentence naming the file, and no partly filled tree leaves this method.
commun::ResultatDe<TArbreMots> FichierArbre::lire(const std::filesystem::path& fichier, const TDico& dico) {
  auto echec = [&](const std::string& raison) {
    return commun::Resultat::Echec(messageEndommage(fichier, raison));
  };
  auto ouvert = ProjectionFichier::ouvrir(fichier, TAILLE_MAXIMALE);
  if (!ouvert) return ouvert.resultat();
  std::shared_ptr<const ProjectionFichier> projection = std::move(*ouvert);
  const auto* octets = reinterpret_cast<const unsigned char*>(projection->octets().data());
  const uint64_t taille = projection->octets().size();
  if (taille < TAILLE_ENTETE)
    return echec(
        commun::formater("sa taille de %d octets est hors des bornes", {static_cast<long long>(taille)}));

  // Copied out only after the size test above, which guarantees that the 64 bytes exist.
  Entete entete;
  std::memcpy(&entete, octets, sizeof entete);
  if (std::memcmp(entete.magique, MAGIQUE, sizeof MAGIQUE) != 0)
    return echec("ce n'est pas un arbre des mots de cette version");
  if (entete.longueurPeuProfonde != TArbreMots::LONGUEUR_PEU_PROFONDE ||
      entete.profondeurLettresSous != TArbreMots::PROFONDEUR_LETTRES_SOUS || entete.nombreNoeuds == 0 ||
      entete.nombrePeuProfonds > entete.nombreNoeuds ||
      std::any_of(std::begin(entete.reserve), std::end(entete.reserve), [](uint8_t o) { return o != 0; }))
    return echec("son en-tête est incohérent");
  // Both counts are 32-bit and are widened before the products, so a large count cannot wrap and
  // pass for a small size. The exact match with the file's size is what puts both tables inside
  // the mapping.
  const uint64_t octetsNoeuds = uint64_t{entete.nombreNoeuds} * sizeof(TArbreMots::Noeud);
  const uint64_t octetsSous =
      uint64_t{entete.nombrePeuProfonds} * TArbreMots::PROFONDEUR_LETTRES_SOUS * sizeof(uint32_t);
  if (TAILLE_ENTETE + octetsNoeuds + octetsSous != taille)
    return echec(commun::formater(
        "il fait %d octets au lieu des %d que son en-tête annonce",
        {static_cast<long long>(taille), static_cast<long long>(TAILLE_ENTETE + octetsNoeuds + octetsSous)}));
  // Compared before the contents, so an intact tree made from another list is reported as a
  // mismatch and not as damage.
  if (entete.empreinteListe != empreinteListe(dico))
    return commun::Resultat::Echec(commun::formater("Le fichier %s ne correspond pas à la liste de mots.",
                                                    {fichier.filename().string()}));
  if (entete.empreinteContenu !=
      empreinte(octets + TAILLE_ENTETE, static_cast<size_t>(taille) - TAILLE_ENTETE, 0))
    return echec("son contenu ne correspond pas à son empreinte");

  // Even a file whose fingerprints hold is read within bounds: only the edition's letters, and each
  // node's children after it and inside the table, so that every walk goes down and ends.
  const auto* noeuds = reinterpret_cast<const TArbreMots::Noeud*>(octets + TAILLE_ENTETE);
  const auto* sous = reinterpret_cast<const uint32_t*>(octets + TAILLE_ENTETE + octetsNoeuds);
  const uint32_t permises = lettresEdition(dico.edition());
  const uint32_t nombre = entete.nombreNoeuds;
  for (uint32_t n = 0; n < nombre; ++n) {
    const uint32_t lettres = noeuds[n].masque & TArbreMots::TOUTES_LETTRES;
    if (lettres & ~permises)
      return echec(commun::formater("le nœud n° %d porte une lettre hors du jeu", {n}));
    // A node without letters has no children, so its `premier` is not checked.
    if (!lettres) continue;
    // Children are numbered in a row from `premier`. Node 5 with three letters and `premier` 6
    // owns nodes 6 to 8, so the table needs at least 9 nodes.
    const uint64_t premier = noeuds[n].premier;
    if (premier <= n || premier + static_cast<uint64_t>(std::popcount(lettres)) > nombre)
      return echec(commun::formater("le nœud n° %d renvoie hors de l'arbre", {n}));
  }
  for (uint64_t k = 0; k < octetsSous / sizeof(uint32_t); ++k)
    if (sous[k] & ~permises) return echec("les lettres sous un nœud sortent du jeu");

  TArbreMots arbre;
  arbre.noeuds_ = noeuds;
  arbre.nombreNoeuds_ = nombre;
  arbre.nombrePeuProfonds_ = entete.nombrePeuProfonds;
  arbre.lettresSous_ = sous;
  // The tree takes over the mapping, which must live as long as the two table pointers set above.
  arbre.projection_ = std::move(projection);
  return arbre;
}

// A list that is not loaded or has no folder goes straight to construction. When the file is
// refused the tree is still built, and `refus_` keeps the reason.
TArbreMots TArbreMots::pourListe(const TDico& dico) {
  if (!dico.Charge() || dico.dossier().empty()) return TArbreMots(dico);
  auto lu = FichierArbre::lire(dico.dossier() / dico.edition().fichierArbre, dico);
  if (lu) return std::move(*lu);
  TArbreMots arbre(dico);
  arbre.refus_ = lu.erreur();
  return arbre;
}

}  // namespace korventil
