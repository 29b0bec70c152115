// Definition sources: built-in list, settings section, the sources dialog's check and the page address.
#include "engine/outils/sources_definition.h"

#include <algorithm>

#include "core/fichier_ini.h"
#include "core/format.h"
#include "core/html.h"

namespace korventil {

namespace {

// Supplies the dictionaries that can define a word and turns one of their templates into a page
// address. lireSources takes the stored list or falls back on the built-in one, and lignesSources
// fits that list to the dialog's rows. On the way back, nombreLignesUtiles sets how many rows
// count, and both ligneIncomplete and ecrireSources rely on it so that they judge the same rows.
// The settings hold a count under "N" and numbered pairs such as "N1" and "A1". adresseDefinition
// is independent of the list and checks the finished address rather than the template.
std::string cle(char prefixe, int i) { return prefixe + std::to_string(i); }

// An empty text counts as blank too, since all_of is true on an empty range.
bool blanc(std::string_view texte) {
  return std::all_of(texte.begin(), texte.end(),
                     [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

bool commencePar(std::string_view texte, std::string_view debut) {
  if (texte.size() < debut.size()) return false;
  for (size_t i = 0; i < debut.size(); ++i) {
    char c = texte[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != debut[i]) return false;
  }
  return true;
}

// Host name (letters, digits, dots and dashes) with an optional port; no user name, which could pass
// a look-alike site for the real one.
bool hoteValide(std::string_view autorite) {
  // Without a colon the position is npos and substr takes the whole text as the host. An "@" is
  // outside the accepted characters, which is what refuses a user name.
  const size_t deuxPoints = autorite.find(':');
  const std::string_view hote = autorite.substr(0, deuxPoints);
  if (hote.empty() || hote.front() == '.' || hote.front() == '-') return false;
  for (char c : hote)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-'))
      return false;
  if (deuxPoints == std::string_view::npos) return true;
  const std::string_view port = autorite.substr(deuxPoints + 1);
  return !port.empty() && port.size() <= 5 &&
         std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

const std::vector<SourceDefinition>& sourcesIntegrees(const Edition& edition) {
  // The Creole edition knows a single dictionary of its language.
  static const std::vector<SourceDefinition> creoles = {
      {"Haïti-Référence", "https://www.haitireference.com/creole/diction/display.php?action=search&word=%s"},
  };
  // Compares the address of the object, not its content: the Creole list is given only for the
  // very object Edition::creole() returns.
  if (&edition == &Edition::creole()) return creoles;
  static const std::vector<SourceDefinition> sources = {
      {"Wiktionnaire", "https://fr.wiktionary.org/wiki/%s"},
      {"Centre National de Ressources Textuelles et Lexicales", "https://www.cnrtl.fr/definition/%s"},
      {"Larousse", "https://www.larousse.fr/dictionnaires/francais/%s"},
      {"Reverso", "https://dictionnaire.reverso.net/francais-definition/%s"},
  };
  return sources;
}

SourcesLues lireSources(const commun::FichierIni& ini, const Edition& edition) {
  SourcesLues lues;
  // A missing count reads as 0 and leads to the built-in sources. The clamp also bounds the loop
  // below, so a stored 5000 reads 100 pairs.
  lues.nombreLu = std::clamp(ini.lireEntier(SECTION_SOURCES_DEFINITION, "N", 0), 0, MAX_SOURCES_LUES);
  if (lues.nombreLu < 1) {
    lues.sources = sourcesIntegrees(edition);
    return lues;
  }
  for (int i = 1; i <= lues.nombreLu; ++i)
    lues.sources.push_back({ini.lireChaine(SECTION_SOURCES_DEFINITION, cle('N', i)),
                            ini.lireChaine(SECTION_SOURCES_DEFINITION, cle('A', i))});
  return lues;
}

std::vector<SourceDefinition> lignesSources(const commun::FichierIni& ini, const Edition& edition) {
  SourcesLues lues = lireSources(ini, edition);
  // Cuts or pads to the dialog's size: four built-in sources gain four empty rows, and ten stored
  // ones lose the last two.
  lues.sources.resize(LIGNES_SOURCES);
  return lues.sources;
}

int nombreLignesUtiles(const std::vector<SourceDefinition>& lignes, const Edition& edition) {
  // Searches from the bottom, so an empty row between two filled ones is still counted: rows 1 and
  // 3 filled give 3. A name made of spaces counts as filled here, and ligneIncomplete then reports
  // it.
  for (int i = std::min(static_cast<int>(lignes.size()), LIGNES_SOURCES); i >= 1; --i) {
    const SourceDefinition& s = lignes[static_cast<size_t>(i - 1)];
    if (!s.nom.empty() || !s.adresse.empty()) return i;
  }
  return static_cast<int>(sourcesIntegrees(edition).size());
}

int ligneIncomplete(const std::vector<SourceDefinition>& lignes, const Edition& edition) {
  const int n = nombreLignesUtiles(lignes, edition);
  for (int i = 1; i <= n; ++i) {
    // The fallback count can exceed the rows given: an empty French list gives n = 4, and row 1 is
    // reported instead of being read out of bounds.
    if (static_cast<size_t>(i) > lignes.size()) return i;
    const SourceDefinition& s = lignes[static_cast<size_t>(i - 1)];
    if (blanc(s.nom) || blanc(s.adresse)) return i;
  }
  return 0;
}

std::string titreSourceIncomplete(int ligne) {
  return commun::formater("Définition incomplète de la source n°%d", {ligne});
}

void ecrireSources(commun::FichierIni& ini, const std::vector<SourceDefinition>& lignes,
                   const Edition& edition) {
  // The fallback count may be larger than the list, and the minimum keeps the indexes below within
  // it.
  const int n = std::min(nombreLignesUtiles(lignes, edition), static_cast<int>(lignes.size()));
  ini.ecrireEntier(SECTION_SOURCES_DEFINITION, "N", n);
  for (int i = 1; i <= n; ++i) {
    ini.ecrireChaine(SECTION_SOURCES_DEFINITION, cle('N', i), lignes[static_cast<size_t>(i - 1)].nom);
    ini.ecrireChaine(SECTION_SOURCES_DEFINITION, cle('A', i), lignes[static_cast<size_t>(i - 1)].adresse);
  }
}

commun::ResultatDe<std::string> adresseDefinition(std::string_view modele, std::string_view mot) {
  const std::string encode = commun::encoderUrl(mot);
  std::string adresse;
  // One pass over the template only: a "%s" coming from the inserted word is never replaced again.
  // A "%20" in the template is copied unchanged.
  for (size_t i = 0; i < modele.size(); ++i) {
    if (modele[i] == '%' && i + 1 < modele.size() && modele[i + 1] == 's') {
      adresse += encode;
      ++i;
    } else {
      adresse += modele[i];
    }
  }
  // The unsigned type matters: with a signed char, accented bytes would be negative and would be
  // refused as control characters.
  for (unsigned char c : adresse)
    if (c <= ' ' || c == 0x7F)
      return commun::Resultat::Echec(
          "L'adresse de la page de définition contient des espaces ou des caractères de contrôle : elle n'a "
          "pas été ouverte.");
  // Becomes the index just after the scheme, where the host name starts.
  size_t debut = 0;
  if (commencePar(adresse, "https://"))
    debut = 8;
  else if (commencePar(adresse, "http://"))
    debut = 7;
  else
    return commun::Resultat::Echec(
        commun::formater("L'adresse « %s » n'a pas été ouverte : seules les adresses web (http:// ou "
                         "https://) sont acceptées.",
                         {adresse}));
  const size_t fin = adresse.find_first_of("/?#", debut);
  if (!hoteValide(std::string_view(adresse).substr(debut, fin == std::string::npos ? fin : fin - debut)))
    return commun::Resultat::Echec(commun::formater(
        "L'adresse « %s » n'a pas été ouverte : le nom du site est absent ou invalide.", {adresse}));
  return adresse;
}

}  // namespace korventil
