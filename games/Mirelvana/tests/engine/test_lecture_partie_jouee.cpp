// Reading a Creole position text or saved game into a game that has been played (several turns, to the
// end, or loaded from a file) gives what reading it into a new game gives: the same text, the same saved
// bytes and fields, the same game after one more turn; a refused input is refused by every game alike.
#include <gtest/gtest.h>

#include <string>

#include "core/ecriture_atomique.h"
#include "fuzz/lecture_fuzz.h"
#include "test/fixtures.h"

using namespace korventil;

namespace {

// The joker stands for Ng (written in lower case); the rack holds two of the two-letter tiles.
constexpr const char* DIGRAMMES =
    "15/15/15/15/15/15/15/7L\xC2\xF1"
    "5/15/15/15/15/15/15/15 \xC7\xCE?AB 2";

}  // namespace

TEST(LecturePartieJouee, CommeDansUnePartieNeuve) {
  struct Cas {
    const char* nom;
    bool texte;  // else a saved game
    std::string entree;
  };
  const std::string enregistree = fuzz::partieEnregistree(Edition::creole(), DIGRAMMES);
  ASSERT_FALSE(enregistree.empty());
  const Cas cas[] = {
      {"début", true, "15/15/15/15/15/15/15/15/15/15/15/15/15/15/15 - 1"},
      {"digrammes et joker", true, DIGRAMMES},
      {"octet hors des lettres", true, "A14/15/15/15/15/15/15/15/15/15/15/15/15/15/15 \xE9 1"},
      {"partie jouée", false, enregistree},
      {"partie tronquée", false, enregistree.substr(0, enregistree.size() - 5)},
      {"partie de l'autre édition", false,
       *commun::lireFichier(commun::test::fixture("../Korventil/tests/engine/parties/partie_358.kvt"))},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_STREQ(fuzz::entreeRompue(Edition::creole(), c.texte, c.entree), nullptr);
  }
}
