// Heuristics files: ini text in cp1252, sections "Règle01".."Règle11" and "Choix".
#include "engine/heuristiques_fichier.h"

#include "core/chemins.h"
#include "core/ecriture_atomique.h"
#include "core/fichier_ini.h"
#include "core/format.h"
#include "core/texte.h"

namespace trivane {

namespace {

constexpr size_t TailleMax = size_t{1} << 20;
constexpr std::string_view Programme = "Trivane";
const char* const CleDegre = "Degré";
const char* const SectionChoix = "Choix";
const char* const ClesChoix[4] = {"", "Pion", "Direction", "NbCases"};

std::string sectionRegle(int k) { return commun::formater("Règle%2.2d", {k}); }
std::string clePion(int p) { return commun::formater("Pion%d", {p}); }

int borner(int v, int min, int max) { return v < min ? min : (v > max ? max : v); }
int maxChoix(int i) { return i == 3 ? 2 : 4; }

// A value that is present but not an integer reads as 0 and is counted.
int lire(const commun::FichierIni& ini, const std::string& section, std::string_view cle, int& illisibles) {
  if (!ini.valeurExiste(section, cle)) return 0;
  const int a = ini.lireEntier(section, cle, 0);
  if (a != ini.lireEntier(section, cle, 1)) {
    ++illisibles;
    return 0;
  }
  return a;
}

}  // namespace

THeuristiques HeuristiquesDe(const TJoueur& j) {
  THeuristiques h;
  for (size_t k = 1; k <= NbCriteres; ++k) {
    h.Degres[k] = j.Degres[k];
    for (int p = 1; p <= NbPions; ++p) h.Coefficients[k][static_cast<size_t>(p)] = j.Pion(p).Coefficients[k];
  }
  h.Choix = {0, j.ChoixPion, j.ChoixDirection, j.ChoixNbCases};
  return h;
}

void AppliquerHeuristiques(const THeuristiques& h, TJoueur& j) {
  for (size_t k = 1; k <= NbCriteres; ++k) {
    j.Degres[k] = borner(h.Degres[k], 0, 3);
    for (int p = 1; p <= NbPions; ++p) j.Pion(p).Coefficients[k] = h.Coefficients[k][static_cast<size_t>(p)];
  }
  j.ChoixPion = borner(h.Choix[1], 0, 4);
  j.ChoixDirection = borner(h.Choix[2], 0, 4);
  j.ChoixNbCases = borner(h.Choix[3], 0, 2);
}

int LireHeuristiques(std::string_view octets, THeuristiques& h) {
  commun::FichierIni ini;
  ini.depuisOctets(octets);
  THeuristiques lu;
  int illisibles = 0;
  bool sectionTrouvee = ini.sectionExiste(SectionChoix);
  for (int k = 1; k <= NbCriteres; ++k) {
    const std::string s = sectionRegle(k);
    sectionTrouvee = sectionTrouvee || ini.sectionExiste(s);
    lu.Degres[static_cast<size_t>(k)] = borner(lire(ini, s, CleDegre, illisibles), 0, 3);
    for (int p = 1; p <= NbPions; ++p)
      lu.Coefficients[static_cast<size_t>(k)][static_cast<size_t>(p)] = lire(ini, s, clePion(p), illisibles);
  }
  for (int i = 1; i <= 3; ++i)
    lu.Choix[static_cast<size_t>(i)] = borner(lire(ini, SectionChoix, ClesChoix[i], illisibles), 0, maxChoix(i));
  h = lu;
  return sectionTrouvee ? illisibles : -1;
}

std::string EcrireHeuristiques(const THeuristiques& h, std::string_view existant) {
  commun::FichierIni ini;
  ini.depuisOctets(existant);
  for (int k = 1; k <= NbCriteres; ++k) ini.ecrireEntier(sectionRegle(k), CleDegre, h.Degres[static_cast<size_t>(k)]);
  for (int i = 1; i <= NbCriteres * NbPions; ++i) {
    const int k = (i - 1) / NbPions + 1;
    const int p = (i - 1) % NbPions + 1;
    ini.ecrireEntier(sectionRegle(k), clePion(p), h.Coefficients[static_cast<size_t>(k)][static_cast<size_t>(p)]);
  }
  for (int i = 1; i <= 3; ++i) ini.ecrireEntier(SectionChoix, ClesChoix[i], h.Choix[static_cast<size_t>(i)]);
  return ini.versOctets();
}

commun::ResultatDe<HeuristiquesLues> ChargerFichierHeuristiques(const std::filesystem::path& chemin) {
  const auto octets = commun::lireFichier(chemin, TailleMax);
  if (!octets) return octets.resultat();
  HeuristiquesLues lues;
  const int illisibles = LireHeuristiques(*octets, lues.heuristiques);
  if (illisibles < 0)
    lues.avertissement = "Le fichier " + chemin.string() +
                         " ne contient aucune heuristique : tous les paramètres ont été mis à 0.";
  else if (illisibles > 0)
    lues.avertissement = commun::formater("Le fichier %s est endommagé : %d valeur(s) illisible(s) remplacée(s) par 0.",
                                          {chemin.string(), illisibles});
  return lues;
}

commun::Resultat EnregistrerFichierHeuristiques(const std::filesystem::path& chemin, const THeuristiques& heuristiques) {
  std::string existant;
  std::error_code ec;
  if (std::filesystem::exists(chemin, ec)) {
    const auto octets = commun::lireFichier(chemin, TailleMax);
    if (!octets) return octets.resultat();
    existant = *octets;
  }
  return commun::ecrireFichierAtomique(chemin, EcrireHeuristiques(heuristiques, existant));
}

bool NomEquipeValide(std::string_view nom) {
  return commun::nomFichierSur(nom) && nom.find("..") == std::string_view::npos && nom.size() <= 200;
}

std::optional<std::filesystem::path> CheminHeuristiques(std::string_view nom) {
  if (!NomEquipeValide(nom)) return std::nullopt;
  return commun::dossierUtilisateur(Programme) / std::filesystem::path(std::string(nom) + ".has");
}

std::optional<std::filesystem::path> TrouverHeuristiques(std::string_view nom) {
  if (!NomEquipeValide(nom)) return std::nullopt;
  const auto fichier = std::filesystem::path(std::string(nom) + ".has");
  std::error_code ec;
  for (const auto& dossier : {commun::dossierUtilisateur(Programme), commun::dossierProgramme()}) {
    const auto chemin = dossier / fichier;
    if (std::filesystem::is_regular_file(chemin, ec)) return chemin;
  }
  return std::nullopt;
}

std::string NomDepuisFichier(const std::filesystem::path& chemin) {
  std::u32string nom = commun::decoderUtf8(chemin.filename().string());
  nom.resize(nom.size() > 4 ? nom.size() - 4 : 0);
  return commun::encoderUtf8(nom);
}

}  // namespace trivane
