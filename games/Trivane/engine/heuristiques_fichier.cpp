// Heuristics files: ini text in cp1252, sections "Règle01".."Règle11" and "Choix".
#include "engine/heuristiques_fichier.h"

#include "core/chemins.h"
#include "core/ecriture_atomique.h"
#include "core/fichier_ini.h"
#include "core/format.h"
#include "core/texte.h"

namespace trivane {

namespace {

// Moves a team's settings between a TJoueur, the plain THeuristiques value and an ini text on
// disk. Loading decodes the bytes with lireHeuristiques and words a warning from its count; saving
// merges the settings into the bytes already in the file. Exponents and modes are clamped both
// when read from text and when applied to a team, so neither path relies on the other. Names must
// pass nomEquipeValide before a path is built from them.
constexpr size_t TAILLE_MAX = size_t{1} << 20;
constexpr std::string_view PROGRAMME = "Trivane";
const char* const CLE_DEGRE = "Degré";
const char* const SECTION_CHOIX = "Choix";
const char* const CLES_CHOIX[4] = {"", "Pion", "Direction", "NbCases"};

std::string sectionRegle(int critere) { return commun::formater("Règle%2.2d", {critere}); }
std::string clePion(int pion) { return commun::formater("Pion%d", {pion}); }

int borner(int valeur, int min, int max) { return valeur < min ? min : (valeur > max ? max : valeur); }
// The third mode, NbCases, goes from 0 to 2, the other two from 0 to 4; appliquerHeuristiques
// repeats these limits.
int maxChoix(int i) { return i == 3 ? 2 : 4; }

// A value that is present but not an integer reads as 0 and is counted.
int lire(const commun::FichierIni& ini, const std::string& section, std::string_view cle, int& illisibles) {
  if (!ini.valeurExiste(section, cle)) return 0;
  const int a = ini.lireEntier(section, cle, 0);
  // Two reads with different defaults tell text that cannot be parsed from a true 0: "abc" yields
  // 0 then 1, while "0" yields 0 twice.
  if (a != ini.lireEntier(section, cle, 1)) {
    ++illisibles;
    return 0;
  }
  return a;
}

}  // namespace

THeuristiques heuristiquesDe(const TJoueur& joueur) {
  THeuristiques heuristiques;
  for (size_t k = 1; k <= NB_CRITERES; ++k) {
    heuristiques.degres[k] = joueur.Degres[k];
    for (int p = 1; p <= NB_PIONS; ++p)
      heuristiques.coefficients[k][static_cast<size_t>(p)] = joueur.pion(p).Coefficients[k];
  }
  heuristiques.choix = {0, joueur.ChoixPion, joueur.ChoixDirection, joueur.ChoixNbCases};
  return heuristiques;
}

void appliquerHeuristiques(const THeuristiques& heuristiques, TJoueur& joueur) {
  for (size_t k = 1; k <= NB_CRITERES; ++k) {
    // An exponent of 7 becomes 3 and -1 becomes 0. Coefficients have no such range and are copied
    // as they are.
    joueur.Degres[k] = borner(heuristiques.degres[k], 0, 3);
    for (int p = 1; p <= NB_PIONS; ++p)
      joueur.pion(p).Coefficients[k] = heuristiques.coefficients[k][static_cast<size_t>(p)];
  }
  joueur.ChoixPion = borner(heuristiques.choix[1], 0, 4);
  joueur.ChoixDirection = borner(heuristiques.choix[2], 0, 4);
  joueur.ChoixNbCases = borner(heuristiques.choix[3], 0, 2);
}

int lireHeuristiques(std::string_view octets, THeuristiques& heuristiques) {
  commun::FichierIni ini;
  ini.depuisOctets(octets);
  THeuristiques lu;
  int illisibles = 0;
  bool sectionTrouvee = ini.sectionExiste(SECTION_CHOIX);
  for (int k = 1; k <= NB_CRITERES; ++k) {
    const std::string s = sectionRegle(k);
    // One section among the twelve is enough for the text to count as a heuristics file.
    sectionTrouvee = sectionTrouvee || ini.sectionExiste(s);
    lu.degres[static_cast<size_t>(k)] = borner(lire(ini, s, CLE_DEGRE, illisibles), 0, 3);
    for (int p = 1; p <= NB_PIONS; ++p)
      lu.coefficients[static_cast<size_t>(k)][static_cast<size_t>(p)] = lire(ini, s, clePion(p), illisibles);
  }
  for (int i = 1; i <= 3; ++i)
    lu.choix[static_cast<size_t>(i)] =
        borner(lire(ini, SECTION_CHOIX, CLES_CHOIX[i], illisibles), 0, maxChoix(i));
  // Assigned even when -1 is returned: without sections each key reads as 0, so the caller
  // receives settings that are all 0.
  heuristiques = lu;
  return sectionTrouvee ? illisibles : -1;
}

std::string ecrireHeuristiques(const THeuristiques& heuristiques, std::string_view existant) {
  commun::FichierIni ini;
  ini.depuisOctets(existant);
  for (int k = 1; k <= NB_CRITERES; ++k)
    ini.ecrireEntier(sectionRegle(k), CLE_DEGRE, heuristiques.degres[static_cast<size_t>(k)]);
  for (int i = 1; i <= NB_CRITERES * NB_PIONS; ++i) {
    // i runs through the 66 pairs of criterion and pawn: i = 7 gives criterion 2, pawn 1, and i =
    // 66 gives criterion 11, pawn 6.
    const int k = (i - 1) / NB_PIONS + 1;
    const int p = (i - 1) % NB_PIONS + 1;
    ini.ecrireEntier(sectionRegle(k), clePion(p),
                     heuristiques.coefficients[static_cast<size_t>(k)][static_cast<size_t>(p)]);
  }
  for (int i = 1; i <= 3; ++i)
    ini.ecrireEntier(SECTION_CHOIX, CLES_CHOIX[i], heuristiques.choix[static_cast<size_t>(i)]);
  return ini.versOctets();
}

commun::ResultatDe<HeuristiquesLues> chargerFichierHeuristiques(const std::filesystem::path& chemin) {
  const auto octets = commun::lireFichier(chemin, TAILLE_MAX);
  if (!octets) return octets.resultat();
  HeuristiquesLues lues;
  const int illisibles = lireHeuristiques(*octets, lues.heuristiques);
  if (illisibles < 0)
    lues.avertissement = "Le fichier " + chemin.string() +
                         " ne contient aucune heuristique : tous les paramètres ont été mis à 0.";
  else if (illisibles > 0)
    lues.avertissement =
        commun::formater("Le fichier %s est endommagé : %d valeur(s) illisible(s) remplacée(s) par 0.",
                         {chemin.string(), illisibles});
  return lues;
}

commun::Resultat enregistrerFichierHeuristiques(const std::filesystem::path& chemin,
                                                const THeuristiques& heuristiques) {
  std::string existant;
  std::error_code ec;
  if (std::filesystem::exists(chemin, ec)) {
    const auto octets = commun::lireFichier(chemin, TAILLE_MAX);
    // An existing file that cannot be read stops the save; going on with an empty text would drop
    // its other lines.
    if (!octets) return octets.resultat();
    existant = *octets;
  }
  return commun::ecrireFichierAtomique(chemin, ecrireHeuristiques(heuristiques, existant));
}

bool nomEquipeValide(std::string_view nom) {
  // The limit of 200 counts bytes, not letters, and does not include the extension.
  return commun::nomFichierSur(nom) && nom.find("..") == std::string_view::npos && nom.size() <= 200;
}

std::optional<std::filesystem::path> cheminHeuristiques(std::string_view nom) {
  if (!nomEquipeValide(nom)) return std::nullopt;
  return commun::dossierUtilisateur(PROGRAMME) / std::filesystem::path(std::string(nom) + ".has");
}

std::optional<std::filesystem::path> trouverHeuristiques(std::string_view nom) {
  if (!nomEquipeValide(nom)) return std::nullopt;
  const auto fichier = std::filesystem::path(std::string(nom) + ".has");
  std::error_code ec;
  for (const auto& dossier : {commun::dossierUtilisateur(PROGRAMME), commun::dossierProgramme()}) {
    const auto chemin = dossier / fichier;
    // The error_code overload reports a path that cannot be queried as no regular file instead of
    // throwing, so the search goes on to the next folder.
    if (std::filesystem::is_regular_file(chemin, ec)) return chemin;
  }
  return std::nullopt;
}

std::string nomDepuisFichier(const std::filesystem::path& chemin) {
  std::u32string nom = commun::decoderUtf8(chemin.filename().string());
  // Cut on decoded characters so that an accented letter is not split: "Été.has" gives "Été", and
  // a name of four characters or fewer gives an empty one.
  nom.resize(nom.size() > 4 ? nom.size() - 4 : 0);
  return commun::encoderUtf8(nom);
}

}  // namespace trivane
