// TPartie: creation, reset, the game counter and the letters of tiles.
#include "engine/partie/partie.h"

#include "core/texte.h"

namespace korventil {

// Brings a game to its starting state, numbers it and translates tile numbers into letters. The
// constructor and NouvellePartie both go through Reinitialiser, so a new field that must not
// survive from one game to the next has to be cleared there. The letter methods all start from
// codeJeton, then replace a joker's code by the letter recorded in LettresJokers. The edition and
// the generator are kept as pointers and are not owned.
TPartie::TPartie(const Edition& edition, commun::Aleatoire& alea, const TDico* dico)
    : Dico(dico), edition_(&edition), alea_(&alea) {
  Reinitialiser();
}

void TPartie::Reinitialiser() {
  NumeroFormat = FORMAT_ACTUEL;
  Plateau = {};
  Marques = {};
  Chevalet = {};
  JetonsRemplacants = {};
  // Sac is left alone, so its whole order becomes available again from the first position.
  ProchainJeton = 1;
  Tour = 1;
  PremierNouveau = 1;
  // Entry 0 is unused; CODE_JOKER in entries 1 and 2 means that the joker has no letter yet.
  LettresJokers = {0, CODE_JOKER, CODE_JOKER};
  DernierJoker = 0;
  DerniereLettreJoker = CODE_JOKER;
  TopTour = 0;
  TopMax = 0;
  SolutionsMax = 0;
  NomPartie.clear();
  for (auto* t :
       {&ScorePropose, &ScoreTop, &ScoreJoue, &CumulPropose, &CumulTop, &CumulJoue, &SolutionsDemiTop,
        &SolutionsB50, &CumulB50, &Rang, &NbSolutions, &RangMoyen, &CumulSolutions})
    t->fill(0);
  for (auto* t : {&PropColonne, &PropLigne, &SolColonne, &SolLigne}) {
    // Columns and rows start at 0, so -1 marks a turn without a square. The unused entry 0 goes
    // back to 0.
    t->fill(-1);
    (*t)[0] = 0;
  }
  for (auto* t : {&PropDirection, &SolDirection, &PropSeptJetons, &TopSeptJetons, &TirageSaisi}) t->fill(0);
  // The draw texts go too: a turn not reached in this game must not show a rack of the previous one.
  for (auto* t : {&MotPropose, &MotSolution, &TexteTirage})
    for (auto& s : *t) s.clear();
  for (auto* t : {&TempsReflexion, &CumulReflexion, &CumulDifficulte, &TempsRecherche, &CumulRecherche})
    t->fill(0.0);
}

void TPartie::NouvellePartie(commun::FichierIni& ini) {
  // The reset must come before the draw, which would otherwise meet the rack and bag position of
  // the previous game.
  Reinitialiser();
  NumPartie = NumeroPartie(ini, true);
  Tirer();
}

int32_t TPartie::NumeroPartie(commun::FichierIni& ini, bool avancer) {
  // The value read is the number of this game and the next one is stored: a counter at 41 returns
  // 41 and leaves 42.
  const int32_t numero = ini.lireEntier("Compteur", "ProchainNumero", 1);
  if (avancer) {
    // After the largest number the counter starts again at 1.
    ini.ecrireEntier("Compteur", "ProchainNumero", numero == INT32_MAX ? 1 : numero + 1);
    // A counter that did not reach the disk only risks a repeated number; the game goes on.
    if (!ini.chemin().empty()) (void)ini.enregistrer();
  }
  return numero;
}

int TPartie::JetonsSurPlateau() const {
  int n = 0;
  for (const auto& colonne : Plateau)
    for (uint8_t jeton : colonne)
      if (jeton != 0) ++n;
  return n;
}

uint8_t TPartie::codeJeton(int jeton) const {
  // Any int is accepted, and a number outside the set never reaches the table. The callers below
  // then read the CODE_AUCUN entry of theirs.
  if (jeton < 1 || jeton > edition_->nombreJetons) return CODE_AUCUN;
  return edition_->lettreJeton[static_cast<size_t>(jeton)];
}

int TPartie::valeurJeton(int jeton) const { return edition_->valeur[codeJeton(jeton)]; }

char TPartie::caractereJeton(int jeton) const {
  uint8_t code = codeJeton(jeton);
  if (code == CODE_JOKER) {
    // LettresJokers has entries for tiles 1 and 2 only, so the edition must give the joker code to
    // no other tile.
    code = LettresJokers[static_cast<size_t>(jeton)];
    // A letter the edition does not have falls back to the joker's own entry, which keeps the
    // table index in range.
    if (code == CODE_AUCUN || code > edition_->nombreLettres) code = CODE_JOKER;
  }
  return edition_->caractere[code];
}

std::string TPartie::TexteJeton(int jeton) const {
  char c = caractereJeton(jeton);
  // The cast to unsigned char keeps an accented CP1252 letter from being passed as a negative
  // value.
  if (estJoker(jeton)) c = static_cast<char>(commun::minusculeCp1252(static_cast<unsigned char>(c)));
  return std::string(1, c);
}

std::string TPartie::AffichageJeton(int jeton) const {
  uint8_t code = codeJeton(jeton);
  if (code == CODE_AUCUN) return {};
  if (code == CODE_JOKER) {
    code = LettresJokers[static_cast<size_t>(jeton)];
    if (code == CODE_AUCUN || code > edition_->nombreLettres) code = CODE_JOKER;
  }
  return std::string(edition_->affichage[code]);
}

// A joker with a letter takes the class of that letter, and without one the class of the joker.
uint8_t TPartie::ClasseJeton(int jeton) const {
  uint8_t code = codeJeton(jeton);
  if (code == CODE_JOKER) {
    code = LettresJokers[static_cast<size_t>(jeton)];
    if (code == CODE_AUCUN || code > edition_->nombreLettres) code = CODE_JOKER;
  }
  return edition_->classe[code];
}

}  // namespace korventil
