// Saved games: sizes per side and version, byte round trip, damaged files refused without harm.
#include <cstring>
#include <functional>

#include "core/ecriture_atomique.h"
#include "engine/fichier_brd.h"
#include "fuzz/parties_jouees.h"
#include "partie_essai.h"
#include "test/dossier_temporaire.h"
#include "test/fixtures.h"

using namespace ivrande;
using ivrande::essai::PartieEssai;

namespace {

// Builds a small game in progress, saves it to bytes and bends those bytes to see what the reader
// accepts. The fixture supplies the starting game and a writer for one 32-bit field; the tests
// share the inherited game and a clock that stands still unless a test moves it. Accepted bytes
// must read back and save to the same bytes, while refused ones must give an error and leave the
// current game as it was. Offsets and record sizes are spelled out by hand, so a change of layout
// has to be carried into them.
class FichierBrd : public PartieEssai {
 protected:
  // A game in round 1, camp 1 to play with letters typed.
  void partieEntamee(int cote) {
    partie.nouvelle_partie(cote, 0, 6);
    jouer("MOT", 0, 0, 3);
    // The far corner is 2 * cote - 2, so (12,12) for side 7 and (22,22) for side 12. Direction 6
    // runs back along the row, opposite to direction 3.
    jouer("TOM", 2 * cote - 2, 2 * cote - 2, 6);
    // The letters stay pending: they are out of the hand but not on the board, which gives the
    // header a non-empty string to store.
    taper("ASE");
  }
  // Copies bytes because the fields are packed and may start at an unaligned position. The caller
  // must leave four bytes from pos on.
  static void ecrireI32(std::string& o, size_t pos, int32_t v) { std::memcpy(&o[pos], &v, 4); }
};

}  // namespace

TEST_F(FichierBrd, TaillesParCoteEtParVersion) {
  // Version, letter count, three letters with their NUL, a 60-byte block, 13 x 13 cells and six
  // camp records: 72 + 3211 + 5862 = 9145 bytes. The whole square is stored, although a board of
  // side 7 has 127 valid cells.
  EXPECT_EQ(tailleFichierBrd(7, 3, Partie::VERSION), 4u + 4 + 4 + 60 + 169 * 19 + 6 * 977);
  // With no letter typed the NUL still takes its byte. The older camp record is 977 - 8 = 969
  // bytes.
  EXPECT_EQ(tailleFichierBrd(12, 0, 2367), 4u + 4 + 1 + 60 + 529 * 19 + 6 * 969);
  for (int cote : {7, 12}) {
    partieEntamee(cote);
    EXPECT_EQ(enregistrer_partie(partie).size(), tailleFichierBrd(cote, 3, Partie::VERSION));
  }
}

TEST_F(FichierBrd, AllerRetourOctetPourOctet) {
  partieEntamee(12);
  // The clock then stands still, so elapsed time cannot make the second save differ from the
  // first.
  horloge.tick += 42000;
  const std::string octets = enregistrer_partie(partie);
  Partie relue(essai::dicoEssai(), horloge);
  ASSERT_TRUE(charger_partie(octets, relue).ok());
  EXPECT_EQ(relue.texte(), partie.texte());
  EXPECT_EQ(relue.lettres(), "ASE");
  EXPECT_EQ(enregistrer_partie(relue), octets);
  // The typed A has already left the hand in the saved bytes; reading must not take it out a
  // second time.
  EXPECT_EQ(relue.camp(1).main[0].nombre, partie.camp(1).main[0].nombre);
}

TEST_F(FichierBrd, EnregistrerAjouteLeTempsEnCours) {
  partieEntamee(7);
  commun::test::DossierTemporaire dossier;
  horloge.tick += 65000;
  const double avant = partie.tempsCamp(1);
  ASSERT_TRUE(enregistrerFichier(dossier.chemin() / "p.brd", partie).ok());
  // Saving folds the running 65 seconds into the stored time. The start of the running part has to
  // move up with it, or the next check would count them twice.
  EXPECT_NEAR(partie.camp(1).temps, avant, 1e-12);
  EXPECT_NEAR(partie.tempsCamp(1), avant, 1e-12);  // no jump of the clock shown
  Partie relue(essai::dicoEssai(), horloge);
  ASSERT_TRUE(chargerFichier(dossier.chemin() / "p.brd", relue).ok());
  EXPECT_EQ(Partie::texteHorloge(relue.tempsCamp(1)), Partie::texteHorloge(avant));
}

TEST_F(FichierBrd, AncienneVersionSansTemps) {
  partieEntamee(7);
  std::string octets = enregistrer_partie(partie);
  // The same game in the older layout: version 2367, camp records without their final double.
  std::string ancien = octets.substr(0, octets.size() - 6 * 977);
  ecrireI32(ancien, 0, 2367);
  // Record i starts at size - 5862 + i * 977, and its first 969 bytes are kept, which drops the 8
  // bytes of the double.
  for (int i = 0; i < 6; ++i)
    ancien += octets.substr(octets.size() - 6 * 977 + static_cast<size_t>(i) * 977, 969);
  Partie relue(essai::dicoEssai(), horloge);
  ASSERT_TRUE(charger_partie(ancien, relue).ok());
  EXPECT_FALSE(relue.horlogesVisibles());
  EXPECT_EQ(relue.camp(1).temps, 0.0);
  // The loaded game has to remember its version, or this save would write the longer records.
  EXPECT_EQ(enregistrer_partie(relue), ancien);
}

TEST_F(FichierBrd, FichiersEndommagesRefuses) {
  partieEntamee(7);
  const std::string sain = enregistrer_partie(partie);
  // For ASE, bytes 0 to 3 hold the version, 4 to 7 the letter count, 8 to 10 the letters and 11
  // the NUL, so o[9] is the S.
  const size_t entete = 8 + 4;  // version, n and "ASE\0"
  const size_t cellules = entete + 60;
  // 72 + 3211 = 3283. A camp record opens with one byte, hence camps + 1 for its first hand cell;
  // 26 hand cells of 28 bytes follow. Hand cells keep their count at offset 12, board cells at
  // offset 9.
  const size_t camps = cellules + 169 * 19;
  struct Cas {
    const char* nom;
    // Some of the lambdas capture the offsets above, which a plain function pointer could not
    // hold.
    std::function<void(std::string&)> abimer;
  } cas[] = {
      {"version future", [](std::string& o) { ecrireI32(o, 0, 2369); }},
      {"aucune lettre", [](std::string& o) { ecrireI32(o, 4, 0); }},
      {"treize lettres", [](std::string& o) { ecrireI32(o, 4, 13); }},
      {"n immense", [](std::string& o) { ecrireI32(o, 4, 0x7FFFFFFF); }},
      {"lettre hors A..Z", [](std::string& o) { o[9] = 'a'; }},
      {"sans zéro final", [](std::string& o) { o[11] = 'E'; }},
      {"côté 6", [&](std::string& o) { ecrireI32(o, entete + 24, 6); }},
      {"côté 13", [&](std::string& o) { ecrireI32(o, entete + 24, 13); }},
      {"option de camps 3", [&](std::string& o) { o[entete + 42] = 3; }},
      {"camp courant 3", [&](std::string& o) { o[entete + 43] = 3; }},
      {"maximum 12", [&](std::string& o) { ecrireI32(o, entete + 48, 12); }},
      // What turns cannot reach, and would save into a file that does not open after a pass: the
      // passes of the camp to play itself, and letters typed outside a running game.
      {"passes du camp à jouer", [&](std::string& o) { ecrireI32(o, entete + 56, 1); }},
      {"lettres hors partie", [&](std::string& o) { o[entete + 40] = 0; }},
      {"camp de case 7", [&](std::string& o) { o[cellules + 8] = 7; }},
      {"lettre de case", [&](std::string& o) { o[cellules + 13] = '!'; }},
      {"case mal numérotée", [&](std::string& o) { ecrireI32(o, cellules + 19, 5); }},
      {"octet de camp", [&](std::string& o) { o[camps] = 2; }},
      {"main négative", [&](std::string& o) { ecrireI32(o, camps + 1 + 12, -1); }},
      {"main posée sur le plateau", [&](std::string& o) { o[camps + 1 + 8] = 1; }},
      {"main hors de sa colonne", [&](std::string& o) { ecrireI32(o, camps + 1, 0x7FFFFFF0); }},
      {"main d'un camp inconnu", [&](std::string& o) { o[camps + 1 + 9] = 9; }},
      {"score démesuré", [&](std::string& o) { ecrireI32(o, camps + 1 + 26 * 28 + 120, 0x7FFFFFFF); }},
      {"compte de case démesuré", [&](std::string& o) { ecrireI32(o, cellules + 9, 0x7FFFFFFF); }},
      {"tronqué", [](std::string& o) { o.pop_back(); }},
      {"octet en trop", [](std::string& o) { o.push_back(0); }},
      {"vide", [](std::string& o) { o.clear(); }},
  };
  for (const auto& k : cas) {
    std::string abime = sain;
    k.abimer(abime);
    const std::string avant = partie.texte();
    // Reads into the game in progress rather than a new one, so a reader that changed fields
    // before finishing its checks would be caught below.
    const auto res = charger_partie(abime, partie);
    EXPECT_FALSE(res.ok()) << k.nom;
    EXPECT_FALSE(res.erreur().empty()) << k.nom;
    EXPECT_EQ(partie.texte(), avant) << k.nom;
    // Comparing bytes catches a change in any saved field, and shows that the next case starts
    // from the same game.
    EXPECT_EQ(enregistrer_partie(partie), sain) << k.nom;
  }
}

TEST_F(FichierBrd, GrainesDuCorpusLuesOuRefusees) {
  const std::pair<const char*, bool> graines[] = {
      {"nouvelle_7.brd", true}, {"trois_camps_9.brd", true},     {"ancienne_version.brd", true},
      {"entamee_12.brd", true}, {"treize_lettres.brd", false},   {"cote_13.brd", false},
      {"tronque.brd", false},   {"main_hors_plateau.brd", false}};
  for (const auto& [nom, sain] : graines) {
    // A new game for each seed, so that one seed's result cannot depend on the seed read before
    // it.
    Partie p(essai::dicoEssai(), horloge);
    const auto res = chargerFichier(commun::test::fixture(std::filesystem::path("fuzz/corpus/brd") / nom), p);
    EXPECT_EQ(res.ok(), sain) << nom << " " << res.erreur();
  }
}

// Reading into a new, a started, a played, a finished or a loaded game gives the same game, and the
// same turns after it: what a file or a text does not hold is not kept from the game it replaces.
TEST_F(FichierBrd, LireDansUnePartieJoueeDonneCeQueDonneUnePartieNeuve) {
  partieEntamee(7);
  const std::string entamee = enregistrer_partie(partie);
  std::string ancienne = entamee.substr(0, entamee.size() - 6 * 977);
  ecrireI32(ancienne, 0, 2367);
  for (int i = 0; i < 6; ++i)
    ancienne += entamee.substr(entamee.size() - 6 * 977 + static_cast<size_t>(i) * 977, 969);
  const std::string texte = partie.texte();
  // The texts and bytes of the two-camp game had to be taken first, since this replaces it. Option
  // 1 gives three camps.
  partie.nouvelle_partie(8, 1, 7);
  const std::string troisCamps = partie.texte();
  using Lecture = std::function<commun::Resultat(Partie&)>;
  const auto fichier = [](std::string octets) -> Lecture {
    // Captured by copy, because the returned function outlives the parameter.
    return [octets](Partie& p) { return charger_partie(octets, p); };
  };
  const auto ligne = [](std::string t) -> Lecture { return [t](Partie& p) { return p.chargerTexte(t); }; };
  const struct {
    const char* nom;
    Lecture lire;
    bool journalLu;
  } cas[] = {
      {"fichier entamé", fichier(entamee), false},
      {"fichier d'avant les horloges", fichier(ancienne), false},
      {"fichier tronqué", fichier(entamee.substr(1)), false},
      {"texte à deux camps", ligne(texte), true},
      {"texte à trois camps, premier tour", ligne(troisCamps), true},
      {"texte illisible", ligne(texte + ","), true},
  };
  for (const auto& k : cas) {
    // A new clock and new games for each reading, as the reading changes the games it is given.
    commun::HorlogeFixe h;
    auto parties = fuzz::partiesJouees(essai::dicoEssai(), h);
    EXPECT_EQ(fuzz::ecartEntreParties(parties, k.lire, k.journalLu), "") << k.nom;
  }
}
