// Online dictionaries for a word's definition: the built-in sources, the player's own ones in
// [SrcDef] of the settings, and the address of a word's page, built without trusting the template
// or the word.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/resultat.h"
#include "engine/edition.h"

namespace commun {
class FichierIni;
}

namespace korventil {

inline constexpr const char* SECTION_SOURCES_DEFINITION = "SrcDef";
// Rows of the sources dialog; the first ones show the built-in sources (four in French, one in Creole).
inline constexpr int LIGNES_SOURCES = 8;
inline constexpr int SOURCES_INTEGREES = 4;
// A hand-edited count is honoured up to this many sources: beyond it a damaged file would make the
// window read millions of empty keys.
inline constexpr int MAX_SOURCES_LUES = 100;

struct SourceDefinition {
  std::string nom;
  std::string adresse;  // address template: "%s" stands for the word
  bool operator==(const SourceDefinition&) const = default;
};

const std::vector<SourceDefinition>& sourcesIntegrees(const Edition& edition = Edition::francaise());

struct SourcesLues {
  int nombreLu = 0;  // "N" as stored (brought to 0 when negative, to MAX_SOURCES_LUES when above)
  std::vector<SourceDefinition> sources;  // the built-in ones when nothing is stored
};
SourcesLues lireSources(const commun::FichierIni& ini, const Edition& edition = Edition::francaise());

// The rows of the sources dialog: the stored ones, else the built-in ones; always LIGNES_SOURCES rows.
std::vector<SourceDefinition> lignesSources(const commun::FichierIni& ini,
                                            const Edition& edition = Edition::francaise());

// The number of rows OK keeps: the last one with a name or an address, the number of built-in sources
// when all are empty.
int nombreLignesUtiles(const std::vector<SourceDefinition>& lignes,
                       const Edition& edition = Edition::francaise());
// The first row (1-based) among the kept ones whose trimmed name or address is empty; 0 when none.
int ligneIncomplete(const std::vector<SourceDefinition>& lignes,
                    const Edition& edition = Edition::francaise());
inline constexpr const char* TEXTE_SOURCE_INCOMPLETE = "Les champs nom et adresses sont obligatoires !";
std::string titreSourceIncomplete(int ligne);  // "Définition incomplète de la source n°%d"
// Writes "N" and the kept rows as typed, in memory (the caller saves the file).
void ecrireSources(commun::FichierIni& ini, const std::vector<SourceDefinition>& lignes,
                   const Edition& edition = Edition::francaise());

// The address of the definition page of `mot`: each "%s" of the template becomes the word,
// percent-encoded; any other "%" stays as it is. Only an http or https address with a host name is
// given; anything else is refused with its reason.
commun::ResultatDe<std::string> adresseDefinition(std::string_view modele, std::string_view mot);

}  // namespace korventil
