// Saved games: layout of each format, round trip, older formats from hand-made files, damaged files.
#include <gtest/gtest.h>

#include "test/dossier_temporaire.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>

#include "core/ecriture_atomique.h"
#include "partie_essai.h"

namespace korventil {
namespace {

using essai::PartieEssai;

const std::filesystem::path DOSSIER_PARTIES =
    std::filesystem::path(DOSSIER_SOURCES_TEST) / "tests" / "engine" / "parties";

// Reads four bytes in the machine's own order. The copy through memcpy allows offsets that are not
// multiples of 4, such as 667; the bounds are left to the caller, so pos + 4 must not pass the end
// of the string.
int32_t entierA(const std::string& o, size_t pos) {
  int32_t v;
  std::memcpy(&v, o.data() + pos, 4);
  return v;
}

// Overwrites four bytes in place and keeps the length, so a case built with it spoils one value
// without moving any later field.
void ecrireEntierA(std::string& o, size_t pos, int32_t v) { std::memcpy(o.data() + pos, &v, 4); }

// A game two turns in, with something in most fields.
struct PartieJouee : PartieEssai {
  // Plays one real move, then fills the figures of turn 1 by hand. With only one turn completed,
  // the running values have to agree with that turn's own: CumulSolutions with NbSolutions (40),
  // RangMoyen with Rang (4).
  PartieJouee() : PartieEssai({"ENTRAIS"}) {
    essai::sacIdentite(partie);
    commun::FichierIni ini;
    partie.NouvellePartie(ini);
    // Entry 0 is unused: the tiles played are entries 1 to 2, the bounds passed last to Jouer.
    SelectionJetons s{0, 3, 4};
    partie.Jouer(7, 7, DIRECTION_HORIZONTALE, s, 1, 2);
    partie.ScorePropose[1] = 12;
    partie.ScoreTop[1] = 20;
    partie.NbSolutions[1] = 40;
    partie.CumulSolutions[1] = 40;
    partie.Rang[1] = 4;
    partie.RangMoyen[1] = 4;
    partie.SolutionsDemiTop[1] = 10;
    partie.TempsReflexion[1] = 0.00125;
    partie.TempsRecherche[1] = 0.75;
    partie.MotPropose[1] = "AA";
    partie.MotSolution[1] = "AA";
    partie.NoterPropositionTour(7, 7, DIRECTION_HORIZONTALE);
    partie.NumPartie = 17;
    partie.TopMax = 20;
    // Values that differ from one another, so that two window fields exchanged in the file would
    // show after a round trip.
    fenetres.selection = {0, 5, 6, 7};
    fenetres.premier = 1;
    fenetres.dernier = 3;
    fenetres.colonne = 4;
    fenetres.ligne = 9;
  }
  EtatFenetres fenetres;
};

// Pins the size of each format, then the place of single fields in the 358 layout. Fields are
// given distinct values and looked up at fixed offsets, so a field added, dropped or moved fails
// here even if writer and reader still agree with each other.
TEST(FichierPartie, TaillesEtDecalagesDUnePartieNeuve) {
  struct Cas {
    int32_t format, ecrit;
    size_t taille;
  };
  // Sizes are for empty words. From 339 to 342 the file grows by 104 bytes: a replacement flag for
  // each of the 102 tiles, and two more. From 342 to 352 it grows by 1632, which is 16 bytes for
  // each of 102 turns.
  const Cas cas[] = {{320, 320, 9582},  {336, 339, 11320}, {339, 339, 11320}, {342, 342, 11424},
                     {352, 352, 13056}, {355, 355, 13056}, {357, 357, 13056}, {358, 358, 13056}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.format);
    PartieEssai p;
    p.partie.NumeroFormat = c.format;
    EXPECT_EQ(p.partie.versOctets({}).size(), c.taille);
    // Checked after versOctets because writing may change the game's own format number: 336
    // becomes 339, the others stay.
    EXPECT_EQ(p.partie.NumeroFormat, c.ecrit);
  }

  PartieEssai p;
  p.partie.Plateau[0][1] = 5;
  p.partie.Marques[0][1] = 1;
  p.partie.Plateau[1][0] = 6;
  p.partie.Sac[1] = 7;
  p.partie.Chevalet[1] = 8;
  p.partie.LettresJokers[2] = 9;
  p.partie.JetonsRemplacants[1] = 1;
  // Four different bytes, so reading even one byte off gives another number.
  p.partie.ScorePropose[1] = 0x01020304;
  p.partie.ScorePropose[2] = 0x05060708;
  p.partie.Tour = 3;
  p.partie.NumPartie = 99;
  EtatFenetres f;
  f.colonne = 12;
  const std::string o = p.partie.versOctets(f);
  // Fatal on purpose: the offsets below are read without a bounds check and hold only for this
  // size.
  ASSERT_EQ(o.size(), 13056u);
  EXPECT_EQ(entierA(o, 0), 358);
  // A cell takes two bytes, tile then mark, and rows run fastest: 4 + 2 * (15 * column + row)
  // gives 6 for column 0, row 1 and 34 for column 1, row 0.
  EXPECT_EQ(o[6], 5);  // column 0, row 1
  EXPECT_EQ(o[7], 1);
  EXPECT_EQ(o[34], 6);  // column 1, row 0
  // The board's 450 bytes end at 454, the bag's 102 at 556, the rack's 7 at 563; two joker letters
  // and 102 replacement flags then lead to the first turn at 667.
  EXPECT_EQ(o[454], 7);
  EXPECT_EQ(o[556], 8);
  EXPECT_EQ(o[564], 9);
  EXPECT_EQ(o[565], 1);
  EXPECT_EQ(entierA(o, 667), 0x01020304);
  // Turns lie 121 bytes apart only while their words are empty, since each word's letters follow
  // its length.
  EXPECT_EQ(entierA(o, 667 + 121), 0x05060708);
  EXPECT_EQ(entierA(o, 667 + 56), -1);  // no proposal yet
  EXPECT_EQ(entierA(o, 667 + 109), 0);  // empty word
  // The closing block starts after 102 empty turns: 667 + 102 * 121 = 13009. It is 47 bytes long,
  // with the game number in its last four.
  EXPECT_EQ(o[13009 + 10], 3);
  EXPECT_EQ(entierA(o, 13009 + 35), 12);
  EXPECT_EQ(entierA(o, 13052), 99);
}

// Reads into a new game and a blank window state, so whatever matches afterwards can only have
// come from the bytes.
TEST(FichierPartie, Le358RelitEtReecritLesMemesOctets) {
  PartieJouee p;
  const std::string premiers = p.partie.versOctets(p.fenetres);
  PartieEssai q;
  EtatFenetres f;
  const commun::Resultat relu = q.partie.depuisOctets(premiers, f);
  ASSERT_TRUE(relu) << relu.erreur();
  EXPECT_EQ(q.partie.versOctets(f), premiers);
  EXPECT_EQ(f.selection, p.fenetres.selection);
  EXPECT_EQ(f.colonne, 4);
  EXPECT_EQ(q.partie.MotPropose[1], "AA");
  EXPECT_EQ(q.partie.TexteTirage[2], p.partie.TexteTirage[2]);
  // Rebuilt on reading: turn 2 has no solution yet, so turn 1's running difficulty carries over it.
  ASSERT_EQ(q.partie.Tour, 2);
  // Half-top solutions times top over solutions found: 10 * 20 / 40 = 5.
  EXPECT_DOUBLE_EQ(q.partie.CumulDifficulte[1], 10.0 * 20 / 40);
  EXPECT_DOUBLE_EQ(q.partie.CumulDifficulte[2], 10.0 * 20 / 40);
  EXPECT_DOUBLE_EQ(q.partie.CumulDifficulte[3], 0.0);

  const commun::test::DossierTemporaire temporaire;
  const auto dossier = temporaire.chemin();
  const commun::Resultat ecrit = p.partie.Enregistrer(dossier / "essai.kvt", p.fenetres);
  ASSERT_TRUE(ecrit) << ecrit.erreur();
  PartieEssai r;
  const commun::Resultat charge = r.partie.Charger(dossier / "essai.kvt", f);
  ASSERT_TRUE(charge) << charge.erreur();
  // The same bytes after passing through the disk: Enregistrer and Charger must neither add nor
  // translate anything.
  EXPECT_EQ(r.partie.versOctets(f), premiers);
}

TEST(FichierPartie, UnEnregistrementImpossibleEstSignale) {
  PartieJouee p;
  const commun::Resultat ecrit = p.partie.Enregistrer("/dossier/qui/n/existe/pas/essai.kvt", p.fenetres);
  EXPECT_FALSE(ecrit);
  EXPECT_FALSE(ecrit.erreur().empty());
}

// Loads one stored game per format. The files hold the same game, so the expectations differ only
// where a format lacks a field; the thresholds below tell which format brought it in.
TEST(FichierPartie, ChaqueAncienFormatSeLit) {
  for (int32_t format : {320, 336, 339, 342, 352, 355, 357, 358}) {
    SCOPED_TRACE(format);
    PartieEssai p;
    p.partie.TopTour = 77;  // not in the file: what a new game has, not the game read into
    EtatFenetres f;
    const auto fichier = DOSSIER_PARTIES / ("partie_" + std::to_string(format) + ".kvt");
    const commun::Resultat charge = p.partie.Charger(fichier, f);
    ASSERT_TRUE(charge) << charge.erreur();
    const TPartie& g = p.partie;
    EXPECT_EQ(g.NumeroFormat, format);
    EXPECT_EQ(g.TopTour, 0);
    EXPECT_EQ(g.Plateau[3][7], 3);
    EXPECT_EQ(g.Plateau[7][7], 19);
    EXPECT_EQ(g.Marques[3][7], 0);  // a saved preview comes back plain
    EXPECT_EQ(g.Sac[102], 102);
    // Slot 0 is unused and slots 1 to 7 are the rack; the 0 in slot 7 is an empty place.
    EXPECT_EQ(g.Chevalet, (TableChevalet{0, 20, 21, 22, 23, 24, 25, 0}));
    EXPECT_EQ(g.Tour, 2);
    EXPECT_EQ(g.ProchainJeton, 14);
    EXPECT_EQ(g.MotPropose[1], "ARBRE");
    EXPECT_EQ(g.TexteTirage[1], "ARBREAE");
    EXPECT_EQ(g.TexteTirage[2], "EEEEEE ");
    EXPECT_EQ(g.PropColonne[1], 3);
    EXPECT_EQ(g.PropLigne[2], -1);
    EXPECT_EQ(g.RangMoyen[1], 3);  // recomputed: 3 of 10, then 1 of 20
    EXPECT_EQ(g.RangMoyen[2], 5);
    // Formats before 342 carry neither the draw type nor the turn length, and the game must then
    // show 1 and 3.
    EXPECT_EQ(g.TypeTirage, format >= 342 ? 2 : 1);
    EXPECT_EQ(g.DureeTour, format >= 342 ? 1 : 3);
    EXPECT_EQ(g.JetonsRemplacants[102], format >= 342 ? 1 : 0);
    EXPECT_EQ(g.NumPartie, format >= 336 ? 42 : 0);
    EXPECT_EQ(g.SolutionsB50[2], format >= 336 ? 2 : 0);
    // The sum over both turns: 6.4 + 5 = 11.4. For 320 it stays at 0.
    EXPECT_DOUBLE_EQ(g.CumulDifficulte[2], format >= 336 ? 4.0 * 16 / 10 + 5.0 * 20 / 20 : 0.0);
    EXPECT_EQ(g.TirageSaisi[1], format >= 339 ? 1 : 0);
    EXPECT_DOUBLE_EQ(g.TempsRecherche[1], format >= 352 ? 1.5 : 0.0);
    EXPECT_DOUBLE_EQ(g.CumulReflexion[2], 0.001);
    EXPECT_EQ(f.selection[2], 21);
    EXPECT_EQ(f.dernier, 2);
    EXPECT_EQ(f.ligne, 7);

    // Written back in its own layout, except 336 which gains the typed-draw flags.
    const std::string relu = p.partie.versOctets(f);
    EXPECT_EQ(entierA(relu, 0), format == 336 ? 339 : format);
    // The 102 bytes gained by 336 are one typed-draw flag per turn. Any other format must keep its
    // exact size.
    EXPECT_EQ(relu.size(), std::filesystem::file_size(fichier) + (format == 336 ? 102u : 0u));
  }
}

// A change to a sound 358 file, and whether the refusal is the unknown-format message.
struct Abime {
  const char* nom;
  // Applied to a fresh copy of the sound file; it may also change the length.
  std::function<void(std::string&)> changer;
  bool formatInconnu = false;
};

// Each case spoils one thing in a sound file, then requires the right kind of message and a target
// game and window selection that did not move. A reader that filled the game as it went would fail
// on the late cases, where almost everything before the fault is valid.
TEST(FichierPartie, UnFichierAbimeEstRefuseEtLaPartieResteIntacte) {
  PartieJouee source;
  const std::string sain = source.partie.versOctets(source.fenetres);
  // The first turn has a fixed start, but the words played make the turns longer, so the closing
  // block is found by counting back 47 bytes from the end.
  const size_t tour1 = 667, fin = sain.size() - 47;
  // These helpers return closures that run later, in the loop, hence the capture by value of their
  // parameters.
  auto octet = [](size_t pos, uint8_t v) { return [=](std::string& o) { o[pos] = static_cast<char>(v); }; };
  auto entier = [](size_t pos, int32_t v) { return [=](std::string& o) { ecrireEntierA(o, pos, v); }; };
  auto couper = [](size_t taille) { return [=](std::string& o) { o.resize(taille); }; };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The cases cover cuts at and inside sections, one byte too many, and values just outside their
  // range. The doubled bag tile is the one where every byte is in range alone and only the
  // comparison between them tells. Cutting at tour1 + 114 leaves a word's length, at 109 to 112,
  // and a single letter.
  const std::vector<Abime> cas = {
      {"vide", couper(0), true},
      {"deux octets", couper(2), true},
      {"format 400", entier(0, 400), true},
      {"format 0", entier(0, 0), true},
      {"format -1", entier(0, -1), true},
      {"format 359", entier(0, 359), true},
      {"coupé après le format", couper(4)},
      {"coupé dans le plateau", couper(100)},
      {"coupé au sac", couper(454)},
      {"coupé au premier tour", couper(tour1)},
      {"coupé dans un mot", couper(tour1 + 114)},
      {"coupé au milieu", couper(6000)},
      {"coupé avant la fin", couper(sain.size() - 1)},
      {"octet en trop", [](std::string& o) { o += '\0'; }},
      {"jeton 103 sur le plateau", octet(4, 103)},
      {"jeton 0 dans le sac", octet(454, 0)},
      {"jeton 103 dans le sac", octet(500, 103)},
      {"jeton en double dans le sac", [](std::string& o) { o[455] = o[454]; }},
      {"indicateur de remplaçant 2", octet(565, 2)},
      {"indicateur de remplaçant 255", octet(565 + 101, 255)},
      {"jeton 200 au chevalet", octet(556, 200)},
      {"lettre 28 d'un joker", octet(563, 28)},
      {"rang négatif", entier(tour1 + 24, -1)},
      {"solutions négatives", entier(tour1 + 28, -5)},
      {"colonne 15", entier(tour1 + 56, 15)},
      {"ligne -2", entier(tour1 + 69, -2)},
      {"direction 3", octet(tour1 + 64, 3)},
      {"indicateur 2", octet(tour1 + 76, 2)},
      {"temps NaN", [&](std::string& o) { std::memcpy(o.data() + tour1 + 77, &nan, 8); }},
      {"longueur -1", entier(tour1 + 109, -1)},
      {"longueur énorme", entier(tour1 + 109, 1000000000)},
      {"type de partie 3", octet(fin, 3)},
      {"durée 0", octet(fin + 1, 0)},
      {"tour 0", octet(fin + 10, 0)},
      {"tour 200", octet(fin + 10, 200)},
      {"prochain jeton 104", entier(fin + 11, 104)},
      {"prochain jeton 0", entier(fin + 11, 0)},
      {"premier nouveau 8", octet(fin + 15, 8)},
      {"case sélectionnée 103", octet(fin + 23, 103)},
      {"premier choisi 11", octet(fin + 33, 11)},
      {"colonne désignée 15", entier(fin + 35, 15)},
  };
  for (const Abime& c : cas) {
    SCOPED_TRACE(c.nom);
    std::string abime = sain;
    c.changer(abime);
    PartieJouee p;
    // Unlike the 358 being read, so a format number taken from the file before the refusal would
    // be seen.
    p.partie.NumeroFormat = 342;
    p.partie.Erreur = "avant";
    const std::string avant = p.partie.versOctets(p.fenetres);
    EtatFenetres f = p.fenetres;
    const commun::Resultat lu = p.partie.depuisOctets(abime, f);
    const std::string& message = lu.erreur();
    EXPECT_FALSE(lu);
    // An unreadable or unsupported format number has its own message, even when the file is too
    // short to hold one. Once the number is accepted, the message must begin with the damaged-file
    // sentence; the detail after it is left free.
    if (c.formatInconnu)
      EXPECT_EQ(message,
                "Ce n'est pas un fichier de partie Korventil ou le fichier a été généré avec une version de "
                "Korventil antérieure à la version 1.4.");
    else
      EXPECT_EQ(message.rfind("Le fichier de partie est endommagé ou incomplet : ", 0), 0u) << message;
    EXPECT_EQ(p.partie.NumeroFormat, 342);
    EXPECT_EQ(p.partie.versOctets(p.fenetres), avant);
    EXPECT_EQ(p.partie.Erreur, "avant");
    EXPECT_EQ(f.selection, p.fenetres.selection);
  }
}

TEST(FichierPartie, UnFichierAbsentEstSignale) {
  PartieJouee p;
  const std::string avant = p.partie.versOctets(p.fenetres);
  EtatFenetres f;
  const commun::Resultat charge = p.partie.Charger(DOSSIER_PARTIES / "absente.kvt", f);
  EXPECT_FALSE(charge);
  EXPECT_FALSE(charge.erreur().empty());
  EXPECT_EQ(p.partie.versOctets(p.fenetres), avant);
}

}  // namespace
}  // namespace korventil

namespace korventil {
namespace {

// An edition of 103 tiles: every size and limit follows the tile count.
TEST(FichierPartie, UneEditionDe103JetonsAgranditLaPartie) {
  // A copy, so the changes below leave the French edition as it is for the comparison at the end.
  Edition e = Edition::francaise();
  e.nombreJetons = 103;
  e.lettreJeton[103] = e.lettreJeton[102];
  e.messageFormatInconnu = "Ce n'est pas un fichier de cette édition.";
  commun::AleatoireScripte alea;
  TPartie p(e, alea);
  // One more tile costs one bag byte, one replacement flag and one empty turn of 121 bytes.
  EXPECT_EQ(p.versOctets({}).size(), 13056u + 1 + 1 + 121);
  p.ProchainJeton = 97;
  // With 97 as the next tile, 97 to 103 remain, which is seven; from 98 only six are left, and the
  // bag counts as nearly empty.
  EXPECT_FALSE(p.SacPresqueVide());
  p.ProchainJeton = 98;
  EXPECT_TRUE(p.SacPresqueVide());

  // Tile i at place i, so the single tile left to draw, at place 103, is known to be tile 103.
  for (int i = 1; i <= 103; ++i) p.Sac[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
  p.ProchainJeton = 103;
  p.Tirer();
  EXPECT_EQ(p.Chevalet[1], 103);
  EXPECT_TRUE(p.sacVide());

  EtatFenetres f;
  TPartie francaise(Edition::francaise(), alea);
  EXPECT_FALSE(p.depuisOctets(francaise.versOctets({}), f));  // one bag byte short
  // Four zero bytes read as format 0, which is unknown, so the edition's own message must come
  // back.
  EXPECT_EQ(p.depuisOctets(std::string(4, '\0'), f).erreur(), "Ce n'est pas un fichier de cette édition.");
}

}  // namespace
}  // namespace korventil
