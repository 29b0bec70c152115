// The Creole edition's game state: 103-tile saved games and bag, games of the other edition refused by
// their size, the change of draw and the display language setting.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/aleatoire.h"
#include "core/ecriture_atomique.h"
#include "core/fichier_ini.h"
#include "engine/edition.h"
#include "engine/flux/reglages.h"
#include "engine/partie/partie.h"
#include "engine/partie/plateau.h"
#include "test/dossier_temporaire.h"

using namespace korventil;

namespace {

void sacIdentite(TPartie& partie) {
  for (int i = 1; i <= partie.edition().nombreJetons; ++i)
    partie.Sac[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
}

// A game of `edition` one turn in, with a joker laid as the two-letter tile Ng and texts in the turns.
struct PartieJouee {
  explicit PartieJouee(const Edition& edition) : partie(edition, alea) {
    sacIdentite(partie);
    partie.TypeTirage = 1;
    partie.DureeTour = 3;
    commun::FichierIni ini;
    partie.NouvellePartie(ini);
    partie.Plateau[7][7] = 1;
    partie.LettresJokers[1] = 18;  // Ng in the Creole alphabet
    partie.Plateau[8][7] = 103;
    partie.MotPropose[1] = "\xF1Z";
    partie.MotSolution[1] = "\xF1Z";
    partie.TexteTirage[1] = " A\xC2\xC7";
    partie.ScoreTop[1] = 22;
    partie.NumPartie = 5;
    fenetres.colonne = 7;
    fenetres.ligne = 7;
  }
  commun::AleatoireScripte alea;
  TPartie partie;
  EtatFenetres fenetres;
};

}  // namespace

TEST(PartieMrv, AllerRetourDUnePartieDeCentTroisJetons) {
  PartieJouee jouee(Edition::creole());
  const std::string octets = jouee.partie.versOctets(jouee.fenetres);
  // One more bag byte, one more replacement flag and one more turn record than the French layout.
  PartieJouee francaise(Edition::francaise());
  francaise.partie.Plateau[8][7] = 102;
  const std::string octetsFrancais = francaise.partie.versOctets(francaise.fenetres);
  EXPECT_EQ(octets.size() - octetsFrancais.size(), 1u + 1u + 121u);

  commun::AleatoireScripte alea;
  TPartie relue(Edition::creole(), alea);
  EtatFenetres fenetres;
  ASSERT_TRUE(relue.depuisOctets(octets, fenetres).ok());
  EXPECT_EQ(relue.Sac, jouee.partie.Sac);
  EXPECT_EQ(relue.Plateau[8][7], 103);
  EXPECT_EQ(relue.LettresJokers[1], 18);
  EXPECT_EQ(relue.TexteJeton(1), "\xF1");
  EXPECT_EQ(relue.MotSolution[1], "\xF1Z");
  EXPECT_EQ(relue.TexteTirage[1], " A\xC2\xC7");
  EXPECT_EQ(relue.versOctets(fenetres), octets);

  commun::test::DossierTemporaire dossier;
  const auto fichier = dossier.chemin() / "Mirelvana.mrv";
  ASSERT_TRUE(jouee.partie.Enregistrer(fichier, jouee.fenetres).ok());
  TPartie chargee(Edition::creole(), alea);
  ASSERT_TRUE(chargee.Charger(fichier, fenetres).ok());
  EXPECT_EQ(chargee.versOctets(fenetres), octets);
}

// Both editions write the same format numbers; each refuses the other's file by its size, with its own
// message, and keeps the game it had.
TEST(PartieMrv, UnePartieDeLAutreEditionEstRefusee) {
  for (int32_t format : {320, 339, 342, 358}) {
    PartieJouee creole(Edition::creole());
    PartieJouee francaise(Edition::francaise());
    francaise.partie.Plateau[8][7] = 102;
    creole.partie.NumeroFormat = francaise.partie.NumeroFormat = format;
    const std::string octetsCreoles = creole.partie.versOctets(creole.fenetres);
    const std::string octetsFrancais = francaise.partie.versOctets(francaise.fenetres);

    const std::string avantCreole = creole.partie.versOctets(creole.fenetres);
    EtatFenetres fenetres;
    const auto refusCreole = creole.partie.depuisOctets(octetsFrancais, fenetres);
    ASSERT_FALSE(refusCreole.ok()) << format;
    EXPECT_EQ(refusCreole.erreur(), Edition::creole().messageFormatInconnu) << format;
    EXPECT_EQ(creole.partie.versOctets(creole.fenetres), avantCreole) << format;

    const auto refusFrancais = francaise.partie.depuisOctets(octetsCreoles, fenetres);
    ASSERT_FALSE(refusFrancais.ok()) << format;
    EXPECT_EQ(refusFrancais.erreur(), Edition::francaise().messageFormatInconnu) << format;
  }
}

TEST(PartieMrv, UnePartieTronqueeResteEndommagee) {
  PartieJouee jouee(Edition::creole());
  const std::string octets = jouee.partie.versOctets(jouee.fenetres);
  commun::AleatoireScripte alea;
  TPartie relue(Edition::creole(), alea);
  EtatFenetres fenetres;
  const auto refus = relue.depuisOctets(octets.substr(0, octets.size() - 3), fenetres);
  ASSERT_FALSE(refus.ok());
  EXPECT_NE(refus.erreur().find("endommagé ou incomplet"), std::string::npos) << refus.erreur();
}

TEST(PartieMrv, SacDeCentTroisJetons) {
  commun::AleatoireScripte alea;
  TPartie partie(Edition::creole(), alea);
  for (int i = 1; i <= 103; ++i) partie.Sac[static_cast<size_t>(i)] = static_cast<uint8_t>(104 - i);
  commun::FichierIni ini;
  ASSERT_TRUE(partie.EcrireSac(ini));
  EXPECT_EQ(ini.lireEntier("Sac", "1", 0), 103);
  EXPECT_EQ(ini.lireEntier("Sac", "103", 0), 1);
  EXPECT_EQ(ini.lireEntier("Sac", "104", -1), -1);
  TPartie relue(Edition::creole(), alea);
  EXPECT_TRUE(relue.LireSac(ini));
  EXPECT_EQ(relue.Sac, partie.Sac);

  // At most six tiles left past position 97: the bag is almost empty and the draw cannot change.
  struct Cas {
    int prochain;
    bool presqueVide;
  };
  for (auto [prochain, presqueVide] : {Cas{97, false}, Cas{98, true}, Cas{104, true}}) {
    partie.ProchainJeton = prochain;
    EXPECT_EQ(partie.SacPresqueVide(), presqueVide) << prochain;
  }
}

TEST(PartieMrv, ChangementDuTiragePrendLesSeptDernieresPositions) {
  // With exactly seven tiles left (next position 97) the seven rack tiles go to positions 97..103.
  commun::AleatoireScripte alea{0, 0, 1, 2, 3, 4, 5, 6};
  TPartie partie(Edition::creole(), alea);
  sacIdentite(partie);
  partie.ProchainJeton = 97;
  SelectionJetons jetons{};
  for (int k = 1; k <= 7; ++k) {
    partie.Chevalet[static_cast<size_t>(k)] = static_cast<uint8_t>(k + 2);
    jetons[static_cast<size_t>(k)] = static_cast<uint8_t>(k + 2);
  }
  partie.ChangerTirage(jetons);
  std::vector<int> nouveaux(jetons.begin() + 1, jetons.begin() + 8);
  std::sort(nouveaux.begin(), nouveaux.end());
  EXPECT_EQ(nouveaux, (std::vector<int>{97, 98, 99, 100, 101, 102, 103}));

  partie.ProchainJeton = 98;
  SelectionJetons refus{0, 3};
  partie.ChangerTirage(refus);
  EXPECT_EQ(refus[1], 3);
}

TEST(PartieMrv, LangueDAffichageApresFR) {
  commun::test::DossierTemporaire dossier;
  const auto chemin = dossier.chemin() / "Mirelvana.ini";
  {
    commun::FichierIni ini(chemin);
    Reglages r;
    r.langueAffichage = 1;
    r.modeRapports = 1;
    ecrireReglages(ini, r, Edition::creole());
    ASSERT_TRUE(ini.enregistrer().ok());
  }
  const std::string texte = *commun::lireFichier(chemin);
  const auto fr = texte.find("\nFR=1");
  const auto l = texte.find("\nL=1");
  ASSERT_NE(fr, std::string::npos) << texte;
  ASSERT_NE(l, std::string::npos) << texte;
  EXPECT_LT(fr, l);
  EXPECT_LT(l, texte.find("\nLP="));
  EXPECT_EQ(lireReglages(commun::FichierIni(chemin), Edition::creole()).langueAffichage, 1);
  // The French edition neither reads nor writes it; a file without it gives French.
  EXPECT_EQ(lireReglages(commun::FichierIni(chemin)).langueAffichage, 0);
  commun::FichierIni francais;
  ecrireReglages(francais, Reglages{});
  EXPECT_EQ(francais.lireEntier("Affichage", "L", -1), -1);
  EXPECT_EQ(lireReglages(francais, Edition::creole()).langueAffichage, 0);
}

// The one-line position holds code bytes: two-letter tiles as their Latin-1 capital, a joker's letter as
// its lower-case form.
TEST(PartieMrv, PositionEnTexteAvecDesDigrammes) {
  commun::AleatoireScripte alea;
  TPartie partie(Edition::creole(), alea);
  const std::string ligne =
      "15/15/15/15/15/15/15/7L\xC2\xF1"
      "5/15/15/15/15/15/15/15 \xC7\xCE?AB 2";
  ASSERT_TRUE(partie.chargerTexte(ligne).ok());
  EXPECT_EQ(partie.codeJeton(partie.Plateau[8][7]), 3);  // An
  EXPECT_TRUE(partie.estJoker(partie.Plateau[9][7]));
  EXPECT_EQ(partie.LettresJokers[partie.Plateau[9][7]], 18);  // Ng
  EXPECT_EQ(partie.codeJeton(partie.Chevalet[2]), 26);        // Ui
  EXPECT_EQ(partie.texte(), ligne);
}

TEST(PartieMrv, AffichageDesJetonsEtDesCases) {
  commun::AleatoireScripte alea;
  TPartie partie(Edition::creole(), alea);
  partie.Plateau[7][7] = 1;
  partie.Plateau[8][7] = 65;  // Ng
  partie.Plateau[9][7] = 3;   // A
  struct Cas {
    int colonne, ligne;
    const char* attendu;
  };
  for (auto [colonne, ligne, attendu] :
       {Cas{7, 7, " "}, Cas{8, 7, "Ng"}, Cas{9, 7, "A"}, Cas{0, 0, ""}, Cas{-1, 7, ""}})
    EXPECT_EQ(partie.AffichageCase(colonne, ligne), attendu) << colonne;
  partie.LettresJokers[1] = 21;  // Ou
  EXPECT_EQ(partie.AffichageJeton(1), "Ou");
  EXPECT_EQ(partie.LettreJeton(1), "\xDB");
  EXPECT_EQ(partie.TexteJeton(1), "\xFB");
  EXPECT_EQ(partie.AffichageJeton(91), "Ui");
  EXPECT_EQ(partie.AffichageJeton(104), "");
}
