// What the readers of both editions promise whatever game they read into: an input read into a game that
// has been played (several turns, to the end, or itself loaded from a file) gives exactly what it gives
// read into a new game, and the same again after one more turn; refused, it is refused by every game,
// each left as it was. Shared by the saved-game and text targets and by the engine tests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/aleatoire.h"
#include "core/texte.h"
#include "engine/partie/partie.h"
#include "fuzz/fuzz_outils.h"

namespace korventil::fuzz {

using commun::fuzz::verifier;

// A game with its own generator: a turn played on two games draws the same numbers from the same seed.
struct Jeu {
  explicit Jeu(const Edition& edition) : partie(edition, alea) {}
  Jeu(const Jeu&) = delete;
  Jeu& operator=(const Jeu&) = delete;

  commun::AleatoireDefaut alea{1};
  TPartie partie;
  EtatFenetres fenetres;
};

// One turn as the engine plays it, without a word list: the first two rack tiles changed, the rack laid
// across from the first square of the first row with room for it, the next draw. The seed is set first.
inline void jouerUnTour(Jeu& jeu) {
  TPartie& p = jeu.partie;
  jeu.alea.definirGraine(2026);
  SelectionJetons change{};
  change[1] = p.Chevalet[1];
  change[2] = p.Chevalet[2];
  p.ChangerTirage(change);
  SelectionJetons pose{};
  int nombre = 0;
  for (int k = 1; k <= TAILLE_CHEVALET; ++k)
    if (p.Chevalet[static_cast<size_t>(k)] != 0)
      pose[static_cast<size_t>(++nombre)] = p.Chevalet[static_cast<size_t>(k)];
  int colonne = 0, ligne = 0;
  for (int l = TaillePlateau - 1; l >= 0; --l) {
    int libres = 0;
    while (libres < TaillePlateau &&
           p.Plateau[static_cast<size_t>(TaillePlateau - 1 - libres)][static_cast<size_t>(l)] == CASE_VIDE)
      ++libres;
    if (libres >= std::max(nombre, 1)) {
      colonne = TaillePlateau - libres;
      ligne = l;
    }
  }
  p.NoterPropositionTour(static_cast<uint8_t>(colonne), static_cast<uint8_t>(ligne), 1);
  p.NoterSolutionTour(static_cast<uint8_t>(colonne), static_cast<uint8_t>(ligne), 1, "");
  p.Jouer(colonne, ligne, 1, pose, 1, nombre);
}

// Games that have been played, each in its own way, for an input to be read into.
inline std::vector<std::unique_ptr<Jeu>> partiesJouees(const Edition& edition) {
  std::vector<std::unique_ptr<Jeu>> jeux;
  auto commencer = [&](uint32_t graine, uint8_t typeTirage) -> Jeu& {
    auto& jeu = *jeux.emplace_back(std::make_unique<Jeu>(edition));
    TPartie& p = jeu.partie;
    for (int i = 1; i <= edition.nombreJetons; ++i) p.Sac[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    jeu.alea.definirGraine(graine);
    for (int melange = 0; melange < 500; ++melange) p.melangerSac();
    p.TypeTirage = typeTirage;
    p.DureeTour = 1;
    p.NumPartie = static_cast<int32_t>(graine);
    p.NomPartie = "jouée";
    p.Tirer();
    jeu.fenetres.selection[1] = p.Chevalet[1];
    jeu.fenetres.premier = jeu.fenetres.dernier = 1;
    jeu.fenetres.colonne = 4;
    return jeu;
  };
  // A few turns of a joker game, with what the turn's checks leave behind.
  {
    Jeu& jeu = commencer(7, 2);
    for (int tour = 0; tour < 4; ++tour) jouerUnTour(jeu);
    TPartie& p = jeu.partie;
    p.JokersPose = {0, 1, 1};
    p.DernierMot = "MOT";
    p.MotLePlusLong = "MOTS";
    p.LongueurMax = 4;
    p.JetonRemplace = 30;
    p.JokerForce = 1;
    p.Erreur = "erreur";
    p.TopTour = 40;
    p.Marques[7][7] = 1;
    p.DernierJoker = 1;
    p.DerniereLettreJoker = 5;
    p.PropositionUnJeton = 1;
  }
  // A game played to its end: every tile laid.
  {
    Jeu& jeu = commencer(11, 1);
    for (int tour = 0; tour < 40 && !(jeu.partie.sacVide() && jeu.partie.JetonsSurChevalet() == 0); ++tour)
      jouerUnTour(jeu);
  }
  // A game loaded from the file of another one.
  {
    Jeu& source = commencer(13, 2);
    for (int tour = 0; tour < 3; ++tour) jouerUnTour(source);
    const std::string octets = source.partie.versOctets(source.fenetres);
    Jeu& jeu = *jeux.emplace_back(std::make_unique<Jeu>(edition));
    verifier(jeu.partie.depuisOctets(octets, jeu.fenetres).ok(), "une partie jouée s'enregistre lisible");
  }
  return jeux;
}

// Everything a game holds besides the program's session: its text, its saved bytes (with the windows'
// state it was read with, when the reader gives one) and the fields the file does not keep.
inline std::string etat(Jeu& jeu, bool fenetresLues) {
  TPartie& p = jeu.partie;
  std::string e = p.texte();
  e += '\n';
  e += p.versOctets(fenetresLues ? jeu.fenetres : EtatFenetres{});
  for (const std::string* s : {&p.NomPartie, &p.MotLePlusLong, &p.DernierMot, &p.Erreur}) {
    e += '\n';
    e += *s;
  }
  for (const int32_t v : {int32_t{p.JetonRemplace}, int32_t{p.JokerForce}, p.LongueurMax, p.TopTour,
                          int32_t{p.JokersPose[1]}, int32_t{p.JokersPose[2]}}) {
    e += '\n';
    e += std::to_string(v);
  }
  for (const auto& colonne : p.Marques)
    e.append(reinterpret_cast<const char*>(colonne.data()), colonne.size());
  for (const double d : p.CumulDifficulte) e.append(reinterpret_cast<const char*>(&d), sizeof d);
  return e;
}

// A reason a window can show: valid UTF-8, whatever bytes the input held.
inline bool texteUtf8(std::string_view texte) {
  return commun::encoderUtf8(commun::decoderUtf8(texte)) == texte;
}

// Reads the input with `lire(jeu)` into a new game and into each played game: the same answer everywhere,
// the same state when read, and the same again after one more turn; a refusal, in UTF-8, leaves each
// game as it was. `fenetresLues`: the reader gives the windows' state too (`jeu.fenetres`). Answers the
// first promise broken, or null.
template <class Lire>
const char* promesseRompue(const Edition& edition, bool fenetresLues, Lire lire) {
  Jeu neuf(edition);
  const commun::Resultat reference = lire(neuf);
  if (!reference && !texteUtf8(reference.erreur())) return "un refus se lit en UTF-8";
  std::string attendu, attenduApresTour;
  if (reference) {
    attendu = etat(neuf, fenetresLues);
    jouerUnTour(neuf);
    attenduApresTour = etat(neuf, fenetresLues);
  }
  for (const auto& jeu : partiesJouees(edition)) {
    const std::string avant = etat(*jeu, fenetresLues);
    const commun::Resultat lu = lire(*jeu);
    if (lu.ok() != reference.ok())
      return "une partie jouée lit ce qu'une partie neuve lit, et refuse le reste";
    if (!lu) {
      if (lu.erreur() != reference.erreur()) return "une partie jouée refuse pour la même raison";
      if (etat(*jeu, fenetresLues) != avant) return "un refus laisse la partie jouée telle quelle";
      continue;
    }
    if (etat(*jeu, fenetresLues) != attendu)
      return "lue dans une partie jouée, l'entrée donne ce qu'elle donne dans une partie neuve";
    jouerUnTour(*jeu);
    if (etat(*jeu, fenetresLues) != attenduApresTour) return "et un tour de plus donne le même résultat";
  }
  return nullptr;
}

// A game of `edition` set up from `texte`, played two turns, saved; empty when the text is refused.
inline std::string partieEnregistree(const Edition& edition, std::string_view texte) {
  Jeu jeu(edition);
  if (!jeu.partie.chargerTexte(texte)) return {};
  jouerUnTour(jeu);
  jouerUnTour(jeu);
  return jeu.partie.versOctets(jeu.fenetres);
}

// The promise for `entree` read as a position text (`texte`) or as a saved game.
inline const char* entreeRompue(const Edition& edition, bool texte, const std::string& entree) {
  if (texte) return promesseRompue(edition, false, [&](Jeu& jeu) { return jeu.partie.chargerTexte(entree); });
  return promesseRompue(edition, true,
                        [&](Jeu& jeu) { return jeu.partie.depuisOctets(entree, jeu.fenetres); });
}

// The same as a fuzz check: a broken promise stops the run.
template <class Lire>
void verifierCommeNeuve(const Edition& edition, bool fenetresLues, Lire lire) {
  const char* promesse = promesseRompue(edition, fenetresLues, lire);
  verifier(promesse == nullptr, promesse);
}

}  // namespace korventil::fuzz
