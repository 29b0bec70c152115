// The settings file.
#include "engine/reglages.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <optional>

#include "core/texte.h"

namespace htwoc {

namespace {

// The integer value of a profile text: leading blanks, a sign, digits; anything else gives 0.
std::optional<long long> entierProfil(const std::string& texte) {
  // Empty is kept apart from 0: it tells lire to leave the variable alone, whereas a text such as
  // "abc" counts as 0.
  if (texte.empty()) return std::nullopt;
  size_t i = 0;
  while (i < texte.size() && (texte[i] == ' ' || texte[i] == '\t')) ++i;
  bool negatif = false;
  if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) negatif = texte[i++] == '-';
  long long v = 0;
  // Stops at the first character that isn't a digit: " -12x" gives -12.
  for (; i < texte.size() && std::isdigit(static_cast<unsigned char>(texte[i])); ++i) {
    v = v * 10 + (texte[i] - '0');
    // Capped at each digit, not at the end, so that a very long number can't overflow v; one more
    // step from INT_MAX still fits a long long.
    if (v > INT_MAX) v = INT_MAX;
  }
  return negatif ? -v : v;
}

// An absent or empty key leaves the variable as it was, so the caller must set its default first.
// Otherwise the value is brought into mini..maxi: "5000" for DelaiInfo gives 3000.
void lire(const commun::FichierIni& ini, const char* cle, int& variable, int mini, int maxi) {
  if (auto v = entierProfil(ini.lireChaine(SECTION_PARAMETRES, cle)))
    variable = static_cast<int>(std::clamp<long long>(*v, mini, maxi));
}

// Keys count from 1: index 0 is NomPrp01, index 29 NomPrp30.
std::string cleNom(int i) {
  char cle[32];
  std::snprintf(cle, sizeof cle, "NomPrp%02d", i + 1);
  return cle;
}

// Both digits count from 1, from CoefAV11 to CoefAV25.
std::string cleCoef(int ligne, int colonne) {
  char cle[32];
  std::snprintf(cle, sizeof cle, "CoefAV%d%d", ligne + 1, colonne + 1);
  return cle;
}

}  // namespace

// The first pass can work byte by byte because the bytes of a multi-byte UTF-8 character are all
// 0x80 or above. The cast is needed where char is signed: those bytes would be negative and be
// dropped as control characters.
std::string nomNettoye(std::string_view nom) {
  std::string propre;
  for (char c : nom)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) propre += c;
  // Cut by characters, never inside one.
  std::u32string points = commun::decoderUtf8(propre);
  if (points.size() > LONGUEUR_NOM_REGLABLE) points.resize(LONGUEUR_NOM_REGLABLE);
  // The settings file drops blanks at either end of a value on reading: trimmed here, after the cut,
  // the name written is the name read back.
  while (!points.empty() && points.back() == U' ') points.pop_back();
  // A name made of blanks alone ends up empty, which LitOptions treats as no name given.
  size_t debut = 0;
  while (debut < points.size() && points[debut] == U' ') ++debut;
  return commun::encoderUtf8(std::u32string_view(points).substr(debut));
}

// Works on a copy of depart, so each key that is missing keeps its starting value and depart
// itself doesn't change.
Reglages LitOptions(const commun::FichierIni& ini, const Reglages& depart) {
  Reglages r = depart;
  Options& o = r.options;
  lire(ini, "Son", o.son, 0, 1);
  lire(ini, "AvecEncheres", o.avecEncheres, 0, 1);
  lire(ini, "AchatsSiToutVendu", o.achatsSiToutVendu, 0, 3);
  lire(ini, "AchatsPrmTour", o.achatsPrmTour, 0, 1);
  lire(ini, "SalaireDouble", o.salaireDouble, 0, 1);
  lire(ini, "DelaiInfo", o.delaiInfo, 0, 3000);
  lire(ini, "InfoAutomate", o.infoAutomate, 0, 1);
  lire(ini, "Interruption", o.interruption, 0, 1);
  lire(ini, "CreditPG", o.creditPG, 0, 31);
  // Goes through an int because lire fills an int; it is loaded with the current value first so
  // that a missing key keeps it.
  int visible = r.evolutionVisible ? 1 : 0;
  lire(ini, "EvolutionVisible", visible, 0, 1);
  r.evolutionVisible = visible != 0;
  lire(ini, "DmdAchAuto", o.dmdAchAuto, 0, 11);  // frequency 0..2 times 4, plus two bits
  lire(ini, "SvgAuto", o.svgAuto, 0, 1);
  for (int l = 0; l < 2; ++l)
    for (int c = 0; c < 5; ++c) {
      // Same detour as for EvolutionVisible: the present coefficient is the default handed to
      // lire.
      int v = o.coefAV[static_cast<size_t>(l)][static_cast<size_t>(c)];
      lire(ini, cleCoef(l, c).c_str(), v, 0, 990);
      o.coefAV[static_cast<size_t>(l)][static_cast<size_t>(c)] = v;
    }
  for (int i = 0; i < NB_NOMS_REGLABLES; ++i) {
    const std::string nom = nomNettoye(ini.lireChaine(SECTION_PARAMETRES, cleNom(i)));
    // An empty entry doesn't erase the name that came with depart.
    if (!nom.empty()) r.noms[static_cast<size_t>(i)] = nom;
  }
  return r;
}

// The keys must match those of LitOptions, or a setting would be lost at the next reading. Numbers
// are written as held; their ranges are applied on reading.
void EcritOptions(commun::FichierIni& ini, const Reglages& r) {
  const Options& o = r.options;
  ini.ecrireEntier(SECTION_PARAMETRES, "Son", o.son);
  ini.ecrireEntier(SECTION_PARAMETRES, "AvecEncheres", o.avecEncheres);
  ini.ecrireEntier(SECTION_PARAMETRES, "AchatsSiToutVendu", o.achatsSiToutVendu);
  ini.ecrireEntier(SECTION_PARAMETRES, "AchatsPrmTour", o.achatsPrmTour);
  ini.ecrireEntier(SECTION_PARAMETRES, "SalaireDouble", o.salaireDouble);
  ini.ecrireEntier(SECTION_PARAMETRES, "DelaiInfo", o.delaiInfo);
  ini.ecrireEntier(SECTION_PARAMETRES, "InfoAutomate", o.infoAutomate);
  ini.ecrireEntier(SECTION_PARAMETRES, "Interruption", o.interruption);
  ini.ecrireEntier(SECTION_PARAMETRES, "CreditPG", o.creditPG);
  ini.ecrireEntier(SECTION_PARAMETRES, "EvolutionVisible", r.evolutionVisible ? 1 : 0);
  ini.ecrireEntier(SECTION_PARAMETRES, "DmdAchAuto", o.dmdAchAuto);
  ini.ecrireEntier(SECTION_PARAMETRES, "SvgAuto", o.svgAuto);
  for (int l = 0; l < 2; ++l)
    for (int c = 0; c < 5; ++c)
      ini.ecrireEntier(SECTION_PARAMETRES, cleCoef(l, c),
                       static_cast<int>(o.coefAV[static_cast<size_t>(l)][static_cast<size_t>(c)]));
  // Names pass through the same cleaning as on reading. An empty one is written as an empty value,
  // which reading takes as absent.
  for (int i = 0; i < NB_NOMS_REGLABLES; ++i)
    ini.ecrireChaine(SECTION_PARAMETRES, cleNom(i), nomNettoye(r.noms[static_cast<size_t>(i)]));
}

std::string& nomReglable(Plateau& plateau, int i) {
  if (i < NB_RUES) return plateau.nomRue(i + 1);
  if (i < NB_RUES + 4) return plateau.nomGare(i - NB_RUES);
  if (i < NB_RUES + 6) return plateau.nomCompagnie(i - NB_RUES - 4);
  return plateau.nomTaxe(i - NB_RUES - 6);
}

// Must keep the same split as the overload above, or reading and renaming would reach different
// squares.
const std::string& nomReglable(const Plateau& plateau, int i) {
  if (i < NB_RUES) return plateau.nomRue(i + 1);
  if (i < NB_RUES + 4) return plateau.nomGare(i - NB_RUES);
  if (i < NB_RUES + 6) return plateau.nomCompagnie(i - NB_RUES - 4);
  return plateau.nomTaxe(i - NB_RUES - 6);
}

// An empty entry leaves the name the board holds at that moment; it doesn't bring back the
// edition's name over an earlier change.
void appliquerNoms(const Reglages& reglages, Plateau& plateau) {
  for (int i = 0; i < NB_NOMS_REGLABLES; ++i)
    if (!reglages.noms[static_cast<size_t>(i)].empty())
      nomReglable(plateau, i) = reglages.noms[static_cast<size_t>(i)];
}

}  // namespace htwoc
