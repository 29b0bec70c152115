// The match sheet as a model: one fixed-width row per turn with a colour and a style per character,
// the running totals line, the read-back used by the detailed sheet, and its RTF copy beside a saved game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/resultat.h"
#include "core/rtf.h"
#include "engine/partie/partie.h"

namespace korventil {

inline constexpr uint32_t COULEUR_FEUILLE = 0xFFFFFF;  // white text on the black sheet
inline constexpr uint32_t COULEUR_NOIR = 0x000000;
inline constexpr uint32_t COULEUR_REMPLACANT = 0x00FF00;  // a tile that took a joker's place
// A joker laid by the move, in an edition whose jokers keep their capitals (Edition::jetonsDoubles).
inline constexpr uint32_t COULEUR_JOKER_POSE = 0x808080;
// Colour of each premium code 1..4 (entry 0 unused).
inline constexpr uint32_t COULEURS_PRIMES[5] = {0, 0x00FFFF, 0x4040FF, 0xFFC0C0, 0xFF0000};

inline constexpr uint8_t DISPOSITION_COMPLETE = 0;
inline constexpr uint8_t DISPOSITION_COMPACTE = 1;

class TFeuilleMatch {
 public:
  uint8_t Disposition = DISPOSITION_COMPACTE;

  // Full layout for a game of format below 357, compact otherwise.
  void DefinirDisposition(const TPartie& partie);
  // Layout of the game, empty sheet with its header and separator lines, empty status text.
  void Reinitialiser(const TPartie& partie);
  // A sheet with no readable copy: header, separator, then one empty line per turn played.
  void Reconstruire(const TPartie& partie);

  // The turn's row (before the solution is laid: the empty squares are the ones the moves fill). Also
  // records the proposal's square and the seven-tile flags of the turn, and leaves the game's
  // `LongueurMax` and `MotLePlusLong` describing the solution's scoring.
  void AjouterLigne(TPartie& partie, std::string_view motPropose, uint8_t colonneProp, uint8_t ligneProp,
                    uint8_t directionProp, const SelectionJetons& selectionProp, uint8_t premierProp,
                    uint8_t dernierProp, std::string_view motSolution, uint8_t colonneSol, uint8_t ligneSol,
                    uint8_t directionSol, const SelectionJetons& selectionSol, uint8_t premierSol,
                    uint8_t dernierSol);

  // Letter `index` (1-based) of the proposal (mot 0) or solution (mot 1) of turn `tour`: false when the
  // turn has no row or the row is shorter. `gris`: the letter is a joker laid by the move, in grey.
  bool CouleurLettre(int tour, int mot, bool& marque, uint8_t& prime, bool& gris, commun::StyleTexte& style,
                     char& caractere, int index) const;
  // Letter `index` (1-based) of the turn's draw.
  bool StyleLettre(int tour, int index, commun::StyleTexte& style, char& caractere) const;

  // Black characters become white and white ones black; other colours stay.
  void InverserCouleurs();

  // The sheet as the copy is stored (dark on light) and read back. A copy that is not RTF, or whose
  // rows do not match the game (layout, turn numbers, row count), is refused and the sheet left as it was.
  std::string versRtf() const;
  commun::Resultat depuisRtf(std::string_view rtf, const TPartie& partie);
  commun::Resultat enregistrer(const std::filesystem::path& fichier) const;
  commun::Resultat charger(const std::filesystem::path& fichier, const TPartie& partie);

  // "Cumuls Score/Joué/Top : ..." with the three totals.
  static std::string texteCumuls(int propose, int joue, int top);
  const std::string& texteStatut() const { return statut_; }
  void definirTexteStatut(std::string texte) { statut_ = std::move(texte); }

  // The sheet's text in cp1252, each line ending with "\n", and one style per byte.
  const std::string& texte() const { return texte_; }
  const std::vector<commun::StyleTexte>& styles() const { return styles_; }
  int nombreLignes() const;
  bool vide() const { return texte_.empty(); }

  static std::string entete(uint8_t disposition);
  static std::string separateur(uint8_t disposition);

 private:
  void ajouterTexte(std::string_view ligne);
  // Start of the row of turn t in the text, or npos.
  size_t debutLigne(int tour) const;
  void marquerChiffres(size_t debutChamp, int valeur, bool gras, bool souligne);
  // Marks the letters of a word laid from (colonne, ligne); answers the number of tiles laid. Letters
  // flagged in `jokersGris` (one flag a letter, may be empty) are jokers laid by the move, shown grey.
  int marquerMot(const TPartie& partie, size_t debut, size_t longueur, int colonne, int ligne,
                 uint8_t direction, int decalage, const std::vector<bool>& jokersGris);

  std::string texte_;
  std::vector<commun::StyleTexte> styles_;
  std::string statut_;
};

// The copy's path beside a saved game: its extension replaced by ".rtf".
std::filesystem::path cheminFeuille(const std::filesystem::path& fichierPartie);

}  // namespace korventil
