// A game on the small fixture list, with a scripted generator, a fixed clock and records in memory.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/aleatoire.h"
#include "core/dateheure.h"
#include "core/registre.h"
#include "engine/dico/dictionnaire.h"
#include "engine/partie/partie.h"
#include "ulvan_essai.h"

namespace ulvan::test {

inline const Dictionnaire& dicoEssai() {
  static const Dictionnaire dico = [] {
    Dictionnaire d;
    auto r = d.charger_dictionnaire(std::filesystem::path(DOSSIER_ESSAI), essai::LETTRES_PAR_LONGUEUR);
    EXPECT_TRUE(r) << r.erreur();
    return d;
  }();
  return dico;
}

// Records the log's pauses and the records beaten.
struct ObservateurEssai : Observateur {
  std::vector<std::string> pauses;
  std::vector<int> records;
  void pauseJournal(const std::string& ligne) override { pauses.push_back(ligne); }
  std::vector<std::string> erreurs;
  void recordsBattus(int nouveaux) override { records.push_back(nouveaux); }
  void erreur(const std::string& titre, const std::string&) override { erreurs.push_back(titre); }
};

// Answers every question with `reponse` and remembers them.
struct DialoguesEssai : Dialogues {
  bool reponse = false;
  std::vector<std::string> questions, informations;
  bool demander(const std::string&, const std::string& texte) override {
    questions.push_back(texte);
    return reponse;
  }
  void informer(const std::string&, const std::string& texte) override { informations.push_back(texte); }
};

class PartieEssai : public ::testing::Test {
 protected:
  PartieEssai() : records(registre), partie(dicoEssai(), alea, horloge, records) {
    partie.definirObservateur(&obs);
    partie.definirDialogues(&dlg);
  }

  // Changes the position of the running game through the engine, which checks it.
  template <class Modification>
  void modifier(Modification&& modification) {
    EtatPartie etat = partie.etat();
    modification(etat);
    const auto r = partie.remplacer(etat);
    ASSERT_TRUE(r) << r.erreur();
  }
  // A game of `n` humans already past its first rounds, on an empty board.
  void commencer(int n = 2, int tour = 2) {
    partie.configurer(n, {});
    partie.nouvelle_partie();
    modifier([&](EtatPartie& e) { e.tour = tour; });
  }
  // Puts a letter on the board as if it had been there for a while.
  void mettre(int r, int c, char lettre, int proprietaire, int poids) {
    modifier([&](EtatPartie& e) { poserPour(e, r, c, lettre, proprietaire, poids); });
  }
  static void poserPour(EtatPartie& e, int r, int c, char lettre, int proprietaire, int poids) {
    auto& cg = e.grille.at(r, c);
    if (cg.proprietaire == 0 && proprietaire != 0) --e.grille.cases_libres;
    cg.lettre = lettre;
    cg.proprietaire = proprietaire;
    cg.poids = poids;
  }
  // A hand without any letter.
  void viderMain(int joueur) {
    modifier([&](EtatPartie& e) {
      e.joueur(joueur).lettres_main.fill(0);
      e.joueur(joueur).total_main = 0;
    });
  }

  commun::AleatoireScripte alea;
  commun::HorlogeFixe horloge;
  commun::Registre registre;
  Records records;
  ObservateurEssai obs;
  DialoguesEssai dlg;
  Partie partie;
};

}  // namespace ulvan::test
