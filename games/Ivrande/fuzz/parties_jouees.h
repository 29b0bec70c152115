// Games in the states a reader meets (new, started with letters typed, played, over, loaded), and the
// promise every reader keeps: reading one input into any of them gives the same game, or is refused
// by all of them with the game left as it was.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/dateheure.h"
#include "core/resultat.h"
#include "core/rtf.h"
#include "engine/fichier_brd.h"

namespace ivrande::fuzz {

// The camp to play types its first letter and lays it from its starting corner, in the first
// direction that takes it, and the found words run to the end of the turn; from the second round
// on it passes. The same whatever came before.
inline void jouerUnTour(Partie& p) {
  if (!p.enCours()) return;
  while (p.afficherMotSuivant()) {
  }
  if (p.plat().tour > 0) {
    (void)p.passer();
    return;
  }
  while (p.effacerLettre()) {
  }
  for (char l = 'A'; l <= 'Z' && !p.taper(l); ++l) {
  }
  const plateau& pl = p.plat();
  for (int r = 0; r < pl.taille(); ++r)
    for (int c = 0; c < pl.taille(); ++c) {
      if (!pl.case_valide(r, c) || pl.cellule(r, c).lettre != 0 || pl.cellule(r, c).camp != pl.camp_courant)
        continue;
      for (int d = 1; d <= 6; ++d)
        if (p.placer(r, c, d).ok()) {
          while (p.afficherMotSuivant()) {
          }
          return;
        }
    }
}

inline void jouerTours(Partie& p, int n) {
  for (int k = 0; k < n; ++k) jouerUnTour(p);
}

// New, started, played, finished and loaded games over `dico`, all on `horloge`.
inline std::vector<std::unique_ptr<Partie>> partiesJouees(const dictionnaire& dico,
                                                          commun::HorlogeFixe& horloge) {
  std::vector<std::unique_ptr<Partie>> parties;
  parties.push_back(std::make_unique<Partie>(dico, horloge));

  // Three camps, the first one's letters typed.
  auto entamee = std::make_unique<Partie>(dico, horloge);
  entamee->nouvelle_partie(8, 1, 7);
  (void)entamee->taper('E');
  (void)entamee->taper('S');
  parties.push_back(std::move(entamee));

  // Six camps a few rounds on: passes, a capital taken back, letters typed.
  auto jouee = std::make_unique<Partie>(dico, horloge);
  jouee->nouvelle_partie(7, 2, 6);
  jouee->plat().tour = 2;
  // A full cell of camp 1 in the middle, whose capital goes back to the hand.
  jouee->plat().cellule(6, 6) = {6, 6, 1, 1, 9, 'E', 0, 0};
  --jouee->plat().cases_libres;
  (void)jouee->capitaliser(6, 6);
  jouerTours(*jouee, 3);
  (void)jouee->taper('R');
  horloge.tick += 60000;
  parties.push_back(std::move(jouee));

  // Two camps that both passed: the game is over.
  auto finie = std::make_unique<Partie>(dico, horloge);
  finie->nouvelle_partie(7, 0, 6);
  finie->plat().tour = 1;
  jouerTours(*finie, 2);
  parties.push_back(std::move(finie));

  // A game opened from another one's file.
  auto chargee = std::make_unique<Partie>(dico, horloge);
  {
    Partie autre(dico, horloge);
    autre.nouvelle_partie(9, 1, 8);
    (void)autre.taper('A');
    (void)autre.taper('B');
    (void)charger_partie(enregistrer_partie(autre), *chargee);
    chargee->journal().ajouter("ligne d'avant\n");
  }
  parties.push_back(std::move(chargee));
  return parties;
}

// What can be seen of a game: its saved bytes, its text, its letters, clocks and, when the reader
// owns it, its log.
inline std::string vue(const Partie& p, bool avecJournal) {
  std::string v = p.aUnPlateau() ? enregistrer_partie(p) : std::string("-");
  v += "\n" + p.texte() + "\n" + p.lettres() + "\n" + std::to_string(p.version());
  v += p.enCours() ? " en cours" : " arrêtée";
  for (int i = 1; i <= NB_CAMPS_MAX; ++i) {
    char temps[32];
    std::snprintf(temps, sizeof temps, " %.17g", p.tempsCamp(i));
    v += temps;
  }
  if (avecJournal) v += "\n" + commun::ecrireRtf(p.journal().texte());
  return v;
}

// Reads one input into every game with `lire`; empty when the promise holds, else what broke it.
// `journalLu`: the reader sets the log too (a text empties it); a saved game's log is the caller's.
inline std::string ecartEntreParties(std::vector<std::unique_ptr<Partie>>& parties,
                                     const std::function<commun::Resultat(Partie&)>& lire, bool journalLu) {
  std::vector<std::string> avant;
  for (const auto& p : parties) avant.push_back(vue(*p, true));
  std::vector<commun::Resultat> lus;
  for (auto& p : parties) lus.push_back(lire(*p));
  for (size_t i = 0; i < parties.size(); ++i) {
    const auto nom = "partie " + std::to_string(i);
    if (lus[i].ok() != lus[0].ok()) return nom + " : acceptée par l'une, refusée par l'autre";
    if (!lus[i]) {
      if (lus[i].erreur().empty()) return nom + " : refus sans raison";
      if (lus[i].erreur() != lus[0].erreur()) return nom + " : raisons différentes";
      if (vue(*parties[i], true) != avant[i]) return nom + " : un refus a changé la partie";
    }
  }
  if (!lus[0]) return {};
  const auto lue = vue(*parties[0], journalLu);
  for (size_t i = 1; i < parties.size(); ++i)
    if (vue(*parties[i], journalLu) != lue) return "partie " + std::to_string(i) + " : autre position lue";
  // Opening a game loads its own log: the turn's lines are compared from an empty one.
  for (auto& p : parties) {
    p->journal().vider();
    jouerTours(*p, 2);
  }
  const auto apres = vue(*parties[0], true);
  for (size_t i = 1; i < parties.size(); ++i)
    if (vue(*parties[i], true) != apres)
      return "partie " + std::to_string(i) + " : autre résultat après un tour";
  // What the turns led to can be saved and opened again.
  if (!parties[0]->aUnPlateau()) return {};
  const auto octets = enregistrer_partie(*parties[0]);
  const dictionnaire vide(std::array<int32_t, 16>{});
  const commun::HorlogeFixe horloge;
  Partie relue(vide, horloge);
  if (auto lu = charger_partie(octets, relue); !lu)
    return "la partie jouée ne se rouvre pas : " + lu.erreur();
  return {};
}

}  // namespace ivrande::fuzz
