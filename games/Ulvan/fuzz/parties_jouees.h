// Games in the states a reader meets (new, half played with a letter carried, over, loaded), and the
// promise every reader keeps: reading one input into any of them gives the same game, or is refused
// by all of them with the game left as it was.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/aleatoire.h"
#include "core/dateheure.h"
#include "core/registre.h"
#include "core/resultat.h"
#include "engine/dico/dictionnaire.h"
#include "engine/fichiers/sauvegarde.h"
#include "engine/partie/partie.h"
#include "engine/partie/texte_position.h"

namespace ulvan::fuzz {

struct Banc {
  explicit Banc(const Dictionnaire& dico) : records(registre), partie(dico, alea, horloge, records) {}
  commun::AleatoireDefaut alea{20240601};
  commun::HorlogeFixe horloge;
  commun::Registre registre;
  Records records;
  Partie partie;
};

// The first letter that may open the current player's first round, carried and laid on its vertex.
inline bool ouvrirSommet(Partie& p) {
  const auto& j = p.joueur_courant();
  for (int l = 'A'; l <= 'Z'; ++l)
    if (p.premiereLettrePermise(l) && p.prendreLettre(l))
      return p.poserLettrePortee(j.ligne_sommet, j.colonne_sommet);
  return false;
}

// One more turn, the same whatever came before: the generator is seeded afresh, a computer plays,
// a human passes or, in the first round, opens on the vertex. The log is emptied first, as opening a
// game does, so that the lines of the turn can be compared.
inline void jouerUnTour(Banc& b) {
  auto& p = b.partie;
  b.alea.definirGraine(4242);
  p.viderJournal();
  p.continuer();
  if (p.terminee()) return;
  if (p.joueur_courant().automate)
    p.jouerTourAutomate();
  else if (!p.passer())
    ouvrirSommet(p);
}

// New, played, finished and loaded games over `dico`.
inline std::vector<std::unique_ptr<Banc>> partiesJouees(const Dictionnaire& dico) {
  std::vector<std::unique_ptr<Banc>> bancs;
  bancs.push_back(std::make_unique<Banc>(dico));

  // Two rounds of a human and two computers; the human then carries a letter, its clock running.
  auto enCours = std::make_unique<Banc>(dico);
  {
    auto& p = enCours->partie;
    enCours->horloge.tick = 90000;
    p.configurer(3, {{"Ana", false, true, 7}, {"Ordi", true, true, 6}, {"Zoé", true, false, 15}});
    p.nouvelle_partie();
    ouvrirSommet(p);
    for (int k = 0; k < 4 && !p.terminee(); ++k) {
      if (p.joueur_courant().automate)
        p.jouerTourAutomate();
      else
        p.passer();
    }
    for (int l = 'A'; l <= 'Z' && p.lettrePortee() == 0; ++l) p.prendreLettre(l);
  }
  bancs.push_back(std::move(enCours));

  // Two computers that played a few turns, then the end of the game.
  auto finie = std::make_unique<Banc>(dico);
  {
    auto& p = finie->partie;
    p.configurer(2, {{"Un", true, true, 5}, {"Deux", true, true, 9}});
    p.nouvelle_partie();
    for (int k = 0; k < 5 && !p.terminee(); ++k) p.jouerTourAutomate();
    if (!p.terminee()) p.fin_de_partie();
  }
  bancs.push_back(std::move(finie));

  // Six players, then a position loaded over them.
  auto chargee = std::make_unique<Banc>(dico);
  {
    auto& p = chargee->partie;
    p.configurer(6, {});
    p.nouvelle_partie();
    if (auto e =
            lirePosition("6 4 3 2 | 0,0:E3/1 7,0:S1/2 8,3:T2/2 14,7:A0/3 14,14:O1/4 7,14:R4/5 0,7:N2/6")) {
      e->joueur(4).lettres_main[4] = 5;
      e->joueur(4).total_main += 4;
      e->joueur(2).points = 31;
      e->joueur(1).temps = 75.5;
      (void)p.remplacer(*e);
    }
    p.ajouter_ligne("ligne d'avant");
  }
  bancs.push_back(std::move(chargee));
  return bancs;
}

// What can be seen of a game: its saved bytes, its text, where the turn stands and the log.
inline std::string vue(const Partie& p, bool avecJournal = true) {
  std::string v = ecrirePartie(p.etat());
  v += "\n" + textePosition(p.etat());
  v += "\ntour " + std::to_string(static_cast<int>(p.etatTour())) + " portée " +
       std::to_string(p.lettrePortee());
  if (avecJournal)
    for (const auto& ligne : p.journal()) v += "\n" + ligne;
  return v;
}

// Reads one input into every game with `lire`; empty when the promise holds, else what broke it.
inline std::string ecartEntreParties(std::vector<std::unique_ptr<Banc>>& bancs,
                                     const std::function<commun::Resultat(Partie&)>& lire) {
  std::vector<std::string> avant;
  for (const auto& b : bancs) avant.push_back(vue(b->partie));
  std::vector<commun::Resultat> lus;
  for (auto& b : bancs) lus.push_back(lire(b->partie));
  for (size_t i = 0; i < bancs.size(); ++i) {
    const auto nom = "partie " + std::to_string(i);
    if (lus[i].ok() != lus[0].ok()) return nom + " : acceptée par l'une, refusée par l'autre";
    if (!lus[i]) {
      if (lus[i].erreur().empty()) return nom + " : refus sans raison";
      if (lus[i].erreur() != lus[0].erreur()) return nom + " : raisons différentes";
      if (vue(bancs[i]->partie) != avant[i]) return nom + " : un refus a changé la partie";
    }
  }
  if (!lus[0]) return {};
  // The log is the caller's: opening a game loads it from its own file.
  const auto lue = vue(bancs[0]->partie, false);
  for (size_t i = 1; i < bancs.size(); ++i)
    if (vue(bancs[i]->partie, false) != lue) return "partie " + std::to_string(i) + " : autre position lue";
  for (auto& b : bancs) jouerUnTour(*b);
  const auto apres = vue(bancs[0]->partie);
  for (size_t i = 1; i < bancs.size(); ++i)
    if (vue(bancs[i]->partie) != apres)
      return "partie " + std::to_string(i) + " : autre résultat après un tour";
  // What the turn led to can be saved and opened again.
  const auto octets = ecrirePartie(bancs[0]->partie.etat());
  if (auto relue = lirePartie(octets, EtatPartie{}); !relue || ecrirePartie(*relue) != octets)
    return "la partie jouée ne se rouvre pas : " + (relue ? std::string("autres octets") : relue.erreur());
  return {};
}

}  // namespace ulvan::fuzz
