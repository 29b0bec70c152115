// The list of played games in [Parties] of the settings file, the filing of a finished game (its
// entry and its per-game records), and the two pages built from stored data: "Parties.html" and
// "Records.html".
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/dateheure.h"
#include "core/resultat.h"
#include "engine/records/records.h"

namespace commun {
class FichierIni;
}

namespace korventil {

class TPartie;

inline constexpr const char* SECTION_PARTIES = "Parties";
inline constexpr const char* NOM_FICHIER_PARTIES = "Parties.html";
inline constexpr const char* NOM_FICHIER_RECORDS = "Records.html";

// One entry of the list, every missing key at its default.
struct EntreePartie {
  std::string N, R, DH;
  int32_t NC = 0, S = 0, J = 0, T = 0, TR = 0, RM = 0, NSM = 0, NSB = 0, NSSEMT = 0, TCS = 0;
  bool NDP = false;
  int32_t TP = 1;
};

// Entries 1..NP of [Parties] (a negative or huge NP is bounded by the keys present).
std::vector<EntreePartie> lireParties(const commun::FichierIni& ini);

// What filing a finished game did.
struct BilanFinPartie {
  bool ajoutee = false;               // a new entry was written ("Parties.html" is then to be rewritten)
  commun::Resultat ecriture;          // the settings file write
  std::vector<EntreePartie> parties;  // the list with the new entry, for the page
};

// Files the finished game `partie` named `nom` into the settings file `fichierIni`: its entry (unless an
// entry of the same non-empty name is listed) and, when no draw was typed in, its per-game records. A
// game with no turn played is not filed.
BilanFinPartie TerminerPartie(const TPartie& partie, const std::filesystem::path& fichierIni,
                              TRecords* records, const commun::Horloge& horloge);

// The pages as written (UTF-8 here; the files are ISO-8859-1 with CR line ends).
// The edition's name stands in the titles and the legend.
std::string partiesHtml(const std::vector<EntreePartie>& parties, uint8_t modeRapports,
                        const Edition& edition = Edition::francaise());
std::string recordsHtml(const TRecords& records, const Edition& edition, uint8_t modeRapports);

commun::Resultat GenererPartiesHtml(const std::vector<EntreePartie>& parties,
                                    const std::filesystem::path& dossier, uint8_t modeRapports,
                                    const Edition& edition = Edition::francaise());
commun::Resultat GenererPartiesHtml(const std::filesystem::path& fichierIni,
                                    const std::filesystem::path& dossier, uint8_t modeRapports,
                                    const Edition& edition = Edition::francaise());
commun::Resultat GenererRecordsHtml(const TRecords& records, const Edition& edition,
                                    const std::filesystem::path& dossier, uint8_t modeRapports);

}  // namespace korventil
