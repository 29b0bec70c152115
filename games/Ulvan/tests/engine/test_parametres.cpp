// "Ulvan.ini": defaults, ranges and yes/no keys.
#include <gtest/gtest.h>

#include "engine/fichiers/parametres.h"

namespace ulvan {
namespace {

// Goes through the ini parser from memory, so the cases need no file on disk.
Parametres lire(const char* texte) {
  commun::FichierIni ini;
  ini.depuisOctets(texte);
  return lire_parametres(ini);
}

// The Pause=1 under [Autre] must not leak into the result: the default of 3 seconds stays, giving
// 3000 ms.
TEST(Parametres, SansSectionLesDefauts) {
  const auto p = lire("[Autre]\r\nPause=1\r\n");
  EXPECT_EQ(p, Parametres{});
  EXPECT_EQ(p.pause, 3);
  EXPECT_EQ(p.taille_max_defaut, 5);
  EXPECT_TRUE(p.interruption);
  EXPECT_TRUE(p.deplacements_defaut);
  EXPECT_TRUE(p.enregistrer_messages);
  EXPECT_EQ(p.intervalleMs(), 3000);
}

TEST(Parametres, BornesEtOuiNon) {
  struct Cas {
    const char* texte;
    int pause, taille;
    bool interruption, messages;
  };
  // A pause of 99 comes back as 5 and -3 as 0, while a size of 2 gives 5 and 15 is kept. Both
  // "oui" and a lower-case "o" read as no, whereas an absent key reads as yes.
  for (const auto& c :
       {Cas{"[Automate]\r\nPause=0\r\nTailleMax=15\r\n", 0, 15, true, true},
        Cas{"[Automate]\r\nPause=99\r\nTailleMax=2\r\nInterruption=N\r\n", 5, 5, false, true},
        Cas{"[Automate]\r\nPause=-3\r\nInterruption=oui\r\n[Partie]\r\nEnregistrerMessages=o\r\n", 0, 5,
            false, false}}) {
    const auto p = lire(c.texte);
    EXPECT_EQ(p.pause, c.pause) << c.texte;
    EXPECT_EQ(p.taille_max_defaut, c.taille) << c.texte;
    EXPECT_EQ(p.interruption, c.interruption) << c.texte;
    EXPECT_EQ(p.enregistrer_messages, c.messages) << c.texte;
  }
  // A zero pause still gives an interval of 1 ms, not 0.
  EXPECT_EQ(lire("[Automate]\r\nPause=0\r\n").intervalleMs(), 1);
}

// Each value set here differs from its default, so a key lost in writing or reading would show up
// in the final comparison.
TEST(Parametres, EcritsPuisRelus) {
  commun::FichierIni ini;
  Parametres p;
  p.pause = 2;
  p.taille_max_defaut = 11;
  p.interruption = false;
  p.deplacements_defaut = false;
  p.enregistrer_messages = false;
  ecrireParametresAutomates(ini, p);
  ecrireEnregistrerMessages(ini, false);
  EXPECT_EQ(ini.lireChaine("Automate", "Deplacements"), "N");
  EXPECT_EQ(lire_parametres(ini), p);
}

}  // namespace
}  // namespace ulvan
