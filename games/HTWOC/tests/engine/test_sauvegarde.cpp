// The saved game ".htw": layout, round trip, the turn after loading, damaged files, text export.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "core/ecriture_atomique.h"
#include "core/fichier_binaire.h"
#include "engine/conversion.h"
#include "engine/partie.h"
#include "fixtures/dialogues_essai.h"
#include "fixtures/etat_essai.h"
#include "fuzz/lecture_partout.h"
#include "test/dossier_temporaire.h"

using namespace htwoc;
using namespace htwoc::essai;

namespace {

// Each test gets its own four-player game, with computer players throughout and a random generator
// seeded with 1234 beside a fixed clock and a fixed salt, so that jouer can run turns without
// scripted answers and the same calls lead to the same game.
class Sauvegarde : public ::testing::Test {
 protected:
  Sauvegarde() : partie(Edition::occitane(), dialogues, alea, horloge, sel) {
    dialogues.garder = false;
    partie.NouvellePartie(4);
    for (int j = 0; j < 4; ++j) partie.definirAutomate(j, true);
  }
  // A game some turns in.
  void jouer(int tours) {
    partie.demarrerBoucle();
    // The loop's condition does the work: each call to pasDeBoucle plays one turn, and the body
    // stays empty. The count is tested first, so jouer(0) starts the loop but plays nothing, and a
    // game that ends or is interrupted stops short of the requested turns.
    for (int i = 0; i < tours && partie.pasDeBoucle() == EtatBoucle::Continue; ++i) {
    }
  }
  // Reads the signed 16-bit word at an absolute byte offset of a saved game, so layout checks do
  // not depend on the loader under test.
  static int16_t mot(const std::string& o, size_t position) {
    commun::LecteurBinaire r(o);
    r.aller(position);
    return r.i16();
  }

  DialoguesEssai dialogues;
  commun::AleatoireDefaut alea{1234};
  commun::HorlogeFixe horloge;
  SelFixe sel;
  // Declared last because its constructor takes the four members above: members are built in
  // declaration order, so these exist before the game and outlive it.
  Partie partie;
};

TEST_F(Sauvegarde, TailleEtPositions) {
  jouer(30);
  // The accent takes two bytes in UTF-8 but one in the file, so this name also checks the
  // conversion done on saving.
  Disposition(partie).joueur(2).nom = "Bèrta";
  const std::string o = partie.octetsPartie();
  // A saved game is a fixed 1736-byte header followed by one 724-byte record per player, here 1736
  // + 2896 = 4632 bytes.
  ASSERT_EQ(o.size(), 1736u + 4 * 724u);
  EXPECT_EQ(o.substr(0, 4), std::string("HTW\0", 4));
  EXPECT_EQ(mot(o, 4), 4);
  EXPECT_EQ(o.substr(80 + 40, 13), "Rota de Turin");  // street names from offset 80, entry 1 second
  EXPECT_EQ(mot(o, 1736), 0);                         // player 0's number
  // Player 2's record starts at 1736 + 2 * 724 = 3184 and opens with the player's own number. The
  // name follows four bytes into the record.
  EXPECT_EQ(mot(o, 1736 + 2 * 724), 2);
  EXPECT_EQ(o.substr(1736 + 2 * 724 + 4, 6), std::string("B\xE8rta\0", 6));  // cp1252 name
  commun::LecteurBinaire r(o);
  r.aller(1736 + 724 + 66);
  EXPECT_EQ(r.i32(), partie.joueur(1).especes);
  // Cash takes four bytes at offset 66 of the record, and the wealth follows at 70. The wealth is
  // derived from the player and the board, so the expected value is computed by nature rather than
  // read from a field.
  r.aller(1736 + 724 + 70);
  EXPECT_EQ(r.i32(), nature(partie.joueur(1), partie.plateau()));
}

TEST_F(Sauvegarde, AllerRetourIdentique) {
  // The counts add up, because each pass goes on from the game just reloaded: the saves fall after
  // at most 0, 7, 47 and 167 turns.
  for (int tours : {0, 7, 40, 120}) {
    jouer(tours);
    const std::string o = partie.octetsPartie();
    const int courant = partie.etat().courant;
    ASSERT_TRUE(partie.chargerOctets(o)) << tours;
    EXPECT_EQ(partie.etat().courant, courant);
    // Saving again and comparing bytes covers the whole file, including fields that have no check
    // of their own here.
    EXPECT_EQ(partie.octetsPartie(), o) << tours;
  }
}

TEST_F(Sauvegarde, PartieSauveeAvantLePremierCoup) {
  Disposition(partie).etat().courant = 2;  // the player chosen to start
  const std::string o = partie.octetsPartie();
  // The file keeps the player who played last, not the one to play. With player 2 to start it
  // holds 1, and the loader, which passes the turn on, comes back to 2.
  EXPECT_EQ(mot(o, 6), 1);
  Partie autre(Edition::francaise(), dialogues, alea, horloge, sel);
  ASSERT_TRUE(autre.chargerOctets(o));
  EXPECT_EQ(autre.etat().courant, 2);
}

TEST_F(Sauvegarde, ApresChargementLeTourPasseSaufSiRejoue) {
  std::string o = partie.octetsPartie();
  // Patches a 16-bit word in place, low byte first as the file stores it, without changing the
  // file's length.
  auto ecrireMot = [&](size_t pos, int16_t v) {
    o[pos] = static_cast<char>(v & 0xFF);
    o[pos + 1] = static_cast<char>((v >> 8) & 0xFF);
  };
  ecrireMot(6, 1);  // player 1 played last
  ASSERT_TRUE(partie.chargerOctets(o));
  EXPECT_EQ(partie.etat().courant, 2);
  // The word at offset 12 is the replay flag. Once it is set, the loader leaves the turn with
  // player 1 instead of passing it to player 2.
  ecrireMot(12, 1);  // ... and replays
  ASSERT_TRUE(partie.chargerOctets(o));
  EXPECT_EQ(partie.etat().courant, 1);
}

TEST_F(Sauvegarde, ValeurNegativeEtRue22) {
  {
    Disposition d(partie);
    // Squares travelled can fall below zero when a pawn moves backwards, so the word must be read
    // back with its sign.
    d.joueur(1).casesParcourues = -3;
    // Street 22 is kept in slot 0 of the name table, unlike street 1, which sits in slot 1. It
    // needs its own check beside an ordinary street such as 5.
    d.plateau().nomRue(22) = "Passejada nòva";
    d.plateau().nomRue(5) = "Carriera nòva";
  }
  const std::string o = partie.octetsPartie();
  Partie autre(Edition::occitane(), dialogues, alea, horloge, sel);
  ASSERT_TRUE(autre.chargerOctets(o));
  EXPECT_EQ(autre.joueur(1).casesParcourues, -3);
  EXPECT_EQ(autre.plateau().nomRue(22), "Passejada nòva");
  EXPECT_EQ(autre.plateau().nomRue(5), "Carriera nòva");
  // A file whose slot 0 is blank (older files) gives street 22 its edition's name, whatever the game.
  std::string ancien = o;
  // Slot 0 covers bytes 80 to 119. Street 1's name starts at 120 and must stay intact for the last
  // check.
  std::fill(ancien.begin() + 80, ancien.begin() + 120, '\0');
  Partie francaise(Edition::francaise(), dialogues, alea, horloge, sel);
  ASSERT_TRUE(francaise.chargerOctets(ancien));
  EXPECT_EQ(francaise.plateau().nomRue(22), "Rue de la Paix");
  EXPECT_EQ(francaise.plateau().nomRue(1), "Rota de Turin");  // the file's names replace the edition's
}

TEST_F(Sauvegarde, FormeTexteDUnePosition) {
  jouer(40);
  const std::string ligne = partie.texte();
  Partie autre(Edition::occitane(), dialogues, alea, horloge, sel);
  ASSERT_TRUE(autre.chargerTexte(ligne)) << ligne;
  EXPECT_EQ(autre.texte(), ligne);
  // Three players with player 1 to play. Each comma group is one player, opening with cash and
  // square and holding the release cards in fourth place. In the last part, 6:1b2 gives square 6
  // to owner 1, who is player 0, with two houses; this is allowed because 8 and 9 belong to the
  // same owner. The m in 39:2m marks a mortgage.
  ASSERT_TRUE(
      autre.chargerTexte("3 1 0 2500 | 1000,5,0,1,0,1 2000,10,1,0,0,0 0,0,0,0,1,1 | 6:1b2 8:1 9:1 39:2m"));
  EXPECT_EQ(autre.plateau()[6].constructions, 2);
  EXPECT_TRUE(autre.plateau()[39].hypotheque);
  EXPECT_EQ(autre.joueur(0).cartesSortie, 1);
  EXPECT_EQ(autre.etat().courant, 1);
  const std::string avant = autre.texte();
  // Besides the cases noted in the list, these are an empty text, seven players, two players
  // announced with only one described, and an owner on the start square. The position loaded just
  // before must survive them, which is checked once after the loop.
  for (const char* faux :
       {"", "7 0 0 0 |", "2 0 0 0 | 1,0,0,0,0,0 | 1:1", "2 0 0 0 | 1,0,0,0,0,0 2,0,0,0,0,0 | 0:1",
        "2 0 0 0 | 1,0,0,0,0,0 2,0,0,0,0,0 | 1:1b1",         // a house on an incomplete group
        "2 0 0 0 | 1,10,1,0,0,0 2,10,1,0,0,0 |",             // two in prison
        "2 0 0 0 | 1,0,0,0,0,0 2,0,0,0,0,0 | 5:1 15:1 5:2",  // a square listed twice
        // Amounts a salary or a wealth would carry past the 32-bit limit.
        "2 0 0 0 | 2147483647,39,0,0,0,1 2,0,0,0,0,1 |", "2 0 0 2000000001 | 1,0,0,0,0,0 2,0,0,0,0,0 |"})
    EXPECT_FALSE(autre.chargerTexte(faux)) << faux;
  EXPECT_EQ(autre.texte(), avant);
  // At the limit, cash stops there: the game stays readable.
  ASSERT_TRUE(autre.chargerTexte("2 0 0 2000000000 | 1999999000,39,0,0,0,1 2,0,0,0,0,1 |"));
  // The plain sum would be 1999999000 + 20000 = 2000019000, above MONTANT_MAX. The credit stops at
  // the limit, because a larger amount would be refused when the game is loaded.
  autre.Credite(0, 20000);
  EXPECT_EQ(autre.joueur(0).especes, MONTANT_MAX);
  EXPECT_TRUE(autre.chargerOctets(autre.octetsPartie()));
}

// Counts kept in words stop at the largest a word carries: a long game saves and reads them back
// as they are, never negative.
TEST_F(Sauvegarde, CompteursSArretentALaLimiteDuMot) {
  {
    // From 36 forward to 2 is six squares past the start, so one move pushes three counters over:
    // 32765 + 6 = 32771 squares, one more lap and one more stop on square 2. Each has to stay at
    // 32767.
    Disposition d(partie);
    d.joueur(0).caseActuelle = 36;
    d.joueur(0).casesParcourues = 32765;
    d.joueur(0).tours = 32767;
    d.joueur(0).arrets[2] = 32767;
  }
  partie.DeplacePion(0, 2, +1, false);
  EXPECT_EQ(partie.joueur(0).casesParcourues, 32767);
  EXPECT_EQ(partie.joueur(0).tours, 32767);
  EXPECT_EQ(partie.joueur(0).arrets[2], 32767);
  Partie autre(Edition::occitane(), dialogues, alea, horloge, sel);
  ASSERT_TRUE(autre.chargerOctets(partie.octetsPartie()));
  EXPECT_EQ(autre.joueur(0).casesParcourues, 32767);
  EXPECT_EQ(autre.joueur(0).tours, 32767);
  // Backwards, the same at the other end.
  Disposition(partie).joueur(0).casesParcourues = -32767;
  // Two squares back from 2 to 0 would give -32767 - 2 = -32769, one below what a signed word
  // holds.
  partie.DeplacePion(0, 0, -1, false);
  EXPECT_EQ(partie.joueur(0).casesParcourues, -32768);
}

// Whatever game a file or a position text is read into, played, finished or loaded, it gives what it
// gives in a fresh game: the same refusal, or the same text, the same bytes and the same next turn.
TEST_F(Sauvegarde, LectureIdentiqueDansToutePartie) {
  // The inputs cover a game under way, the same with slot 0 blank, a damaged one and a new game
  // for three players, whose file is shorter (3908 bytes).
  jouer(30);
  const std::string jouee = partie.octetsPartie();
  std::string ancienne = jouee;  // slot 0 blank, as older files have it
  std::fill(ancienne.begin() + 80, ancienne.begin() + 120, '\0');
  std::string abimee = jouee;
  // Pawns are numbered from 1 to 6, so zero makes this file one that has to be refused, and
  // refused alike in whichever game it is read.
  abimee[1736 + 46] = 0;  // pawn 0
  partie.NouvellePartie(3);
  const std::string neuve = partie.octetsPartie();
  // Two small wrappers give the binary and the text reader the same shape, so one helper can drive
  // both. The helper returns an empty string when the readings agree, and otherwise a text that
  // the failed check displays.
  const auto octets = [](Partie& p, std::string_view o) { return p.chargerOctets(o); };
  const auto texte = [](Partie& p, std::string_view t) { return p.chargerTexte(t); };
  for (const std::string& o : {jouee, ancienne, abimee, neuve})
    EXPECT_EQ(lectureIdentiquePartout(Edition::occitane(), o, octets), "") << o.size();
  // The last text announces two players and describes one, so a refusal is compared as well as two
  // accepted positions.
  for (const char* t :
       {"3 1 0 2500 | 1000,5,0,1,0,1 2000,10,1,0,0,0 0,0,0,0,1,1 | 6:1b2 8:1 9:1 39:2m",
        "2 0 1 0 | 5000,30,0,2,0,0 7000,4,0,0,0,1 | 5:2 15:1", "2 0 0 0 | 1,0,0,0,0,0 | 1:1"}) {
    EXPECT_EQ(lectureIdentiquePartout(Edition::occitane(), t, texte), "") << t;
    EXPECT_EQ(lectureIdentiquePartout(Edition::francaise(), t, texte), "") << t;
  }
}

// One piece of damage to a saved game: the bytes to write over the file from an absolute offset.
struct Degat {
  const char* nom;
  size_t position;
  // Held as a std::string built with an explicit length where zero bytes are needed; a plain
  // literal would be cut at the first zero.
  std::string octets;
};

// A position laid out by hand is taken only when it holds together; otherwise the game stays as it was
// and the reason is given.
TEST_F(Sauvegarde, PositionDisposeeVerifiee) {
  jouer(20);
  // The fault is applied to a copy of the state, and the expected text is a fragment of the
  // refusal, so a position refused for some other reason fails the test.
  struct Cas {
    const char* attendu;
    std::function<void(EtatJeu&)> faute;
  };
  // Each entry breaks one rule and leaves the rest alone as far as possible. For the release card,
  // the XOR flips the bit for one card, so the player's holding no longer agrees with the deck.
  // For the deck, copying one entry over its neighbour leaves a card twice in the order.
  const std::vector<Cas> cas = {
      {"nombre de joueurs", [](EtatJeu& e) { e.nbJoueurs = 7; }},
      {"joueur courant", [](EtatJeu& e) { e.courant = e.nbJoueurs; }},
      {"joueur 1", [](EtatJeu& e) { e.joueurs[1].especes = -1; }},
      {"joueur 3", [](EtatJeu& e) { e.joueurs[3].pion = 0; }},
      {"joueur 2", [](EtatJeu& e) { e.joueurs[2].caseActuelle = NB_CASES; }},
      {"cagnotte", [](EtatJeu& e) { e.plateau.cagnotte = -5; }},
      {"case 0", [](EtatJeu& e) { e.plateau[0].proprietaire = 1; }},
      {"case 1", [](EtatJeu& e) { donnerCase(e.plateau, 1, 0, 1); }},  // a house on an incomplete group
      {"case 5", [](EtatJeu& e) { e.plateau[5].proprietaire = 5; }},   // four players only
      {"faillites",
       [](EtatJeu& e) {
         // Adding one modulo the number of players gives a different count that is still in range:
         // with four players 0 becomes 1, and 3 becomes 0.
         e.nbFaillites = (e.nbFaillites + 1) % e.nbJoueurs;
         // The places left are kept in step with the false count, 4 - 1 = 3 for example. Otherwise
         // the refusal could come from the places rather than from the bankruptcies.
         e.compteurPlaces = e.nbJoueurs - e.nbFaillites;
       }},
      {"prison",
       [](EtatJeu& e) {
         e.joueurs[0].enPrison = true;
         e.joueurs[1].enPrison = true;
       }},
      {"carte de sortie", [](EtatJeu& e) { e.joueurs[0].cartesSortie ^= 1; }},
      {"paquet", [](EtatJeu& e) { e.cartes.ordre[1][3] = e.cartes.ordre[1][4]; }},
  };
  const std::string avant = partie.texte();
  const std::string octets = partie.octetsPartie();
  for (const Cas& c : cas) {
    // Taken afresh from the unchanged game on each pass, so faults do not pile up.
    EtatJeu e = partie.etat();
    c.faute(e);
    const auto r = partie.disposer(e);
    ASSERT_FALSE(r) << c.attendu;
    EXPECT_NE(r.erreur().find(c.attendu), std::string::npos) << r.erreur();
    EXPECT_EQ(partie.texte(), avant);
  }
  EXPECT_EQ(partie.octetsPartie(), octets);
  // What holds is taken as given, fields a saved game does not keep included.
  EtatJeu e = partie.etat();
  e.joueurs[1].especes = 1234;
  e.joueurs[1].choisitDes = true;
  e.tourTermine = true;
  ASSERT_TRUE(partie.disposer(e));
  EXPECT_EQ(partie.joueur(1).especes, 1234);
  EXPECT_TRUE(partie.joueur(1).choisitDes);
  EXPECT_TRUE(partie.etat().tourTermine);
}

// Each field at its limits: what the position accepts is saved, read back the same and written
// the same; one step past is refused by the position and by the reader of the saved game alike.
TEST_F(Sauvegarde, ChampsALeursBornes) {
  jouer(20);
  // The accessor returns a reference, so the same function sets the value in the position and
  // reads it back from the reloaded state.
  struct Champ {
    const char* nom;
    std::function<int&(EtatJeu&)> champ;
    std::vector<int> admis, refuses;
  };
  const auto J = [](EtatJeu& e) -> Joueur& { return e.joueurs[1]; };
  // The limits follow from storage or from the rules. Counts kept in words go from 0 to 32767,
  // signed words reach -32768, and the statistic takes the full 32 bits, which leaves nothing to
  // refuse. The places accept only 4, the number of players still in the game.
  const std::vector<Champ> champs = {
      {"tours", [&](EtatJeu& e) -> int& { return J(e).tours; }, {0, 32767}, {-4, -1, 32768, 40000}},
      {"pion", [&](EtatJeu& e) -> int& { return J(e).pion; }, {1, 6}, {0, 7}},
      {"délai", [](EtatJeu& e) -> int& { return e.options.delaiInfo; }, {0, 32767}, {-1, 40000}},
      {"demandes", [](EtatJeu& e) -> int& { return e.options.dmdAchAuto; }, {0, 32767}, {-1, 32768}},
      {"option", [](EtatJeu& e) -> int& { return e.options.creditPG; }, {-32768, 32767}, {-32769, 32768}},
      {"groupe", [](EtatJeu& e) -> int& { return e.dernierGroupeAchete; }, {-32768, 32767}, {-32769, 70000}},
      {"coefficient",
       [](EtatJeu& e) -> int& { return e.options.coefAV[1][4]; },
       {-1000, 1000},
       {-1001, 1001}},
      {"arrêts", [&](EtatJeu& e) -> int& { return J(e).arrets[5]; }, {0, 32767}, {-1, -40000, 32768}},
      {"parcourues",
       [&](EtatJeu& e) -> int& { return J(e).casesParcourues; },
       {-32768, 32767},
       {-32769, 32768, 40000}},
      {"espèces", [&](EtatJeu& e) -> int& { return J(e).especes; }, {0, MONTANT_MAX}, {-1, MONTANT_MAX + 1}},
      {"cagnotte",
       [](EtatJeu& e) -> int& { return e.plateau.cagnotte; },
       {0, MONTANT_MAX},
       {-1, MONTANT_MAX + 1}},
      {"dé", [](EtatJeu& e) -> int& { return e.plateau.de1; }, {0, 6}, {-1, 7}},
      {"pas", [&](EtatJeu& e) -> int& { return J(e).pas; }, {-40, 40}, {-41, 41}},
      {"prison", [&](EtatJeu& e) -> int& { return J(e).toursEnPrison; }, {0, 3}, {-1, 4}},
      {"place", [&](EtatJeu& e) -> int& { return J(e).placeFinale; }, {0, 6}, {-1, 7}},
      {"places", [](EtatJeu& e) -> int& { return e.compteurPlaces; }, {4}, {0, 3, 5}},
      {"créancier", [&](EtatJeu& e) -> int& { return J(e).creancier; }, {0, 4}, {-1, 5}},
      {"statistique", [&](EtatJeu& e) -> int& { return J(e).loyersRecus; }, {INT32_MIN, INT32_MAX}, {}},
  };
  const std::string avant = partie.octetsPartie();
  for (const Champ& c : champs) {
    for (int v : c.admis) {
      EtatJeu e = partie.etat();
      c.champ(e) = v;
      ASSERT_TRUE(partie.disposer(e)) << c.nom << " " << v;
      const std::string octets = partie.octetsPartie();
      Partie autre(Edition::occitane(), dialogues, alea, horloge, sel);
      ASSERT_TRUE(autre.chargerOctets(octets)) << c.nom << " " << v;
      // A copy, because the accessor needs a state it may modify.
      EtatJeu relu = autre.etat();
      EXPECT_EQ(c.champ(relu), v) << c.nom;
      EXPECT_EQ(autre.octetsPartie(), octets) << c.nom << " " << v;
    }
    // The last accepted value is still in the game here. Going back to the starting position
    // ensures that each refusal is due to the value being tried.
    ASSERT_TRUE(partie.chargerOctets(avant));
    for (int v : c.refuses) {
      EtatJeu e = partie.etat();
      c.champ(e) = v;
      const auto r = partie.disposer(e);
      ASSERT_FALSE(r) << c.nom << " " << v;
      EXPECT_EQ(r.erreur().rfind("Position incohérente : ", 0), 0u) << r.erreur();
      EXPECT_EQ(partie.octetsPartie(), avant) << c.nom << " " << v;
    }
  }
  // Names: the longest a field carries back, one byte more, and a character it cannot carry.
  const std::string n16(16, 'a'), n39(39, 'b');
  // A player's name has 17 bytes in the file, one of them for the closing zero, which leaves 16.
  // The initial of the third name does not exist in cp1252, while the accent of the fourth does.
  for (auto [nom, admis] : {std::pair{n16, true}, {n16 + "a", false}, {"Ōscar", false}, {"Bèrta", true}}) {
    EtatJeu e = partie.etat();
    e.joueurs[2].nom = nom;
    EXPECT_EQ(static_cast<bool>(partie.disposer(e)), admis) << nom;
  }
  // A street's slot is 40 bytes, so 39 for the name and one for the closing zero. An empty name is
  // refused as well.
  for (auto [nom, admis] : {std::pair{n39, true}, {n39 + "b", false}, {std::string(), false}}) {
    EtatJeu e = partie.etat();
    e.plateau.nomRue(NB_RUES) = nom;
    EXPECT_EQ(static_cast<bool>(partie.disposer(e)), admis) << nom;
  }
  // The accepted names above changed the game, so it is put back before the bytes are damaged.
  ASSERT_TRUE(partie.chargerOctets(avant));
  // The reader refuses the same values where they stand in the file.
  const size_t j1 = 1736 + 724;
  // Offsets are those of player 1's record, except the places, which stand in the header at 18.
  // Stops are one word per square from 540, so square 5 is at 550.
  const std::vector<Degat> degats = {
      {"tours", j1 + 2, std::string("\xFC\xFF", 2)},  // -4
      {"pion", j1 + 46, std::string("\x00\x00", 2)},
      {"arrêts", j1 + 540 + 5 * 2, std::string("\xFF\xFF", 2)},
      {"places", 18, std::string("\x00\x00", 2)},
  };
  for (const Degat& d : degats) {
    std::string o = avant;
    // As many bytes are replaced as are written, so the length stays right and only the value can
    // cause the refusal.
    o.replace(d.position, d.octets.size(), d.octets);
    EXPECT_FALSE(partie.chargerOctets(o)) << d.nom;
    EXPECT_EQ(partie.octetsPartie(), avant) << d.nom;
  }
}

TEST_F(Sauvegarde, FichiersEndommagesRefusesSansRienChanger) {
  jouer(25);
  const std::string bon = partie.octetsPartie();
  const int n = partie.etat().nbJoueurs;
  const size_t j0 = 1736;
  // Several entries rest on the layout. Squares take six bytes each from 1288, the owner first and
  // the houses in the third word. Names filled to the last byte have no closing zero, 0x28 is
  // square 40 where the last is 39, and the eight bytes at 526 form a floating-point value that is
  // not a number.
  const std::vector<Degat> degats = {
      {"magie", 0, "HTX"},
      {"nombreDeJoueurs", 4, std::string("\x07\x00", 2)},
      {"joueurPrecedent", 6, std::string("\x04\x00", 2)},
      {"proprietaireInconnu", 1288, std::string("\x05\x00", 2)},
      {"coinAchete", 1288, std::string("\x01\x00", 2)},
      {"maisonSurUneGare", 1288 + 5 * 6 + 4, std::string("\x01\x00", 2)},
      {"cartesPasUnePermutation", 1660, std::string("\x01\x00", 2)},
      {"nomDeRueSansFin", 120, std::string(40, 'x')},
      {"nomDeJoueurSansFin", j0 + 4, std::string(17, 'y')},
      {"numeroDeJoueur", j0 + 724, std::string("\x03\x00", 2)},
      {"caseDuPion", j0 + 38, std::string("\x28\x00", 2)},
      {"especesNegatives", j0 + 66, std::string("\xFF\xFF\xFF\xFF", 4)},
      {"tempsPasUnNombre", j0 + 526, std::string("\x00\x00\x00\x00\x00\x00\xF8\x7F", 8)},
      {"coefficientEnorme", 40, std::string("\xFF\xFF\x00\x00", 4)},
  };
  const std::string avant = partie.octetsPartie();
  for (const Degat& d : degats) {
    std::string o = bon;
    o.replace(d.position, d.octets.size(), d.octets);
    auto r = partie.chargerOctets(o);
    EXPECT_FALSE(r) << d.nom;
    EXPECT_EQ(r.erreur(), "Format dau fichier erroneu.") << d.nom;
    EXPECT_EQ(partie.octetsPartie(), avant) << d.nom;
  }
  // The length must match the number of players exactly: one byte missing or one byte too many is
  // refused.
  EXPECT_FALSE(partie.chargerOctets(bon.substr(0, bon.size() - 1)));
  EXPECT_FALSE(partie.chargerOctets(bon + "z"));
  // Two players in prison at once.
  std::string deux = bon;
  // The prison flag is at offset 52 of a player's record. Each flag alone would be valid; the
  // refusal comes from checking the players against each other.
  deux[j0 + 52] = 1;
  deux[j0 + 724 + 52] = 1;
  EXPECT_FALSE(partie.chargerOctets(deux));
  EXPECT_EQ(partie.etat().nbJoueurs, n);
}

TEST_F(Sauvegarde, FichiersSurDisqueEtConversion) {
  commun::test::DossierTemporaire dossier;
  jouer(20);
  // Dots in both the folder and the file name check that the export replaces only the last
  // extension.
  const auto chemin = dossier.chemin() / "ma.partida" / "jòc.v2.htw";
  std::filesystem::create_directories(chemin.parent_path());
  ASSERT_TRUE(partie.SauvePartie(chemin));
  EXPECT_EQ(std::filesystem::file_size(chemin), 1736u + 4 * 724u);
  EXPECT_EQ(Partie::nomExport(chemin), chemin.parent_path() / "jòc.v2.TXT");
  // With no extension on the file itself, .TXT is added, and the dot in the folder's name is not
  // taken for one.
  EXPECT_EQ(Partie::nomExport(dossier.chemin() / "a.b" / "partida"),
            dossier.chemin() / "a.b" / "partida.TXT");
  // A name that is only a leading dot and letters has no extension for std::filesystem, so .TXT is
  // appended instead of replacing it.
  EXPECT_EQ(Partie::nomExport(dossier.chemin() / ".htw"), dossier.chemin() / ".htw.TXT");

  // A leading star asks for conversion to text, and the rest of the argument is the path. Without
  // the star there is no value.
  auto arg = argumentConversion("*" + chemin.string());
  ASSERT_TRUE(arg.has_value());
  EXPECT_FALSE(argumentConversion(chemin.string()).has_value());
  auto sortie = convertirEnTexte(*arg, Edition::occitane());
  ASSERT_TRUE(sortie) << sortie.erreur();
  auto texte = commun::lireFichier(*sortie);
  ASSERT_TRUE(texte);
  // The text is cp1252, hence the single byte for the accent. Searching backwards from position 0
  // can match only at the very start.
  EXPECT_EQ(texte->rfind("Darrier fichier dub\xE8rt : ", 0), 0u);
  EXPECT_NE(texte->find("v2.htw\n"), std::string::npos);
  EXPECT_NE(texte->find("Statuts dei proprietats"), std::string::npos);
  EXPECT_NE(texte->find("Proporcion sobrenquant crompaire      2.0  1.5  1.2  1.1"), std::string::npos);
  EXPECT_NE(texte->find("2.0 segondas"), std::string::npos);

  EXPECT_FALSE(convertirEnTexte(dossier.chemin() / "absent.htw", Edition::occitane()));
  auto refus = partie.ChargePartie(dossier.chemin() / "absent.htw");
  EXPECT_EQ(refus.erreur(), "Impossible de durbir lo fichier.");
}

TEST_F(Sauvegarde, ExportSansFichierEtSansMotDePasse) {
  commun::test::DossierTemporaire dossier;
  Disposition(partie).joueur(0).motDePasse.definir("sicret", sel);
  // Player 0 becomes human, which is what the Non after the name in the exported table shows.
  partie.definirAutomate(0, false);
  // The game was neither saved nor loaded, so the argument is only the folder to write in: the
  // file takes the name HTW.TXT, and its first line gives no file name.
  auto sortie = partie.ConvertitTexte(dossier.chemin());
  ASSERT_TRUE(sortie);
  EXPECT_EQ(*sortie, dossier.chemin() / "HTW.TXT");
  const std::string texte = *commun::lireFichier(*sortie);
  EXPECT_EQ(texte.rfind("Darrier fichier dub\xE8rt : minga\n", 0), 0u);
  EXPECT_EQ(texte.find("sicret"), std::string::npos);
  EXPECT_NE(texte.find("1 Jugaire 1         Non   150000  150000  Non     0    0  blau       0      0\n"),
            std::string::npos);
}

}  // namespace
