// "Ulvan.ini": sections Automate and Partie.
#include "engine/fichiers/parametres.h"

#include <algorithm>

#include "engine/plateau/joueur.h"

namespace ulvan {

namespace {
bool lireOuiNon(const commun::FichierIni& ini, const char* section, const char* cle) {
  return ini.lireChaine(section, cle, "O") == "O";
}
}  // namespace

Parametres lireParametres(const commun::FichierIni& ini) {
  Parametres p;
  p.pause = std::clamp(ini.lireEntier("Automate", "Pause", 3), 0, PAUSE_MAX);
  p.tailleMaxDefaut = std::clamp(ini.lireEntier("Automate", "TailleMax", Parametres::TAILLE_MAX_DEFAUT),
                                 TAILLE_MAX_MIN, TAILLE_MAX_MAX);
  p.interruption = lireOuiNon(ini, "Automate", "Interruption");
  p.deplacementsDefaut = lireOuiNon(ini, "Automate", "Deplacements");
  p.enregistrerMessages = lireOuiNon(ini, "Partie", "EnregistrerMessages");
  return p;
}

void ecrireParametresAutomates(commun::FichierIni& ini, const Parametres& p) {
  ini.ecrireEntier("Automate", "Pause", p.pause);
  ini.ecrireEntier("Automate", "TailleMax", p.tailleMaxDefaut);
  ini.ecrireChaine("Automate", "Interruption", p.interruption ? "O" : "N");
  ini.ecrireChaine("Automate", "Deplacements", p.deplacementsDefaut ? "O" : "N");
}

void ecrireEnregistrerMessages(commun::FichierIni& ini, bool actif) {
  ini.ecrireChaine("Partie", "EnregistrerMessages", actif ? "O" : "N");
}

}  // namespace ulvan
