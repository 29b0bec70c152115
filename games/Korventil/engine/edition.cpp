// The French edition's tile set and texts.
#include "engine/edition.h"

namespace korventil {

namespace {

struct LettreFr {
  char lettre;
  uint8_t valeur;
  uint8_t classe;
  uint8_t nombre;  // tiles of that letter
};

// In tile-number order after the two jokers.
constexpr LettreFr lettresFr[26] = {
    {'A', 1, ClasseVoyelle, 9},   {'B', 3, ClasseConsonne, 2}, {'C', 3, ClasseConsonne, 2},
    {'D', 2, ClasseConsonne, 3},  {'E', 1, ClasseVoyelle, 15}, {'F', 4, ClasseConsonne, 2},
    {'G', 2, ClasseConsonne, 2},  {'H', 4, ClasseConsonne, 2}, {'I', 1, ClasseVoyelle, 8},
    {'J', 8, ClasseConsonne, 1},  {'K', 10, ClasseConsonne, 1}, {'L', 1, ClasseConsonne, 5},
    {'M', 2, ClasseConsonne, 3},  {'N', 1, ClasseConsonne, 6}, {'O', 1, ClasseVoyelle, 6},
    {'P', 3, ClasseConsonne, 2},  {'Q', 8, ClasseConsonne, 1}, {'R', 1, ClasseConsonne, 6},
    {'S', 1, ClasseConsonne, 6},  {'T', 1, ClasseConsonne, 6}, {'U', 1, ClasseVoyelle, 6},
    {'V', 4, ClasseConsonne, 2},  {'W', 10, ClasseConsonne, 1}, {'X', 10, ClasseConsonne, 1},
    {'Y', 10, ClasseJoker, 1},    {'Z', 10, ClasseConsonne, 1},
};

constexpr std::string_view lettresAffichage = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

Edition construireFrancaise() {
  Edition e;
  e.programme = "Korventil";
  e.extension = "kvt";
  e.fichierIni = "Korventil.ini";
  e.nombreLettres = 27;
  e.caractere[CodeAucun] = '\0';
  e.caractere[CodeJoker] = ' ';
  e.affichage[CodeAucun] = std::string_view("\0", 1);
  e.affichage[CodeJoker] = " ";
  int jeton = 1;
  e.lettreJeton[jeton++] = CodeJoker;
  e.lettreJeton[jeton++] = CodeJoker;
  for (int i = 0; i < 26; ++i) {
    const auto code = static_cast<uint8_t>(i + 2);
    e.caractere[code] = lettresFr[i].lettre;
    e.affichage[code] = lettresAffichage.substr(static_cast<size_t>(i), 1);
    e.valeur[code] = lettresFr[i].valeur;
    e.classe[code] = lettresFr[i].classe;
    for (int k = 0; k < lettresFr[i].nombre; ++k) e.lettreJeton[static_cast<size_t>(jeton++)] = code;
  }
  e.nombreJetons = jeton - 1;
  e.messageMotInvalide = "Le mot %s n'est pas valable selon l'VLM7.";
  e.messageMotsInvalides = "Les mots %s ne sont pas valables selon l'VLM7.";
  e.messageFormatInconnu =
      "Ce n'est pas un fichier de partie Korventil ou le fichier a été généré avec une version de "
      "Korventil antérieure à la version 1.4.";
  return e;
}

}  // namespace

uint8_t Edition::codeDeCaractere(char c) const {
  for (int code = 2; code <= nombreLettres; ++code)
    if (caractere[static_cast<size_t>(code)] == c) return static_cast<uint8_t>(code);
  return 0;
}

const Edition& Edition::francaise() {
  static const Edition edition = construireFrancaise();
  return edition;
}

}  // namespace korventil
