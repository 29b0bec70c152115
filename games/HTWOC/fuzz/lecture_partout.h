// A reader installs the whole game: an input read into a game that has been played, finished or
// loaded gives exactly what it gives read into a fresh game (the same refusal, or the same text, the
// same saved bytes and the same next turn). Shared by the fuzz targets of the saved game and of the
// position text, and by the engine tests.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/aleatoire.h"
#include "core/dateheure.h"
#include "engine/partie.h"
#include "fixtures/dialogues_essai.h"

namespace htwoc::essai {

// A game with its own scripted parts, so that several can be played alike, turn for turn.
struct Banc {
  explicit Banc(const Edition& edition) : partie(edition, dialogues, alea, horloge, sel) {
    dialogues.garder = false;
  }
  DialoguesEssai dialogues;
  commun::AleatoireDefaut alea{7};
  commun::HorlogeFixe horloge;
  SelFixe sel;
  Partie partie;
};

// What a game has been through before the input is read into it.
enum class Passe { Neuve, Jouee, Finie, Chargee };
inline constexpr std::array<Passe, 4> PASSES = {Passe::Neuve, Passe::Jouee, Passe::Finie, Passe::Chargee};

inline void jouerTours(Partie& partie, int tours) {
  partie.demarrerBoucle();
  for (int i = 0; i < tours && partie.pasDeBoucle() == EtatBoucle::Continue; ++i) {
  }
}

inline void preparer(Banc& b, Passe passe) {
  Partie& partie = b.partie;
  switch (passe) {
    case Passe::Neuve:
      return;
    case Passe::Jouee:
      // Left with its loop running, as when a game is opened from the end-of-turn operations.
      partie.NouvellePartie(4);
      for (int j = 0; j < 4; ++j) partie.definirAutomate(j, true);
      partie.MelangeCartes();
      jouerTours(partie, 15);
      return;
    case Passe::Finie:
      // Player 0, penniless, lands on a hotel: he fails and the other wins.
      (void)partie.chargerTexte("2 0 0 700 | 0,35,0,0,0,1 1000,12,0,0,0,1 | 37:2b5 39:2b5");
      b.dialogues.des.push_back({1, 3});
      jouerTours(partie, 1);
      return;
    case Passe::Chargee: {
      // Another file, made once (its password's hash is slow on purpose): other names, a
      // password, shuffled cards, a renamed street, a pot.
      static std::map<const Edition*, std::string> fichiers;
      std::string& fichier = fichiers[&partie.edition()];
      if (fichier.empty()) {
        Banc autre(partie.edition());
        Partie& a = autre.partie;
        a.NouvellePartie(5);
        a.definirJoueur(0, "Zòé", 6, true);
        a.definirJoueur(1, "Pèire", 5, false);
        for (int j = 2; j < 5; ++j) a.definirAutomate(j, true);
        a.MelangeCartes();
        jouerTours(a, 6);
        EtatJeu e = a.etat();
        e.joueurs[1].motDePasse.definir("sicret", autre.sel);
        e.plateau.nomRue(NB_RUES) = "Passejada nòva";
        e.plateau.cagnotte = 12345;
        (void)a.disposer(e);
        fichier = a.octetsPartie();
      }
      (void)partie.chargerOctets(fichier);
      // What the file does not hold: the player who picks his dice.
      partie.definirChoixDes(0, true);
      return;
    }
  }
}

// Reads `entree` with `lire` (the reader, as `Partie&, std::string_view -> commun::Resultat`) into a
// game of each kind. Empty when the promise holds, else the promise broken.
template <typename Lire>
std::string lectureIdentiquePartout(const Edition& edition, std::string_view entree, Lire lire) {
  std::vector<std::unique_ptr<Banc>> bancs;
  std::vector<bool> admis;
  for (Passe passe : PASSES) {
    bancs.push_back(std::make_unique<Banc>(edition));
    Banc& b = *bancs.back();
    preparer(b, passe);
    const std::string octets = b.partie.octetsPartie(), texte = b.partie.texte();
    const commun::Resultat r = lire(b.partie, entree);
    if (!r && r.erreur().empty()) return "un refus donne sa raison";
    if (!r && (b.partie.octetsPartie() != octets || b.partie.texte() != texte))
      return "un refus laisse la partie comme elle était";
    admis.push_back(static_cast<bool>(r));
  }
  for (bool a : admis)
    if (a != admis[0]) return "une entrée admise dans une partie l'est dans toutes";
  if (!admis[0]) return {};
  // Salts drawn alike from here, so that a password saved again is hashed alike.
  for (auto& b : bancs) b->sel.valeur = 0x11;
  const std::string texte = bancs[0]->partie.texte(), octets = bancs[0]->partie.octetsPartie();
  for (auto& b : bancs) {
    if (b->partie.texte() != texte) return "la lecture donne le même texte dans toute partie";
    if (b->partie.octetsPartie() != octets) return "la lecture donne les mêmes octets dans toute partie";
  }
  // One more turn, with the same draws everywhere.
  if (bancs[0]->partie.partieTerminee()) return {};
  std::string apres;
  for (auto& b : bancs) {
    b->alea.definirGraine(99);
    b->partie.demarrerBoucle();
    (void)b->partie.pasDeBoucle();
    b->partie.arreterBoucle();
    const std::string etat = b->partie.texte() + '\n' + b->partie.octetsPartie();
    if (apres.empty()) apres = etat;
    if (etat != apres) return "la lecture donne le même tour suivant dans toute partie";
  }
  return {};
}

}  // namespace htwoc::essai
