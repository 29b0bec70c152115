// The ".pls" saved game: size and offsets, round trip, damaged and short files refused.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

#include "core/ecriture_atomique.h"
#include "fuzz/lecture_neuve.h"
#include "partie_essai.h"
#include "test/dossier_temporaire.h"

namespace elmir {
namespace {

// Reads four bytes, lowest first, by starting from the highest: 60 EA 00 00 builds 0, 0, 0xEA,
// then 0xEA60, which is 60000. The cast to uint8_t keeps a byte above 0x7F from spreading its sign
// over the others.
int32_t entierA(const std::string& o, size_t pos) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(o[pos + static_cast<size_t>(i)]);
  return static_cast<int32_t>(v);
}

// Writes the lowest byte first, the reverse of entierA. Shifting the unsigned form makes negative
// values work as well: -5 becomes FB FF FF FF. The caller must leave four bytes from pos.
void poserEntier(std::string& o, size_t pos, int32_t valeur) {
  for (size_t i = 0; i < 4; ++i)
    o[pos + i] = static_cast<char>((static_cast<uint32_t>(valeur) >> (8 * i)) & 0xFF);
}

TEST(Fichier, NouvellePartieEnregistreeAussitot) {
  const std::string o = Partie().octets();
  ASSERT_EQ(o.size(), TAILLE_FICHIER);
  // The header holds 6 pions, 40 turns, turn 1, no goal, no moved pion (-1, -1) and the puck at
  // (4, 5).
  EXPECT_EQ(entierA(o, 0), 6);
  EXPECT_EQ(entierA(o, 4), 40);
  EXPECT_EQ(entierA(o, 8), 1);
  EXPECT_EQ(entierA(o, 12), 0);
  EXPECT_EQ(entierA(o, 16), -1);
  EXPECT_EQ(entierA(o, 20), -1);
  EXPECT_EQ(entierA(o, 24), 4);
  EXPECT_EQ(entierA(o, 28), 5);
  EXPECT_EQ(entierA(o, 32), 0);
  EXPECT_EQ(o[36], 0);
  // No time is left to count yet: the clock gets its 60000 ms only when placement ends.
  EXPECT_EQ(entierA(o, 37), 0);
  EXPECT_EQ(entierA(o, 41), 60000);
  EXPECT_EQ(o[45], 1);
  // The board is stored column by column, 11 rows each, so the puck at (4, 5) is byte 4 * 11 + 5 =
  // 49. It is stored as 0 and an empty cell as -1.
  for (size_t i = 0; i < 99; ++i) EXPECT_EQ(static_cast<uint8_t>(o[46 + i]), i == 49 ? 0 : 0xFF) << i;
  // The turn records fill 60 turns of two teams at 80 bytes each, 9600 in all, whatever the chosen
  // number of turns. An unset cell is -1 in both coordinates.
  EXPECT_EQ(o.substr(145, 9600), std::string(9600, '\xFF'));
  // Two team blocks of 16 bytes close the file, at 9745 and 9761.
  EXPECT_EQ(o.substr(9745), std::string(32, '\0'));
}

TEST(Fichier, PositionsDesChampsApresQuelquesCoups) {
  Partie p;
  ASSERT_TRUE(p.jouer(3, 2).accepte());
  ASSERT_TRUE(p.jouer(5, 8).accepte());
  const std::string o = p.octets();
  // The column counts first: (3, 2) is board byte 35. Swapping column and row would land on
  // another cell.
  EXPECT_EQ(static_cast<int8_t>(o[46 + 3 * 11 + 2]), CASE_BLEUS);
  EXPECT_EQ(static_cast<int8_t>(o[46 + 5 * 11 + 8]), CASE_ROUGES);
  // Turn 1: Bleus' record 0 then Rouges' record 1, first placement of each.
  EXPECT_EQ(entierA(o, 145), 3);
  EXPECT_EQ(entierA(o, 149), 2);
  // Records are 80 bytes long, so the Rouges' record of turn 1 starts right after that of the
  // Bleus.
  EXPECT_EQ(entierA(o, 145 + 80), 5);
  EXPECT_EQ(entierA(o, 145 + 84), 8);
  // Teams: nbDemiTours then nbPionsPlaces at +8.
  EXPECT_EQ(entierA(o, 9745), 1);
  EXPECT_EQ(entierA(o, 9745 + 8), 1);
  EXPECT_EQ(entierA(o, 9761 + 8), 1);
}

TEST(Fichier, AllerRetourSurDisqueAvecLeTempsRestant) {
  commun::test::DossierTemporaire dossier("elmir");
  Partie p;
  p.definirParametres(essai::parametres(7, 60, 90000));
  essai::placerTout(p);
  // The chosen pion leaves the turn waiting for its destination, so the file has to carry a
  // half-played turn.
  ASSERT_TRUE(p.jouer(0, 4).accepte());
  for (int i = 0; i < 12; ++i) (void)p.tic();
  const auto chemin = dossier / "match.pls";
  ASSERT_TRUE(p.enregistrerFichier(chemin));
  EXPECT_EQ(std::filesystem::file_size(chemin), TAILLE_FICHIER);

  Partie q;
  ASSERT_TRUE(q.chargerFichier(chemin));
  EXPECT_EQ(q.octets(), p.octets());
  // Twelve ticks of 200 ms take 2400 from 90000, and the loaded game goes on from 87600 instead of
  // a full turn.
  EXPECT_EQ(q.etat().msRestantes, 90000u - 12 * 200);
  EXPECT_EQ(q.etat().action, ACTION_DESTINATION);
  EXPECT_TRUE(q.chronoActif());
  EXPECT_EQ(q.texte(), p.texte());

  // A longer file loads its first record.
  ASSERT_TRUE(commun::ecrireFichierAtomique(chemin, p.octets() + "reste"));
  Partie r;
  ASSERT_TRUE(r.chargerFichier(chemin));
  EXPECT_EQ(r.octets(), p.octets());
}

TEST(Fichier, FichierAbsentOuImpossibleACreer) {
  commun::test::DossierTemporaire dossier("elmir");
  Partie p;
  const auto lu = p.chargerFichier(dossier / "absent.pls");
  EXPECT_EQ(lu.erreur(), "Impossible d'ouvrir le fichier");
  std::filesystem::create_directory(dossier / "dossier.pls");
  // On POSIX systems a directory can be opened for reading and fails only later, so it has to be
  // told apart to get this message.
  EXPECT_EQ(p.chargerFichier(dossier / "dossier.pls").erreur(), "Impossible d'ouvrir le fichier");
  // A pipe without a writer is refused at once instead of waiting forever.
  const auto tube = dossier / "tube.pls";
  ASSERT_EQ(mkfifo(tube.c_str(), 0600), 0);
  EXPECT_EQ(p.chargerFichier(tube).erreur(), "Impossible d'ouvrir le fichier");
  // A directory already holds the target name, so the new file cannot take its place.
  EXPECT_EQ(p.enregistrerFichier(dossier / "dossier.pls").erreur(), "Impossible de créer le fichier");
}

// One field of a fresh saved game to overwrite, with the value that must get it refused.
struct Dommage {
  const char* nom;
  size_t position;
  int32_t valeur;
  // Chooses the width of the write: four bytes on a one-byte field would spill into the next ones
  // and spoil more than the case means to.
  bool octet;  // a one-byte field
};

TEST(Fichier, ValeursHorsLimitesRefuseesSansToucherLaPartie) {
  // clang-format off
  const Dommage dommages[] = {
      {"nbPions", 0, 8, false},           {"nbPions", 0, 4, false},
      {"nbTours", 4, 30, false},          {"numTour", 8, 0, false},
      {"numTour", 8, 61, false},          {"but", 12, 3, false},
      {"colPionDeplace", 16, 9, false},   {"lignePionDeplace", 20, 11, false},
      {"colPalet", 24, 100, false},       {"lignePalet", 28, -5, false},
      {"colPalet hors de sa case", 24, 3, false},
      {"finDeJeu", 32, 2, false},         {"equipe", 36, 2, true},
      {"msRestantes", 37, 90001, false},  {"msParTour", 41, 45000, false},
      {"action", 45, 0, true},            {"action", 45, 5, true},
      {"case", 46, 3, true},              {"case", 46, -2, true},
      {"deuxième palet", 46, 0, true},
      {"destination sans pion choisi", 45, 3, true},
      {"placement", 145, 9, false},       {"tir", 145 + 119 * 80 + 76, 11, false},
      {"nbButs", 9745 + 4, -1, false},    {"nbPionsPlaces", 9761 + 8, 8, false},
      {"occupation", 9761 + 12, -3, false},
      {"équipe au placement sans pion à placer", 9745 + 8, 7, false},
  };
  // clang-format on
  Partie partie;
  // The target is fully placed with its clock running, far from the fresh game in the files, so a
  // load that stopped halfway would show in its bytes.
  essai::placerTout(partie);
  const std::string avant = partie.octets();
  const std::string sain = Partie().octets();
  for (const Dommage& d : dommages) {
    // Each case starts again from the intact bytes, so damages never add up. Some values are in
    // range but contradict another field: puck column 3 while the board has the puck in column 4,
    // or a second puck at (0, 0).
    std::string o = sain;
    if (d.octet)
      o[d.position] = static_cast<char>(d.valeur);
    else
      poserEntier(o, d.position, d.valeur);
    const auto r = partie.charger(o);
    EXPECT_FALSE(r) << d.nom;
    EXPECT_EQ(r.erreur(), "Erreur de données dans le fichier") << d.nom;
    EXPECT_EQ(partie.octets(), avant) << d.nom;
  }
  // The file has no field for the running clock, so comparing bytes could not show that a refusal
  // had stopped it.
  EXPECT_TRUE(partie.chronoActif());

  // Both teams done placing, yet still placing.
  std::string o = sain;
  // Each count is valid alone, but with 6 of 6 placed on both sides nobody could end the phase.
  poserEntier(o, 9745 + 8, 6);
  poserEntier(o, 9761 + 8, 6);
  EXPECT_FALSE(partie.charger(o));
  EXPECT_EQ(partie.octets(), avant);
}

TEST(Fichier, FichierTropCourtRefuse) {
  Partie p;
  essai::placerTout(p);
  const std::string avant = p.octets();
  // Nothing at all, a header cut just before its action byte at 45, and a file one byte short.
  for (size_t taille : {size_t{0}, size_t{45}, TAILLE_FICHIER - 1}) {
    EXPECT_EQ(p.charger(Partie().octets().substr(0, taille)).erreur(), "Erreur de données dans le fichier");
    EXPECT_EQ(p.octets(), avant);
  }
}

TEST(Fichier, UnePartieFinieSeRechargeFinie) {
  Partie p;
  std::string o = p.octets();
  // Only the end flag changes. The game is over even though its action is still placement, and the
  // clock stays off.
  poserEntier(o, 32, 1);
  ASSERT_TRUE(p.charger(o));
  EXPECT_TRUE(p.jouer(2, 2).ignore);
  EXPECT_FALSE(p.chronoActif());
}

// States that play itself reaches, each saved and loaded back as it was.
TEST(Fichier, EtatsAtteintsEnJouantSeRechargent) {
  // The last turn of a 2x20 game, the Bleus to choose their pion, the puck in front of it.
  auto dernierTour = [](Partie& p) {
    auto l = essai::vide();
    l[5] = "....b....";
    l[8] = "....o....";
    ASSERT_TRUE(p.chargerTexte(essai::positionTexte('B', ACTION_CHOIX, l)));
    std::string o = p.octets();
    // The line of text has no turn number, so turn 40 is set through the saved bytes.
    poserEntier(o, 8, 40);
    ASSERT_TRUE(p.charger(o));
  };
  struct Cas {
    const char* nom;
    std::function<void(Partie&)> jouer;
  };
  const Cas cas[] = {
      {"temps par tour raccourci pendant le tour",
       [](Partie& p) {
         p.definirParametres(essai::parametres(6, 40, 90000));
         essai::placerTout(p);
         (void)p.tic();
         p.definirParametres(essai::parametres(6, 40, 30000));
         // 89800 ms are left in a turn now set to 30000. The reader must accept more time than a
         // turn lasts, or this game could not be opened again.
         EXPECT_EQ(p.etat().msRestantes, 89800u);
       }},
      {"fin de partie en attendant la destination",
       [&](Partie& p) {
         dernierTour(p);
         ASSERT_TRUE(p.jouer(4, 5).accepte());
         ASSERT_EQ(p.etat().action, ACTION_DESTINATION);
         // The game ends with the action still at the destination step, a pairing the reader has
         // to accept.
         EXPECT_TRUE(p.passerTour().finDeJeu);
       }},
      {"but au dernier tour",
       [&](Partie& p) {
         dernierTour(p);
         ASSERT_TRUE(p.passerAction().accepte());
         const Issue i = p.jouer(4, 5);
         // The goal stays set in a finished game and the puck is off the board, so the file holds
         // a board without a puck.
         EXPECT_EQ(i.but, 1);
         EXPECT_TRUE(i.finDeJeu);
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Partie p;
    c.jouer(p);
    Partie q;
    const auto r = q.charger(p.octets());
    ASSERT_TRUE(r) << r.erreur();
    EXPECT_EQ(q.octets(), p.octets());
    // The running clock is worked out on loading, so it is compared apart from the bytes.
    EXPECT_EQ(q.chronoActif(), p.chronoActif());
    if (p.etat().finDeJeu != 0) {
      EXPECT_TRUE(q.jouer(4, 6).ignore);
    }
    // Its text too, into a fresh game: a finished one stays finished.
    Partie t;
    const auto lu = t.chargerTexte(p.texte());
    ASSERT_TRUE(lu) << p.texte();
    EXPECT_EQ(t.texte(), p.texte());
    EXPECT_EQ(t.etat().finDeJeu, p.etat().finDeJeu);
  }
}

TEST(Fichier, TexteLuOuRefuse) {
  // A board without a puck is readable only when a goal ended the game: this one passes with " fin
  // but B" and fails with " fin" or with nothing.
  auto sansPalet = essai::vide();
  sansPalet[5] = "....b....";
  const std::string plateau = essai::positionTexte('B', ACTION_TIR, sansPalet);
  const std::string avecPalet = essai::positionTexte('B', ACTION_TIR, essai::vide());
  auto deuxChoisis = essai::vide();
  // Capitals mark a chosen pion, and the state has room for only one.
  deuxChoisis[2] = "..B......";
  deuxChoisis[8] = "......R..";
  const struct {
    std::string texte;
    bool lu;
  } cas[] = {
      {plateau + " fin but B", true},
      {avecPalet + " fin", true},
      {avecPalet + " fin but R", true},
      {plateau + " fin", false},
      {plateau, false},
      {avecPalet + " fin but X", false},
      {avecPalet + " fin ", false},
      {avecPalet + "fin", false},
      {essai::positionTexte('B', ACTION_TIR, deuxChoisis), false},
  };
  for (const auto& c : cas) {
    Partie p;
    EXPECT_EQ(static_cast<bool>(p.chargerTexte(c.texte)), c.lu) << c.texte;
    if (c.lu) {
      // The text must come back exactly, ending included, so a dropped goal or end mark would
      // show.
      EXPECT_EQ(p.texte(), c.texte);
      EXPECT_TRUE(p.jouer(4, 5).ignore);
    } else {
      // A refused line leaves the fresh game untouched, with nothing kept from the part that could
      // be read.
      EXPECT_EQ(p.texte(), Partie().texte());
    }
  }
}

// A goal belongs to the game it ended: a running game read afterwards, or saved with a goal, would
// give the last scorer ten points at its next team turn.
TEST(Fichier, UnButNeSurvitPasALaPartieQuIlAFinie) {
  Partie p;
  // The first game ends on a Bleus goal, so the second is read into a state where that goal is
  // still set.
  ASSERT_TRUE(p.chargerTexte(essai::positionTexte('R', ACTION_TIR, essai::vide()) + " fin but B"));
  auto l = essai::vide();
  l[5] = ".........";
  l[7] = "....o....";
  l[3] = "....b....";
  ASSERT_TRUE(p.chargerTexte(essai::positionTexte('B', ACTION_CHOIX, l)));
  ASSERT_TRUE(p.passerTour().accepte());
  // A puck on row 7 gives the Bleus 7 and the Rouges the remaining 3 of 10.
  EXPECT_EQ(p.equipe(BLEUS).occupation, 7);
  EXPECT_EQ(p.equipe(ROUGES).occupation, 3);

  std::string o = Partie().octets();
  // With this one byte changed the fresh file becomes a running game with no pions, which loads.
  // It shows that the refusal below comes from the goal alone.
  o[45] = ACTION_CHOIX;
  Partie enCours;
  ASSERT_TRUE(enCours.charger(o));
  ASSERT_TRUE(enCours.passerTour().accepte());
  EXPECT_EQ(enCours.equipe(BLEUS).occupation, 5);
  // A goal with finDeJeu at 0 contradicts itself, because play clears the goal when it restarts
  // placement.
  poserEntier(o, 12, 1);
  Partie q;
  ASSERT_TRUE(q.chargerTexte(essai::positionTexte('R', ACTION_TIR, essai::vide()) + " fin but B"));
  const std::string avant = q.octets();
  const auto lu = q.charger(o);
  EXPECT_FALSE(lu);
  EXPECT_EQ(lu.erreur(), "Erreur de données dans le fichier");
  // The target holds a finished game with its own goal, which must survive the refused load.
  EXPECT_TRUE(q.octets() == avant);
}

// Each reader, into games played in several ways, gives what it gives in a fresh game.
TEST(Fichier, LectureDansUnePartieJoueeCommeDansUneNeuve) {
  // The lines cover a shot after a move, a placement, both kinds of finished game and one that
  // cannot be read, so refusals are compared as well as successes.
  auto tir = essai::vide();
  tir[5] = ".........";
  tir[7] = "....o....";
  tir[3] = "....B....";
  tir[8] = "...r.....";
  auto sansPalet = essai::vide();
  sansPalet[5] = "....b....";
  const std::string textes[] = {
      essai::positionTexte('B', ACTION_TIR, tir),
      essai::positionTexte('R', ACTION_PLACEMENT, essai::vide()),
      essai::positionTexte('B', ACTION_TIR, sansPalet) + " fin but B",
      essai::positionTexte('R', ACTION_CHOIX, essai::vide()) + " fin",
      "B9 illisible",
  };
  for (const std::string& t : textes) {
    SCOPED_TRACE(t);
    // An empty answer means no difference; otherwise the text printed by the failure names the
    // played game and what differs.
    EXPECT_EQ(fuzz::ecartAvecPartieNeuve([&](Partie& p) { return p.chargerTexte(t); }), "");
  }

  std::string milieu = Partie().octets();
  // These fields belong together: a game waiting for a destination is refused without a chosen
  // pion, so its cell, its team and the board byte 4 * 11 + 6 are set along with the action.
  milieu[45] = ACTION_DESTINATION;
  poserEntier(milieu, 16, 4);  // the chosen pion at (4, 6), a Rouges one
  poserEntier(milieu, 20, 6);
  milieu[36] = ROUGES;
  milieu[46 + 4 * 11 + 6] = CASE_ROUGES;
  // Six ticks of 200 ms are left, unlike a full turn, so a clock kept from the earlier game would
  // show.
  poserEntier(milieu, 37, 1200);
  std::string butEnCours = milieu;
  // This copy differs from the accepted file by its goal only, so it tests the refusal of a goal
  // in a running game.
  poserEntier(butEnCours, 12, 2);
  const struct {
    const char* nom;
    std::string octets;
  } fichiers[] = {
      {"nouvelle partie", Partie().octets()},
      {"destination attendue", milieu},
      {"but dans une partie en cours", butEnCours},
      {"fichier court", milieu.substr(0, TAILLE_FICHIER - 1)},
  };
  for (const auto& f : fichiers) {
    SCOPED_TRACE(f.nom);
    // For the two refused files the check also compares the reasons and requires each played game
    // to stay as it was.
    EXPECT_EQ(fuzz::ecartAvecPartieNeuve([&](Partie& p) { return p.charger(f.octets); }), "");
  }
}

}  // namespace
}  // namespace elmir
