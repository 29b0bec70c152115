// A scripted player for the engine tests: answers every dialog from queues and records what the
// throw showed him.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/dialogues.h"
#include "engine/partie.h"

namespace vmrel::essai {

// Stands in for the screen: calls that show something append a text or a value to a public vector,
// and calls that ask something answer from members the test filled beforehand. A test loads the
// queues and replies, runs throws on a Partie built over this object, then compares the records.
// Purchase questions and plain messages go to their own vectors, so the journal does not tell when
// they came between its entries.
class DialoguesEssai : public Dialogues {
 public:
  void informer(const std::string& message) override { informations.push_back(message); }
  bool demanderAchat(const std::string& question) override {
    questions.push_back(question);
    return reponseAchat;
  }
  int choisirDirection(int joueur) override {
    journal.push_back("direction " + std::to_string(joueur));
    return prendre(directions);
  }
  void montrerDes(int d1, int d2) override {
    journal.push_back("des " + std::to_string(d1) + "," + std::to_string(d2));
  }
  int choisirPlacement(int joueur, int d1, int d2) override {
    journal.push_back("placement " + std::to_string(joueur) + " " + std::to_string(d1) + "," +
                      std::to_string(d2));
    return prendre(placements);
  }
  void caseAtteinte(int colonne, int ligne) override {
    journal.push_back("case " + std::to_string(colonne) + "," + std::to_string(ligne));
  }
  void montrerResultatCase(const ResultatCase& r) override {
    resultats.push_back(r);
    journal.push_back("resultat " + r.type->nom);
  }
  // surBilan runs before the copy is stored, so bilans keeps the balance as the hook left it, a
  // changed order included.
  void montrerBilan(Bilan& bilan) override {
    journal.push_back("bilan " + std::string(titreBilan(bilan.sorte)));
    if (surBilan) surBilan(bilan);
    bilans.push_back(bilan);
  }
  bool choisirParis(const ChoixParis& propose, ChoixParis& choix) override {
    journal.push_back("paris");
    proposes.push_back(propose);
    // With no reply set, choix stays as the caller passed it. A reply that is set is not used up:
    // it answers each later bet choice until the test resets it.
    if (!reponseParis) return false;
    choix = *reponseParis;
    return true;
  }
  void montrerBilanTour(int joueur) override { journal.push_back("bilan tour " + std::to_string(joueur)); }
  void montrerBilanJoueur(int joueur) override {
    journal.push_back("bilan joueur " + std::to_string(joueur));
  }

  // Entries of the journal that start with `debut`.
  int compter(const std::string& debut) const {
    int n = 0;
    // rfind from position 0 can only match at the start, which makes it a prefix test. Prefixes
    // overlap: "bilan " also counts "bilan tour 0" and "bilan joueur 0".
    for (const std::string& e : journal) n += e.rfind(debut, 0) == 0;
    return n;
  }

  std::deque<int> directions;  // 0 once empty
  std::deque<int> placements;
  bool reponseAchat = true;
  std::optional<ChoixParis> reponseParis;
  std::function<void(Bilan&)> surBilan;

  std::vector<std::string> informations;
  std::vector<std::string> questions;
  std::vector<std::string> journal;
  std::vector<ResultatCase> resultats;
  std::vector<Bilan> bilans;
  std::vector<ChoixParis> proposes;

 private:
  static int prendre(std::deque<int>& file) {
    if (file.empty()) return 0;
    const int v = file.front();
    file.pop_front();
    return v;
  }
};

// The definition of a game of the players listed, with the default names.
inline DefinitionJoueurs definition(std::initializer_list<int> presents, int nbTours = 10) {
  DefinitionJoueurs def;
  // Every player gets a name, the absent ones too; presents alone decides who plays.
  for (int i = 0; i < NB_JOUEURS; ++i) def.noms[i] = "Joueur " + std::to_string(i + 1);
  for (int i : presents) def.presents[i] = true;
  def.nbTours = nbTours;
  return def;
}

// The square holding the type `id`.
inline Case& caseDuType(Partie& partie, int id) {
  // Squares without a type are skipped, and the first match in column order wins.
  for (auto& colonne : partie.plateauModifiable().cases)
    for (Case& c : colonne)
      if (c.type && c.type->id == id) return c;
  return partie.plateauModifiable().cases[0][0];
}

}  // namespace vmrel::essai

namespace vmrel::essai {

// Puts type `id` on (colonne, ligne), the type that stood there going where `id` was.
inline void poserType(Partie& partie, int colonne, int ligne, int id) {
  // Only the types change places; pot and owner stay with their squares, so a test sets those
  // after this call. Swapping rather than overwriting keeps each type on the board, where later
  // searches by id can still find it.
  Case& ailleurs = caseDuType(partie, id);
  Case& ici = partie.plateauModifiable().at(colonne, ligne);
  std::swap(ailleurs.type, ici.type);
}

}  // namespace vmrel::essai
