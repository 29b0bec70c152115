// Small routines shared by the search and every HTML report: sorted letters, board bounds, solution
// keys, difficulty ratings, report colours, date texts, HTML tags and the common page frame.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/dateheure.h"
#include "core/resultat.h"

namespace korventil {

class TPartie;

// "file:///" followed by the absolute path, percent-encoded (blanks become "%20").
std::string UrlFichier(const std::filesystem::path& chemin);

// The same characters in ascending order of their byte value (a blank first, then "?", then letters).
std::string TrierLettres(std::string_view texte);

// True when the square lies on the 15 x 15 board.
inline bool DansPlateau(int colonne, int ligne) {
  return colonne >= 0 && colonne <= 14 && ligne >= 0 && ligne <= 14;
}

// The sort key "%4d-%1d-%2d;%3s;%s" of a solution: 9999 minus the score, tiles laid, their value,
// position text of the word's first square and the word (jokers in lower case). The list of a turn's
// solutions is ordered by these keys compared without case.
std::string CleSolution(int score, int nombreJetons, int valeurJetons, std::string_view position,
                        std::string_view mot);
// Writes the same key into `sortie` (at least 40 bytes) without allocating; returns its length.
int ecrireCleSolution(char* sortie, int score, int nombreJetons, int valeurJetons, std::string_view position,
                      std::string_view mot);

// Minus the number of occupied squares met stepping back from the square along the direction.
int DecalageDebutMot(const TPartie& partie, int colonne, int ligne, uint8_t direction);
// The key of a placement not yet on the board, scored by the game (slots first..last of the selection).
std::string CleSolution(TPartie& partie, std::string_view mot, int colonne, int ligne, uint8_t direction,
                        const std::array<uint8_t, 11>& selection, int premier, int dernier);

// Score, tile count and value read back from a key's fixed fields.
int scoreDeCle(std::string_view cle);
int jetonsDeCle(std::string_view cle);
int valeurDeCle(std::string_view cle);
// Position field (characters 11-13, without its padding) and the word (characters 15 on).
std::string_view positionDeCle(std::string_view cle);
std::string_view motDeCle(std::string_view cle);

// Ordinal comparison that ignores the case of ASCII letters: the order of the sorted solution lists.
int comparerSansCasse(std::string_view gauche, std::string_view droite);

// Difficulty of a turn (or a game) from its solution count and the count scoring at least half the top.
struct Difficulte {
  int32_t valeur = 0;  // rating out of 10, in hundredths
  int note = -1;       // rating to the nearest integer, -1 when unavailable
  std::string texte;   // "3,4/10 (20,00% des sol. >= 50% Top)" or "N/A (valeur indisponible)"
  std::string image;   // URL of the rating picture html/<note>.bmp beside the program
};
Difficulte EvaluerDifficulte(int32_t nombreSolutions, double solutionsDemiTop);
// The part of a rating text that records keep: what follows "/10 " (the part in parentheses).
std::string texteRecordDifficulte(std::string_view texteNote);

// URL of the picture of a rating -1..10 in the folder "html" beside the program.
std::string ImageDifficulte(int note);
// "N/A" for -1, else "n/10".
std::string libelleDifficulte(int note);
// The legend of the rating pictures in the pages: `introduction`, then each picture with its range.
std::string legendeDifficulteHtml(std::string_view introduction);

// Colour of a score ratio (1 = the top): black when `sansCouleur`, cyan for the top, else from red (0)
// through yellow (0.5) to green. "#RRGGBB".
std::string CouleurRapport(bool sansCouleur, double rapport);

// "dd/mm/yyyy hh:mm:ss".
std::string DateHeureTexte(const commun::DateHeure& dateHeure);
std::string DateHeureTexte(const commun::Horloge& horloge);

// Style set of `BaliseHtml`.
enum StyleHtml : unsigned { StyleNormal = 0, StyleGras = 1, StyleItalique = 2, StyleSouligne = 4 };

// The text wrapped in FONT (when a colour is given), U, B and I tags, in that order from the outside.
std::string BaliseHtml(std::string_view texte, std::string_view couleur, unsigned style);

// Start of every report page: XML declaration, document type, head (title, description, keywords) and
// the body start, white on black. Lines end with a single CR.
std::string debutPageHtml(std::string_view titre, std::string_view description, std::string_view motsCles);
// Writes a report page (UTF-8 in memory) as the reports are stored: ISO-8859-1, replacing the old file
// whole.
commun::Resultat ecrireRapportHtml(const std::filesystem::path& fichier, std::string_view page);
// Attributes shared by every report table.
inline constexpr const char* ATTRIBUTS_TABLE_HTML = "cellspacing=1 cellpadding=2 border=1";

// Texts with a plural by value: "1 pt", "2 pts".
std::string textePoints(int valeur);

}  // namespace korventil
