// Keyboard schemes, play commands and settings.
#include "engine/commandes.h"

#include "engine/tour.h"

namespace corvlw {

namespace {

// Turns a key into a game action in two steps: the key is split into its set and a direction from
// 1 to 4, then the chosen scheme decides whether that set moves the cursor or works the doors. The
// resulting command goes to executer, which applies it to the level. Scheme numbers pass through
// schemaValide when they are looked up, loaded or saved, so one out of range ends as scheme 0.
constexpr Schema SCHEMAS[NB_SCHEMAS] = {
    {JeuTouches::Fleches, JeuTouches::Lettres, "Touches fléchées et Z-W/Q-S (défaut)"},
    {JeuTouches::Fleches, JeuTouches::Chiffres, "Touches fléchées et pavé numérique*"},
    {JeuTouches::Lettres, JeuTouches::Fleches, "Z-W/Q-S et touches fléchées"},
    {JeuTouches::Lettres, JeuTouches::Chiffres, "Z-W/Q-S et pavé numérique*"},
    {JeuTouches::Chiffres, JeuTouches::Lettres, "Pavé numérique* et Z-W/Q-S"},
    {JeuTouches::Chiffres, JeuTouches::Fleches, "Pavé numérique* et touches fléchées"},
};

// Rows follow JeuTouches and columns the directions 1 to 4 (up, right, down, left). The Touche
// enum has the same order, which lets placeTouche invert this table by arithmetic.
constexpr Touche TOUCHES[3][4] = {
    {Touche::Haut, Touche::Droite, Touche::Bas, Touche::Gauche},
    {Touche::Z, Touche::S, Touche::W, Touche::Q},
    {Touche::Huit, Touche::Six, Touche::Deux, Touche::Quatre},
};

constexpr const char* SECTION = "Paramètres";

// The set a key belongs to and its direction.
std::pair<JeuTouches, int> placeTouche(Touche t) {
  // Four keys per set: Touche::W is 6, so 6 / 4 = 1 gives Lettres and 6 % 4 + 1 = 3 gives down.
  const int i = static_cast<int>(t);
  return {static_cast<JeuTouches>(i / 4), i % 4 + 1};
}

}  // namespace

const Schema& schema(int numero) { return SCHEMAS[schemaValide(numero)]; }

Touche touche(JeuTouches jeu, int direction) {
  return TOUCHES[static_cast<int>(jeu)][(direction >= 1 && direction <= 4 ? direction : 1) - 1];
}

const char* nomTouche(Touche t) {
  static constexpr const char* NOMS[] = {"Haut", "Droite", "Bas", "Gauche", "Z", "S",
                                         "W",    "Q",      "8",   "6",      "2", "4"};
  return NOMS[static_cast<int>(t)];
}

std::optional<Commande> commandePour(int numero, Touche t) {
  const Schema& s = schema(numero);
  const auto [jeu, direction] = placeTouche(t);
  if (jeu == s.curseur) return Commande{false, direction};
  if (jeu == s.portes) return Commande{true, direction};
  // A scheme binds two of the three sets, so keys of the third do nothing: the digits in scheme 0,
  // for instance.
  return std::nullopt;
}

std::optional<Commande> commandePourCaractere(int numero, char c) {
  Touche t;
  switch (c) {
    case '8':
      t = Touche::Huit;
      break;
    case '6':
      t = Touche::Six;
      break;
    case '2':
      t = Touche::Deux;
      break;
    case '4':
      t = Touche::Quatre;
      break;
    default:
      return std::nullopt;
  }
  return commandePour(numero, t);
}

bool executer(niveau& n, const Commande& c) {
  if (c.porte) {
    demanderPorte(n, c.direction);
    // A door request counts as done at once; only a cursor move can return false.
    return true;
  }
  return deplacerCurseur(n, c.direction);
}

Parametres lireParametresProgramme(const commun::FichierIni& ini) {
  Parametres p;
  p.commandes = schemaValide(ini.lireEntier(SECTION, "Commandes", SCHEMA_DEFAUT));
  p.couleurCurseur = ini.lireEntier(SECTION, "CouleurCurseur", COULEUR_CURSEUR_DEFAUT);
  return p;
}

void ecrireCommandes(commun::FichierIni& ini, int numero) {
  ini.ecrireEntier(SECTION, "Commandes", schemaValide(numero));
}

void ecrireCouleurCurseur(commun::FichierIni& ini, int couleur) {
  ini.ecrireEntier(SECTION, "CouleurCurseur", couleur);
}

}  // namespace corvlw
