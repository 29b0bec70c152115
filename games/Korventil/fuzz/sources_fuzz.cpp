// Fuzz target of the definition sources in [SrcDef] of "Korventil.ini": any bytes read without a
// crash and within bounds, the sources dialog's rows written back read the same, and no template or
// word ever gives an address other than a web one with the word kept encoded.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/fichier_ini.h"
#include "engine/outils/sources_definition.h"
#include "fuzz/fuzz_outils.h"

using commun::fuzz::verifier;

namespace {

bool hexa(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// Only unreserved characters and "%XX" escapes.
bool motEncode(std::string_view texte) {
  for (size_t i = 0; i < texte.size(); ++i) {
    const char c = texte[i];
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~')
      continue;
    if (c != '%' || i + 2 >= texte.size() || !hexa(texte[i + 1]) || !hexa(texte[i + 2])) return false;
    i += 2;
  }
  return true;
}

bool adresseWeb(std::string_view a) {
  std::string debut(a.substr(0, 8));
  for (char& c : debut)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return debut.rfind("http://", 0) == 0 || debut == "https://";
}

void essayerAdresse(std::string_view modele, std::string_view mot) {
  const auto adresse = korventil::adresseDefinition(modele, mot);
  if (!adresse) {
    verifier(!adresse.erreur().empty(), "un refus donne sa raison");
    return;
  }
  verifier(adresseWeb(*adresse), "seules les adresses web sont données");
  for (unsigned char c : *adresse) verifier(c > ' ' && c != 0x7F, "ni espace ni caractère de contrôle");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace korventil;
  commun::fuzz::Entree entree(data, size);
  const std::string mot = entree.texte();
  commun::FichierIni ini;
  ini.depuisOctets(entree.reste());

  const SourcesLues lues = lireSources(ini);
  verifier(lues.nombreLu >= 0 && lues.nombreLu <= MAX_SOURCES_LUES, "nombre de sources borné");
  verifier(lues.sources.size() == static_cast<size_t>(lues.nombreLu < 1 ? SOURCES_INTEGREES : lues.nombreLu),
           "autant de sources que le nombre lu");
  for (const SourceDefinition& s : lues.sources) essayerAdresse(s.adresse, mot);
  // The word stays in its place, encoded.
  const auto seul = adresseDefinition("https://x.fr/%s", mot);
  verifier(seul && seul->rfind("https://x.fr/", 0) == 0 && motEncode(seul->substr(13)),
           "le mot reste encodé");

  // The dialog's rows, kept by OK when complete, are written; the settings file turns a line break
  // inside a value into a space, so from the first write on the rows and the bytes stay the same.
  const std::vector<SourceDefinition> lignes = lignesSources(ini);
  verifier(lignes.size() == static_cast<size_t>(LIGNES_SOURCES), "huit lignes");
  if (ligneIncomplete(lignes) == 0) {
    commun::FichierIni ecrit;
    ecrireSources(ecrit, lignes);
    commun::FichierIni relu;
    relu.depuisOctets(ecrit.versOctets());
    const std::vector<SourceDefinition> relues = lignesSources(relu);
    verifier(nombreLignesUtiles(relues) == nombreLignesUtiles(lignes), "autant de sources relues");
    commun::FichierIni reecrit;
    ecrireSources(reecrit, relues);
    commun::FichierIni relu2;
    relu2.depuisOctets(reecrit.versOctets());
    verifier(lignesSources(relu2) == relues, "les sources réécrites se relisent à l'identique");
    verifier(reecrit.versOctets() == ecrit.versOctets() || lignes != relues, "l'écriture est canonique");
  }
  return 0;
}
