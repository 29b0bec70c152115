// The word search: filters, draws with jokers, the checks of a criterion, progress and the new words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dico_essai.h"
#include "engine/dico/dico.h"
#include "engine/outils/recherche_mots.h"

namespace korventil {
namespace {

const TDico& liste() {
  static const TDico dico = TDico::depuisMots({"AIMER", "MARIE", "RAMIE", "AIMEE", "RIME", "MIRE", "EMIR",
                                               "DIME", "ARME", "RAME", "MERE", "AMI", "MAI", "AS", "AI",
                                               "ESSAI", "ESSAIS", "ANTICONSTITUTIO", "EXTRAORDINAIRES"});
  return dico;
}

struct Trouves {
  std::vector<std::string> lignes;  // "*" before a new word
  BilanRecherche bilan;
};

Trouves chercher(std::string_view critere, ModeRecherche mode, const TNouveautes* nouveautes = nullptr,
                 commun::Progression* progression = nullptr) {
  Trouves t;
  t.bilan = rechercherMots(
      liste(), critere, mode, nouveautes,
      [&t](std::string_view mot, bool nouveau) {
        t.lignes.push_back((nouveau ? "*" : "") + std::string(mot));
      },
      progression);
  return t;
}

TEST(RechercheMots, FiltresEtTiragesSurUneListeDEssai) {
  struct Cas {
    const char* critere;
    ModeRecherche mode;
    std::vector<std::string> attendus;
    int64_t recherches;
  };
  const Cas cas[] = {
      // One "?" among four letters: every four-letter word with the other three in place, in list order.
      {"?IME", ModeRecherche::Filtre, {"DIME", "RIME"}, 0},
      {"mire", ModeRecherche::Filtre, {"MIRE"}, 0},  // a plain word lists itself, in either case
      {"MIRO", ModeRecherche::Filtre, {}, 0},
      {"???", ModeRecherche::Filtre, {"AMI", "MAI"}, 0},
      // Fifteen "?" in filter mode: every fifteen-letter word.
      {"???????????????", ModeRecherche::Filtre, {"ANTICONSTITUTIO", "EXTRAORDINAIRES"}, 0},
      // A draw without joker: one lookup, the anagram class in its stored order.
      {"REIAM", ModeRecherche::Tirage, {"AIMER", "MARIE", "RAMIE"}, 1},
      // Two letters and two jokers: the 351 multisets of two letters, each word once.
      {"RI??", ModeRecherche::Tirage, {"EMIR", "MIRE", "RIME"}, 351},
      {"ZZ", ModeRecherche::Tirage, {}, 1},
      {"E????", ModeRecherche::Tirage, {"AIMEE", "AIMER", "MARIE", "RAMIE", "ESSAI"}, 23751},
  };
  for (const Cas& c : cas) {
    const Trouves t = chercher(c.critere, c.mode);
    EXPECT_EQ(t.lignes, c.attendus) << c.critere;
    EXPECT_EQ(t.bilan.mots, static_cast<int>(c.attendus.size())) << c.critere;
    EXPECT_EQ(t.bilan.recherches, c.recherches) << c.critere;
  }
}

TEST(RechercheMots, ProgressionEnPourcentageJusquACent) {
  essai::ProgressionEnregistree progression;
  (void)chercher("RI??", ModeRecherche::Tirage, nullptr, &progression);
  ASSERT_EQ(progression.etapes.size(), 1u);
  EXPECT_EQ(progression.etapes[0].texte, "Recherche en cours. Veuillez patienter SVP...");
  EXPECT_EQ(progression.etapes[0].maximum, 100);
  const std::vector<int>& positions = progression.etapes[0].positions;
  ASSERT_FALSE(positions.empty());
  EXPECT_EQ(positions.back(), 100);
  // Sent only when the percentage changes.
  for (size_t k = 1; k < positions.size(); ++k) EXPECT_GT(positions[k], positions[k - 1]);
  EXPECT_EQ(progression.fins, 1);
}

TEST(RechercheMots, MultisetsParNombreDeJokers) {
  const int64_t attendus[] = {1, 26, 351, 3276, 23751, 142506, 736281, 3365856};
  for (int k = 0; k <= 7; ++k) EXPECT_EQ(nombreMultisets(k), attendus[k]) << k;
}

TEST(RechercheMots, CriteresRefuses) {
  const struct {
    const char* critere;
    ModeRecherche mode;
    const char* message;  // empty: accepted
  } cas[] = {
      {"A", ModeRecherche::Filtre,
       "Vous devez préciser un tirage ou un filtre de mots d'au moins 2 caractères."},
      {"", ModeRecherche::Tirage,
       "Vous devez préciser un tirage ou un filtre de mots d'au moins 2 caractères."},
      {"????????", ModeRecherche::Tirage,
       "Pour des soucis de durée de recherche, le nombre de jokers est limité à 7 en mode tirage."},
      {"????????", ModeRecherche::Filtre, ""},
      {"E???????", ModeRecherche::Tirage, ""},
      {"A-B", ModeRecherche::Filtre, "Seules les lettres de A à Z et le joker « ? » sont permis."},
      {"ABCDEFGHIJKLMNOP", ModeRecherche::Filtre,
       "Un tirage ou un filtre de mots compte au plus 15 caractères."},
  };
  for (const auto& c : cas) {
    const commun::Resultat r = verifierCritere(c.critere, c.mode);
    EXPECT_EQ(r.erreur(), c.message) << c.critere;
    // A refused criterion searches nothing.
    if (!r) {
      EXPECT_EQ(chercher(c.critere, c.mode).bilan.recherches, 0) << c.critere;
    }
  }
  EXPECT_EQ(statutRecherche(3), "3 mots trouvé(s). (*) Nouveauté VLM7.");
}

TEST(RechercheMots, NouveautesMarqueesSansEgardALaCasse) {
  TNouveautes nouveautes;
  nouveautes.depuisOctets("mire\r\n  EMIR \n\nmire\rAutre");
  EXPECT_EQ(nouveautes.nombre(), 3);
  EXPECT_EQ(nouveautes.versOctets(), "AUTRE\r\nEMIR\r\nMIRE\r\n");
  const Trouves t = chercher("RI??", ModeRecherche::Tirage, &nouveautes);
  EXPECT_EQ(t.lignes, (std::vector<std::string>{"*EMIR", "*MIRE", "RIME"}));

  // A missing file: its reason, and no word marked.
  const commun::Resultat absent = nouveautes.charger("/nexiste/pas/delta7.txt");
  EXPECT_FALSE(absent);
  EXPECT_NE(absent.erreur().find("« delta7.txt »"), std::string::npos) << absent.erreur();
  EXPECT_EQ(nouveautes.nombre(), 0);
  EXPECT_FALSE(nouveautes.contient("MIRE"));
}

}  // namespace
}  // namespace korventil
