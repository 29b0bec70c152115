// The Haitian Creole edition's tile set and texts, built from its alphabet.
#include "engine/edition.h"
#include "engine/langue.h"

namespace korventil {

namespace {

// The creole alphabet table drives the whole tile set, joker included, and the rest of the edition
// is texts and hooks for showing its words. Those hooks are needed because a tile's single code
// byte may stand for two letters. As with the French edition, one constant object is built on
// first use and shared.
Edition construireCreole() {
  Edition e;
  e.programme = "Mirelvana";
  e.extension = "mrv";
  e.fichierIni = "Mirelvana.ini";
  e.fichierJournal = "Mirelvana.log";
  e.motEssaiDefinition = "ayisyen";
  e.fichierListe = "L23456789ABCDEF";
  e.fichierIndex = "R23456789ABCDEF";
  e.fichierDemarrage = "A23456789ABCDEF";
  e.texteChargementListe = "Chargement de Selvarin en cours. Veuillez patienter SVP...";
  e.texteChargementIndex = "Chargement du dictionnaire de recherche en cours. Veuillez patienter SVP...";
  e.nombreLettres = NOMBRE_LETTRES_CREOLES;
  e.caractere[CODE_AUCUN] = '\0';
  e.affichage[CODE_AUCUN] = std::string_view("\0", 1);
  int jeton = 1;
  for (size_t i = 0; i < ALPHABET_CREOLE.size(); ++i) {
    // The first entry gets code 1, which is CODE_JOKER, so the alphabet must begin with the joker.
    // The French table starts at code 2 instead.
    const auto code = static_cast<uint8_t>(i + 1);
    const LettreCreole& lettre = ALPHABET_CREOLE[i];
    e.caractere[code] = lettre.code;
    e.affichage[code] = lettre.texte;
    e.valeur[code] = lettre.valeur;
    e.classe[code] = lettre.classe;
    for (int k = 0; k < lettre.nombre; ++k) e.lettreJeton[static_cast<size_t>(jeton++)] = code;
  }
  // `jeton` ends one past the last tile numbered, so the total follows the counts in the alphabet.
  e.nombreJetons = jeton - 1;
  // The packed form holds only A to Z, which cannot express the two-letter tiles' characters.
  e.formeListe = FormeListe::Plate;
  e.langueAffichage = true;
  e.messageMotInvalide = "Le mot %s n'est pas valable selon le Selvarin.";
  e.messageMotsInvalides = "Les mots %s ne sont pas valables selon le Selvarin.";
  e.messageFormatInconnu =
      "Ce n'est pas un fichier de partie Mirelvana ou le fichier a été généré avec une version de "
      "Mirelvana antérieure à la version 1.4.";
  e.texteTailleMot = "%d jetons";
  e.remarqueJokersHtml = "Les lettres en <FONT COLOR=\"#606060\">gris foncé</FONT> sont les jokers utilisés.";
  e.motLisible = [](std::string_view codes) { return MotLisible(codes); };
  // Capitals come first, so that a joker's lower-case letter is spelled like any other.
  e.motEpele = [](std::string_view codes) {
    std::string majuscules(codes);
    for (char& c : majuscules) c = majusculeCode(c);
    return CodesVersAffichage(majuscules);
  };
  e.motHtml = [](std::string_view codes) { return MotHtml(codes); };
  e.jetonsDoubles = true;
  // This reads `nombreLettres` and `caractere`, so both must be filled by now.
  e.indexerCaracteres();
  return e;
}

}  // namespace

const Edition& Edition::creole() {
  static const Edition edition = construireCreole();
  return edition;
}

}  // namespace korventil
