// The computer players' settings and the log option, kept in "Ulvan.ini".
#pragma once

#include "core/fichier_ini.h"
#include "engine/plateau/joueur.h"

namespace ulvan {

inline constexpr char NOM_FICHIER_PARAMETRES[] = "Ulvan.ini";
inline constexpr int PAUSE_MAX = 5;

struct Parametres {
  int pause = 3;  // seconds of the log's pause and of the wait before a computer's turn
  int taille_max_defaut = TAILLE_MAX_DEFAUT;
  bool interruption = true;  // a computer's turn waits for Continue
  bool deplacements_defaut = true;
  bool enregistrer_messages = true;  // a saved game also writes its log
  // Milliseconds of the pause timers: 1 when the pause is 0.
  int intervalleMs() const { return pause == 0 ? 1 : pause * 1000; }
  bool operator==(const Parametres&) const = default;

  static constexpr int TAILLE_MAX_DEFAUT = 5;
};

// Missing keys take their defaults and numbers outside their ranges are brought back into them; a
// yes/no key is on exactly when it reads "O".
Parametres lire_parametres(const commun::FichierIni& ini);
// The [Automate] keys; the log option has its own key, written on its own.
void ecrireParametresAutomates(commun::FichierIni& ini, const Parametres& parametres);
void ecrireEnregistrerMessages(commun::FichierIni& ini, bool actif);

}  // namespace ulvan
