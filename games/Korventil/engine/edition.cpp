// The French edition's tile set and texts.
#include "engine/edition.h"

namespace korventil {

namespace {

// A constant table of 26 letters is unrolled into arrays indexed by letter code and by tile
// number, then turned round into a lookup from character to code. The result is built once, on the
// first request, and shared as a constant from then on. The jokers are set by hand before the loop
// because the table holds letters alone.
struct LettreFr {
  char lettre;
  uint8_t valeur;
  uint8_t classe;
  uint8_t nombre;  // tiles of that letter
};

// In tile-number order after the two jokers.
constexpr LettreFr lettresFr[26] = {
    {'A', 1, CLASSE_VOYELLE, 9},  {'B', 3, CLASSE_CONSONNE, 2},  {'C', 3, CLASSE_CONSONNE, 2},
    {'D', 2, CLASSE_CONSONNE, 3}, {'E', 1, CLASSE_VOYELLE, 15},  {'F', 4, CLASSE_CONSONNE, 2},
    {'G', 2, CLASSE_CONSONNE, 2}, {'H', 4, CLASSE_CONSONNE, 2},  {'I', 1, CLASSE_VOYELLE, 8},
    {'J', 8, CLASSE_CONSONNE, 1}, {'K', 10, CLASSE_CONSONNE, 1}, {'L', 1, CLASSE_CONSONNE, 5},
    {'M', 2, CLASSE_CONSONNE, 3}, {'N', 1, CLASSE_CONSONNE, 6},  {'O', 1, CLASSE_VOYELLE, 6},
    {'P', 3, CLASSE_CONSONNE, 2}, {'Q', 8, CLASSE_CONSONNE, 1},  {'R', 1, CLASSE_CONSONNE, 6},
    {'S', 1, CLASSE_CONSONNE, 6}, {'T', 1, CLASSE_CONSONNE, 6},  {'U', 1, CLASSE_VOYELLE, 6},
    {'V', 4, CLASSE_CONSONNE, 2}, {'W', 10, CLASSE_CONSONNE, 1}, {'X', 10, CLASSE_CONSONNE, 1},
    {'Y', 10, CLASSE_JOKER, 1},   {'Z', 10, CLASSE_CONSONNE, 1},
};

// The display spellings are one-character views into this literal, which lives as long as the
// program.
constexpr std::string_view lettresAffichage = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

Edition construireFrancaise() {
  Edition e;
  e.programme = "Korventil";
  e.extension = "kvt";
  e.fichierIni = "Korventil.ini";
  e.fichierJournal = "korventil.log";
  e.fichierListe = "L23456789ABCDEF";
  e.fichierIndex = "R23456789ABCDEF";
  e.fichierDemarrage = "A23456789ABCDEF";
  e.texteChargementListe = "Chargement du dictionnaire de mots en cours. Veuillez patienter SVP...";
  e.texteChargementIndex = "Chargement du dictionnaire de recherche en cours. Veuillez patienter SVP...";
  e.nombreLettres = 27;
  e.caractere[CODE_AUCUN] = '\0';
  e.caractere[CODE_JOKER] = ' ';
  // The explicit length keeps the NUL as a one-character text; built from the bare literal, the
  // view would be empty.
  e.affichage[CODE_AUCUN] = std::string_view("\0", 1);
  e.affichage[CODE_JOKER] = " ";
  int jeton = 1;
  e.lettreJeton[jeton++] = CODE_JOKER;
  e.lettreJeton[jeton++] = CODE_JOKER;
  for (int i = 0; i < 26; ++i) {
    // Codes 0 and 1 are taken by no tile and the joker, so A (i = 0) gets 2 and Z gets 27.
    const auto code = static_cast<uint8_t>(i + 2);
    e.caractere[code] = lettresFr[i].lettre;
    e.affichage[code] = lettresAffichage.substr(static_cast<size_t>(i), 1);
    e.valeur[code] = lettresFr[i].valeur;
    e.classe[code] = lettresFr[i].classe;
    // Each letter takes a run of consecutive tile numbers: after jokers 1 and 2, A fills 3 to 11
    // and B 12 to 13.
    for (int k = 0; k < lettresFr[i].nombre; ++k) e.lettreJeton[static_cast<size_t>(jeton++)] = code;
  }
  // `jeton` is the next free number: the table's 100 letters and two jokers leave it at 103, hence
  // 102 tiles.
  e.nombreJetons = jeton - 1;
  e.messageMotInvalide = "Le mot %s n'est pas valable selon l'VLM7.";
  e.messageMotsInvalides = "Les mots %s ne sont pas valables selon l'VLM7.";
  e.messageFormatInconnu =
      "Ce n'est pas un fichier de partie Korventil ou le fichier a été généré avec une version de "
      "Korventil antérieure à la version 1.4.";
  e.texteTailleMot = "%d lettres";
  e.remarqueJokersHtml = "Les lettres en minuscules indiquent les jokers utilisés.";
  e.indexerCaracteres();
  return e;
}

}  // namespace

void Edition::indexerCaracteres() {
  codeParCaractere.fill(0);
  // Starting past the joker leaves its space at 0, so a blank is not taken for a letter.
  for (int code = CODE_JOKER + 1; code <= nombreLettres; ++code)
    codeParCaractere[static_cast<unsigned char>(caractere[static_cast<size_t>(code)])] =
        static_cast<uint8_t>(code);
}

const Edition& Edition::francaise() {
  static const Edition edition = construireFrancaise();
  return edition;
}

}  // namespace korventil
