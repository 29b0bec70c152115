// The new-record line: which words the categories of a measure call for, and the value's text.
#include "engine/flux/ligne_record.h"

namespace korventil {

namespace {

// How many groups, scopes and directions hold a category of the measure.
struct Etendue {
  int groupes = 0, portees = 0, sens = 0;
};

Etendue etendue(uint8_t mesure) {
  bool groupe[3] = {}, portee[2] = {}, sens[2] = {};
  for (uint8_t g = 0; g < 3; ++g)
    for (uint8_t p = 0; p < 2; ++p)
      for (uint8_t s = 0; s < 2; ++s)
        if (TRecord(g, p, s, mesure, 1).existe()) groupe[g] = portee[p] = sens[s] = true;
  return {groupe[0] + groupe[1] + groupe[2], portee[0] + portee[1], sens[0] + sens[1]};
}

}  // namespace

std::string ligneNouveauRecord(const TRecord& record, const Edition& edition, uint8_t modeRapports) {
  const Etendue e = etendue(record.mesure());
  std::string ligne = libelleMesure(record.mesure());
  if (e.portees > 1) ligne += record.portee() == PorteeTour ? " tour" : " partie";
  if (e.sens > 1) ligne += record.sens() == SensMin ? " min" : " max";
  if (e.groupes > 1) ligne += record.groupe() == GroupePrp ? " (Proposition)" : " (Top)";
  ligne += " : " + record.TexteValeur(edition, false, modeRapports);
  if (!record.Lib.empty() && record.mesure() != MesureNivDiff) {
    const bool sansBalises = record.mesure() == MesureScore && record.portee() == PorteeTour;
    ligne += " (" + (sansBalises ? record.LibSansBalises() : record.Lib) + ")";
  }
  return ligne;
}

}  // namespace korventil
