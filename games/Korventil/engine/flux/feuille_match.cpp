// The match sheet model: rows, their marks, the read-back by turn, and the RTF copy.
#include "engine/flux/feuille_match.h"

#include <algorithm>

#include "core/ecriture_atomique.h"
#include "core/format.h"
#include "core/texte.h"
#include "engine/rapports/rapports.h"

namespace korventil {

namespace {

// The offsets count bytes from the start of a row and follow the row formats of AjouterLigne:
// "%3d. " takes 5, the draw 7 and a space, the position 3 and a space, hence 17 for the proposal.
// A change of width in those formats must be made here too.
constexpr size_t OFFSET_TIRAGE = 5;
constexpr size_t OFFSET_PROPOSITION = 17;
constexpr size_t OFFSET_SOLUTION = 37;
constexpr size_t OFFSET_SCORE = 53;
constexpr size_t OFFSET_JOUE = 58;
constexpr size_t OFFSET_CUMUL = 68;
constexpr size_t LONGUEUR_MOT = 15;
// A copy larger than this is no sheet of a game (255 rows of under 100 characters).
constexpr size_t TAILLE_MAX_COPIE = size_t{4} << 20;

const commun::StyleTexte STYLE_FEUILLE{COULEUR_FEUILLE, false, false, false};

// Games below format 320 have rows without the star and top columns, and their scores are not set
// in bold.
bool ancienFormat(const TPartie& partie) { return partie.NumeroFormat < 320; }

// Up to turn 999 the prefix is five characters long, "  7. " for turn 7. It serves to write a row,
// to find it again and to check a copy read back.
std::string prefixeTour(int tour) { return commun::formater("%3d. ", {tour}); }

char minuscule(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// One flag per letter of the word: the move lays a joker there. The cursor walks the selection as the
// empty squares of the word are met.
std::vector<bool> jokersPoses(const TPartie& partie, size_t longueur, int colonne, int ligne,
                              uint8_t direction, int decalage, const SelectionJetons& selection,
                              int premier) {
  std::vector<bool> jokers(longueur, false);
  // Selection entries count from 1, so a first index of 0 starts at entry 1.
  int curseur = std::max(premier, 1);
  for (size_t i = 0; i < longueur; ++i) {
    // The offset moves the first letter away from the given square: with -2, letter 0 lies two
    // steps before it along the direction.
    const int c = colonne + (static_cast<int>(i) + decalage) * pasColonne(direction);
    const int l = ligne + (static_cast<int>(i) + decalage) * pasLigne(direction);
    // A letter already on the board uses no tile of the selection, so the cursor stays where it
    // is.
    if (!surPlateau(c, l) || partie.Plateau[c][l] != CASE_VIDE) continue;
    while (curseur <= TAILLE_SELECTION && selection[static_cast<size_t>(curseur)] == 0) ++curseur;
    // With no selected tile left, the remaining letters keep a false flag.
    if (curseur > TAILLE_SELECTION) break;
    // With entries 12, 0 and 40 selected and a word whose second square is occupied, letter 0
    // takes tile 12, letter 1 takes none, and letter 2 skips the empty entry and takes tile 40.
    jokers[i] = partie.estJoker(selection[static_cast<size_t>(curseur)]);
    ++curseur;
  }
  return jokers;
}

// The word as the sheet shows it, with the jokers laid by the move told apart: lowered where case can
// tell them, else left in capitals with their flags returned for the grey of `marquerMot`.
std::string motAvecJokers(const TPartie& partie, std::string_view mot, int colonne, int ligne,
                          uint8_t direction, int decalage, const SelectionJetons& selection, int premier,
                          std::vector<bool>& jokersGris) {
  std::vector<bool> jokers =
      jokersPoses(partie, mot.size(), colonne, ligne, direction, decalage, selection, premier);
  std::string r(mot);
  if (partie.edition().jetonsDoubles) {
    jokersGris = std::move(jokers);
    return r;
  }
  // With no flags returned, marquerMot colours no joker grey, since the lowered letters already
  // tell them apart.
  jokersGris.clear();
  for (size_t i = 0; i < r.size(); ++i)
    if (jokers[i]) r[i] = minuscule(r[i]);
  return r;
}

}  // namespace

std::filesystem::path cheminFeuille(const std::filesystem::path& fichierPartie) {
  std::filesystem::path r = fichierPartie;
  r.replace_extension(".rtf");
  return r;
}

// The text is converted to one byte per character because the sheet's offsets and styles count
// bytes. depuisRtf compares a copy with this exact text, so changing it makes existing copies
// refused.
std::string TFeuilleMatch::entete(uint8_t disposition) {
  return commun::utf8VersCp1252(disposition == DISPOSITION_COMPLETE
                                    ? "Tour Tirage  Pos Proposition     Pos Solution        Score/Joué/Top "
                                      "Cumul/Joué/Top"
                                    : "Tour Tirage  Pos Proposition     Pos Solution        Score/Joué/Top");
}

// The widths are those of a full row: the third score ends at byte 67, and three more fields of
// four digits, each after a space, bring it to 82.
std::string TFeuilleMatch::separateur(uint8_t disposition) {
  return std::string(disposition == DISPOSITION_COMPLETE ? 82 : 67, '-');
}

std::string TFeuilleMatch::texteCumuls(int propose, int joue, int top) {
  return commun::formater("Cumuls Score/Joué/Top :                              %4d %4d %4d",
                          {propose, joue, top});
}

void TFeuilleMatch::DefinirDisposition(const TPartie& partie) {
  // Games below format 357 keep the three cumulative columns in each row.
  Disposition = partie.NumeroFormat < 357 ? DISPOSITION_COMPLETE : DISPOSITION_COMPACTE;
}

void TFeuilleMatch::ajouterTexte(std::string_view ligne) {
  texte_.append(ligne);
  texte_.push_back('\n');
  // styles_ holds one style per byte of texte_, line ends included. Growing it here gives the base
  // style to the new bytes only and keeps the marks of earlier rows.
  styles_.resize(texte_.size(), STYLE_FEUILLE);
}

void TFeuilleMatch::Reinitialiser(const TPartie& partie) {
  // The layout comes first because the header and the separator depend on it.
  DefinirDisposition(partie);
  texte_.clear();
  styles_.clear();
  ajouterTexte(entete(Disposition));
  ajouterTexte(separateur(Disposition));
  statut_.clear();
}

void TFeuilleMatch::Reconstruire(const TPartie& partie) {
  Reinitialiser(partie);
  // The words of past turns are not written again: each gets a blank row, so a game at turn 4 has
  // three. The row count therefore still matches what depuisRtf expects.
  for (int t = 1; t < partie.Tour; ++t) ajouterTexte("");
  const int n = partie.Tour - 1;
  // The bounds protect the reads of the cumulative arrays. At turn 1 nothing has been played and
  // the status stays empty.
  if (n >= 1 && n <= partie.edition().nombreJetons)
    statut_ = texteCumuls(partie.CumulPropose[n], partie.CumulJoue[n], partie.CumulTop[n]);
}

int TFeuilleMatch::nombreLignes() const {
  // The header and the separator are counted along with the turns.
  return static_cast<int>(std::count(texte_.begin(), texte_.end(), '\n'));
}

// A blank row has no prefix, so a rebuilt turn gives npos, which callers must test before adding
// an offset.
size_t TFeuilleMatch::debutLigne(int tour) const { return texte_.find(prefixeTour(tour)); }

void TFeuilleMatch::marquerChiffres(size_t debutChamp, int valeur, bool gras, bool souligne) {
  // Values are right-aligned on four characters, so the leading blanks are skipped: 85 marks the
  // last two, 120 the last three, 1250 all four. A single digit also marks the blank before it.
  const size_t blancs = valeur < 100 ? 2 : valeur < 1000 ? 1 : 0;
  for (size_t k = debutChamp + blancs; k < debutChamp + 4 && k < styles_.size(); ++k) {
    if (gras) styles_[k].gras = true;
    if (souligne) styles_[k].souligne = true;
  }
}

int TFeuilleMatch::marquerMot(const TPartie& partie, size_t debut, size_t longueur, int colonne, int ligne,
                              uint8_t direction, int decalage, const std::vector<bool>& jokersGris) {
  // The count is the number of empty squares under the word, that is, the tiles this move lays. It
  // is right only while the move is not yet on the board.
  int poses = 0;
  for (size_t i = 0; i < longueur && debut + i < styles_.size(); ++i) {
    const int c = colonne + (static_cast<int>(i) + decalage) * pasColonne(direction);
    const int l = ligne + (static_cast<int>(i) + decalage) * pasLigne(direction);
    if (!surPlateau(c, l)) continue;
    commun::StyleTexte& s = styles_[debut + i];
    const uint8_t jeton = partie.Plateau[c][l];
    if (jeton == CASE_VIDE) {
      ++poses;
      s.souligne = true;
      // The grey of a joker wins over the colour of the bonus square beneath it.
      if (i < jokersGris.size() && jokersGris[i])
        s.couleur = COULEUR_JOKER_POSE;
      else if (const uint8_t p = primeCase(c, l); p != PRIME_AUCUNE)
        s.couleur = COULEURS_PRIMES[p];
    } else if (jeton <= partie.edition().nombreJetons && partie.JetonsRemplacants[jeton] != 0) {
      // A tile that replaced a joker on the board takes its own plain style, and CouleurLettre
      // later recognises it by this colour alone.
      s = commun::StyleTexte{COULEUR_REMPLACANT, false, false, false};
    }
  }
  return poses;
}

void TFeuilleMatch::AjouterLigne(TPartie& partie, std::string_view motPropose, uint8_t colonneProp,
                                 uint8_t ligneProp, uint8_t directionProp,
                                 const SelectionJetons& selectionProp, uint8_t premierProp,
                                 uint8_t dernierProp, std::string_view motSolution, uint8_t colonneSol,
                                 uint8_t ligneSol, uint8_t directionSol, const SelectionJetons& selectionSol,
                                 uint8_t premierSol, uint8_t dernierSol) {
  if (!partie.tourValide()) return;
  const int t = partie.Tour;
  partie.NoterPropositionTour(colonneProp, ligneProp, directionProp);

  // A pass has no word or no direction: it scores 0, gets no marks and leaves the cumulative score
  // unchanged.
  const bool proposition = !motPropose.empty() && directionProp != DIRECTION_AUCUNE;
  int decalageProp = 0, score = 0;
  if (proposition) {
    decalageProp = DecalageDebutMot(partie, colonneProp, ligneProp, directionProp);
    score =
        partie.CalculerScore(colonneProp, ligneProp, directionProp, selectionProp, premierProp, dernierProp);
  }
  const int cumulPropose = score + (t > 1 ? partie.CumulPropose[t - 1] : 0);

  std::string tirage = partie.TexteTirage[t];
  // The rack counts from 1 and the text from 0. A space over a real tile becomes "?", while a
  // space over an empty place stays blank.
  for (size_t k = 0; k < tirage.size() && k < TAILLE_CHEVALET; ++k)
    if (partie.Chevalet[k + 1] != 0 && tirage[k] == ' ') tirage[k] = '?';

  std::vector<bool> grisProp, grisSol;
  const std::string motProp = proposition
                                  ? motAvecJokers(partie, motPropose, colonneProp, ligneProp, directionProp,
                                                  decalageProp, selectionProp, premierProp, grisProp)
                                  : std::string(motPropose);
  const int decalageSol = DecalageDebutMot(partie, colonneSol, ligneSol, directionSol);
  const int scoreSol =
      partie.CalculerScore(colonneSol, ligneSol, directionSol, selectionSol, premierSol, dernierSol);
  const int cumulJoue = scoreSol + (t > 1 ? partie.CumulJoue[t - 1] : 0);
  const std::string motSol = motAvecJokers(partie, motSolution, colonneSol, ligneSol, directionSol,
                                           decalageSol, selectionSol, premierSol, grisSol);

  const std::string posProp = TPartie::TextePosition(colonneProp, ligneProp, directionProp);
  const std::string posSol = TPartie::TextePosition(colonneSol, ligneSol, directionSol);
  // From format 355 on, a star just before the score tells that the proposal reached the top score
  // of the turn.
  const std::string etoile = partie.NumeroFormat >= 355 && partie.ScoreTop[t] == score ? "*" : " ";
  std::string ligne;
  if (ancienFormat(partie))
    ligne = commun::formater(
        "%3d. %-7s %-3s %-15s %-3s %-15s %4d %4d %4d %4d",
        {t, tirage, posProp, motProp, posSol, motSol, score, scoreSol, cumulPropose, cumulJoue});
  else if (Disposition == DISPOSITION_COMPLETE)
    ligne = commun::formater("%3d. %-7s %-3s %-15s %-3s %-15s%1s%4d %4d %4d %4d %4d %4d",
                             {t, tirage, posProp, motProp, posSol, motSol, etoile, score, scoreSol,
                              partie.ScoreTop[t], cumulPropose, cumulJoue, partie.CumulTop[t]});
  else
    ligne = commun::formater(
        "%3d. %-7s %-3s %-15s %-3s %-15s%1s%4d %4d %4d",
        {t, tirage, posProp, motProp, posSol, motSol, etoile, score, scoreSol, partie.ScoreTop[t]});
  // The row must be in the text before any marking, because the marks below change styles that
  // this call creates.
  ajouterTexte(ligne);
  statut_ = texteCumuls(cumulPropose, cumulJoue, partie.CumulTop[t]);

  const size_t debut = debutLigne(t);
  if (debut == std::string::npos) return;
  if (!ancienFormat(partie)) {
    marquerChiffres(debut + OFFSET_SCORE, partie.ScorePropose[t], true, false);
    if (Disposition == DISPOSITION_COMPLETE)
      marquerChiffres(debut + OFFSET_CUMUL, partie.CumulPropose[t], true, false);
  }
  // PremierNouveau counts from 1, and 0 means nothing to mark. With 3, the marking starts at index
  // 2 and runs to the end of the draw. Formats from 358 on underline these letters, earlier ones
  // set them in italics.
  if (partie.PremierNouveau != 0)
    for (size_t k = partie.PremierNouveau - 1u; k < partie.TexteTirage[t].size(); ++k) {
      commun::StyleTexte& s = styles_[debut + OFFSET_TIRAGE + k];
      (partie.NumeroFormat >= 358 ? s.souligne : s.italique) = true;
    }

  const int posesProp = proposition
                            ? marquerMot(partie, debut + OFFSET_PROPOSITION, motProp.size(), colonneProp,
                                         ligneProp, directionProp, decalageProp, grisProp)
                            : 0;
  // Laying seven tiles in one move sets the turn's flag and underlines its score, once for the
  // proposal and once for the solution.
  partie.PropSeptJetons[t] = posesProp == TAILLE_CHEVALET ? 1 : 0;
  if (posesProp == TAILLE_CHEVALET)
    marquerChiffres(debut + OFFSET_SCORE, partie.ScorePropose[t], !ancienFormat(partie), true);
  const int posesSol = marquerMot(partie, debut + OFFSET_SOLUTION, motSol.size(), colonneSol, ligneSol,
                                  directionSol, decalageSol, grisSol);
  partie.TopSeptJetons[t] = posesSol == TAILLE_CHEVALET ? 1 : 0;
  if (posesSol == TAILLE_CHEVALET) marquerChiffres(debut + OFFSET_JOUE, scoreSol, false, true);
}

bool TFeuilleMatch::CouleurLettre(int tour, int mot, bool& marque, uint8_t& prime, bool& gris,
                                  commun::StyleTexte& style, char& caractere, int index) const {
  const size_t debut = debutLigne(tour);
  if (debut == std::string::npos || index < 1) return false;
  // The index counts from 1. The column is found from the row's start, so letters are read from
  // the sheet and not from the board, which has changed since.
  const size_t k = debut + (mot == 0 ? OFFSET_PROPOSITION : OFFSET_SOLUTION) + static_cast<size_t>(index - 1);
  const size_t fin = texte_.find('\n', debut);
  // A position on or past the line end is refused, so that a short row does not give a character
  // of the next one.
  if (k >= fin || k >= texte_.size()) return false;
  style = styles_[k];
  caractere = texte_[k];
  // Nature and bonus are deduced from the colour alone, so the colours of replaced jokers, laid
  // jokers and bonus squares must stay distinct.
  marque = style.couleur == COULEUR_REMPLACANT;
  gris = style.couleur == COULEUR_JOKER_POSE;
  prime = 0;
  if (!marque)
    for (uint8_t p = 4; p >= 1; --p)
      if (COULEURS_PRIMES[p] == style.couleur) {
        prime = p;
        break;
      }
  return true;
}

bool TFeuilleMatch::StyleLettre(int tour, int index, commun::StyleTexte& style, char& caractere) const {
  const size_t debut = debutLigne(tour);
  if (debut == std::string::npos || index < 1) return false;
  // Same reading as CouleurLettre, applied to the draw column.
  const size_t k = debut + OFFSET_TIRAGE + static_cast<size_t>(index - 1);
  const size_t fin = texte_.find('\n', debut);
  if (k >= fin || k >= texte_.size()) return false;
  style = styles_[k];
  caractere = texte_[k];
  return true;
}

void TFeuilleMatch::InverserCouleurs() {
  for (commun::StyleTexte& s : styles_) {
    // The two colours change places in a single pass. The "else" keeps a letter just changed from
    // being changed back, and calling this twice restores the sheet.
    if (s.couleur == COULEUR_NOIR)
      s.couleur = COULEUR_FEUILLE;
    else if (s.couleur == COULEUR_FEUILLE)
      s.couleur = COULEUR_NOIR;
  }
}

std::string TFeuilleMatch::versRtf() const {
  // The colours are swapped on a copy, so the sheet on screen keeps its own.
  TFeuilleMatch copie = *this;
  copie.InverserCouleurs();
  commun::TexteStyle texte;
  size_t debut = 0;
  // Each run of equal styles becomes one segment: in 10 bytes with a change at 4, the runs are 0
  // to 3 and 4 to 9. The end of text closes the last run, and it is tested first so that styles_
  // is not read past its end.
  for (size_t k = 1; k <= copie.texte_.size(); ++k)
    if (k == copie.texte_.size() || !(copie.styles_[k] == copie.styles_[debut])) {
      texte.ajouter(commun::cp1252VersUtf8(std::string_view(copie.texte_).substr(debut, k - debut)),
                    copie.styles_[debut]);
      debut = k;
    }
  return commun::ecrireRtf(texte, "Courier New", 8);
}

commun::Resultat TFeuilleMatch::depuisRtf(std::string_view rtf, const TPartie& partie) {
  if (rtf.size() > TAILLE_MAX_COPIE) return commun::Resultat::Echec("La feuille de match est trop grande.");
  commun::ResultatDe<commun::TexteStyle> lu = commun::lireRtf(rtf);
  if (!lu) return lu.resultat();
  // Everything is read into a separate sheet that replaces this one only after the last check, so
  // a refused copy leaves the current sheet intact.
  TFeuilleMatch nouvelle;
  for (const commun::SegmentTexte& segment : lu->segments()) {
    const std::string octets = commun::utf8VersCp1252(segment.texte);
    nouvelle.texte_ += octets;
    nouvelle.styles_.resize(nouvelle.texte_.size(), segment.style);
  }
  // The row loop below needs a line end on the last row: without it, find would return npos and
  // fin + 1 would wrap round to 0.
  if (!nouvelle.texte_.empty() && nouvelle.texte_.back() != '\n') nouvelle.ajouterTexte("");
  // This undoes the colour swap made by versRtf.
  nouvelle.InverserCouleurs();

  // The copy must be the sheet of this game: its layout's header, then one row per turn played.
  nouvelle.DefinirDisposition(partie);
  const std::string attendu = entete(nouvelle.Disposition) + "\n" + separateur(nouvelle.Disposition) + "\n";
  const commun::Resultat refus =
      commun::Resultat::Echec("La feuille de match ne correspond pas à la partie : elle est reconstruite.");
  if (nouvelle.texte_.compare(0, attendu.size(), attendu) != 0) return refus;
  size_t pos = attendu.size();
  int lignes = 0;
  while (pos < nouvelle.texte_.size()) {
    const size_t fin = nouvelle.texte_.find('\n', pos);
    const std::string_view ligne = std::string_view(nouvelle.texte_).substr(pos, fin - pos);
    ++lignes;
    // Blank rows are accepted because Reconstruire writes them. Any other row must begin with its
    // own turn number, so a missing or reordered turn is refused.
    if (!ligne.empty() && ligne.substr(0, 5) != prefixeTour(lignes)) return refus;
    pos = fin + 1;
  }
  // The current turn has no row yet: a game at turn 6 needs exactly five.
  if (lignes != partie.Tour - 1) return refus;
  const int n = partie.Tour - 1;
  nouvelle.statut_ = n >= 1 && n <= partie.edition().nombreJetons
                         ? texteCumuls(partie.CumulPropose[n], partie.CumulJoue[n], partie.CumulTop[n])
                         : std::string();
  *this = std::move(nouvelle);
  return {};
}

commun::Resultat TFeuilleMatch::enregistrer(const std::filesystem::path& fichier) const {
  return commun::ecrireFichierAtomique(fichier, versRtf());
}

commun::Resultat TFeuilleMatch::charger(const std::filesystem::path& fichier, const TPartie& partie) {
  // The size limit is given to the reading itself, and depuisRtf checks it again for text coming
  // from elsewhere.
  commun::ResultatDe<std::string> octets = commun::lireFichier(fichier, TAILLE_MAX_COPIE);
  if (!octets) return octets.resultat();
  return depuisRtf(*octets, partie);
}

}  // namespace korventil
