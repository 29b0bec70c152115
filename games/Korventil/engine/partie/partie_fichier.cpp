// TPartie: the saved game, written in the current format and read in every accepted one.
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "core/ecriture_atomique.h"
#include "core/fichier_binaire.h"
#include "core/format.h"
#include "engine/partie/partie.h"

namespace korventil {

namespace {

// Each number here stands for a byte layout: fields join at 336, 339, 342 and 352, and 355, 357
// and 358 are laid out as 352 is. A number absent from the list is refused by depuisOctets, and
// versOctets replaces it with FORMAT_ACTUEL.
constexpr int32_t FORMATS_ACCEPTES[] = {320, 336, 339, 342, 352, 355, 357, 358};
// Words and draw texts hold at most a board's width; anything much longer is damage.
constexpr size_t LONGUEUR_CHAINE_MAX = 255;
// 1,048,576 bytes, the size limit Charger passes when it reads a file.
constexpr size_t TAILLE_FICHIER_MAX = size_t{1} << 20;

bool formatAccepte(int32_t format) {
  for (int32_t f : FORMATS_ACCEPTES)
    if (f == format) return true;
  return false;
}

// Reads of checked values: a value out of its range puts the reader in error with the field's name.
class Champs {
 public:
  // Only a reference is kept, so the reader must outlive this object. Position and error state
  // stay in the reader, which lets callers mix these checked reads with direct ones.
  explicit Champs(commun::LecteurBinaire& lecteur) : lecteur_(lecteur) {}

  uint8_t octet(int min, int max, const char* champ) {
    // Taken before the read, so the error gives the offset where the value starts rather than
    // where it ends.
    const size_t pos = lecteur_.position();
    const uint8_t v = lecteur_.u8();
    verifier(v, min, max, champ, pos);
    return v;
  }
  // The bounds are 64-bit, so passing ENTIER_MIN and ENTIER_MAX accepts any stored value. A value
  // out of range is still returned: test ok() on the reader before using it as an index.
  int32_t entier(int64_t min, int64_t max, const char* champ) {
    const size_t pos = lecteur_.position();
    const int32_t v = lecteur_.i32();
    verifier(v, min, max, champ, pos);
    return v;
  }
  double reel(const char* champ) {
    const size_t pos = lecteur_.position();
    const double v = lecteur_.f64();
    // NaN and infinities are refused here, since one of them would spread through any total it was
    // added to.
    if (lecteur_.ok() && !std::isfinite(v)) echec(champ, pos);
    return v;
  }
  std::string chaine() { return lecteur_.chaineLongueur32(LONGUEUR_CHAINE_MAX); }

 private:
  void verifier(int64_t v, int64_t min, int64_t max, const char* champ, size_t pos) {
    // Tested only while the reader is sound, so a read that already failed keeps its first error
    // instead of a range message about a meaningless value.
    if (lecteur_.ok() && (v < min || v > max)) echec(champ, pos);
  }
  void echec(const char* champ, size_t pos) {
    lecteur_.echouer(commun::formater("%s hors limites à l'octet %d", {champ, static_cast<int>(pos)}));
  }
  commun::LecteurBinaire& lecteur_;
};

constexpr int32_t ENTIER_MIN = INT32_MIN;
constexpr int32_t ENTIER_MAX = INT32_MAX;

// The size a game of `format` with `jetons` tiles would have, walking the lengths of its texts; nothing
// when a text length does not fit. Two editions' games differ only by their tile count, which moves
// every field after the bag: the size tells which edition wrote a file before any field is trusted.
std::optional<size_t> tailleDisposition(std::string_view octets, int32_t format, int jetons) {
  const auto n = static_cast<size_t>(jetons);
  // Must follow ecrireFichier byte for byte: the format number, a tile and a mark per square, the
  // bag, the rack, two joker letters and, from 342, one replacement flag per tile.
  size_t position = 4 + 2 * TaillePlateau * TaillePlateau + n + TAILLE_CHEVALET + 2 + (format >= 342 ? n : 0);
  // Bytes of one turn without its texts. Format 320 gives 40 + 18 + 2 + 16 = 76, and format 358
  // gives 40 + 16 + 18 + 2 + 1 + 16 + 16 = 109.
  const size_t fixeTour = 10 * 4 + (format >= 336 ? 16 : 0) + 2 * (4 + 4 + 1) + 2 + (format >= 339 ? 1 : 0) +
                          16 + (format >= 352 ? 16 : 0);
  for (size_t t = 0; t < n; ++t) {
    position += fixeTour;
    for (int texte = 0; texte < 3; ++texte) {
      if (position + 4 > octets.size()) return std::nullopt;
      const auto* p = reinterpret_cast<const unsigned char*>(octets.data() + position);
      // Lengths are little-endian: bytes 5, 1, 0, 0 give 261, which is over the limit. The top
      // byte is widened to unsigned before its shift, as shifting it by 24 in a signed int could
      // overflow.
      const uint32_t longueur = p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24);
      if (longueur > LONGUEUR_CHAINE_MAX) return std::nullopt;
      // This can step past the end of the data. The next length test, or the caller's comparison
      // with the real size, then rejects the result.
      position += 4 + longueur;
    }
  }
  position += (format >= 342 ? 2 : 0) + 4 + 4 + 1 + 4 + 1 + 4 + 1 + 1 + 1 + TAILLE_SELECTION + 1 + 1 + 4 + 4 +
              (format >= 336 ? 4 : 0);
  return position;
}

}  // namespace

// Scales the previous mean rank and this turn's rank to the new solution total, then averages them
// over t turns. With t = 2, RangMoyen[1] = 1, Rang[2] = 4, NbSolutions[2] = 20 and totals of 10
// then 30, a = 30 / 10 = 3, b = 120 / 20 = 6, and the result is 9 / 2 = 4. On false, resultat is
// left as it was.
bool TPartie::calculerRangMoyen(int t, int32_t& resultat) const {
  if (t < 1 || t > edition_->nombreJetons || NbSolutions[t] <= 0) return false;
  if (t == 1) {
    resultat = Rang[1];
    return true;
  }
  // A zero total would be the divisor of a below; there is then no earlier mean to scale.
  if (CumulSolutions[t - 1] == 0) return false;
  int64_t a, b;
  // The factors can come straight from a file, so each product is checked. Multiplying before
  // dividing keeps the precision that integer division would lose.
  if (__builtin_mul_overflow(static_cast<int64_t>(t - 1), static_cast<int64_t>(RangMoyen[t - 1]), &a) ||
      __builtin_mul_overflow(a, static_cast<int64_t>(CumulSolutions[t]), &a) ||
      __builtin_mul_overflow(static_cast<int64_t>(Rang[t]), static_cast<int64_t>(CumulSolutions[t]), &b))
    return false;
  a /= CumulSolutions[t - 1];
  b /= NbSolutions[t];
  int64_t somme;
  if (__builtin_add_overflow(a, b, &somme)) return false;
  somme /= t;
  if (somme < ENTIER_MIN || somme > ENTIER_MAX) return false;
  resultat = static_cast<int32_t>(somme);
  return true;
}

// The order of these writes is the file format. lireFichier, lireTour and tailleDisposition follow
// the same order and thresholds, so a field added here must be added to all three under a new
// format number.
void TPartie::ecrireFichier(commun::EcrivainBinaire& sortie, const EtatFenetres& fenetres) const {
  const int32_t format = NumeroFormat;
  const int n = edition_->nombreJetons;
  sortie.i32(format);
  for (int c = 0; c < TaillePlateau; ++c)
    for (int l = 0; l < TaillePlateau; ++l) {
      sortie.u8(Plateau[c][l]);
      sortie.u8(Marques[c][l]);
    }
  for (int i = 1; i <= n; ++i) sortie.u8(Sac[static_cast<size_t>(i)]);
  for (int k = 1; k <= TAILLE_CHEVALET; ++k) sortie.u8(Chevalet[k]);
  sortie.u8(LettresJokers[1]);
  sortie.u8(LettresJokers[2]);
  if (format >= 342)
    for (int i = 1; i <= n; ++i) sortie.u8(JetonsRemplacants[static_cast<size_t>(i)]);

  for (int t = 1; t <= n; ++t) {
    for (int32_t v : {ScorePropose[t], CumulPropose[t], ScoreTop[t], CumulTop[t], ScoreJoue[t], CumulJoue[t],
                      Rang[t], NbSolutions[t], RangMoyen[t], CumulSolutions[t]})
      sortie.i32(v);
    // The literal 0 fills the slot that lireTour reads and drops; without it every later field
    // would shift by four bytes.
    if (format >= 336)
      for (int32_t v : {SolutionsDemiTop[t], 0, SolutionsB50[t], CumulB50[t]}) sortie.i32(v);
    sortie.i32(PropColonne[t]);
    sortie.i32(PropLigne[t]);
    sortie.u8(PropDirection[t]);
    sortie.i32(SolColonne[t]);
    sortie.i32(SolLigne[t]);
    sortie.u8(SolDirection[t]);
    sortie.u8(PropSeptJetons[t]);
    sortie.u8(TopSeptJetons[t]);
    if (format >= 339) sortie.u8(TirageSaisi[t]);
    sortie.f64(TempsReflexion[t]);
    sortie.f64(CumulReflexion[t]);
    if (format >= 352) {
      sortie.f64(TempsRecherche[t]);
      sortie.f64(CumulRecherche[t]);
    }
    sortie.chaineLongueur32(MotPropose[t]);
    sortie.chaineLongueur32(MotSolution[t]);
    sortie.chaineLongueur32(TexteTirage[t]);
  }

  if (format >= 342) {
    sortie.u8(TypeTirage);
    sortie.u8(DureeTour);
  }
  sortie.i32(TopMax);
  sortie.i32(SolutionsMax);
  sortie.u8(Tour);
  sortie.i32(ProchainJeton);
  sortie.u8(PremierNouveau);
  sortie.i32(DernierDecalage);
  sortie.u8(PropositionUnJeton);
  sortie.u8(DernierJoker);
  sortie.u8(DerniereLettreJoker);
  // The selection and the designated square belong to the windows, not to the game, which is why
  // they come in through fenetres.
  for (int s = 1; s <= TAILLE_SELECTION; ++s) sortie.u8(fenetres.selection[static_cast<size_t>(s)]);
  sortie.u8(fenetres.premier);
  sortie.u8(fenetres.dernier);
  sortie.i32(fenetres.colonne);
  sortie.i32(fenetres.ligne);
  if (format >= 336) sortie.i32(NumPartie);
}

// Reads one turn in the order ecrireFichier writes it. Fields the format lacks are set to zero
// without consuming bytes. It does not stop on an error itself: lireFichier tests the reader
// before the next turn.
void TPartie::lireTour(commun::LecteurBinaire& entree, int t) {
  Champs c(entree);
  const int32_t format = NumeroFormat;
  ScorePropose[t] = c.entier(ENTIER_MIN, ENTIER_MAX, "score proposé");
  CumulPropose[t] = c.entier(ENTIER_MIN, ENTIER_MAX, "cumul proposé");
  ScoreTop[t] = c.entier(ENTIER_MIN, ENTIER_MAX, "top");
  CumulTop[t] = c.entier(ENTIER_MIN, ENTIER_MAX, "cumul des tops");
  ScoreJoue[t] = c.entier(ENTIER_MIN, ENTIER_MAX, "score joué");
  CumulJoue[t] = c.entier(ENTIER_MIN, ENTIER_MAX, "cumul joué");
  Rang[t] = c.entier(0, ENTIER_MAX, "rang");
  NbSolutions[t] = c.entier(0, ENTIER_MAX, "nombre de solutions");
  RangMoyen[t] = c.entier(ENTIER_MIN, ENTIER_MAX, "rang moyen");
  CumulSolutions[t] = c.entier(0, ENTIER_MAX, "cumul des solutions");
  if (format >= 336) {
    SolutionsDemiTop[t] = c.entier(0, ENTIER_MAX, "solutions à mi-top");
    entree.i32();  // reserved
    SolutionsB50[t] = c.entier(0, ENTIER_MAX, "solutions à sept jetons");
    CumulB50[t] = c.entier(0, ENTIER_MAX, "cumul des solutions à sept jetons");
  } else {
    SolutionsDemiTop[t] = SolutionsB50[t] = CumulB50[t] = 0;
  }
  // -1 is accepted beside the real columns, so these values must be checked against the board
  // before they index it.
  PropColonne[t] = c.entier(-1, TaillePlateau - 1, "colonne proposée");
  PropLigne[t] = c.entier(-1, TaillePlateau - 1, "ligne proposée");
  PropDirection[t] = c.octet(0, 2, "direction proposée");
  SolColonne[t] = c.entier(-1, TaillePlateau - 1, "colonne jouée");
  SolLigne[t] = c.entier(-1, TaillePlateau - 1, "ligne jouée");
  SolDirection[t] = c.octet(0, 2, "direction jouée");
  PropSeptJetons[t] = c.octet(0, 1, "indicateur de sept jetons");
  TopSeptJetons[t] = c.octet(0, 1, "indicateur de sept jetons");
  TirageSaisi[t] = format >= 339 ? c.octet(0, 1, "indicateur de tirage saisi") : 0;
  TempsReflexion[t] = c.reel("temps de réflexion");
  CumulReflexion[t] = c.reel("cumul des temps de réflexion");
  if (format >= 352) {
    TempsRecherche[t] = c.reel("temps de recherche");
    CumulRecherche[t] = c.reel("cumul des temps de recherche");
  } else {
    TempsRecherche[t] = CumulRecherche[t] = 0.0;
  }
  MotPropose[t] = c.chaine();
  MotSolution[t] = c.chaine();
  TexteTirage[t] = c.chaine();
}

// Expects the format number already consumed and NumeroFormat already set. It fills the object as
// it reads, so a failure leaves a mixture; depuisOctets therefore calls it on a temporary game.
commun::Resultat TPartie::lireFichier(commun::LecteurBinaire& entree, EtatFenetres& fenetres) {
  Champs c(entree);
  const int n = edition_->nombreJetons;
  const int32_t format = NumeroFormat;
  for (int col = 0; col < TaillePlateau; ++col)
    for (int l = 0; l < TaillePlateau; ++l) {
      Plateau[col][l] = c.octet(0, n, "jeton du plateau");
      entree.u8();
      Marques[col][l] = 0;  // a saved preview comes back as an empty mark
    }
  for (int i = 1; i <= n; ++i) Sac[static_cast<size_t>(i)] = c.octet(1, n, "jeton du sac");
  // The bag holds every tile once: a tile twice would be drawn twice and another never.
  std::array<bool, MAX_JETONS + 1> vus{};
  // Stopping on the first error matters for memory too: a refused byte remains in Sac and could
  // index beyond vus.
  for (int i = 1; i <= n && entree.ok(); ++i) {
    const uint8_t jeton = Sac[static_cast<size_t>(i)];
    if (vus[jeton])
      entree.echouer(commun::formater("jeton %d deux fois dans le sac", {static_cast<int>(jeton)}));
    vus[jeton] = true;
  }
  for (int k = 1; k <= TAILLE_CHEVALET; ++k) Chevalet[k] = c.octet(0, n, "jeton du chevalet");
  for (int j = 1; j <= 2; ++j) {
    const uint8_t lettre = c.octet(0, edition_->nombreLettres, "lettre d'un joker");
    // A stored CODE_AUCUN becomes CODE_JOKER, so both ways of saying that a joker has no letter
    // end up as one in memory.
    LettresJokers[static_cast<size_t>(j)] = lettre == CODE_AUCUN ? CODE_JOKER : lettre;
  }
  if (format >= 342)
    for (int i = 1; i <= n; ++i)
      JetonsRemplacants[static_cast<size_t>(i)] = c.octet(0, 1, "indicateur de jeton remplaçant");
  else
    JetonsRemplacants = {};

  for (int t = 1; t <= n && entree.ok(); ++t) lireTour(entree, t);

  if (format >= 342) {
    TypeTirage = c.octet(1, 2, "type de partie");
    DureeTour = c.octet(1, 3, "durée des tours");
  } else {
    TypeTirage = 1;
    DureeTour = 3;
  }
  TopMax = c.entier(ENTIER_MIN, ENTIER_MAX, "top maximal");
  SolutionsMax = c.entier(0, ENTIER_MAX, "nombre maximal de solutions");
  Tour = c.octet(1, n, "tour");
  // n + 1 is allowed because the next tile lies past the last position once the whole bag is
  // drawn.
  ProchainJeton = c.entier(1, n + 1, "prochain jeton");
  PremierNouveau = c.octet(0, TAILLE_CHEVALET, "premier nouveau jeton");
  DernierDecalage = c.entier(0, TaillePlateau - 1, "dernier décalage");
  PropositionUnJeton = c.octet(0, 1, "indicateur de proposition d'un jeton");
  DernierJoker = c.octet(0, 2, "dernier joker");
  DerniereLettreJoker = c.octet(0, edition_->nombreLettres, "dernière lettre de joker");
  for (int s = 1; s <= TAILLE_SELECTION; ++s)
    fenetres.selection[static_cast<size_t>(s)] = c.octet(0, n, "jeton sélectionné");
  fenetres.premier = c.octet(0, TAILLE_SELECTION, "premier jeton sélectionné");
  fenetres.dernier = c.octet(0, TAILLE_SELECTION, "dernier jeton sélectionné");
  fenetres.colonne = c.entier(-1, TaillePlateau - 1, "colonne désignée");
  fenetres.ligne = c.entier(-1, TaillePlateau - 1, "ligne désignée");
  NumPartie = format >= 336 ? entree.i32() : 0;
  // Trailing bytes mean the layout was misjudged or the file altered, even if every field passed
  // its range check.
  if (entree.ok() && !entree.aLaFin()) entree.echouer("données en trop après la fin de la partie");
  if (!entree.ok()) {
    return commun::Resultat::Echec(
        commun::formater("Le fichier de partie est endommagé ou incomplet : %s.", {entree.erreur()}));
  }

  for (int t = 1; t <= n; ++t) {
    // Not stored: rebuilt as the search builds it, a turn without solution carrying the total over.
    const double precedent = t > 1 ? CumulDifficulte[t - 1] : 0.0;
    // Formats before 336 have no SolutionsDemiTop to rebuild from. Otherwise a turn adds its share
    // of the top: 12 half-top solutions out of 60 with a top of 80 add 12 * 80 / 60 = 16.
    if (format < 336 || t > Tour)
      CumulDifficulte[t] = 0.0;
    else if (NbSolutions[t] != 0)
      CumulDifficulte[t] =
          precedent + static_cast<double>(SolutionsDemiTop[t]) * ScoreTop[t] / NbSolutions[t];
    else
      CumulDifficulte[t] = precedent;
    int32_t rang;
    // Turns must go in ascending order, as each mean uses the one just recomputed before it. When
    // no mean can be computed, the value read from the file stays.
    if (calculerRangMoyen(t, rang)) RangMoyen[t] = rang;
  }
  return {};
}

// Settles NumeroFormat on the game itself before writing, so it is not const and a later save
// starts from the new number.
std::string TPartie::versOctets(const EtatFenetres& fenetres) {
  // An older game is written in its own layout; 336 gains the typed-draw flags.
  if (NumeroFormat == 336)
    NumeroFormat = 339;
  else if (!formatAccepte(NumeroFormat))
    NumeroFormat = FORMAT_ACTUEL;
  commun::EcrivainBinaire sortie;
  ecrireFichier(sortie, fenetres);
  return sortie.prendre();
}

// Checks the format number, then the edition by size, then the fields. On any failure both the
// game and fenetres keep their former contents.
commun::Resultat TPartie::depuisOctets(std::string_view octets, EtatFenetres& fenetres) {
  commun::LecteurBinaire entree(octets);
  const int32_t format = entree.i32();
  if (!entree.ok() || !formatAccepte(format))
    return commun::Resultat::Echec(std::string(edition_->messageFormatInconnu));
  // The other edition's games carry the same format numbers: one that has that edition's size is
  // refused as not ours, never read field by field.
  if (tailleDisposition(octets, format, edition_->nombreJetons) != octets.size()) {
    for (const Edition* autre : {&Edition::francaise(), &Edition::creole()})
      if (autre->nombreJetons != edition_->nombreJetons &&
          tailleDisposition(octets, format, autre->nombreJetons) == octets.size())
        return commun::Resultat::Echec(std::string(edition_->messageFormatInconnu));
  }
  // Read into a new game: the game in memory changes only when the whole file is sound, and then holds
  // nothing of what it was besides what the file gives.
  TPartie lu(*edition_, *alea_, Dico);
  lu.conserverSession(*this);
  // Must precede lireFichier, which chooses the layout from this member and not from the bytes.
  lu.NumeroFormat = format;
  EtatFenetres lues;
  if (commun::Resultat lecture = lu.lireFichier(entree, lues); !lecture) return lecture;
  *this = std::move(lu);
  fenetres = lues;
  return {};
}

commun::Resultat TPartie::Enregistrer(const std::filesystem::path& fichier, const EtatFenetres& fenetres) {
  return commun::ecrireFichierAtomique(fichier, versOctets(fenetres));
}

// A file that cannot be read returns its own error before the game is touched.
commun::Resultat TPartie::Charger(const std::filesystem::path& fichier, EtatFenetres& fenetres) {
  const auto octets = commun::lireFichier(fichier, TAILLE_FICHIER_MAX);
  if (!octets) return octets.resultat();
  return depuisOctets(*octets, fenetres);
}

}  // namespace korventil
