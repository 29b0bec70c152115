// The settings file: read with defaults, written back without losing other sections.
#include "engine/options.h"

#include <algorithm>

#include "core/ecriture_atomique.h"
#include "core/fichier_ini.h"

namespace ivrande {

namespace {
constexpr const char* SECTION = "Options";
}

Options Options::depuisOctets(std::string_view octets) {
  commun::FichierIni ini;
  ini.depuisOctets(octets);
  Options o;
  o.police = ini.lireChaine(SECTION, "Police", o.police);
  // A font name is one short line; anything else is not ours.
  const bool controle = std::any_of(o.police.begin(), o.police.end(),
                                    [](char c) { return static_cast<unsigned char>(c) < 0x20; });
  // The cast to unsigned char above keeps accented bytes (0x80 and up) from comparing as negative
  // and being taken for control characters.
  if (o.police.empty() || o.police.size() > 64 || controle) o.police = Options{}.police;
  const int fond = ini.lireEntier(SECTION, "Fond", FOND_DEFAUT);
  // The upper bound is three full colour bytes, so a negative number or 16777216 gives the default
  // instead of a wrapped colour.
  o.fond = (fond >= 0 && fond <= 0xFFFFFF) ? fond : FOND_DEFAUT;
  return o;
}

std::string Options::versOctets(const Options& options, std::string_view existant) {
  commun::FichierIni ini;
  ini.depuisOctets(existant);
  ini.ecrireChaine(SECTION, "Police", options.police);
  ini.ecrireEntier(SECTION, "Fond", options.fond);
  return ini.versOctets();
}

Options Options::lire(const std::filesystem::path& chemin) {
  auto octets = commun::lireFichier(chemin, size_t{1} << 20);
  return octets ? depuisOctets(*octets) : Options{};
}

commun::Resultat Options::ecrire(const std::filesystem::path& chemin) const {
  // A file that cannot be read counts as empty, so the first save creates one holding just this
  // section.
  auto existant = commun::lireFichier(chemin, size_t{1} << 20);
  return commun::ecrireFichierAtomique(chemin,
                                       versOctets(*this, existant ? std::string_view(*existant) : ""));
}

// Swaps the outer bytes and keeps green in place: a stored 0x0000FF (red) comes out as 0xFF0000.
uint32_t Options::fondRgb() const {
  const uint32_t v = static_cast<uint32_t>(fond);
  return ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
}

void Options::definirFondRgb(uint32_t rgb) {
  // The swap is its own inverse, and the masks drop bits above 24, so the result stays in the
  // range depuisOctets accepts.
  fond = static_cast<int32_t>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

}  // namespace ivrande
