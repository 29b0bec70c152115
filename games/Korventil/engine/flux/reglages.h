// The program's own options in "Korventil.ini" ([Paramètres], [Affichage], [Dimensions]) with their
// defaults, the status texts of the option commands and the name tables indexed by the options.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/edition.h"
#include "engine/partie/qualite.h"

namespace commun {
class FichierIni;
}

namespace korventil {

inline constexpr const char* SECTION_AFFICHAGE = "Affichage";
inline constexpr const char* SECTION_DIMENSIONS = "Dimensions";

// A window size never stored, or stored out of any sensible range: the window computes its own.
inline constexpr int DIMENSION_CALCULEE = -1;

struct Reglages {
  bool journal = false;                        // JRS
  uint8_t typePartie = 1;                      // TP: 1 standard, 2 joker
  uint8_t minutes = 3;                         // TR: 1..3
  bool tempsLimite = true;                     // TL
  bool sanctions = true;                       // PIS
  bool feuilleAuto = true;                     // GZF
  bool toutesSolutions = false;                // LTS
  bool enregistrementAuto = true;              // EPA
  bool placerProposition = false;              // PPA
  bool enregistrerEnQuittant = true;           // EEQ
  int sourceDefinition = 0;                    // SD
  TQualitePose qualite;                        // TQP, PQP
  bool nouveauxRecords = true;                 // NR
  uint8_t modeRapports = 0;                    // FR: 0 percentages, 1 marks out of 20
  uint8_t langueAffichage = 0;                 // L (editions with a display language): 0 French
  int largeurPrincipale = DIMENSION_CALCULEE;  // LP
  int hauteurPrincipale = DIMENSION_CALCULEE;  // HP
  int largeurTirage = DIMENSION_CALCULEE;      // LT
  int hauteurTirage = DIMENSION_CALCULEE;      // HT

  bool operator==(const Reglages& autre) const;
};

// The folder the program writes in (settings, records, reports, search journal, saved games by default):
// its own folder `programme` when `inscriptible` says so, else the user's folder. A settings file left in
// the program folder is copied there the first time, so that the user's copy is the one read from then on.
std::filesystem::path preparerDossierEcriture(
    const Edition& edition, const std::filesystem::path& programme,
    const std::function<bool(const std::filesystem::path&)>& inscriptible);

// Every key in reading order; missing or non-numeric values take their default, and values that index
// a table (type, minutes, quality, report mode) are brought back into range. The display language is
// read, right after FR, only for an edition that keeps one.
Reglages lireReglages(const commun::FichierIni& ini, const Edition& edition = Edition::francaise());
// Writes every key in memory (the caller saves the file once); L right after FR for an edition that keeps
// a display language.
void ecrireReglages(commun::FichierIni& ini, const Reglages& reglages,
                    const Edition& edition = Edition::francaise());

// Status texts of the option commands: codes 0..33, each with an off and an on text.
inline constexpr int NOMBRE_MESSAGES_OPTIONS = 34;
// Empty for an unknown code. Code 2 on holds one "%s" for the demonstration shortcut.
std::string texteMessageOption(int code, bool actif);
// The status of a running demonstration, with the key that stops it.
std::string texteDemonstrationEnCours();

// Names by minutes 0..3 and by game type 0..2 ("N/A" outside).
const char* nomDuree(int minutes);
const char* nomTypePartie(int type);
// Report scale by mode (0 percentages, 1 marks out of 20).
int multiplicateurRapport(uint8_t mode);
const char* suffixeRapport(uint8_t mode);

}  // namespace korventil
