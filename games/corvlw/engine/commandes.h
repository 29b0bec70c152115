// The play commands and the six keyboard schemes, and the settings that keep the scheme and the
// cursor colour.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/fichier_ini.h"
#include "engine/niveau.h"

namespace corvlw {

// The keys a scheme can bind, by set: arrows, letters Z/S/W/Q, digits 8/6/2/4.
enum class Touche { Haut, Droite, Bas, Gauche, Z, S, W, Q, Huit, Six, Deux, Quatre };
enum class JeuTouches { Fleches = 0, Lettres = 1, Chiffres = 2 };

inline constexpr int NB_SCHEMAS = 6;
inline constexpr int SCHEMA_DEFAUT = 0;
inline constexpr int COULEUR_CURSEUR_DEFAUT = 16711935;  // fuchsia

struct Schema {
  JeuTouches curseur;
  JeuTouches portes;
  const char* libelle;
};
const Schema& schema(int numero);  // a number outside 0..5 gives scheme 0
inline int schemaValide(int numero) { return numero >= 0 && numero < NB_SCHEMAS ? numero : SCHEMA_DEFAUT; }

// The key of a set for a direction (1..4), and its name as a menu shortcut ("Haut", "Z", "8").
Touche touche(JeuTouches jeu, int direction);
const char* nomTouche(Touche t);

// What a key does during play in a scheme.
struct Commande {
  bool porte = false;  // a door command, else a cursor move
  int direction = 0;
};
std::optional<Commande> commandePour(int schema, Touche t);
// A keypad digit ('8', '6', '2', '4') as it arrives as a character: only in schemes using digits.
std::optional<Commande> commandePourCaractere(int schema, char c);
// Applies a command to the level: a door request waits for the next turn, a move is immediate.
bool executer(niveau& n, const Commande& c);

// Section "Paramètres" of the settings file.
struct Parametres {
  int commandes = SCHEMA_DEFAUT;
  int couleurCurseur = COULEUR_CURSEUR_DEFAUT;
};
Parametres lireParametresProgramme(const commun::FichierIni& ini);
void ecrireCommandes(commun::FichierIni& ini, int schema);
void ecrireCouleurCurseur(commun::FichierIni& ini, int couleur);

}  // namespace corvlw
