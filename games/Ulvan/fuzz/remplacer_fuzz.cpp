// Replacing the running game by a position built from the input: a refused position gives its
// reason and leaves the game as it was; an accepted one saves into bytes that read back to the same
// position, and a turn or two play on it without harm, the same in a new, a played, a finished or a
// loaded game.
//
// Input: a flags byte, then the fields in the saved game's order. Each flag bit chooses between a raw
// value, which can be anything, and one that a game would hold (a known player count, the vertex of
// the player's number, a hand total that adds up, the count of empty cells), so that both refused
// and accepted positions are reached.
#include <array>
#include <cstdint>

#include "engine/fichiers/sauvegarde.h"
#include "fuzz/fuzz_outils.h"
#include "fuzz/parties_jouees.h"

using commun::fuzz::verifier;
using namespace ulvan;

namespace {

EtatPartie positionDe(commun::fuzz::Entree& e) {
  EtatPartie etat;
  const uint8_t brut = e.octet();
  constexpr std::array<int, 3> NOMBRES = {2, 3, 6};
  etat.nb_joueurs = (brut & 1) ? e.valeur<int32_t>() : NOMBRES[e.octet() % 3];
  etat.joueur_courant = e.valeur<int8_t>();
  etat.tour = (brut & 2) ? e.valeur<int32_t>() : e.octet();
  const bool nombreConnu = etat.nb_joueurs == 2 || etat.nb_joueurs == 3 || etat.nb_joueurs == 6;
  for (int i = 0; i < NB_JOUEURS_MAX; ++i) {
    auto& j = etat.joueur(i);
    j.nom = e.texte();
    if ((brut & 4) || !nombreConnu) {
      j.ligne_sommet = e.valeur<int32_t>();
      j.colonne_sommet = e.valeur<int32_t>();
    } else {
      const auto& s =
          SOMMETS[static_cast<size_t>(i < etat.nb_joueurs ? numeroSommet(i, etat.nb_joueurs) : i)];
      j.fixer_sommet(s.ligne, s.colonne);
    }
    for (int k = e.octet() % 8; k > 0; --k)
      j.lettres_main[e.octet() % 26] = (brut & 8) ? e.valeur<int32_t>() : e.octet();
    int64_t somme = 0;
    for (auto n : j.lettres_main) somme += n;
    j.total_main = (brut & 16) ? e.valeur<int32_t>() : static_cast<int32_t>(somme);
    const uint8_t reglages = e.octet();
    j.automate = reglages & 1;
    j.deplacements = reglages & 2;
    j.points = e.valeur<int16_t>();
    j.taille_max = (brut & 32) ? e.valeur<int32_t>() : TAILLE_MAX_MIN + e.octet() % 11;
    j.temps = (brut & 32) ? e.valeur<double>() : e.octet() / 4.0;
  }
  auto& g = etat.grille;
  for (int k = e.valeur<uint16_t>() % 512; k > 0 && !e.vide(); --k) {
    const int r = e.octet() % TAILLE, c = e.octet() % TAILLE;
    auto& cg = g.at(r, c);
    cg.lettre = 'A' + e.octet() % 27;  // one past 'Z' too
    cg.poids = (brut & 64) ? e.valeur<int32_t>() : e.octet() % 8;
    cg.proprietaire = e.octet() % 8;
    if (cg.proprietaire == 0) cg.lettre = cg.poids = 0;
    cg.visite = e.valeur<int8_t>();
    cg.distance = e.valeur<int8_t>();
  }
  int vides = 0;
  for (int r = 0; r < TAILLE; ++r)
    for (int c = 0; c < TAILLE; ++c) vides += Grille::surPlateau(r, c) && g.at(r, c).proprietaire == 0;
  g.cases_libres = (brut & 128) ? e.valeur<int32_t>() : vides;
  g.passes = e.valeur<int8_t>();
  return etat;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  commun::fuzz::Entree entree(data, size);
  const EtatPartie etat = positionDe(entree);

  static const Dictionnaire dico;
  auto bancs = fuzz::partiesJouees(dico);
  const auto ecart = fuzz::ecartEntreParties(bancs, [&](Partie& p) { return p.remplacer(etat); });
  verifier(ecart.empty(), ecart.c_str());

  // The same game again, to check what was accepted.
  fuzz::Banc banc(dico);
  if (!banc.partie.remplacer(etat)) return 0;
  const auto octets = ecrirePartie(banc.partie.etat());
  verifier(octets == ecrirePartie(etat), "la position acceptée est celle donnée");
  auto relue = lirePartie(octets, banc.partie.etat());
  verifier(relue && ecrirePartie(*relue) == octets, "la position acceptée s'enregistre et se relit");
  for (int k = 0; k < 2; ++k) fuzz::jouerUnTour(banc);
  const auto apres = verifierPartie(banc.partie.etat());
  verifier(apres.ok(), ("les tours joués mènent à une position de partie : " + apres.erreur()).c_str());
  return 0;
}
