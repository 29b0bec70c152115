// TPartie: the geometric check and the word check of a placement, and the texts of squares and positions.
#include "core/format.h"
#include "engine/dico/dico.h"
#include "engine/partie/mots_pose.h"
#include "engine/partie/partie.h"
#include "engine/partie/selection.h"

namespace korventil {

namespace {

constexpr const char* MESSAGE_PLACE =
    "Il n'y a pas assez de place sur le jeu à l'endroit et direction indiqués.\r\r"
    "Cliquez sur une autre case départ ou changez la sélection des jetons.";
constexpr const char* MESSAGE_CENTRE =
    "Au premier tour, vous devez placer au moins un jeton sur la case centrale.\r\r"
    "Cliquez sur une autre case départ ou changez la sélection des jetons.";
constexpr const char* MESSAGE_CONTACT =
    "Les jetons posés ne sont contigus à aucun autre jeton déjà placé.\r\r"
    "Cliquez sur une autre case départ ou changez la sélection des jetons.";
constexpr const char* MESSAGE_JOKER_ANNULE = "Joker non défini (annulé)";

// DIRECTION_AUCUNE is refused here, before any step is computed from the direction.
bool directionValide(uint8_t direction) {
  return direction == DIRECTION_HORIZONTALE || direction == DIRECTION_VERTICALE;
}

}  // namespace

// The bounds test comes first, so callers may pass squares beyond the edge: they count as empty,
// and walks along a row stop there.
bool TPartie::estEnContact(int colonne, int ligne) const {
  return surPlateau(colonne, ligne) && Plateau[colonne][ligne] != 0;
}

// Lays the selected tiles one by one from the start square, jumping over occupied squares, without
// changing the board. Turn 1 needs the central square covered; later turns need one neighbour
// already on the board. Erreur holds the reason for a refusal and is empty on success.
bool TPartie::VerifierPlacement(int colonne, int ligne, uint8_t direction, const SelectionJetons& selection,
                                int premier, int dernier) {
  Erreur.clear();
  if (!directionValide(direction)) {
    Erreur = MESSAGE_PLACE;
    return false;
  }
  const int dx = pasColonne(direction), dy = pasLigne(direction);
  bool centre = false, contact = false, ok = true;
  int i = 0;
  int a, b;
  if (bornesSelection(premier, dernier, a, b))
    for (int s = a; s <= b; ++s) {
      // Gaps in the selection use up no square.
      if (selection[static_cast<size_t>(s)] == 0) continue;
      // Tiles already on the board become part of the word, so meeting one is contact enough. If
      // the second square is taken, two tiles land at offsets 0 and 2.
      while (estEnContact(colonne + i * dx, ligne + i * dy)) {
        if (Tour > 1) contact = true;
        ++i;
      }
      const int x = colonne + i * dx, y = ligne + i * dy;
      if (!surPlateau(x, y)) {
        ok = false;
        break;
      }
      if (Tour == 1 && x == CASE_CENTRALE && y == CASE_CENTRALE) centre = true;
      // Exchanging the steps gives the two side squares: with dx = 1 and dy = 0 they are (x, y +
      // 1) and (x, y - 1).
      if (Tour > 1 && !contact) contact = estEnContact(x + dy, y + dx) || estEnContact(x - dy, y - dx);
      ++i;
    }
  // The loop looks at the sides and at squares it jumps over, so the square before the start and
  // the one after the last tile remain. Here i is already one past that tile.
  if (Tour > 1 && !contact)
    contact = estEnContact(colonne - dx, ligne - dy) || estEnContact(colonne + i * dx, ligne + i * dy);

  // Lack of room comes first, because the walk stopped early and centre and contact may be
  // incomplete.
  if (!ok) {
    Erreur = MESSAGE_PLACE;
  } else if (Tour == 1 && !centre) {
    Erreur = MESSAGE_CENTRE;
    ok = false;
  } else if (Tour > 1 && !contact) {
    Erreur = MESSAGE_CONTACT;
    ok = false;
  }
  return ok;
}

// True only if the squares just before and just after, along the direction, are both on the board
// and empty; at an edge the answer is false.
bool TPartie::InverserUnJeton(int colonne, int ligne, uint8_t direction) const {
  const int dx = pasColonne(direction), dy = pasLigne(direction);
  return surPlateau(colonne - dx, ligne - dy) && Plateau[colonne - dx][ligne - dy] == 0 &&
         surPlateau(colonne + dx, ligne + dy) && Plateau[colonne + dx][ligne + dy] == 0;
}

// An answer is remembered for one joker and serves once: the next check of the same tile takes it
// without a dialogue, then forgets it. Without dialogues the reply is -1 and counts as a
// cancellation.
bool TPartie::demanderJoker(const std::string& motPartiel, int jeton, uint8_t& lettre) {
  if (DerniereLettreJoker > CODE_JOKER && DernierJoker == jeton) {
    lettre = DerniereLettreJoker;
    DernierJoker = 0;
    DerniereLettreJoker = CODE_JOKER;
    return true;
  }
  const int reponse = dialogues_ ? dialogues_->demanderLettreJoker(motPartiel) : -1;
  if (reponse <= CODE_JOKER || reponse > edition_->nombreLettres) return false;
  lettre = static_cast<uint8_t>(reponse);
  DernierJoker = static_cast<uint8_t>(jeton);
  DerniereLettreJoker = lettre;
  return true;
}

// A joker's tile number is also its index in LettresJokers, so the selected value is used
// directly.
void TPartie::effacerLettresJokers(const SelectionJetons& selection, int premier, int dernier) {
  int a, b;
  if (bornesSelection(premier, dernier, a, b))
    for (int s = a; s <= b; ++s)
      if (estJoker(selection[static_cast<size_t>(s)]))
        LettresJokers[selection[static_cast<size_t>(s)]] = CODE_JOKER;
}

// With question at 0 the check is silent: no joker is asked for and Erreur is left alone. Any
// other value asks and reports, and 1 also records the proposal. Each laid tile has its cross word
// checked first, then the main word is looked up.
bool TPartie::VerifierMots(int colonne, int ligne, uint8_t direction, const SelectionJetons& selection,
                           int premier, int dernier, uint8_t question) {
  JokersPose = {};
  if (question != 0) Erreur.clear();
  if (!directionValide(direction)) {
    if (question != 0) Erreur = MESSAGE_PLACE;
    return false;
  }
  const uint8_t croisee = perpendiculaire(direction);
  const MotPrincipal principal =
      trouverMotPrincipal(Plateau, colonne, ligne, direction, selection, premier, dernier);
  int jokers = 0, erreurs = 0, poses = 0;
  bool ok = true;
  std::string liste, croise;

  // Tile by tile in reading order: a joker's letter is asked with the word read so far.
  for (int i = 0; i < principal.mot.longueur; ++i) {
    const CaseMot& place = principal.mot.cases[static_cast<size_t>(i)];
    // Tiles already on the board need no cross check, as this placement does not change their
    // cross words.
    if (!place.posee) continue;
    const uint8_t jeton = place.jeton;
    ++poses;
    if (question != 0 && estJoker(jeton)) {
      std::string motPartiel;
      for (int j = 0; j < i; ++j)
        motPartiel += caractereJeton(principal.mot.cases[static_cast<size_t>(j)].jeton);
      uint8_t lettre = CODE_JOKER;
      if (!demanderJoker(edition_->lisible(motPartiel) + "?", jeton, lettre)) {
        // A cancelled question leaves no letter to any joker of this placement.
        effacerLettresJokers(selection, premier, dernier);
        JokersPose = {};
        DernierJoker = 0;
        DerniereLettreJoker = CODE_JOKER;
        Erreur = MESSAGE_JOKER_ANNULE;
        return false;
      }
      // JokersPose is filled from index 1, and the test keeps the index within its two places.
      if (jokers < 2) JokersPose[static_cast<size_t>(++jokers)] = jeton;
      LettresJokers[jeton] = lettre;
    }
    if (!VerifierMotCroise(place.colonne, place.ligne, croisee, caractereJeton(jeton), croise)) {
      ok = false;
      if (question != 0) {
        if (!liste.empty()) liste += ", ";
        liste += edition_->lisible(croise);
      }
      ++erreurs;
    }
  }
  if (!principal.complet) {
    // Only reached without the geometric check: the tiles do not fit.
    if (question != 0) Erreur = MESSAGE_PLACE;
    return false;
  }

  const std::string mot = lettresMot(principal.mot);
  // A single letter is not a word here: one tile touching only sideways is judged by its cross
  // word. Without a dictionary, any longer word is invalid.
  if (mot.size() >= 2 && !(Dico && Dico->EstValide(mot))) {
    ok = false;
    // The main word leads the list although it is checked last: EF with bad cross words AB and CD
    // gives "EF, AB, CD".
    if (question != 0) liste = liste.empty() ? edition_->lisible(mot) : edition_->lisible(mot) + ", " + liste;
    ++erreurs;
  }
  if (erreurs > 0 && question != 0)
    Erreur = commun::formater(erreurs == 1 ? edition_->messageMotInvalide : edition_->messageMotsInvalides,
                              {liste});
  DernierMot = mot;
  // The proposal is recorded even when a word is invalid; tourValide guards the index into the
  // turn table.
  if (question == 1 && tourValide()) {
    MotPropose[Tour] = mot;
    PropositionUnJeton = poses == 1 ? 1 : 0;
  }
  if (!ok && question != 0) effacerLettresJokers(selection, premier, dernier);
  return ok;
}

std::string TPartie::lettresMot(const MotPose& mot) const {
  std::string lettres;
  lettres.reserve(static_cast<size_t>(mot.longueur));
  for (const CaseMot& place : mot) lettres += caractereJeton(place.jeton);
  return lettres;
}

// The tile is not on the board yet, so its square takes lettre and the others take their own
// tile's character. Fewer than two squares make no word: the result is true and mot stays empty.
bool TPartie::VerifierMotCroise(int colonne, int ligne, uint8_t direction, char lettre,
                                std::string& mot) const {
  mot.clear();
  const MotPose croise = trouverMotCroise(Plateau, colonne, ligne, direction, CASE_VIDE);
  if (croise.longueur < 2) return true;
  for (const CaseMot& place : croise) mot += place.posee ? lettre : caractereJeton(place.jeton);
  return Dico && Dico->EstValide(mot);
}

std::string TPartie::TexteCase(int colonne, int ligne) {
  return std::string(1, static_cast<char>('A' + ligne)) + std::to_string(colonne + 1);
}

// The order of the two parts tells the direction: column 3, row 0 reads "A4" across and "4A" down.
std::string TPartie::TextePosition(int colonne, int ligne, uint8_t direction) {
  if (direction == DIRECTION_AUCUNE) return " - ";
  if (direction == DIRECTION_VERTICALE)
    return std::to_string(colonne + 1) + std::string(1, static_cast<char>('A' + ligne));
  return TexteCase(colonne, ligne);
}

std::string TPartie::TexteCaseDecalee(int colonne, int ligne, uint8_t direction, int decalage) {
  return TextePosition(colonne + decalage * pasColonne(direction), ligne + decalage * pasLigne(direction),
                       direction);
}

}  // namespace korventil
