// Reading and writing of saved games, every field checked before it is used.
#include "engine/fichier_brd.h"

#include "core/ecriture_atomique.h"
#include "core/fichier_binaire.h"

namespace ivrande {

namespace {

constexpr int32_t VERSION_MIN = 1;
constexpr size_t LETTRES_MAX = 12;  // the string and its terminating zero
// Far beyond any game, low enough that the counts the game raises never overflow.
constexpr int32_t COMPTE_MAX = 10000000;

// Accepts values from -COMPTE_MAX to COMPTE_MAX, negatives included, in the two totals and the
// four tables of seven. The camp of `b` isn't tested because the file doesn't store it.
bool bilanPlausible(const bilan& b) {
  auto dans = [](int32_t v) { return v >= -COMPTE_MAX && v <= COMPTE_MAX; };
  if (!dans(b.points) || !dans(b.points_ajoutes)) return false;
  for (const auto* t : {&b.points_pris, &b.lettres_prises, &b.points_perdus, &b.lettres_perdues})
    for (int32_t v : *t)
      if (!dans(v)) return false;
  return true;
}

// Writes 2 + 4 * 7 = 30 integers, 120 bytes. The table order is part of the file format and must
// stay the one lireBilan uses.
void ecrireBilan(commun::EcrivainBinaire& e, const bilan& b) {
  e.i32(b.points);
  e.i32(b.points_ajoutes);
  for (const auto* t : {&b.points_pris, &b.lettres_prises, &b.points_perdus, &b.lettres_perdues})
    for (int32_t v : *t) e.i32(v);
}

// Leaves `b.camp` as it was, so the caller must pass a bilan that already carries its camp.
void lireBilan(commun::LecteurBinaire& l, bilan& b) {
  b.points = l.i32();
  b.points_ajoutes = l.i32();
  for (auto* t : {&b.points_pris, &b.lettres_prises, &b.points_perdus, &b.lettres_perdues})
    for (int32_t& v : *t) v = l.i32();
}

// Record of a hand letter, 28 bytes with its zero padding. Board cells use a different record,
// without `genre` or padding, written directly in enregistrer_partie.
void ecrireHexagone(commun::EcrivainBinaire& e, const hexagone& h) {
  e.i32(h.ligne);
  e.i32(h.colonne);
  e.u8(h.genre);
  e.u8(h.camp);
  e.zeros(2);
  e.i32(h.nombre);
  e.u8(static_cast<uint8_t>(h.lettre));
  e.zeros(3);
  e.i32(h.tour);
  e.u8(h.marque);
  e.zeros(3);
}

// Mirror of ecrireHexagone: the skipped bytes are its padding, and dropping one skip would shift
// every later field. Values are taken raw here and judged afterwards by verifierCamp.
void lireHexagone(commun::LecteurBinaire& l, hexagone& h) {
  h.ligne = l.i32();
  h.colonne = l.i32();
  h.genre = l.u8();
  h.camp = l.u8();
  l.sauter(2);
  h.nombre = l.i32();
  h.lettre = static_cast<char>(l.u8());
  l.sauter(3);
  h.tour = l.i32();
  h.marque = l.u8();
  l.sauter(3);
}

bool lettreValide(char l) { return l >= 'A' && l <= 'Z'; }

commun::Resultat echec(const char* raison) { return commun::Resultat::Echec(raison); }

commun::Resultat verifierCamp(const joueur& j, int numero) {
  if (j.camp != numero) return echec("Camp invalide.");
  for (int i = 0; i < 26; ++i) {
    const hexagone& h = j.main[static_cast<size_t>(i)];
    // The hand is drawn from these records: its layout, kind and camp must be the ones the game
    // gives it, or the drawing would index the board and the colours with stray values.
    const hexagone attendu = lettreDeMain(i, numero, h.nombre);
    // The count read from the file was itself passed to lettreDeMain, so it can only be checked by
    // range, while the other fields are compared with the rebuilt letter. For i = 2 the record
    // must hold 'C'.
    if (h.lettre != 'A' + i || h.nombre < 0 || h.nombre > COMPTE_MAX || h.genre != attendu.genre ||
        h.ligne != attendu.ligne || h.colonne != attendu.colonne || h.camp != attendu.camp)
      return echec("Main d'un camp invalide.");
  }
  if (!bilanPlausible(j.bilan_tour) || !bilanPlausible(j.bilan_partie))
    return echec("Scores d'un camp invalides.");
  return {};
}

}  // namespace

// Runs before the board is allocated, because `cote` decides how many cells are allocated and
// read. The order inside matters too: `option_camps` is bounded before nombreCamps receives it,
// and `cote` before nombreCases does.
commun::Resultat verifierEntete(const plateau& p) {
  if (p.cote < COTE_MIN || p.cote > COTE_MAX) return echec("Taille du plateau invalide.");
  if (p.cote_legende != COTE_LEGENDE) return echec("Taille de la légende invalide.");
  if (p.option_camps > 2) return echec("Nombre de camps invalide.");
  const int n = nombreCamps(p.option_camps);
  if (p.en_cours > 1 || p.placement_en_cours != 0) return echec("État de la partie invalide.");
  // Camp 0, meaning nobody to play, is accepted only when the game isn't running.
  if (p.camp_courant > n || (p.en_cours && p.camp_courant == 0)) return echec("Camp courant invalide.");
  if (p.max_lettres < MAX_LETTRES_MIN || p.max_lettres > MAX_LETTRES_MAX || p.max_lettres >= p.cote)
    return echec("Nombre maximum de lettres invalide.");
  // A running round counts the passes of the camps before the one to play; every camp passed only
  // in a game that ended so.
  if (p.tour < 0 || p.tour > COMPTE_MAX || p.passes < 0 || p.passes > n ||
      (p.en_cours && p.passes >= p.camp_courant))
    return echec("Tour de jeu invalide.");
  // Only a range test, since the cells aren't read yet; verifierCellules later compares the figure
  // with the real count.
  if (p.cases_libres < 0 || p.cases_libres > nombreCases(p.cote))
    return echec("Nombre de cases libres invalide.");
  return {};
}

// Expects a header already accepted by verifierEntete and cells already allocated. It walks the
// whole square array, including the positions outside the playable board, which must be blank.
commun::Resultat verifierCellules(const plateau& p) {
  const int n = nombreCamps(p.option_camps);
  int libres = 0;
  for (int r = 0; r < p.taille(); ++r)
    for (int c = 0; c < p.taille(); ++c) {
      const hexagone& h = p.cellule(r, c);
      if (h.ligne != r || h.colonne != c) return echec("Case mal placée.");
      if (h.camp > n || h.marque > 1) return echec("Case invalide.");
      if (h.lettre != 0 && !lettreValide(h.lettre)) return echec("Lettre invalide sur le plateau.");
      if (h.nombre < 0 || h.nombre > COMPTE_MAX || h.tour < -1 || h.tour > COMPTE_MAX)
        return echec("Compte de case invalide.");
      if (!p.case_valide(r, c)) {
        if (h.camp || h.lettre || h.nombre || h.tour != -1 || h.marque)
          return echec("Case hors du plateau occupée.");
      } else if (h.lettre == 0) {
        // Counts playable cells without a letter. Such a cell must have a zero count and turn -1,
        // but its camp and mark are not required to be zero.
        ++libres;
        if (h.nombre || h.tour != -1) return echec("Case vide invalide.");
      }
    }
  if (libres != p.cases_libres) return echec("Nombre de cases libres incohérent.");
  return {};
}

// `nombreLettres` excludes the terminating zero, hence the + 1; the leading 8 bytes are the
// version and the letter count. The cells form a full square: side 12 gives t = 23, so 529
// records.
size_t tailleFichierBrd(int cote, int nombreLettres, int32_t version) {
  const size_t t = static_cast<size_t>(2 * cote - 1);
  return 8 + static_cast<size_t>(nombreLettres + 1) + TAILLE_ENTETE_PLATEAU + TAILLE_CELLULE * t * t +
         6 * (version > Partie::VERSION_SANS_TEMPS ? TAILLE_CAMP : TAILLE_CAMP_SANS_TEMPS);
}

// Field order and widths here define the format, and charger_partie must read the same sequence.
// The game's own version() is written and decides whether times follow, so a game of an older
// version is saved in that layout.
std::string enregistrer_partie(const Partie& partie) {
  const plateau& p = partie.plat();
  commun::EcrivainBinaire e;
  e.i32(partie.version());
  e.i32(static_cast<int32_t>(partie.lettres().size() + 1));
  e.octets(partie.lettres());
  e.u8(0);
  e.i32(p.ligne_survolee);
  e.i32(p.colonne_survolee);
  e.f64(p.echelle_plateau);
  e.f64(p.echelle_legende);
  e.i32(p.cote);
  e.i32(p.cote_legende);
  e.i32(p.origine_x);
  e.i32(p.origine_y);
  e.u8(p.en_cours);
  e.u8(p.placement_en_cours);
  e.u8(p.option_camps);
  e.u8(p.camp_courant);
  e.i32(p.tour);
  e.i32(p.max_lettres);
  e.i32(p.cases_libres);
  e.i32(p.passes);
  // Row by row, as verifierCellules expects each cell's stored position to equal its indices.
  // `genre` isn't written for board cells.
  for (const auto& ligne : p.cases)
    for (const hexagone& h : ligne) {
      e.i32(h.ligne);
      e.i32(h.colonne);
      e.u8(h.camp);
      e.i32(h.nombre);
      e.u8(static_cast<uint8_t>(h.lettre));
      e.i32(h.tour);
      e.u8(h.marque);
    }
  // All camps are written even when fewer play, so the file size depends only on the side, the
  // pending letters and the version.
  for (int i = 1; i <= NB_CAMPS_MAX; ++i) {
    const joueur& j = partie.camp(i);
    e.u8(j.camp);
    for (const hexagone& h : j.main) ecrireHexagone(e, h);
    ecrireBilan(e, j.bilan_tour);
    ecrireBilan(e, j.bilan_partie);
    if (partie.version() > Partie::VERSION_SANS_TEMPS) e.f64(j.temps);
  }
  return e.prendre();
}

// Everything is read into local objects and `partie` is changed only by the final remplacer, so
// any failure leaves the current game intact. Each ok() covers the run of reads before it and
// comes before those values are used.
commun::Resultat charger_partie(std::string_view octets, Partie& partie) {
  commun::LecteurBinaire l(octets);
  const int32_t version = l.i32();
  const int32_t n = l.i32();
  if (!l.ok()) return echec("Fichier trop court.");
  if (version < VERSION_MIN || version > Partie::VERSION) return echec("Version de fichier inconnue.");
  // Bounded before the cast to size_t, which would turn a negative count into a huge one. The
  // count includes the zero: 11 letters give n = 12, and no letters give n = 1.
  if (n < 1 || n > static_cast<int32_t>(LETTRES_MAX)) return echec("Nombre de lettres à placer invalide.");
  std::string lettres = l.octets(static_cast<size_t>(n));
  // Must precede back(), which is undefined on an empty string.
  if (!l.ok()) return echec("Fichier trop court.");
  if (lettres.back() != '\0') return echec("Lettres à placer invalides.");
  lettres.pop_back();
  for (char c : lettres)
    if (!lettreValide(c)) return echec("Lettres à placer invalides.");

  auto p = std::make_unique<plateau>();
  p->ligne_survolee = l.i32();
  p->colonne_survolee = l.i32();
  p->echelle_plateau = l.f64();
  p->echelle_legende = l.f64();
  p->cote = l.i32();
  p->cote_legende = l.i32();
  p->origine_x = l.i32();
  p->origine_y = l.i32();
  p->en_cours = l.u8();
  p->placement_en_cours = l.u8();
  p->option_camps = l.u8();
  p->camp_courant = l.u8();
  p->tour = l.i32();
  p->max_lettres = l.i32();
  p->cases_libres = l.i32();
  p->passes = l.i32();
  if (!l.ok()) return echec("Fichier trop court.");
  if (auto v = verifierEntete(*p); !v) return v;
  if (static_cast<int>(lettres.size()) > p->max_lettres) return echec("Trop de lettres à placer.");
  // Letters are typed by the camp to play, and only while the game runs.
  if (!lettres.empty() && !p->en_cours) return echec("Lettres à placer invalides.");
  p->allouer_cases(p->cote);
  for (auto& ligne : p->cases)
    for (hexagone& h : ligne) {
      h.ligne = l.i32();
      h.colonne = l.i32();
      h.camp = l.u8();
      h.nombre = l.i32();
      h.lettre = static_cast<char>(l.u8());
      h.tour = l.i32();
      h.marque = l.u8();
    }
  if (!l.ok()) return echec("Fichier trop court.");
  if (auto v = verifierCellules(*p); !v) return v;

  // Starts from a copy of the current camps because the file lacks some fields: each bilan's camp,
  // which lireBilan leaves alone, and entry 0, which the loop skips.
  std::array<joueur, 7> joueurs = partie.joueurs();
  for (int i = 1; i <= NB_CAMPS_MAX; ++i) {
    joueur& j = joueurs[static_cast<size_t>(i)];
    j.camp = l.u8();
    for (hexagone& h : j.main) lireHexagone(l, h);
    lireBilan(l, j.bilan_tour);
    lireBilan(l, j.bilan_partie);
    // Files up to VERSION_SANS_TEMPS hold no time; reading one would consume the next camp's
    // bytes.
    j.temps = version > Partie::VERSION_SANS_TEMPS ? l.f64() : 0.0;
    // The turn's found words aren't saved, and those copied from the current game would be stale.
    j.mots.clear();
    if (!l.ok()) return echec("Fichier trop court.");
    if (auto v = verifierCamp(j, i); !v) return v;
  }
  // Leftover bytes mean the layout wasn't the one assumed, so the game is refused even though
  // every field passed.
  if (!l.aLaFin()) return echec("Données en trop à la fin du fichier.");
  partie.remplacer(std::move(p), joueurs, version, std::move(lettres));
  return {};
}

// The clock call comes first because enregistrer_partie writes each camp's `temps`; a change made
// after it would miss the file.
commun::Resultat enregistrerFichier(const std::filesystem::path& chemin, Partie& partie) {
  partie.arreterHorlogePourEnregistrer();
  return commun::ecrireFichierAtomique(chemin, enregistrer_partie(partie));
}

// The read limit is the size of the largest game, with the longest side, 11 pending letters and
// the latest version, plus a margin of 16 bytes. The exact length is settled by charger_partie.
commun::Resultat chargerFichier(const std::filesystem::path& chemin, Partie& partie) {
  auto octets = commun::lireFichier(chemin, tailleFichierBrd(COTE_MAX, 11, Partie::VERSION) + 16);
  if (!octets) return octets.resultat();
  return charger_partie(*octets, partie);
}

}  // namespace ivrande
