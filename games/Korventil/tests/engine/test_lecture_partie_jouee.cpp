// Reading a position text or a saved game into a game that has been played (several turns, to the end,
// or loaded from a file) gives what reading it into a new game gives: the same text, the same saved bytes
// and fields, the same game after one more turn; a refused input is refused by every game alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ecriture_atomique.h"
#include "fuzz/lecture_fuzz.h"
#include "test/fixtures.h"

using namespace korventil;

namespace {

constexpr const char* VIDE = "15/15/15/15/15/15/15/15/15/15/15/15/15/15/15";
constexpr const char* JOKER_POSE = "15/15/15/15/15/15/15/3ARBrE7/15/15/15/15/15/15/15 E?Z 4";

}  // namespace

TEST(LecturePartieJouee, CommeDansUnePartieNeuve) {
  struct Cas {
    const char* nom;
    bool texte;  // else a saved game
    std::string entree;
  };
  const std::string enregistree = fuzz::partieEnregistree(Edition::francaise(), JOKER_POSE);
  ASSERT_FALSE(enregistree.empty());
  const Cas cas[] = {
      {"début", true, std::string(VIDE) + " ESA?INT 1"},
      {"joker posé", true, JOKER_POSE},
      {"chevalet vide", true, "A14/14B/15/15/15/15/15/7?7/15/15/15/15/15/15/O14 - 3"},
      {"octet hors des lettres", true, "A14/15/15/15/15/15/15/15/15/15/15/15/15/15/15 \xE9 1"},
      {"partie jouée", false, enregistree},
      {"partie tronquée", false, enregistree.substr(0, enregistree.size() - 5)},
      {"partie de l'ancien format 336", false,
       *commun::lireFichier(commun::test::fixture("tests/engine/parties/partie_336.kvt"))},
      {"partie du format 320", false,
       *commun::lireFichier(commun::test::fixture("tests/engine/parties/partie_320.kvt"))},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_STREQ(fuzz::entreeRompue(Edition::francaise(), c.texte, c.entree), nullptr);
  }
}
