// Saved games ".zv²": little-endian, no header, 4520 + 143 bytes per player; the game log kept beside
// them in "<game file>.txt".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/resultat.h"
#include "engine/partie/etat_partie.h"

namespace ulvan {

class Partie;

inline constexpr int TAILLE_ENREGISTREMENT_JOUEUR = 143;
inline constexpr int TAILLE_FIXE_PARTIE = 4520;
inline constexpr char MESSAGE_CHARGEMENT[] =
    "Chargement de la partie terminée. Choisissez la rubrique \"Partie\" | \"Continuer\" ou appuyez sur "
    "Alt+C "
    "pour poursuivre le jeu.";
inline constexpr char MESSAGE_ENREGISTREMENT[] = "Enregistrement effectué.";

inline size_t tailleFichierPartie(int nb_joueurs) {
  return static_cast<size_t>(TAILLE_FIXE_PARTIE + TAILLE_ENREGISTREMENT_JOUEUR * nb_joueurs);
}

// Whether a game could have reached this position: every count, index, code and name the saved game
// holds, each refused with its French reason. The saved game's reader and every replacement of the
// running game check the same things.
commun::Resultat verifierPartie(const EtatPartie& etat);
// A round that every player passed, which ends the game: passes are counted from the round's first
// player up to the current one, so all of them stand only at its last.
bool touteLaRondeAPasse(const EtatPartie& etat);

// The bytes of a position; `etat` must have passed `verifierPartie`.
std::string ecrirePartie(const EtatPartie& etat);
// Reads a saved game over a copy of `base`, whose players beyond the file's keep their names and
// settings and start afresh; the bytes and then the whole position (`verifierPartie`) are checked,
// and nothing of `base` changes on failure.
commun::ResultatDe<EtatPartie> lirePartie(std::string_view octets, const EtatPartie& base);

// Whole-file operations on a running game; messages as the status bar shows them. A failed load
// leaves the running game untouched.
commun::Resultat enregistrer_partie(const Partie& partie, const std::filesystem::path& chemin);
commun::Resultat charger_partie(Partie& partie, const std::filesystem::path& chemin);

// The log file of a game file: its full name followed by ".txt".
std::filesystem::path cheminJournal(const std::filesystem::path& fichierPartie);
commun::Resultat enregistrer_journal(const Partie& partie, const std::filesystem::path& chemin);
// Empties the log, then loads the file's lines when it exists.
commun::Resultat charger_journal(Partie& partie, const std::filesystem::path& chemin);

}  // namespace ulvan
