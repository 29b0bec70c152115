// What makes one edition of the duplicate game: tile set, alphabet, values, classes, names and texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace korventil {

// Sizes of the largest edition; arrays of the game are sized for it and an edition uses a prefix.
inline constexpr int MAX_JETONS = 103;
inline constexpr int MAX_LETTRES = 30;

// Letter codes common to every edition: 0 no tile, 1 joker (and "no letter" for a joker's letter).
inline constexpr uint8_t CODE_AUCUN = 0;
inline constexpr uint8_t CODE_JOKER = 1;

// Letter classes counted by the draw rule.
inline constexpr uint8_t CLASSE_JOKER = 0;  // joker, or a letter that counts as either kind
inline constexpr uint8_t CLASSE_CONSONNE = 1;
inline constexpr uint8_t CLASSE_VOYELLE = 2;

// How the word list file holds its letters: five letters A..Z in three bytes, or one code byte a tile.
enum class FormeListe { Emballee, Plate };

struct Edition {
  std::string_view programme;       // "Korventil": window titles, settings and saved-game names
  std::string_view extension;       // saved games, without the dot
  std::string_view fichierIni;      // settings file in the program's user folder
  std::string_view fichierJournal;  // search journal in the program folder
  // Word list and anagram index in the program folder, and the texts shown while each loads.
  std::string_view fichierListe;
  std::string_view fichierIndex;
  // Made by the build from those two and shipped beside them: what start maps instead of rebuilding
  // (engine/dico/fichier_demarrage.h).
  std::string_view fichierDemarrage;
  std::string_view texteChargementListe;
  std::string_view texteChargementIndex;

  int nombreJetons = 0;   // tiles are numbered 1..nombreJetons; tiles 1 and 2 are the jokers
  int nombreLettres = 0;  // letter codes run 1..nombreLettres (1 being the joker)

  // Per letter code: the one-byte character used in words and keys (cp1252), the display spelling,
  // the value and the class.
  std::array<char, MAX_LETTRES + 1> caractere{};
  std::array<std::string_view, MAX_LETTRES + 1> affichage{};
  std::array<uint8_t, MAX_LETTRES + 1> valeur{};
  std::array<uint8_t, MAX_LETTRES + 1> classe{};
  // Letter code of each tile number (index 0 unused).
  std::array<uint8_t, MAX_JETONS + 1> lettreJeton{};
  // Letter code (2..nombreLettres) of each byte used in words, 0 for any other byte.
  std::array<uint8_t, 256> codeParCaractere{};

  FormeListe formeListe = FormeListe::Emballee;
  // The settings keep a display language (key L of [Affichage]).
  bool langueAffichage = false;

  // Texts of the word check (one "%s" for the list of words) and of the saved-game reader.
  std::string_view messageMotInvalide;
  std::string_view messageMotsInvalides;
  std::string_view messageFormatInconnu;
  // Value text of a word-length record (one "%d"): the length counts tiles, which an edition with
  // two-letter tiles does not call letters.
  std::string_view texteTailleMot;
  // The remark of the solutions report that tells how the jokers are shown (HTML).
  std::string_view remarqueJokersHtml;

  // How a word of code characters is shown in messages and in the joker question; null: as it is.
  std::string (*motLisible)(std::string_view codes) = nullptr;
  // The word spelled out in plain letters, a joker's letter as any other (what a dictionary is asked
  // for); null: as it is.
  std::string (*motEpele)(std::string_view codes) = nullptr;
  // How a word of code characters, a joker's letter in lower case, is written in a report page (the
  // result is HTML); null: escaped as it is.
  std::string (*motHtml)(std::string_view codes) = nullptr;
  // Some tiles carry two letters, whose second one is already lower case: a joker's letter cannot be
  // told by its case, so the match sheet and the reports keep it in capitals and grey it instead, and
  // the detailed sheet's draw heading and style legend speak of tiles rather than letters.
  bool jetonsDoubles = false;
  // The word the definition sources are tried with until the player types another.
  std::string_view motEssaiDefinition = "korventil";

  // The bag is "almost empty" (no redraw, no change of draw) once the next drawing position is past
  // this one: at most six tiles are left.
  int limitePresqueVide() const { return nombreJetons - 6; }
  // Letter code whose character is `lettre` (2..nombreLettres), 0 when none.
  uint8_t codeDeCaractere(char lettre) const { return codeParCaractere[static_cast<unsigned char>(lettre)]; }
  std::string lisible(std::string_view codes) const {
    return motLisible ? motLisible(codes) : std::string(codes);
  }
  std::string epele(std::string_view codes) const { return motEpele ? motEpele(codes) : std::string(codes); }

  // The French edition: 102 tiles, codes 2..27 for A..Z.
  static const Edition& francaise();
  // The Haitian Creole edition: 103 tiles, codes 2..30, seven of them two-letter tiles whose
  // character is a Latin-1 capital (engine/langue.h).
  static const Edition& creole();

  // Fills `codeParCaractere` from `caractere`; each edition's builder calls it last.
  void indexerCaracteres();
};

}  // namespace korventil
