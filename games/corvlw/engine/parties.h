// Saved games in the key store: after every won level the game is saved under the player's name,
// one entry per game number, so it can be taken up at the next level.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/registre.h"
#include "core/resultat.h"

namespace corvlw {

struct PartieSauvee {
  std::string cle;  // "000", "001"... under the player
  std::string serie;
  int32_t niveau = 0;  // the level just won
  int32_t score = 0;   // the game's total then
  std::string chemin;  // the file of the level just won
  double date = 0;
  int32_t numero = 0;  // the game number
};

class Parties {
 public:
  explicit Parties(commun::Registre& registre) : registre_(registre) {}

  // The next game number from the counter (1 when it is missing or not a 4-byte value), written back;
  // a counter that cannot be written fails, as the number would be given again.
  commun::ResultatDe<int32_t> nouveauNumero();
  // Removes the entries of game `numero` under every player; nothing for 0.
  commun::Resultat supprimer(int32_t numero);
  // Saves after a won level: earlier entries of the game go first; a game without a number gets one.
  // The entry takes the player's lowest free key. The key, or the failure.
  commun::ResultatDe<std::string> sauver(const std::string& joueur, int32_t& numero,
                                         const PartieSauvee& partie);
  // None when the entry does not exist or lacks a value the game needs.
  std::optional<PartieSauvee> charger(const std::string& joueur, const std::string& cle) const;

  // Players as their names, and their games under the keys `charger` and `supprimerChoisie` take.
  std::vector<std::string> joueurs() const;
  std::vector<PartieSauvee> lister(const std::string& joueur) const;

  // Fails when the entry is not there: nothing deleted is never reported as done.
  commun::Resultat supprimerChoisie(const std::string& joueur, const std::string& cle);
  commun::Resultat supprimerJoueur(const std::string& joueur);
  // Everything, the counter too: numbering starts again at 1.
  commun::Resultat supprimerToutes();

 private:
  std::string cleJoueur(const std::string& joueur) const;
  std::optional<std::string> clePartie(const std::string& joueur, const std::string& cle) const;

  commun::Registre& registre_;
};

}  // namespace corvlw
