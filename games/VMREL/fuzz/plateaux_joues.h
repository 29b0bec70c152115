// Boards in several states (never laid, a new game's, one played on with its order shuffled, a long
// game's, one read from a line and played on) and the check that a board line read into any of them
// gives one same board, from which one more throw of one same game goes the same way.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/aleatoire.h"
#include "engine/dialogues.h"
#include "engine/partie.h"
#include "fixtures/position_reglement.h"
#include "fuzz/lecture_toute_partie.h"

namespace vmrel::essai {

// Every game here draws from this one generator; it is reseeded before each compared throw, so that
// the throw depends on nothing but the game.
inline commun::AleatoireDefaut& aleaCommun() {
  static commun::AleatoireDefaut alea(5);
  return alea;
}

// A player who buys every square offered, chooses the first directions and no bets, and writes down
// everything the throw shows him.
class DialoguesJournal : public Dialogues {
 public:
  void informer(const std::string& message) override { journal += message + "\n"; }
  bool demanderAchat(const std::string& question) override {
    journal += question + "\n";
    return true;
  }
  int choisirDirection(int joueur) override { return joueur % NB_CODES_DEPLACEMENT; }
  void montrerDes(int d1, int d2) override {
    journal += "des " + std::to_string(d1) + std::to_string(d2) + "\n";
  }
  int choisirPlacement(int joueur, int, int) override { return (joueur + 3) % NB_CODES_DEPLACEMENT; }
  void caseAtteinte(int colonne, int ligne) override {
    journal += "case " + std::to_string(colonne) + "," + std::to_string(ligne) + "\n";
  }
  void montrerResultatCase(const ResultatCase& r) override {
    journal += "resultat " + std::to_string(r.type ? r.type->id : 0) + " " +
               texteMontantCourt(r.montant.total) + "\n";
  }
  void montrerBilan(Bilan& bilan) override { journal += std::string(titreBilan(bilan.sorte)) + "\n"; }
  bool choisirParis(const ChoixParis&, ChoixParis&) override { return false; }
  void montrerBilanTour(int joueur) override { journal += "bilan tour " + std::to_string(joueur) + "\n"; }
  void montrerBilanJoueur(int joueur) override { journal += "bilan joueur " + std::to_string(joueur) + "\n"; }

  std::string journal;
};

inline DialoguesJournal& dialoguesCommuns() {
  static DialoguesJournal dialogues;
  return dialogues;
}

inline DefinitionJoueurs joueurs(int nombre) {
  DefinitionJoueurs def;
  for (int i = 0; i < nombre; ++i) {
    def.noms[i] = "Joueur " + std::to_string(i + 1);
    def.presents[i] = true;
  }
  return def;
}

// Whatever a board shows or plays from: its line, and the seats and squares the line does not write.
inline std::string etatPlateau(const PlateauJeu& plateau) {
  std::string e = plateau.texte() + " places";
  for (int p : plateau.place) e += " " + std::to_string(p);
  for (int c = 0; c < COTE; ++c)
    for (int l = 0; l < COTE; ++l)
      e += " " + std::to_string(plateau.at(c, l).colonne) + "," + std::to_string(plateau.at(c, l).ligne);
  return e;
}

// The game every compared board is put into: a new game of four, so that only the board differs.
inline const Partie& partieDeBase() {
  static const Partie partie = [] {
    aleaCommun().definirGraine(23);
    Partie p(aleaCommun(), dialoguesCommuns());
    (void)p.nouvellePartie(joueurs(4));
    return p;
  }();
  return partie;
}

// The game after one more throw, drawn from a reseeded generator: the game's line and what it showed.
inline std::string apresUnLancer(Partie partie) {
  aleaCommun().definirGraine(31);
  dialoguesCommuns().journal.clear();
  partie.lancer();
  return partie.texte() + "\n" + dialoguesCommuns().journal;
}

inline void lancers(Partie& partie, int nombre) {
  for (int i = 0; i < nombre && partie.lancer(); ++i) {
  }
}

// Built once: the never laid board first, then the played ones.
inline const std::vector<std::pair<const char*, PlateauJeu>>& plateauxJoues() {
  static const std::vector<std::pair<const char*, PlateauJeu>> plateaux = [] {
    std::vector<std::pair<const char*, PlateauJeu>> v;
    v.emplace_back("jamais pose", PlateauJeu{});
    v.emplace_back("partie neuve", partieDeBase().plateau());

    aleaCommun().definirGraine(17);
    Partie jouee(aleaCommun(), dialoguesCommuns());
    (void)jouee.nouvellePartie(joueurs(5));
    lancers(jouee, 40);
    // The about box shuffles the order and seats the players only when it closes: taken mid-way.
    jouee.echangerOrdre();
    jouee.echangerOrdre();
    v.emplace_back("partie jouee, ordre en melange", jouee.plateau());

    Partie longue(aleaCommun(), dialoguesCommuns());
    DefinitionJoueurs deux = joueurs(2);
    deux.nbTours = 300;
    (void)longue.nouvellePartie(deux);
    lancers(longue, 600);
    v.emplace_back("longue partie", longue.plateau());

    Partie chargee(aleaCommun(), dialoguesCommuns());
    fixtures::preparerPositionReglement(chargee);
    const std::string ligne = chargee.plateau().texte();
    Partie suite(jouee);
    if (suite.plateauModifiable().chargerTexte(ligne)) lancers(suite, 6);
    v.emplace_back("plateau lu puis joue", suite.plateau());
    return v;
  }();
  return plateaux;
}

// Reads `ligne` into a copy of each board: the promise it breaks, "" when it keeps them all. One more
// throw is played by the base game holding the board.
inline std::string promesseRompue(std::string_view ligne) {
  return commun::fuzz::lectureRompue(
      plateauxJoues(), [&](PlateauJeu& plateau) { return plateau.chargerTexte(ligne); }, etatPlateau,
      [](const PlateauJeu& plateau) {
        Partie partie = partieDeBase();
        partie.plateauModifiable() = plateau;
        return apresUnLancer(partie);
      });
}

}  // namespace vmrel::essai
