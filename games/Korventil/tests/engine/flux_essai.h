// Helpers of the game-flow tests: scripted dialogues and a whole controller over a word list of
// every two-letter word, so that almost every rack can be played until the bag runs out.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/aleatoire.h"
#include "core/dateheure.h"
#include "engine/dico/dico.h"
#include "engine/flux/controleur.h"
#include "engine/partie/partie.h"
#include "engine/records/records.h"
#include "test/dossier_temporaire.h"

namespace korventil::essai_flux {

struct Message {
  std::string texte, titre;
};

class DialoguesScriptes : public DialoguesFlux {
 public:
  std::deque<bool> reponses;  // Yes/No answers in order; No once they run out
  std::vector<Message> messages;
  std::deque<std::filesystem::path> fichiers;  // answers of the file dialogs; cancelled once they run out
  int choix = 0;                               // index chosen in the solutions window
  int propositions = 0;  // times the solutions window hands over to the proposal window first
  int scoreProposition = 1;
  std::vector<std::string> statutsSolutions;
  std::function<void()> pendantMessage;  // what the window does while a box is open

  bool message(const std::string& texte, const std::string& titre, IconeMessage,
               BoutonsMessage boutons) override {
    messages.push_back({texte, titre});
    if (pendantMessage) pendantMessage();
    if (boutons == BoutonsMessage::Ok) return true;
    if (reponses.empty()) return false;
    const bool r = reponses.front();
    reponses.pop_front();
    return r;
  }
  ChoixSolution choisirSolution(const TListeSolutions& retenues, const std::string& statut,
                                int& indice) override {
    statutsSolutions.push_back(statut);
    indice = choix;
    if (propositions == 0) return ChoixSolution::Choisie;
    --propositions;
    proposee = retenues.Solution(0);
    return ChoixSolution::Proposition;
  }
  // The proposal window lays the first retained solution, but only once it has been cancelled once.
  bool saisirProposition(uint8_t, uint8_t, uint8_t, TSolution& solution, int& score) override {
    if (saisies++ == 0) return false;
    solution = proposee;
    score = scoreProposition;
    return true;
  }
  TSolution proposee;
  int saisies = 0;
  std::optional<std::filesystem::path> choisirFichierOuverture() override { return prendre(); }
  std::optional<std::filesystem::path> choisirFichierEnregistrement() override { return prendre(); }
  int demanderLettreJoker(const std::string&) override { return 2; }
  // How many boxes had been shown each time a draw was put in view.
  std::vector<size_t> tiragesMontres;
  void montrerTirage() override { tiragesMontres.push_back(messages.size()); }
  // Each preview put on (its square and direction) or taken off, with the boxes shown before it.
  struct Apercu {
    size_t messagesAvant;
    bool pose;
    uint8_t colonne, ligne, direction;
  };
  std::vector<Apercu> apercus;
  void apercuPose(const TSolution* s) override {
    apercus.push_back({messages.size(), s != nullptr, s ? s->Colonne : uint8_t{0}, s ? s->Ligne : uint8_t{0},
                       s ? s->Direction : uint8_t{0}});
  }

  bool aVu(const std::string& texte) const {
    for (const Message& m : messages)
      if (m.texte == texte) return true;
    return false;
  }

 private:
  std::optional<std::filesystem::path> prendre() {
    if (fichiers.empty()) return std::nullopt;
    auto f = fichiers.front();
    fichiers.pop_front();
    return f;
  }
};

inline std::vector<std::string> motsDeDeuxLettres() {
  std::vector<std::string> mots;
  for (char a = 'A'; a <= 'Z'; ++a)
    for (char b = 'A'; b <= 'Z'; ++b) mots.push_back(std::string{a, b});
  return mots;
}

// A program in a temporary folder: settings file, records and reports there.
struct Programme {
  explicit Programme(const commun::test::DossierTemporaire& dossier,
                     const std::vector<std::string>& mots = motsDeDeuxLettres())
      : Programme(dossier, TDico::depuisMots(mots), nullptr) {}
  // On a word list that outlives the program (the shipped one).
  Programme(const commun::test::DossierTemporaire& dossier, const TDico& liste)
      : Programme(dossier, TDico(), &liste) {}

  // Selects the rack slots premier..dernier.  // Selects the rack slots premier..dernier.
  void choisir(uint8_t premierSlot, uint8_t dernierSlot) {
    controleur.premier = premierSlot;
    controleur.dernier = dernierSlot;
  }
  // The first two tiles shown in the rack window.
  void choisirDeux() {
    const uint8_t p = occupes().first;
    choisir(p, static_cast<uint8_t>(p + 1));
  }
  // First and last occupied slots of the rack window.
  std::pair<uint8_t, uint8_t> occupes() const {
    uint8_t p = 0, d = 0;
    for (uint8_t k = 1; k <= 10; ++k)
      if (controleur.selection[k] != 0) {
        if (!p) p = k;
        d = k;
      }
    return {p, d};
  }

  commun::AleatoireScripte alea;
  commun::HorlogeFixe horloge;
  DialoguesScriptes dialogues;
  TDico propre;
  const TDico& dico;
  TPartie partie;
  TRecherchePose recherche;
  TRecords records;
  TControleur controleur;

 private:
  Programme(const commun::test::DossierTemporaire& dossier, TDico liste, const TDico* externe)
      : propre(std::move(liste)),
        dico(externe ? *externe : propre),
        partie(Edition::francaise(), alea, &dico),
        recherche(dico),
        records(dossier / "Korventil.ini", horloge),
        controleur(ContexteFlux{partie, recherche, horloge, alea, dialogues, dossier.chemin(), &records}) {
    horloge.date = commun::DateHeure{2026, 3, 14, 10, 30, 0, 0};
    // A fixed mixed bag, so that racks hold varied letters.
    std::vector<uint8_t> ordre;
    for (int i = 1; i <= partie.edition().nombreJetons; ++i) ordre.push_back(static_cast<uint8_t>(i));
    commun::AleatoireDefaut graine(1234);
    commun::melanger(ordre, graine);
    for (size_t i = 0; i < ordre.size(); ++i) partie.Sac[i + 1] = ordre[i];
    controleur.lireOptions();
  }
};

}  // namespace korventil::essai_flux
