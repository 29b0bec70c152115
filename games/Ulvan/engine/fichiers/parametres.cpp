// "Ulvan.ini": sections Automate and Partie.
#include "engine/fichiers/parametres.h"

#include <algorithm>

#include "engine/plateau/joueur.h"

namespace ulvan {

namespace {
// Turns the ini keys of the computer players and of the log option into a Parametres and writes
// them back under the same names. A missing yes/no key falls back to "O", hence on, while other
// text, even a lowercase "o", reads as off.
bool lireOuiNon(const commun::FichierIni& ini, const char* section, const char* cle) {
  return ini.lireChaine(section, cle, "O") == "O";
}
}  // namespace

Parametres lire_parametres(const commun::FichierIni& ini) {
  Parametres p;
  // Pause=9 is read as 5 and Pause=-1 as 0.
  p.pause = std::clamp(ini.lireEntier("Automate", "Pause", 3), 0, PAUSE_MAX);
  p.taille_max_defaut = std::clamp(ini.lireEntier("Automate", "TailleMax", Parametres::TAILLE_MAX_DEFAUT),
                                   TAILLE_MAX_MIN, TAILLE_MAX_MAX);
  p.interruption = lireOuiNon(ini, "Automate", "Interruption");
  p.deplacements_defaut = lireOuiNon(ini, "Automate", "Deplacements");
  p.enregistrer_messages = lireOuiNon(ini, "Partie", "EnregistrerMessages");
  return p;
}

void ecrireParametresAutomates(commun::FichierIni& ini, const Parametres& p) {
  // Numbers are written as they stand; the ranges are applied when they are read.
  ini.ecrireEntier("Automate", "Pause", p.pause);
  ini.ecrireEntier("Automate", "TailleMax", p.taille_max_defaut);
  ini.ecrireChaine("Automate", "Interruption", p.interruption ? "O" : "N");
  ini.ecrireChaine("Automate", "Deplacements", p.deplacements_defaut ? "O" : "N");
}

void ecrireEnregistrerMessages(commun::FichierIni& ini, bool actif) {
  ini.ecrireChaine("Partie", "EnregistrerMessages", actif ? "O" : "N");
}

}  // namespace ulvan
